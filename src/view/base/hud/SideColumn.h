#pragma once

#include <map>

#include "model/state/Id.h"
#include "view/base/hud/SideButton.h"
#include "view/kit/Button.h"

namespace vantrel {

class OperationView;

/// The pulsing icons at the right edge, which only the main planet has: the tutorial task, news, events,
/// daily missions, luck boxes and the request for a rating.
class SideColumn {
public:
    SideColumn(Kit& kit, OperationView& hud) : kit(kit), hud(hud) {}

    void build(const Group& parent) { layer = parent.addGroup(); }
    /// Makes the icons that have become due and removes those that no longer are.
    void refresh();
    /// Takes the icon away for as long as the server may need to hear that this item was read.
    void dismissNews(Id newsId);

    /// The middle of the icon's left edge in content coordinates; nothing while it is not shown.
    /// In content coordinates.
    std::optional<Rect> iconArea(SideButton kind) const;

private:
    bool isDue(SideButton kind) const;
    void addEventCount(const Group& icon) const;
    void stepPulse();

    Kit& kit;
    OperationView& hud;
    Group layer;
    std::map<SideButton, Button> icons;
    TimerHandle pulse;
    std::size_t pulseStep = 0;
    Id dismissedNews = 0;
    TimerHandle dismissal;
};

} // namespace vantrel
