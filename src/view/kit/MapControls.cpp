#include "view/kit/MapControls.h"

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

} // namespace vantrel
