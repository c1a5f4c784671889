#pragma once

#include <vector>

#include "view/galaxy/Slots.h"
#include "view/kit/Screen.h"

namespace vantrel {

enum class IconKind {
    colony_icon,
    move_planet_icon,
    explore_icon,
    exploreTipsIcon,
    spy_icon,
    attack_icon,
    deploy_icon,
    transport_icon,
    enter_icon,
    recycle_icon,
    mail_icon,
    scan_icon,
    nuclear_icon,
    alliance_deploy_icon,
};

/// One thing that the target dialog offers.
struct ActionIcon {
    IconKind kind;
    /// The text that tells why it is forbidden, if it is.
    std::string Lang::*forbidden_reason = nullptr;
};

/// What the player may do to a target of the galaxy map, and the checks on the way from an icon to the
/// fleet wizard or the server.
class TargetActions final : public Screen {
public:
    explicit TargetActions(Kit& kit) : Screen(kit) {}

    std::vector<ActionIcon> iconsFor(const Target& target) const;
    void act(const ActionIcon& icon, const Target& target);

    /// The planet or moon that the player was on when the map opened.
    Id current_planet_id = 0;
    /// The player has asked to enter another planet, whose refresh is to close the map.
    bool lastAction = false;
    Action showExporeTips;

private:
    std::vector<ActionIcon> playerIcons(const Target& target) const;
    void handleMission(const ActionIcon& icon, const Target& target);
    void enter(const Target& target);
    void scan_icon_callback(const Target& target);
    void offerMove(const Target& target);
    /// Why no fleet can be sent on that mission, or null.
    const std::string* obstacle(int mission) const;
    void openWizard(int mission, const Target& target);
};

} // namespace vantrel
