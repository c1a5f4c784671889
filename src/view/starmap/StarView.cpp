#include "view/starmap/StarView.h"

#include <algorithm>

#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IMiniMap.h"
#include "model/screens/INaviPath.h"
#include "model/screens/IOperationBar.h"
#include "model/screens/ITerritoryView.h"
#include "model/screens/IVisionPath.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/SystemInfo.h"
#include "view/starmap/SolarSystem.h"

namespace vantrel {
namespace {

/// How far one step of the wheel moves the map through its systems.
constexpr double wheelStep = 60;

constexpr Point exploreHintFromCorner{-130, 150};
constexpr double exploreHintTurn = 270;

} // namespace

StarView::StarView(Kit& kit)
    : BigMap(kit, {}),
      starCells(std::make_unique<StarCells>(kit, *this)),
      fortressRoutes(game, *this),
      topPanel(kit),
      pirate(kit) {
    // Until a planet tells the universe's size: the classic twelve galaxies of 400 systems.
    maxX = 12;
    maxY = 400;
}

StarView::~StarView() {
    cells.clear();
}

void StarView::show() {
    if (!parent)
        return;
    scale = mapScale;
    const PlanetInfo& planet = playerData.planetInfo;
    // The minimap divides by one less than each, so a universe is at least two wide and high.
    if (planet.galaxy_max > 1 && planet.system_max > 1) {
        maxX = planet.galaxy_max;
        maxY = planet.system_max;
    }

    openLayer();
    layer_.onWheel([this](Point, double steps) {
        removeItemDetail();
        systemLayer_.moveBy({0, steps * wheelStep});
        clampSystemLayer();
        draw9SolarSystemsAt(std::nullopt);
    });
    const SystemCoord centre = current.value_or(SystemCoord{planet.galaxy, planet.system});

    const Rect screen = systemInfo.actualArea();
    viewport = layer_.addGroup(screen.origin());
    systemLayer_ = viewport.addGroup();
    game.screens.naviPath->setParent(*this, systemLayer_);
    game.screens.visionPath->setParent(*this, systemLayer_);
    routeLayer_ = systemLayer_.addGroup();
    labelLayer_ = systemLayer_.addGroup();
    showStars(centre.galaxy, centre.system);

    if (playerData.flagship_mode)
        pirate.showPirateFleet(layer_, false);
    refresher.start(layer_, game.platform.clock,
                    [this](SystemCoord system) { draw9SolarSystemsAt(std::nullopt, {system}); });
    addControls("res/ui/switch_mode_btn_territory.png", [this] { leaveForTerritory(); });
    topPanel.show(layer_);
    user.getVisionInfo();
    game.screens.operationBar->switchScene(SceneName::STARVIEW_SCENE);
    showMiniMap();
    showExploreHint();
    showSidePanels();
}

void StarView::showStars(int galaxy, int system) {
    cells.clear();
    const Point place = lattice.placeOf({galaxy, system});
    systemLayer_.setPosition(
        {systemInfo.actualWidth / 2 - place.x / scale, systemInfo.actualHeight / 2 - place.y / scale});
    systemLayer_.setScale(1 / scale);
    draw9SolarSystemsAt(place);
}

Point StarView::screenCentre() const {
    const Point at = systemLayer_.position();
    return {(systemInfo.actualWidth / 2 - at.x) * scale, (systemInfo.actualHeight / 2 - at.y) * scale};
}

Point StarView::placeOf(int galaxy, int system, int position) const {
    return SolarSystem::coordsToPos(galaxy, system, position, lattice.xGap, lattice.yGap,
                                    playerData.fortressPos);
}

void StarView::draw9SolarSystems(const std::vector<SystemCoord>& specifiedSystems) {
    draw9SolarSystemsAt(std::nullopt, specifiedSystems);
}

void StarView::draw9SolarSystemsAt(std::optional<Point> centre,
                                   const std::vector<SystemCoord>& specifiedSystems) {
    if (!systemLayer_)
        return;
    lastRequestTS = game.platform.clock.now();
    removeItemDetail();

    const SystemCoord middle = lattice.nearest(centre.value_or(screenCentre()));
    const auto window = StarLattice::windowAround(middle);
    const auto isIn = [](const auto& systems, const SolarSystem& cell) {
        return std::ranges::find(systems, SystemCoord{cell.mapCoordsX(), cell.mapCoordsY()}) != systems.end();
    };
    std::erase_if(cells,
                  [&](const auto& cell) { return !isIn(window, *cell) || isIn(specifiedSystems, *cell); });

    bool made = false;
    for (const SystemCoord point : window) {
        if (!holds(point) || findTargetSolarSystem(point.galaxy, point.system))
            continue;
        cells.push_back(starCells->make(lattice.placeOf(point)));
        made = true;
    }
    if (!made)
        return;
    // What is drawn over the cells stays over the new ones.
    routeLayer_.toFront();
    labelLayer_.toFront();
    game.screens.naviPath->toFront();
    user.getSolarSystems(middle.galaxy, middle.system);
    current = middle;
    game.screens.miniMap->updatePos(middle.galaxy, middle.system);
    game.screens.visionPath->optimize();
    game.screens.naviPath->optimize();
}

SolarSystem* StarView::findTargetSolarSystem(int galaxy, int system) const {
    const auto cell = std::ranges::find_if(cells, [&](const auto& drawn) {
        return drawn->mapCoordsX() == galaxy && drawn->mapCoordsY() == system;
    });
    return cell == cells.end() ? nullptr : cell->get();
}

void StarView::fillSolarSystems(const std::vector<SolarSystemRecord>& systems) {
    for (const SolarSystemRecord& record : systems) {
        SolarSystem* cell = findTargetSolarSystem(record.galaxy, record.system);
        if (cell && !cell->solarSystemItemFilled())
            cell->fillDataToSolarSystemItem(record);
    }
    starCells->openRequestedOutpost();
}

void StarView::refreshOutpost(int galaxy, int system) {
    starCells->refreshOutpost(galaxy, system);
}

void StarView::hideAllPopups() {
    BigMap::hideAllPopups();
    pirate.clearPiratePanel();
}

void StarView::showPirateFleet(bool again) {
    if (layer_)
        pirate.showPirateFleet(layer_, again);
}

void StarView::startVisionPathRefresher() {
    if (starCells->isEditingBookmark())
        return;
    if (systemLayer_)
        game.screens.visionPath->showPath();
}

void StarView::removeItemDetail() {
    starCells->removeItemDetail();
}

void StarView::addSystemToRefresher(int galaxy, int system, Seconds when) {
    refresher.add(galaxy, system, when);
}

void StarView::touchBegan() {
    removeItemDetail();
    visionDetail.remove();
    pirate.clearPiratePanel();
}

void StarView::dragTo(Point position) {
    systemLayer_.setPosition(position);
    clampSystemLayer();
}

void StarView::clampSystemLayer() {
    const Point at = systemLayer_.position();
    const double left = -(maxX - 1) * lattice.xGap / 2 / scale, top = -maxY * lattice.yGap / 2 / scale;
    systemLayer_.setPosition({std::clamp(at.x, left, 0.0), std::clamp(at.y, top, 0.0)});
}

void StarView::jumpToCoords(int galaxy, int system, std::optional<int> position) {
    if (!Universe::of(playerData.planetInfo).holds({galaxy, system}))
        return;
    current = SystemCoord{galaxy, system};
    if (position)
        pendingDetail = PendingDetail{galaxy, system, *position};
    game.screens.visionPath->removeSelf();
    refreshViews();
}

void StarView::clearViews() {
    pirate.destroyAdjustBar();
    layer_.remove();
    layer_ = {};
    cells.clear();
}

void StarView::close() {
    closeMap(*game.screens.territoryView);
    game.screens.naviPath->forgetPath();
}

void StarView::reset() {
    BigMap::reset();
    refresher.clear();
    fortressRoutes.stop();
}

void StarView::showMiniMap() {
    BigMap::showMiniMap({.systemLayer = systemLayer_,
                         .scale = scale,
                         .maxX = maxX,
                         .maxY = maxY,
                         .xGap = lattice.xGap,
                         .yGap = lattice.yGap,
                         .callback = [this](int galaxy, int system) {
                             draw9SolarSystemsAt(lattice.placeOf({galaxy, system}));
                         }});
}

void StarView::showExploreHint() {
    const auto& task = playerData.current_task_info;
    const UnitRecord* expedition = playerData.getResearchInfo(UnitID::EXPEDITION_TECH);
    if (task && task->id == 13 && task->task_status != 1 && !playerData.isExploreMissionExist() &&
        expedition && expedition->level > 0) {
        const Rect screen = systemInfo.actualArea();
        kit.hintView.show(layer_, HintKey::TUTORIAL_13_EXPLORE_HINT,
                          Point{screen.right(), screen.y} + exploreHintFromCorner,
                          {.rotate = exploreHintTurn});
    } else {
        kit.hintView.hide(HintKey::TUTORIAL_13_EXPLORE_HINT);
    }
}

void StarView::leaveForTerritory() {
    ITerritoryView& territory = *game.screens.territoryView;
    if (current)
        territory.needToOpenTerritoryDetail() = PendingDetail{current->galaxy, current->system, 0};
    switchTo(territory, current);
}

} // namespace vantrel
