/*
 * Carries changes in the player's state to the screens, each method forwarding to one or two views
 * in `game.screens`. Some check first whether a view is showing; the others call it regardless and
 * leave the decision to the view. Notices, the waiting cursor and the way back through `viewStack`
 * go through here too, so code that changes state need not deal with the views itself.
 */
#include "model/Game.h"
#include "model/screens/IAllianceView.h"
#include "model/screens/IBuildingView.h"
#include "model/screens/IChatBar.h"
#include "model/screens/IChatView.h"
#include "model/screens/ICrewView.h"
#include "model/screens/IFlagshipView.h"
#include "model/screens/IFleetRouteView.h"
#include "model/screens/IGalaxyView.h"
#include "model/screens/IInfoView.h"
#include "model/screens/ILuckBoxView.h"
#include "model/screens/IMainView.h"
#include "model/screens/INoticeView.h"
#include "model/screens/IOperationView.h"
#include "model/screens/IPlanetView.h"
#include "model/screens/IProductionView.h"
#include "model/screens/IResearchView.h"
#include "model/screens/ISideFleetRouteView.h"
#include "model/screens/IStoreView.h"
#include "model/screens/IToolsView.h"
#include "model/state/PlayerData.h"

namespace vantrel {

void PlayerData::notifyWorldView() {
    game.screens.mainView->show();
}

void PlayerData::notifyOperationView() {
    game.screens.operationView->show();
}

void PlayerData::notifyGalaxyView() {
    // Outside a planet switch the map is left as it is.
    if (game.screens.galaxyView->isSwitchingPlanet())
        game.screens.galaxyView->closeSystem();
}

void PlayerData::notifyBuildingView() {
    game.screens.buildingView->refresh();
}

void PlayerData::notifyProductionView(int buildingId) {
    game.screens.productionView->refresh(buildingId);
}

void PlayerData::notifyPlanetView() {
    // An open planet view is closed, not refreshed.
    if (game.screens.planetView->isShowing())
        game.screens.planetView->destroy();
}

void PlayerData::notifyPlanetNameChanged() {
    game.screens.operationView->refreshPlanetName();
}

void PlayerData::notifyFlagshipView() {
    game.screens.flagshipView->refresh();
}

void PlayerData::notifyCrewView() {
    game.screens.crewView->refresh();
}

void PlayerData::notifyLuckBoxView(bool showPrizes) {
    game.screens.luckBoxView->show(showPrizes);
}

void PlayerData::notifyFleetRouteView() {
    if (game.screens.fleetRouteView->isShowing())
        game.screens.fleetRouteView->refresh();
    // This check stands apart from the one above, so a single call can refresh both lists.
    if (big_map_mode)
        game.screens.sideFleetRouteView->refresh();
}

void PlayerData::notifyChatView(const std::vector<ChatMessage>& latest) {
    // The messages go to just one of the two, so the bar gets none while the chat view is open.
    if (game.screens.chatView->isShowing())
        game.screens.chatView->loadLatestMsg(latest);
    else
        game.screens.chatBar->loadLatestMsg(latest);
}

void PlayerData::notifiyAllianceView() {
    // An open research view takes the update in place of the alliance view, which is then not
    // refreshed.
    if (game.screens.researchView->isShowing())
        game.screens.researchView->show();
    else
        game.screens.allianceView->refresh();
}

// The callback may run long after the caller has returned, so whatever it captures must still
// exist then.
void PlayerData::showNotice(std::string title, std::string text, NoticeStyle style, Action callback) {
    game.screens.noticeView->show(std::move(title), std::move(text), style, std::move(callback));
}

void PlayerData::showNotice(const Notice& notice) {
    game.screens.noticeView->show(notice);
}

// Call this only when a request follows, since it is the answer that lifts the cursor.
void PlayerData::showWaitingCursor() {
    game.screens.toolsView->showWaitingCursor();
}

void PlayerData::hideWaitingCursor() {
    game.screens.toolsView->hideWaitingCursor();
}

void PlayerData::showStore() {
    game.screens.storeView->show();
}

void PlayerData::popFromViewStack() {
    // The entry leaves the stack before its view opens. With an empty stack nothing happens.
    const std::optional<ViewStackEntry> entry = viewStack.pop();
    if (!entry)
        return;
    using enum ViewStackEntry::Kind;
    // Each kind reads only its own fields of the entry. A kind without a case would be popped and
    // open nothing.
    switch (entry->kind) {
    case buildingView: return game.screens.buildingView->showMe(entry->buildingId);
    case infoView: return game.screens.infoView->showMe(entry->unitId);
    case itemView:
        return game.screens.productionView->showMe(entry->buildingId, entry->tab, entry->unitId,
                                                   entry->posIndex);
    }
}

} // namespace vantrel
