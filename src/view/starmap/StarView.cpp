/*
 * Gives the galaxy map its steps for opening, moving and drawing, and leaves the cells to
 * `starCells`. The cells lie in `systemLayer_`, which is drawn at 1 / `scale`: its position is in
 * screen units while lattice places are in its own, so going to the screen divides by `scale` and
 * coming back multiplies. openLattice must run before openOwnParts and placeOn, which need that
 * layer. askForWindow requests the systems around a middle, and fillSolarSystems puts the records
 * into the cells that are drawn.
 */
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

// From the visible screen's top right corner: with its right edge at 800 and its top at 0, the
// hint stands at {670, 150}.
constexpr Point exploreHintFromCorner{-130, 150};
constexpr double exploreHintTurn = 270;

} // namespace

StarView::StarView(Kit& kit)
    : BigMap(kit, {.scene = SceneName::STARVIEW_SCENE,
                   .twinSwitchPicture = "res/ui/switch_mode_btn_territory.png"}),
      starCells(std::make_unique<StarCells>(kit, *this)),
      fortressRoutes(game, *this),
      topPanel(kit),
      pirate(kit) {}

// The cells go first, while the refresher, the fortress routes and the panels still exist; left to
// the order of the members, they would go after those.
StarView::~StarView() {
    starCells->clear();
}

Group StarView::openLattice() {
    scale = mapScale;
    // Two steps move the layer by 120 on the screen, which is 204 of its own units at a scale of
    // 1.7. The wheel has no release as a drag has, so each step clamps and draws the window
    // itself.
    layer_.onWheel([this](Point, double steps) {
        removeItemDetail();
        systemLayer_.moveBy({0, steps * wheelStep});
        clampSystemLayer();
        drawWindow();
    });
    viewport = layer_.addGroup(systemInfo.actualArea().origin());
    systemLayer_ = viewport.addGroup();
    game.screens.naviPath->setParent(*this, systemLayer_);
    return systemLayer_;
}

void StarView::openOwnParts() {
    routeLayer_ = systemLayer_.addGroup();
    labelLayer_ = systemLayer_.addGroup();
}

// A place at x = 1700 on a screen 800 wide puts the layer at 400 - 1700 / 1.7 = -600; screenCentre
// turns that back into (400 + 600) * 1.7 = 1700. The two formulas must change together.
void StarView::placeOn(SystemCoord centre) {
    starCells->clear();
    const Point place = lattice.placeOf(centre);
    systemLayer_.setPosition(
        {systemInfo.actualWidth / 2 - place.x / scale, systemInfo.actualHeight / 2 - place.y / scale});
    systemLayer_.setScale(1 / scale);
    drawWindow(place);

    if (playerData.flagship_mode)
        pirate.showPirateFleet(layer_, false);
    // Started after the window is drawn, because the first tick comes at once and may hand over
    // systems that fell due while the map was closed.
    refresher.start(layer_, game.platform.clock, [this](SystemCoord system) { drawWindow({}, {system}); });
}

Point StarView::screenCentre() const {
    const Point at = systemLayer_.position();
    return {(systemInfo.actualWidth / 2 - at.x) * scale, (systemInfo.actualHeight / 2 - at.y) * scale};
}

Point StarView::placeOf(int galaxy, int system, int position) const {
    return SolarSystem::coordsToPos(galaxy, system, position, lattice.xGap, lattice.yGap,
                                    playerData.fortressPos);
}

std::vector<SystemCoord> StarView::windowAround(SystemCoord centre) const {
    const auto window = StarLattice::windowAround(centre);
    return {window.begin(), window.end()};
}

std::vector<SystemCoord> StarView::drawnPlaces() const {
    return placesOf(starCells->drawn());
}

bool StarView::hasCell(SystemCoord cell) const {
    return starCells->drawn().contains(cell);
}

void StarView::makeCell(SystemCoord cell) {
    starCells->make(cell);
}

bool StarView::dropCell(SystemCoord cell) {
    return starCells->remove(cell);
}

void StarView::askForWindow(SystemCoord middle, std::optional<SystemCoord>, const std::vector<SystemCoord>&) {
    // What is drawn over the cells stays over the new ones.
    routeLayer_.toFront();
    // Each of these calls goes above the one before, so the order from below is routes, labels,
    // navigation path.
    labelLayer_.toFront();
    game.screens.naviPath->toFront();
    user.getSolarSystems(middle.galaxy, middle.system);
}

void StarView::windowDrawn() {
    game.screens.naviPath->optimize();
}

SolarSystem* StarView::findTargetSolarSystem(int galaxy, int system) const {
    return starCells->find(galaxy, system);
}

const std::map<SystemCoord, std::unique_ptr<SolarSystem>>& StarView::solarSystems() const {
    return starCells->drawn();
}

void StarView::fillSolarSystems(const std::vector<SolarSystemRecord>& systems) {
    for (const SolarSystemRecord& record : systems) {
        SolarSystem* cell = findTargetSolarSystem(record.galaxy, record.system);
        // Records for systems that are no longer drawn are passed over, and a cell that is filled
        // already keeps what it has: to show newer data, it must first be made anew.
        if (cell && !cell->solarSystemItemFilled())
            cell->fillDataToSolarSystemItem(record);
    }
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

// The layer may only lie between its far limit and 0 on each axis. Were `maxX` 11 and the gap 340,
// `left` would be -(10 * 340) / 2 / 1.7 = -1000. std::clamp needs its lower bound not to exceed
// the upper, so `maxX` must be at least 1 and `maxY` at least 0.
void StarView::clampSystemLayer() {
    const Point at = systemLayer_.position();
    const double left = -(maxX - 1) * lattice.xGap / 2 / scale, top = -maxY * lattice.yGap / 2 / scale;
    systemLayer_.setPosition({std::clamp(at.x, left, 0.0), std::clamp(at.y, top, 0.0)});
}

void StarView::clearOwnViews() {
    pirate.destroyAdjustBar();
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

MiniMapOptions StarView::miniMapOptions() {
    return {.systemLayer = systemLayer_,
            .scale = scale,
            .xGap = lattice.xGap,
            .yGap = lattice.yGap,
            .callback = [this](int galaxy, int system) {
                drawWindow(lattice.placeOf({galaxy, system}));
            }};
}

void StarView::showHints() {
    const auto& task = playerData.current_task_info;
    const UnitRecord* expedition = playerData.getResearchInfo(UnitID::EXPEDITION_TECH);
    // The task is optional and the research record may be null, so each is tested before it is
    // read. When a condition no longer holds, the other branch takes the hint away.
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

void StarView::switchToTwin() {
    const std::optional<PendingDetail> detail =
        current ? std::optional(PendingDetail{current->galaxy, current->system, 0}) : std::nullopt;
    switchTo(*game.screens.territoryView, current, detail);
}

} // namespace vantrel
