/*
 * Sends fleets out and calls them back, and keeps the list of routes in game.playerData in step
 * with the answers. A dispatch takes two requests: step 1 stores a preview in missionInfo and
 * opens the next page, and step 3 sends the fleet, whose route is then appended to the list. A
 * recall or a request for the routes replaces that list through parseFleetInfo. Teleports and
 * sandbox battles send the same basic fields but add no route. big_map_mode decides which views
 * are told and whether vision is brought up to date as well.
 */
#include <algorithm>

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/net/User/Fields.h"
#include "model/net/User/FleetParsers.h"
#include "model/screens/IBuildingView.h"
#include "model/screens/IDetectRadarFleetView.h"
#include "model/screens/IFleetRouteView.h"
#include "model/screens/IFleetView.h"
#include "model/screens/IOperationBar.h"
#include "model/screens/ISandBoxView.h"
#include "model/screens/ISideFleetRouteView.h"
#include "model/state/PlayerData.h"

namespace vantrel {

namespace {

/// A teleport goes to the first step's endpoint too.
constexpr char firstStep[] = "game.php?page=my_fleet1";

/// The target and the ships, which every kind of dispatch sends.
RequestParams missionFields(const MissionRequest& mission) {
    // A value wrapped in orNull is left out of the form when the mission lacks it. In the same way
    // gather is sent as 1 or not at all, never as 0.
    RequestParams fields{{"mission", mission.mission},
                         {"acsID", orNull(mission.acsID)},
                         {"gather", mission.gather ? Json(1) : Json()},
                         {"galaxy", mission.galaxy},
                         {"system", mission.system},
                         {"planet", mission.planet},
                         {"type", mission.type},
                         {"last_refresh_time", orNull(mission.last_refresh_time)},
                         {"flagship", mission.flagship},
                         {"targlv", orNull(mission.targlv)}};
    // Each kind of ship gets a field of its own: ten ships of unit 203 go out as "ship203" with
    // the value 10.
    for (const auto& [unit, count] : mission.ships)
        fields.set("ship" + std::to_string(unit), count);
    return fields;
}

// Searches both lists, since the ship may stand in either of them, and changes the stored records
// in place.
void markInFlight(Flagships& flagships, Id id) {
    for (auto* list : {&flagships.factory, &flagships.available}) {
        for (FlagshipRecord& ship : *list) {
            if (ship.id == id)
                ship.status = 1;
        }
    }
}

} // namespace

// The speed is added here and in step 3, not in missionFields, because a teleport and a sandbox
// battle send none.
void User::do_fleetMission_step1(const MissionRequest& mission) {
    postWaiting(firstStep, missionFields(mission).set("speed", orNull(mission.speed)),
                &User::loadFleet1Response);
}

// missionInfo is stored before the next page opens, so the preview is already there for it.
// Without a result table the wizard stays on its page.
void User::loadFleet1Response(const Json& answer) {
    if (!accept(answer) || !answer["result"].isTable())
        return;
    game.playerData.missionInfo = missionPreview(answer["result"]);
    game.screens.fleetView->showNextStepPage();
}

// Cargo is sent even when it is 0, while speed, token and staytime are left out when the mission
// has no value for them.
void User::do_fleetMission_step3(const MissionRequest& mission) {
    RequestParams fields = missionFields(mission);
    fields.set("speed", orNull(mission.speed)).set("token", orNull(mission.token)).set("fleet_group", 0);
    fields.set("metal", mission.metal).set("crystal", mission.crystal).set("deuterium", mission.deuterium);
    fields.set("staytime", orNull(mission.staytime));
    post("game.php?page=fleet3", std::move(fields), &User::loadFleet3Response);
}

// Does not go through `accept`, because each kind of failure has its own notice here and must also
// tell the fleet view. The cursor is therefore hidden by hand, before any of the returns.
void User::loadFleet3Response(const Json& answer) {
    PlayerData& data = game.playerData;
    Screens& screens = game.screens;
    data.hideWaitingCursor();
    // Asked before the test for an empty result: an error answer without a result would otherwise
    // show the general text instead of the server's message.
    if (hasStatus(answer, "error")) {
        data.showNotice(game.lang.word_sorry, answer["err_msg"].textOr(), NoticeStyle::STYLE_YES,
                        [this] { game.screens.fleetView->sendFleetFail(); });
        return;
    }
    const Json& result = answer["result"];
    if (!answer.isTable() || result.empty()) {
        // The fleet may have left all the same: the wizard closes, and a refresh tells what is so.
        data.showNotice(game.lang.word_sorry, game.lang.sentence_server_rspn_no_data, NoticeStyle::STYLE_YES,
                        [this] {
                            game.screens.fleetView->sendFleetFail();
                            getBuildings();
                        });
        return;
    }

    // Kept in a variable because both addOwnVision and the list of routes need it.
    const FleetRoute route = dispatchedRoute(result);
    // On either map a flagship that left with the fleet may not be offered to the next one.
    if (const auto flagship = result["fs_id"].integer(); flagship && isSet(result["fs_state"]))
        markInFlight(data.flagships, *flagship);
    // The stored data is completed first, and the views are called after it, so they find the new
    // fleet when they redraw.
    if (data.big_map_mode)
        addOwnVision(result, route);
    data.routes.push_back(route);
    screens.fleetView->sendFleetSuccess();

    if (data.big_map_mode) {
        screens.sideFleetRouteView->refresh();
        redrawVisionPaths();
    }
    // Off the big map the route view is shown every time; on it, only while the planet scene is
    // open, since the side view has already been refreshed.
    if (!data.big_map_mode || screens.operationBar->scene() == SceneName::PLANET_SCENE)
        screens.fleetRouteView->show();
}

void User::do_teleportMisson(const MissionRequest& mission) {
    post(firstStep, missionFields(mission), &User::loadTeleportResponse);
}

// The gate's time is stored before buildingView refreshes. getBuildInfo may give no record, and a
// result without left_time counts as 0.
void User::loadTeleportResponse(const Json& answer) {
    if (!accept(answer))
        return;
    if (BuildingRecord* gate = game.playerData.getBuildInfo(UnitID::WARP_GATE); gate && isOk(answer))
        gate->left_time = answer["result"]["left_time"].integerOr(0);
    game.screens.buildingView->refresh();
    game.screens.fleetView->sendFleetSuccess();
}

void User::sendSandBoxFleet(const MissionRequest& mission) {
    post("game.php?page=sandbox&cmd=battle", missionFields(mission), &User::loadSandboxFleetResponse);
}

void User::loadSandboxFleetResponse(const Json& answer) {
    game.playerData.hideWaitingCursor();
    if (answer.empty() || refused(answer))
        return;
    UnitCounts lost;
    take(answer["lost"], lost);
    // Losses are taken off the fleet by type. With 10 available and 12 lost, the difference of -2
    // is raised to 0; types that are not in the answer keep their count.
    for (UnitRecord& unit : game.playerData.fleets) {
        if (const auto loss = lost.find(unit.type_id); loss != lost.end())
            unit.available = std::max<std::int64_t>(unit.available - loss->second, 0);
    }
    game.screens.fleetView->destroy();
    // The scene gets the whole answer, not just the losses read above.
    game.screens.sandBoxView->showWarScene(answer);
}

void User::callFleetBack(Id fleetId) {
    postRecall(fleetId, &User::loadFleetRoutesResponse);
}

// Leaves the handler to the caller, so that a recall can be answered on different screens;
// callFleetBack picks the one that goes on to takeRecall.
void User::postRecall(Id fleetId, Handler handler) {
    postWaiting("game.php?page=fleet&action=sendfleetback", {{"fleetID", fleetId}}, handler);
}

void User::loadFleetRoutesResponse(const Json& answer) {
    if (accept(answer))
        takeRecall(answer["result"]);
}

// Expects the fleet block itself, not the envelope around it. On the big map vision is asked for
// separately, because fleetRoute reads no path from this block.
void User::takeRecall(const Json& fleetBlock) {
    parseFleetInfo(fleetBlock);
    game.screens.fleetRouteView->refresh();
    if (game.playerData.big_map_mode)
        getVisionInfo();
}

// Replaces the list instead of merging: a route that loadFleet3Response appended stays only if the
// server lists it too. A block that is no table changes nothing.
void User::parseFleetInfo(const Json& block) {
    if (!block.isTable())
        return;
    game.playerData.routes = listOf(block["FlyingFleetList"], fleetRoute);
    if (game.playerData.big_map_mode)
        game.playerData.notifyFleetRouteView();
}

void User::getFleetRouteInfo() {
    post("game.php?page=buildings&module=12", {}, &User::loadFleetRouteInfoResponse);
}

void User::loadFleetRouteInfoResponse(const Json& answer) {
    if (!accept(answer))
        return;
    parseFleetInfo(answer["result"]["fleetInfo"]);
    // Without a shipyard the shipInfo block is not read.
    if (hasBuilding(UnitID::SHIPYARD))
        parseShipyardInfo(answer["result"]["shipInfo"]);
}

void User::getDetectFleetList() {
    postWaiting("game.php?page=fleet&action=detected", {}, &User::getDetectFleetListResponse);
}

void User::getDetectFleetListResponse(const Json& answer) {
    if (!accept(answer) || !isOk(answer))
        return;
    // An empty table still opens the list, with no fleets in it; a result that is no table shows
    // the blank page.
    if (answer["result"].isTable())
        game.screens.detectRadarFleetView->show(listOf(answer["result"], detectedFleet));
    else
        game.screens.detectRadarFleetView->showBlank();
}

} // namespace vantrel
