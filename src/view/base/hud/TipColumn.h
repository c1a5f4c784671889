#pragma once

#include <map>

#include "platform/Scene.h"
#include "view/base/hud/SideButton.h"

namespace vantrel {

class Kit;
class OperationView;
struct QueuedOrder;

/// The status icons at the left edge, each shown while it applies. Those for the shield and the queues
/// slide out a strip that tells the time left.
class TipColumn {
public:
    TipColumn(Kit& kit, OperationView& hud) : kit(kit), hud(hud) {}

    void drawTipIcons(const Group& parent);
    void refresh();
    /// Slides the icon's strip out, or back in.
    void toggleFlag(SideButton kind);

private:
    struct Tip {
        Group group;
        Group flag;
        Text text;
        /// Laid out only while the strip can be seen.
        std::string caption;
    };

    void addFlag(Tip& tip) const;
    void showTip(SideButton kind, std::string caption);
    void refreshOrder(SideButton kind, const std::optional<QueuedOrder>& order);
    /// How far a long screen moves the icons and strips.
    double edgeShift() const;

    Kit& kit;
    OperationView& hud;
    std::map<SideButton, Tip> tips;
};

} // namespace vantrel
