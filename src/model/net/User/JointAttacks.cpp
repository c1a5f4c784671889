/*
 * Sends the player's requests about joint attacks and allied deployments, and turns the answers
 * into player data and screen updates. A request method passes its handler to postWaiting or
 * postRecall, and the handler goes on only if accept lets the answer through. The creator of an
 * attack and an invited player ask the same page, so the handler chosen with the request decides
 * which of the two the screen treats the player as. Invitation results go into game.playerData
 * first, because the views are told to redraw without being handed the data.
 */
#include "model/Game.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/net/User/Fields.h"
#include "model/net/User/FleetParsers.h"
#include "model/screens/IAllianceDepotView.h"
#include "model/screens/IBuildingView.h"
#include "model/screens/IFleetRouteView.h"
#include "model/state/PlayerData.h"

namespace vantrel {

namespace {

/// Creates the fleet's joint attack if it has none, and answers with its page.
constexpr char acsPage[] = "game.php?page=fleet&action=getakspage";
constexpr int deployedFleetsTab = 2;

} // namespace

void User::getAcsInvitations() {
    postWaiting("game.php?page=fleet&action=getacs", {}, std::bind_front(&User::loadGetAcsInvitations, this),
                [this] { game.screens.fleetRouteView->cancelInvitationCall(); });
}

// A refused answer ends in the same cancelInvitationCall as a request that fails, so the route
// view does not go on waiting for a list.
void User::loadGetAcsInvitations(const Json& answer) {
    Screens& screens = game.screens;
    if (!accept(answer)) {
        screens.fleetRouteView->cancelInvitationCall();
        return;
    }
    PlayerData& data = game.playerData;
    const Json& result = answer["result"];
    data.acsInvitations = listOf(onlyList(result["attack"]), acsInvitation);
    data.allianceDeploys = listOf(onlyList(result["defend"]), allianceDeploy);
    // Slot counts missing from the answer become 0, whereas the deploy permission below keeps its
    // earlier value unless the server sends one.
    data.used_slots = result["used_slots"].intOr(0);
    data.total_slots = result["total_slots"].intOr(0);
    if (bool allowed = false; take(result["allydepot_status"], allowed))
        data.enableAllianceDeploy = allowed;

    // One view at most is refreshed, in this order: a pending invitation call on the route view
    // wins over an open depot view, and that wins over the depot's building page.
    if (screens.fleetRouteView->invitationBtnCall())
        screens.fleetRouteView->showAcsInvitationsList();
    else if (screens.allianceDepotView->isNeedToShow())
        screens.allianceDepotView->fillContent();
    else if (screens.buildingView->buildingID() == UnitID::ALLIANCE_DEPOT)
        screens.buildingView->show();
}

void User::createACS(Id fleetId) {
    getAcsInfoAsCreator(fleetId);
}

// Asking for the page is enough to create the attack, which is why createACS needs no request of
// its own.
void User::getAcsInfoAsCreator(Id fleetId) {
    postWaiting(acsPage, {{"fleetID", fleetId}}, &User::loadCreatorAcsResponse);
}

void User::acsInvite(Id fleetId, const std::string& playerName) {
    postWaiting(acsPage, {{"fleetID", fleetId}, {"username", playerName}}, &User::loadCreatorAcsResponse);
}

void User::loadCreatorAcsResponse(const Json& answer) {
    // The status is read before accept is asked, but nothing uses it until both checks pass;
    // without a fleetID there is no route to mark.
    const AcsStatus status = acsStatus(answer["result"]);
    if (!accept(answer) || !status.fleetID)
        return;
    for (FleetRoute& route : game.playerData.routes) {
        if (route.id == status.fleetID)
            route.isCreator = true;
    }
    game.screens.fleetRouteView->markAcsCreated(*status.fleetID);
    game.screens.fleetRouteView->showACSStatus(status, true, status.fleetID);
}

// Sends the same request as getAcsInfoAsCreator; only the handler differs, and it leaves isCreator
// on the routes alone.
void User::getAcsInfoAsNormalPlayer(Id fleetId) {
    postWaiting(acsPage, {{"fleetID", fleetId}}, &User::loadGetAcsInfoAsNormalPlayerResponse);
}

void User::loadGetAcsInfoAsNormalPlayerResponse(const Json& answer) {
    if (!accept(answer) || !answer["result"].isTable())
        return;
    const AcsStatus status = acsStatus(answer["result"]);
    game.screens.fleetRouteView->showACSStatus(status, false, status.fleetID);
}

void User::sendDeployFleetBack(Id fleetId) {
    postRecall(fleetId, &User::sendDeployFleetBackResponse);
}

void User::sendDeployFleetBackResponse(const Json& answer) {
    if (!accept(answer))
        return;
    game.screens.allianceDepotView->show(deployedFleetsTab);
    takeRecall(answer["result"]);
}

void User::changeAllianceDeployStatus(bool allowed) {
    postWaiting("game.php?page=switchAllyDepot", {{"status", allowed ? 1 : 0}},
                &User::changeAllianceDeployStatusResponse);
}

void User::changeAllianceDeployStatusResponse(const Json& answer) {
    if (!accept(answer) || !isOk(answer))
        return;
    bool allowed = true;
    if (take(answer["result"]["ally_depot_state"], allowed))
        game.playerData.enableAllianceDeploy = allowed;
    game.screens.buildingView->showAllianceDeployStatus(allowed);
}

} // namespace vantrel
