#include "view/kit/BigMap.h"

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
BigMap<Host>::BigMap(Kit& kit, VisionDetail::Look look) : Screen(kit), visionDetail(kit, *this, look) {}

template <class Host>
void BigMap<Host>::openLayer() {
    if (layer_)
        this->clearViews();
    game.platform.stage.setMultiTouch(false);
    layer_ = kit.layer(parent);
    layer_.onTouch([this](const TouchEvent& touch) { return onTouch(touch); });
    kit.backdrop(layer_, "res/ui/starview_bg.png");
}

template <class Host>
void BigMap<Host>::addControls(std::string_view twinSwitchPicture, Action switchToTwin) {
    addMapControls(
        kit, layer_, systemInfo.actualArea(),
        {.twinSwitchPicture = twinSwitchPicture,
         .toggleBookmarks = [this] { isBookmarkPanelOpen() ? hideBookmarks() : showBookmarks(); },
         .goHome = [this] { this->jumpToCoords(playerData.planetInfo.galaxy, playerData.planetInfo.system); },
         .switchToTwin = std::move(switchToTwin),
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
void BigMap<Host>::showMiniMap(MiniMapOptions options) {
    const SystemCoord centre = current.value_or(SystemCoord{1, 1});
    options.currentX = centre.galaxy;
    options.currentY = centre.system;
    options.jump = [this](int galaxy, int system) { this->jumpToCoords(galaxy, system); };
    game.screens.miniMap->show(*this, layer_, std::move(options));
}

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
        redrawWindow();
        break;
    }
    return true;
}

template <class Host>
void BigMap<Host>::refreshViews() {
    if (!layer_)
        return;
    this->clearViews();
    this->show();
}

template <class Host>
void BigMap<Host>::closeMap(IMapHost& twin) {
    game.screens.visionPath->removeSelf();
    current.reset();
    twin.setCentre({});
    this->clearViews();
    game.platform.stage.setMultiTouch(true);
}

template <class Host>
void BigMap<Host>::switchTo(IMapHost& twin, std::optional<SystemCoord> centre) {
    twin.setCentre(centre);
    this->clearViews();
    twin.show();
}

template <class Host>
void BigMap<Host>::reset() {
    this->close();
    pendingDetail.reset();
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
        this->jumpToCoords(galaxy, system, position);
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

template class BigMap<IStarView>;
template class BigMap<ITerritoryView>;

} // namespace vantrel
