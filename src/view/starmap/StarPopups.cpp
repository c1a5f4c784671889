/*
 * Opens, closes and refreshes the panels over the star map, mostly by passing calls on to other
 * views. Bookmarks are drawn in a group of their own inside a parent layer, so `initBookmarkLayer`
 * has to run before `showBookmarks`.
 */
#include "model/screens/IGalaxyBookmarkView.h"
#include "model/screens/ISideEnemyVisionView.h"
#include "model/screens/ISideFleetRouteView.h"
#include "model/screens/IVisionPath.h"
#include "view/starmap/SolarSystem.h"
#include "view/starmap/StarView.h"

namespace vantrel {

void StarView::showVisionInfoDetail(const VisionEntry& entry) {
    visionDetail.show(layer_, entry);
}

void StarView::showPirateFleet(bool again) {
    if (layer_)
        pirate.showPirateFleet(layer_, again);
}

void StarView::initBookmarkLayer() {
    bookmarksParentLayer.remove();
    bookmarksParentLayer = layer_.addGroup();
}

void StarView::showBookmarks() {
    bookmarksLayer = bookmarksParentLayer.addGroup();
    game.screens.galaxyBookmarkView->show(bookmarksLayer, [this](int galaxy, int system, int position) {
        jumpToCoords(galaxy, system, position);
    });
}

void StarView::hideBookmarks() {
    bookmarksLayer.remove();
    // Clears the handle as well, so that it no longer refers to the removed group.
    bookmarksLayer = {};
}

void StarView::refreshAfterEditGalaxyBookmark() {
    // Without this check an edit made while the panel is closed would open it.
    if (!isBookmarkPanelOpen())
        return;
    hideBookmarks();
    showBookmarks();
}

void StarView::hideAllPopups() {
    game.screens.sideFleetRouteView->switchState(SidePanelState::FULL_HIDE_STATE);
    game.screens.sideEnemyVisionView->switchState(SidePanelState::FULL_HIDE_STATE);
    pirate.clearPiratePanel();
    hideBookmarks();
    visionDetail.remove();
}

void StarView::startVisionPathRefresher() {
    // No vision paths are started while a bookmark is being edited.
    if (starCells->isEditingBookmark())
        return;
    if (systemLayer_)
        game.screens.visionPath->showPath();
}

} // namespace vantrel
