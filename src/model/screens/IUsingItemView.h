#pragma once

#include <optional>

#include "model/state/Id.h"

namespace vantrel {

enum class UsingItemContext {
    ADD_RES,
    ADD_METAL_RES,
    ADD_CRY_RES,
    ADD_DEU_RES,
    BOOST_MOON_CREATE,
    INSTANT_BUILDING_CONSTRUCT,
    INSTANT_RESEARCH,
    INSTANT_SHIPS_CONSTRUCT,
    INSTANT_DEFENSES_CONSTRUCT,
    INSTANT_REPAIR,
    INSTANT_WARP_GATE_CD,
    ADD_PLANET_FIELD,
    PLANET_BUFF,
    BOOST_CIVIL_FLEET,
    BOOST_BATTLE_FLEET,
    MOVE_PLANET_SPECIFIED,
    ACS_SLOT,
    OFFICER_BAR,
    OFFICER_COMMANDER,
    SHIP_PLANNER,
    BOOST_REPAIR,
    EXP_ITEM,
    BP_PACK,
    GOLDEN_KEY,
    SILVER_KEY,
};

/// Offers the items that serve one purpose.
class IUsingItemView {
public:
    virtual ~IUsingItemView() = default;

    /// `targetId` is the building or the crew that the item is for.
    virtual void show(UsingItemContext /*context*/, std::optional<Id> /*targetId*/ = {}) {}
    /// True while it waits for the item list.
    virtual bool isNeedToShow() const { return false; }
    virtual void FillWithContent() {}
    virtual bool isShowing() const { return false; }
    virtual void close() {}
    /// Shows the dark matter that the player has now.
    virtual void refreshDarkMatter() {}
};

} // namespace vantrel
