#include "view/kit/MapControls.h"

#include <cmath>

#include "view/kit/Button.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

// From the screen's corners.
constexpr ButtonStyle bookmarkToggle{"res/ui/showbookmark_btn.png", {60, 60}};
constexpr Point bookmarkToggleAt{-36, 158};
constexpr ButtonStyle homeButton{"res/ui/backhome_btn.png", {60, 60}};
constexpr Point homeAt{-36, 222};
constexpr Size switchSize{84, 84};
constexpr Point twinSwitchAt{-46, -58};
constexpr ButtonStyle planetButton{"res/ui/switch_mode_btn_planet.png", switchSize};
constexpr Point planetAt{46, -58};
constexpr double bottomStripHeight = 96;

// What a detail keeps clear of, besides the keys above.
/// The side panels' tabs along the left edge.
constexpr double sideTabsWidth = 42;
/// The chat strip with the planet list and the mail beside it.
constexpr double chatStripDepth = 52;
/// The small minimap and its coordinates, from the top-right corner.
constexpr double miniMapWidth = 138;
constexpr double keyMargin = 4;

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

/// The move along one axis that brings the span [from, to] within [low, high].
double into(double low, double high, double from, double to) {
    if (to - from > high - low || from < low)
        return low - from;
    return to > high ? high - to : 0;
}

} // namespace

void addMapControls(Kit& kit, const Group& layer, const Rect& screen, MapControls controls) {
    const Point topRight{screen.right(), screen.y}, bottomLeft{screen.x, screen.bottom()};
    const Point bottomRight{screen.right(), screen.bottom()};
    layer.addImage("res/ui/ops_mask.png",
                   Rect{screen.x, screen.bottom() - bottomStripHeight, screen.width, bottomStripHeight});
    kit.button(layer, bookmarkToggle, topRight + bookmarkToggleAt, std::move(controls.toggleBookmarks));
    kit.button(layer, homeButton, topRight + homeAt, std::move(controls.goHome));
    kit.button(layer, ButtonStyle{controls.twinSwitchPicture, switchSize}, bottomRight + twinSwitchAt,
               std::move(controls.switchToTwin));
    kit.button(layer, planetButton, bottomLeft + planetAt, std::move(controls.leaveForPlanet));
}

Rect rightEdgeBand(const Rect& screen) {
    const double top = screen.y + miniMapDepth;
    const double bottom = screen.bottom() + twinSwitchAt.y - switchSize.height / 2;
    return {screen.x, top, screen.width, bottom - top};
}

DetailRoom detailRoom(const Rect& screen, double topBarFoot) {
    // The keys at the right edge and the switch to the twin map below them.
    const double rightKeys = -twinSwitchAt.x + switchSize.width / 2 + keyMargin;
    const double left = screen.x + sideTabsWidth, right = screen.right() - rightKeys;
    const double bottom = screen.bottom() - chatStripDepth;
    const double planetSwitchTop = screen.bottom() + planetAt.y - switchSize.height / 2 - keyMargin;
    return {.area = {left, topBarFoot, right - left, bottom - topBarFoot},
            .corners = {Rect{screen.right() - miniMapWidth, screen.y, miniMapWidth, miniMapDepth + keyMargin},
                        Rect{screen.x, planetSwitchTop, planetAt.x + switchSize.width / 2 + keyMargin,
                             screen.bottom() - planetSwitchTop}}};
}

Point DetailRoom::shiftFor(const Rect& bounds) const {
    Point shift{into(area.x, area.right(), bounds.x, bounds.right()),
                into(area.y, area.bottom(), bounds.y, bounds.bottom())};
    for (const Rect& corner : corners) {
        const Rect moved{bounds.x + shift.x, bounds.y + shift.y, bounds.width, bounds.height};
        if (!overlaps(moved, corner))
            continue;
        // Out of the corner by the shorter way that stays within the area.
        const bool atTop = corner.y <= area.y, atLeft = corner.x <= area.x;
        const double dx = atLeft ? corner.right() - moved.x : corner.x - moved.right();
        const double dy = atTop ? corner.bottom() - moved.y : corner.y - moved.bottom();
        const bool xFits = moved.x + dx >= area.x && moved.right() + dx <= area.right();
        const bool yFits = moved.y + dy >= area.y && moved.bottom() + dy <= area.bottom();
        if (xFits && (!yFits || std::abs(dx) <= std::abs(dy)))
            shift.x += dx;
        else if (yFits)
            shift.y += dy;
    }
    return shift;
}

} // namespace vantrel
