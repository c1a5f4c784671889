/*
 * Opens, redraws, drags and closes a map, calling the derived map's virtual methods wherever the
 * two maps differ. The window of cells is drawn as part of show(), after a drag and on
 * redrawSystems(). A jump or a refresh takes the layers down and runs show() again, so the centre
 * in `current` and the waiting detail in `pending` are kept as members, apart from the layers.
 */
#include "view/kit/BigMap.h"

#include <algorithm>

#include "model/net/User.h"
#include "model/screens/IGalaxyBookmarkView.h"
#include "model/screens/IOperationBar.h"
#include "model/screens/ISideEnemyVisionView.h"
#include "model/screens/ISideFleetRouteView.h"
#include "model/screens/IStarView.h"
#include "model/screens/ITerritoryView.h"
#include "model/screens/IVisionPath.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/SystemInfo.h"
#include "view/kit/MapControls.h"

namespace vantrel {
namespace {

using enum TouchPhase;

} // namespace

template <class Host>
BigMap<Host>::BigMap(Kit& kit, Face face)
    : Screen(kit), visionDetail(kit, *this, face.fleetDetail), face(face) {}

// The bounds are set before anything is drawn, since drawWindow() skips cells outside them.
// placeOn() needs the lattice, and the minimap comes after it because it is framed on the centre
// that the first window leaves in `current`.
template <class Host>
void BigMap<Host>::show() {
    const PlanetInfo& planet = playerData.planetInfo;
    const bool sized = planet.galaxy_max > 0 && planet.system_max > 0;
    if (!parent || (face.needsUniverseSize && !sized))
        return;
    const Universe universe = Universe::of(planet);
    maxX = universe.galaxies;
    maxY = universe.systems;

    openLayer();
    game.screens.visionPath->setParent(*this, openLattice());
    openOwnParts();
    placeOn(current.value_or(SystemCoord{planet.galaxy, planet.system}));
    addControls();
    showTopPanel();
    user.getVisionInfo();
    game.screens.operationBar->switchScene(face.scene);
    showMiniMap();
    showHints();
    showSidePanels();
}

template <class Host>
void BigMap<Host>::openLayer() {
    if (layer_)
        clearViews();
    game.platform.stage.setMultiTouch(false);
    layer_ = kit.layer(parent);
    layer_.onTouch([this](const TouchEvent& touch) { return onTouch(touch); });
    kit.backdrop(layer_, "res/ui/starview_bg.png");
}

template <class Host>
void BigMap<Host>::addControls() {
    addMapControls(
        kit, layer_, systemInfo.actualArea(),
        {.twinSwitchPicture = face.twinSwitchPicture,
         .toggleBookmarks = [this] { isBookmarkPanelOpen() ? hideBookmarks() : showBookmarks(); },
         .goHome = [this] { jumpToCoords(playerData.planetInfo.galaxy, playerData.planetInfo.system); },
         .switchToTwin = [this] { switchToTwin(); },
         .leaveForPlanet = [this] { leaveForPlanet(); }});
    bookmarksParentLayer.remove();
    bookmarksParentLayer = layer_.addGroup();
}

template <class Host>
void BigMap<Host>::showSidePanels() {
    game.screens.sideFleetRouteView->show(*this, layer_);
    game.screens.sideEnemyVisionView->show(*this, layer_);
}

template <class Host>
void BigMap<Host>::showMiniMap() {
    MiniMapOptions options = miniMapOptions();
    const SystemCoord centre = current.value_or(SystemCoord{1, 1});
    options.currentX = centre.galaxy;
    options.currentY = centre.system;
    options.maxX = maxX;
    options.maxY = maxY;
    options.jump = [this](int galaxy, int system) { jumpToCoords(galaxy, system); };
    game.screens.miniMap->show(*this, layer_, std::move(options));
}

template <class Host>
void BigMap<Host>::drawWindow(std::optional<Point> at, const std::vector<SystemCoord>& specified) {
    if (!dragLayer())
        return;
    lastRequestTS = game.platform.clock.now();
    // The method comes from the template parameter `Host`, and an unqualified name is not looked
    // up there.
    this->removeItemDetail();

    const SystemCoord middle = nearestCell(at.value_or(windowCentre()));
    const std::vector<SystemCoord> window = windowAround(middle);
    for (const SystemCoord cell : drawnPlaces()) {
        if (std::ranges::find(window, cell) == window.end())
            dropCell(cell);
    }
    // Cells outside the window are gone by now, so a listed cell counts as refreshed only if it
    // was drawn and still lies in the window. The next loop makes it again along with the missing
    // ones.
    std::optional<SystemCoord> refreshed;
    for (const SystemCoord cell : specified) {
        if (dropCell(cell))
            refreshed = cell;
    }

    std::vector<SystemCoord> made;
    for (const SystemCoord cell : window) {
        if (!holds(cell) || hasCell(cell))
            continue;
        makeCell(cell);
        made.push_back(cell);
    }
    // A short drag that uncovers no new cell ends here, and `current` keeps the former centre.
    if (made.empty())
        return;
    askForWindow(middle, refreshed, made);
    current = middle;
    game.screens.miniMap->updatePos(middle.galaxy, middle.system);
    game.screens.visionPath->optimize();
    windowDrawn();
}

// On a closed map refreshViews() does nothing, but the centre and the detail stay for the next
// show(). The universe is read afresh because `maxX` and `maxY` are 0 until the map has first been
// shown.
template <class Host>
void BigMap<Host>::jumpToCoords(int galaxy, int system, std::optional<int> position) {
    if (!Universe::of(playerData.planetInfo).holds({galaxy, system}))
        return;
    current = SystemCoord{galaxy, system};
    if (position)
        expect(PendingDetail{galaxy, system, *position});
    game.screens.visionPath->removeSelf();
    refreshViews();
}

template <class Host>
void BigMap<Host>::expect(std::optional<PendingDetail> detail, DetailWait wait) {
    pending = detail;
    pendingWait = wait;
    if (pending && !face.detailsByPosition)
        pending->p = 0;
}

template <class Host>
void BigMap<Host>::forgetDetailWaitingForAnswer() {
    if (pendingWait == DetailWait::untilAnswered)
        pending.reset();
}

// Hands the detail out once: a match clears it, so that a later call does not open it again. With
// 2:15 and position 7 waiting, a map that goes by position refuses position 3, while the other
// accepts it.
template <class Host>
bool BigMap<Host>::takeIfFor(PendingDetail place) {
    if (!pending || pending->g != place.g || pending->s != place.s ||
        (face.detailsByPosition && pending->p != place.p))
        return false;
    pending.reset();
    return true;
}

// The offset is the layer's position relative to the finger: a layer at x -300 touched at 100
// gives -400, so a finger at 120 asks for -280. New cells are drawn only when the touch ends or is
// cancelled.
template <class Host>
bool BigMap<Host>::onTouch(const TouchEvent& touch) {
    switch (touch.phase) {
    case began:
        touchBegan();
        layer_.takeFocus(touch);
        dragOffset = dragLayer().position() - touch.point;
        break;
    case moved:
        if (!layer_.hasFocus(touch))
            break;
        // A drag handed over by a cell or an item starts where it is taken over.
        if (!dragOffset) {
            dragOffset = dragLayer().position() - touch.point;
            break;
        }
        dragTo(touch.point + *dragOffset);
        break;
    case ended:
    case cancelled:
        dragOffset.reset();
        layer_.releaseFocus(touch);
        drawWindow();
        break;
    }
    return true;
}

template <class Host>
void BigMap<Host>::refreshViews() {
    if (!layer_)
        return;
    clearViews();
    show();
}

// The map's own views and its cells go before the layer. drawnPlaces() returns a separate list, so
// dropCell() can change the cells during the loop. The emptied handle tells refreshViews() and
// openLayer() that nothing is open.
template <class Host>
void BigMap<Host>::clearViews() {
    clearOwnViews();
    for (const SystemCoord cell : drawnPlaces())
        dropCell(cell);
    layer_.remove();
    layer_ = {};
}

// With both centres gone, the next show() of either map starts at the player's own planet unless a
// centre is set first. Multi-touch, which openLayer() turned off, comes back here.
template <class Host>
void BigMap<Host>::closeMap(IMapHost& twin) {
    game.screens.visionPath->removeSelf();
    current.reset();
    twin.setCentre({});
    clearViews();
    game.platform.stage.setMultiTouch(true);
}

// The centre and the detail must reach the twin before its show(), which reads the centre and
// draws the cells at once.
template <class Host>
void BigMap<Host>::switchTo(IMapHost& twin, std::optional<SystemCoord> centre,
                            std::optional<PendingDetail> detail) {
    twin.setCentre(centre);
    clearViews();
    if (detail)
        twin.expect(detail);
    twin.show();
}

template <class Host>
void BigMap<Host>::reset() {
    this->close();
    pending.reset();
}

template <class Host>
void BigMap<Host>::leaveForPlanet() {
    game.screens.operationBar->switchScene(SceneName::PLANET_SCENE);
    this->close();
}

template <class Host>
void BigMap<Host>::showBookmarks() {
    bookmarksLayer = bookmarksParentLayer.addGroup();
    game.screens.galaxyBookmarkView->show(bookmarksLayer, [this](int galaxy, int system, int position) {
        jumpToCoords(galaxy, system, position);
    });
}

template <class Host>
void BigMap<Host>::hideBookmarks() {
    bookmarksLayer.remove();
    bookmarksLayer = {};
}

template <class Host>
void BigMap<Host>::refreshAfterEditGalaxyBookmark() {
    if (!isBookmarkPanelOpen())
        return;
    hideBookmarks();
    showBookmarks();
}

template <class Host>
void BigMap<Host>::hideAllPopups() {
    game.screens.sideFleetRouteView->switchState(SidePanelState::FULL_HIDE_STATE);
    game.screens.sideEnemyVisionView->switchState(SidePanelState::FULL_HIDE_STATE);
    hideBookmarks();
    visionDetail.remove();
}

template <class Host>
void BigMap<Host>::showVisionInfoDetail(const VisionEntry& entry) {
    if (layer_)
        visionDetail.show(layer_, entry);
}

// The member bodies stand in this source file, so a map with another host interface links only if
// it is instantiated here too.
template class BigMap<IStarView>;
template class BigMap<ITerritoryView>;

} // namespace vantrel
