#pragma once

#include <optional>

#include "view/galaxy/MapTouches.h"
#include "view/galaxy/TargetActions.h"

namespace vantrel {

/// The sights that fly to a tapped slot, and the panel beside them that names the target and offers
/// its actions. It lies on the strip and goes with it.
class TargetDialog final : public Screen {
public:
    TargetDialog(Kit& kit, const MapTouches& touches, TargetActions& actions)
        : Screen(kit), touches(touches), actions(actions) {}

    void showDialog(const Group& strip, const Target& target);
    /// Shows the cool-down that the game state has now, or removes it when it is over.
    void updateCoolDown();
    /// The next sights start from the strip's origin again.
    void reset() override { last_dlg = {}; }

private:
    void flyFrame(const Group& strip, const Slot& slot, Action onArrival);
    /// `shift` moves them up or down from their usual place.
    void addFacts(const Group& panel, double width, const Target& target, double shift);
    void addIcon(const Group& panel, Point at, double width, const ActionIcon& icon, const Target& target);

    const MapTouches& touches;
    TargetActions& actions;
    Group dialog;
    Group sights;
    std::optional<Target> shown;
    Text time_left_label;
    double factWidth = 0;
    Point last_dlg;
};

} // namespace vantrel
