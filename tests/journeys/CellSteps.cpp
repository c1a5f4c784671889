#include "journeys/CellSteps.h"

#include "model/screens/IStarView.h"
#include "view/starmap/SolarSystem.h"
#include "view/starmap/StarView.h"

namespace vantrel {
namespace {

constexpr Millis fillTime = 1200, panelTime = 600, fillStep = 200;

} // namespace

void openStarMap(Journey& player) {
    player.wait(3500);
    player.pressImage("res/ui/galaxy_icon_actived.png");
    player.wait(fillTime);
}

Point itemPoint(Journey& player, const GSP& at) {
    const auto& map = player.game().screens.starView;
    // Fleets aim at the mine and at a nebula's outpost one slot lower than where they are drawn.
    const int aimedAt = at.planet == 9 ? 10 : at.planet == 10 ? 0 : at.planet;
    const Point inLayer = SolarSystem::coordsToPos(at.galaxy, at.system, aimedAt, map->xGap(), map->yGap(),
                                                   player.playerData().fortressPos);
    return map->systemLayer().localToContent(inLayer);
}

void openItem(Journey& player, const GSP& at) {
    const auto& map = player.game().screens.starView;
    map->removeItemDetail();
    if (map->centre() != SystemCoord{at.galaxy, at.system}) {
        map->jumpToCoords(at.galaxy, at.system);
        player.wait(fillTime);
    }
    // A fleet that arrives nearby has the map draw its system anew, which then waits for its data.
    const auto* star = dynamic_cast<const StarView*>(map.operator->());
    for (Millis waited = 0; star && waited < fillTime; waited += fillStep) {
        const SolarSystem* cell = star->findTargetSolarSystem(at.galaxy, at.system);
        if (!cell || cell->solarSystemItemFilled())
            break;
        player.wait(fillStep);
    }
    player.tap(itemPoint(player, at));
    player.wait(panelTime);
}

void closeDetail(Journey& player) {
    player.game().screens.starView->removeItemDetail();
    player.wait(panelTime);
}

} // namespace vantrel
