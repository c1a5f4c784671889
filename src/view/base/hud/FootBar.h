#pragma once

#include <map>

#include "platform/Scene.h"

namespace vantrel {

class Kit;
class OperationView;

enum class FootIndex {
    PLANET_IDX = 1,
    GALAXY_IDX,
    SHIP_IDX,
    CREW_IDX,
    ALLIANCE_IDX,
    STORE_IDX,
    RANK_IDX,
    SETTING_IDX,
};

/// The bottom of the heads-up display: a button for each main screen, the mail button, and their badges.
class FootBar {
public:
    FootBar(Kit& kit, OperationView& hud) : kit(kit), hud(hud) {}

    /// The flagship mode of this moment decides the buttons until the next login.
    void build(const Group& parent);
    void refresh();

    /// In content coordinates; nothing for a button that this layout lacks.
    /// The button's picture, in content coordinates.
    std::optional<Rect> buttonArea(FootIndex index) const;

private:
    void addButtons(bool flagshipMode);
    Image addBadge(const Picture& picture, Point at) const;

    Kit& kit;
    OperationView& hud;
    Group foot_bar;
    std::map<FootIndex, double> foot_btnX;
    Image newMailIcon;
    Image promoteIcon;
    Image allianceNoticeIcon;
};

} // namespace vantrel
