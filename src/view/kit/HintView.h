#pragma once

#include <map>

#include "model/screens/IHintView.h"
#include "platform/Scene.h"

namespace vantrel {

class Game;

enum class HintKey {
    TUTORIAL_TASK_ICON_HINT,
    TUTORIAL_1_NEXT_HINT,
    TUTORIAL_1_OK_HINT,
    TUTORIAL_BUILD_LIST_HINT,
    TUTORIAL_BUILD_ON_MAP_HINT,
    TUTORIAL_BUILDINGVIEW_FUNCTION_HINT,
    TUTORIAL_USINGITEMVIEW_ONEBTN_HINT,
    TUTORIAL_BUILDINGVIEW_UPGRADE_HINT,
    TUTORIAL_6_USE_ITEM_OPERATIONVIEW_HINT,
    TUTORIAL_6_USE_ITEM_STORE_TAB_HINT,
    TUTORIAL_6_USE_ITEM_STORE_ROW_HINT,
    TUTORIAL_BASIC_BUILDING_TAB_HINT,
    TUTORIAL_7_DEFENSE_TAB_HINT,
    TUTORIAL_9_PLANET_NAME_HINT,
    TUTORIAL_9_EDIT_BTN_HINT,
    TUTORIAL_10_ALLIANCE_HINT,
    TUTORIAL_BATTLE_TECH_TAB_HINT,
    TUTORIAL_BATTLE_SHIP_TAB_HINT,
    TUTORIAL_OPERATION_BOTTOM_HINT,
    TUTORIAL_12_PIRATE_HINT,
    TUTORIAL_12_SPY_HINT,
    TUTORIAL_12_FLEETVIEW_SPY_HINT,
    TUTORIAL_12_FLEETVIEW_NEXT_HINT,
    TUTORIAL_12_FLEETVIEW_SEND_HINT,
    TUTORIAL_ADVANCE_TECH_TAB_HINT,
    TUTORIAL_13_SECRETAREA_HINT,
    TUTORIAL_13_EXPLORE_HINT,
    TUTORIAL_13_TECHTREE_HINT,
    TUTORIAL_ADJUST_BAR_OK_HINT,
    TUTORIAL_15_TRANSPORT_HINT,
    TUTORIAL_16_DEPLOY_HINT,
    TUTORIAL_17_ATTACK_HINT,
    TUTORIAL_18_DERBIS_PLANET_HINT,
    TUTORIAL_18_RECYCLE_HINT,
    TUTORIAL_18_FLEETVIEW_RECYCLE_HINT,
    TUTORIAL_FLAGSHIP_HINT,
    TUTORIAL_CREW_HINT,
};

struct ArrowOptions {
    double scale = 1;
    /// Clockwise from pointing down.
    double rotate = 0;
};

/// The tutorial's bobbing arrows: one per key at most, and only while the player wants hints.
class HintView final : public IHintView {
public:
    /// The tutorial task that teaches building defences.
    static constexpr int TUTORIAL_DEFENSE_ID = 7;

    explicit HintView(Game& game) : game(game) {}

    /// Points at `at`. Some keys have a place, size or turn of their own, which then holds. Shows
    /// nothing over a panel that was opened from another panel.
    Node show(const Group& parent, HintKey key, Point at = {}, ArrowOptions options = {});
    void hide(HintKey key);
    /// Removes every arrow.
    void hide() override;
    bool isShown(HintKey key) const;

private:
    Game& game;
    std::map<HintKey, Node> arrowsTable;
};

} // namespace vantrel
