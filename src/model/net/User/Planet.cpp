/*
 * Loads the server's answer about the current planet into the client's state, and sends the orders
 * that enter, abandon or move a planet. loadBuildingResponse is the centre: it splits one answer
 * into blocks, gives them to their parsers in an order that matters, and then notifies the planet
 * screens. The abandon and move handlers correct the local planet list at once and then call
 * getBuildings, so that a full answer follows. The free helpers near the top copy parts of the
 * building block into the state and are called from parseBuildInfo.
 */
#include <utility>

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "model/net/User.h"
#include "model/net/User/Fields.h"
#include "model/net/User/PlanetParsers.h"
#include "model/net/User/UnitParsers.h"
#include "model/screens/IGalaxyView.h"
#include "model/screens/IMailView.h"
#include "model/screens/IPlanetView.h"
#include "model/screens/IStarView.h"
#include "model/screens/IUsingItemView.h"
#include "model/state/PlayerData.h"
#include "model/storage/Setting.h"
#include "platform/Platform.h"

namespace vantrel {

namespace {

void takePlanet(const Json& result, Seconds now, ServerState& state) {
    if (const Json& planet = result["PlanetInfo"]; !planet.empty()) {
        // Dark matter is the account's, so it outlasts a planet that comes without it.
        const double darkmatter = planet["darkmatter"].numberOr(state.planetInfo.darkmatter);
        // The record is replaced as a whole, so a field missing from the answer goes back to its
        // default and does not keep the value of the planet shown before.
        state.planetInfo = planetInfo(planet);
        PlanetInfo& info = state.planetInfo;
        info.darkmatter = darkmatter;
        state.current_planet_id = info.id;
        // The first planet to arrive while none is set becomes the main one; entering another
        // planet later leaves it as it is.
        if (!state.my_main_planet)
            state.my_main_planet = {info.id,     info.name,   info.galaxy,
                                    info.system, info.planet, info.planet_type};
    }
    if (const Json& buildings = result["BuildInfoList"]; buildings.isTable()) {
        // The order counts: buildingRecords reads the hourly yields of planetInfo, stored above,
        // and the queue stored here. Without a building table both the queue and the buildings
        // stay, so the two keep matching.
        state.buildQueue = listOf(result["Queue"], buildQueueEntry);
        state.buildings = buildingRecords(buildings, state.planetInfo, state.buildQueue, now);
    }
    if (const Json& planets = result["Planets"]; planets.isTable())
        state.my_planets = ownPlanets(planets);
    take(result["shield_left_time"], state.shield_left_time);
    const Json& shields = result["shield_cd_times"];
    // The third entry belongs to shield_7, not to a third shield in sequence. A missing time
    // becomes 0 and does not keep its old value.
    state.shield_cd_times = {shields["shield_1"].integerOr(0), shields["shield_2"].integerOr(0),
                             shields["shield_7"].integerOr(0)};
}

void takeAccount(const Json& result, ServerState& state) {
    take(result["Prices"]["items2"]["51"], state.abandonPlanetCostDM);
    take(result["Prices"]["items2"]["52"], state.transRandomPlanetCostDM);
    take(result["reg_status"], state.reg_status);
    take(result["changeNameTime"], state.changeNameTime);
    take(result["utc_day_left_time"], state.utc_day_left);
    // Without a value in the answer the cost becomes 100 and the bonus 10, whatever was held
    // before.
    state.allianceNameCost = result["allianceNameCost"].integerOr(100);
    state.rate_bonus = result["rate_bonus"].integerOr(10);
    // An empty optional equals neither 0 nor 1, so a missing status, like a status of 2, leaves
    // the stored one alone.
    if (const auto status = result["fb_reg_status"].toInt(); status == 0 || status == 1)
        state.fb_reg_status = *status;
}

void takeFlags(const Json& result, ServerState& state) {
    state.enableNewExplore = isSet(result["enableNewExplore"]);
    state.enableHonor = isSet(result["enableHonor"]);
    state.radarAlarm = isSet(result["beingAttack"]);
    state.reachMaxRepairSlot = isSet(result["reach_max_repair_slot"]);
    state.luck_flag = isSet(result["luck_flag"]);
    state.rate4us = isSet(result["rate_flag"]);
    // followPlanet reads this to choose which of the two maps to move.
    state.big_map_mode = result["bigMapMode"].isTrue();
    state.flagship_mode = result["flagshipMode"].isTrue();
    take(result["allies_apply_num"], state.alignAllianceRequest);
    // These three counts drop to 0 when the answer omits them, so that an old request does not
    // linger.
    state.joinAllianceRequest = result["join_alliance_request"].intOr(0);
    state.acsInvitation = result["acs_invitation"].intOr(0);
    state.allyNewLog = result["ally_new_log"].intOr(0);
}

void takeBigMap(const Json& result, ServerState& state) {
    state.specail_event_img = result["specail_event_img"].textOr();
    // An answer without a position puts the fortress back in its usual place, even if an earlier
    // answer had moved it.
    state.fortressPos =
        result["arenaPos"].empty() ? ServerState::usualFortressPos : systemCoord(result["arenaPos"]);
    take(result["arenaRange"], state.arenaRange);
    state.criticalTerritory = listOf(result["pass"], systemCoord);
}

// Serves both PlanetInfo and OwnPlanet, which name their coordinates alike. Id, name and type stay
// untouched.
template <class Planet>
void place(Planet& planet, const MovePlanetTarget& target) {
    planet.galaxy = target.targetGalaxy;
    planet.system = target.targetSystem;
    planet.planet = target.targetPlanet;
}

// Callers change my_planets first, so that the list is reopened on the new state.
void reopenPlanetList(Screens& screens) {
    screens.planetView->closeButtonCallback();
    screens.planetView->show();
}

/// A move asked for on a map is that of the current planet, and the map follows it.
void followPlanet(Game& game, const MovePlanetTarget& target) {
    // The current planet has a record of its own beside its entry in my_planets, so changing the
    // list entry alone would leave these coordinates behind.
    place(game.playerData.planetInfo, target);
    if (game.playerData.big_map_mode) {
        game.screens.starView->jumpToCoords(target.targetGalaxy, target.targetSystem);
    } else {
        game.screens.galaxyView->closeSystem();
        game.screens.galaxyView->showSpace();
    }
}

} // namespace

void User::getBuildings() {
    post("game.php?page=buildings", {}, &User::loadBuildingResponse);
}

// The flag is raised before the request goes out and stays up while the blocks of the answer are
// parsed; loadBuildingResponse lowers it after notifying the screens. For planet 42 the address
// ends in cp=42.
void User::enterPlanet(Id planetId) {
    enterPlanetFlag = 1;
    post("game.php?page=buildings&mode=&cp=" + std::to_string(planetId), {}, &User::loadBuildingResponse);
}

// Answers to plain refreshes, to entering a planet and to the building, shipyard, defence and
// research orders all end here, so a block may carry a refusal in place of data.
void User::loadBuildingResponse(const Json& answer) {
    game.screens.usingItemView->close();
    const Json& result = answer["result"];
    // Cleared before the early return, so that a later answer does not count as entering the game.
    // The value also guards the notice at the end: on other answers the && stops before
    // mustWarnOfUnsavedAccount is touched.
    const bool entersGame = std::exchange(isEnteringGame, false);
    if (!accept(answer) || result.empty()) {
        // Only this answer leads from the start screen into the game, so the player must hear why not.
        if (entersGame && !hasStatus(answer, "error"))
            showSorry(game.lang.sentence_server_rspn_no_data);
        return;
    }

    PlayerData& data = game.playerData;
    parseTaskInfo(result["taskInfo"]);
    parseRepairInstant(result["repairInfo"]);
    data.repairSign = result["repairSign"].intOr(0);
    parseGalaxyBookmark(result["bookmarkInfo"]);
    parseVisionInfo(result["visionInfo"]);
    parseMyTerritoryInfo(result["territoryInfo"]);
    data.acsSign = result["acs"].intOr(1);
    // Must come before the ships, fleets and research below, because hasBuilding looks in the
    // buildings that this call stores. Done later, it would test those of the previous planet.
    parseBuildInfo(result["buildInfo"]);
    updateShips(result["shipInfo"]);
    if (hasBuilding(UnitID::SHIPYARD))
        parseFleetInfo(result["fleetInfo"]);
    if (hasBuilding(UnitID::RESEARCH_LAB))
        parseResearchInfo(result["researchInfo"]);
    parseNewsInfo(result["newsInfo"]);
    // The block holds the first pages, which must not take the place of those the player is reading.
    if (!game.screens.mailView->isPastFirstPage())
        parseMailInfo(result["mailInfo"]);
    parseAllianceInfo(result["allianceInfo"]);
    parseEventInfo(result["eventInfo"]);
    takeItemBlock(result["itemInfo"]);
    parseDescInfo(result["descInfo"]);
    parsePlanetsInfo(result["planetsInfo"]);
    // A missing list means that there are no flagships, so the old ones are cleared here; the
    // crews below are treated alike.
    if (!result["flagshipList"].present())
        data.flagships = {};
    parseFlagShipInfo(result["flagshipList"]);
    if (!result["crewList"].present())
        data.crewFactory.clear();
    parseCrewsInfo(result["crewList"]);

    // Notified after the blocks are stored, so that a screen does not draw new buildings beside
    // old fleets or events.
    notifyPlanetScreens();
    data.notifyFlagshipView();
    data.notifyCrewView();
    enterPlanetFlag = 0;
    // Said once the game shows, so that nothing it opens covers the notice.
    if (entersGame && std::exchange(mustWarnOfUnsavedAccount, false) && !game.setting.isSaved())
        data.showNotice(game.lang.word_notice, game.lang.sentence_account_not_kept);
}

void User::notifyPlanetScreens() {
    PlayerData& data = game.playerData;
    data.notifyWorldView();
    data.notifyBuildingView();
    data.notifyGalaxyView();
    data.notifyOperationView();
    data.notifyFleetRouteView();
    data.notifyPlanetView();
}

// A building without a record and one at level 0 both count as not built; level 1 is enough.
bool User::hasBuilding(int buildingId) const {
    const BuildingRecord* building = game.playerData.getBuildInfo(buildingId);
    return building && building->level > 0;
}

// orderDeclined comes first because it also shows the player the refusal. A declined or empty
// block leaves the planet's state as it was.
void User::parseBuildInfo(const Json& block) {
    const Json& result = block["result"];
    if (orderDeclined(block, OrderKind::building) || result.empty())
        return;
    takePlanet(result, game.platform.clock.now(), game.playerData);
    parseLuckBoxInfo(result["boxInfo"]);
    takeAccount(result, game.playerData);
    takeFlags(result, game.playerData);
    takeBigMap(result, game.playerData);
}

void User::parseDescInfo(const Json& block) {
    if (refused(block))
        return;
    // Descriptions replace those of the units they name, and the other units keep theirs. An entry
    // without a whole number as id is skipped.
    for (const Json& description : block["result"].values()) {
        if (const auto unit = description["id"].toInt())
            game.units.SHIPINFOS[*unit] = shipInfo(description);
    }
}

void User::parsePlanetsInfo(const Json& block) {
    if (refused(block))
        return;
    const Json& result = block["result"];
    PlanetData& planets = game.units.PLANET_DATA;
    take(result["addon"], planets.addon);
    take(result["drop"], planets.drop);
    // The slots lie beside addon and drop in the same object, with their position as key. A slot 4
    // that gives just a field_min of 90 is stored as 90, 0, 0, 0.
    forEachNumbered(result, [&](int position, const Json& slot) {
        planets.slots[position] = {slot["field_min"].intOr(0), slot["field_max"].intOr(0),
                                   slot["temp_min"].intOr(0), slot["temp_max"].intOr(0)};
    });
}

void User::abandonPlanet(Id planetId) {
    postWaiting("game.php?page=abandonPlanet", {{"id", planetId}}, &User::loadAbandonPlanetResponse);
}

void User::loadAbandonPlanetResponse(const Json& answer) {
    const Json& result = answer["result"];
    if (!accept(answer) || !isOk(answer) || !result.present())
        return;
    // The id is an optional; if the answer lacks it, the comparison is false for every planet and
    // nothing is erased.
    const auto abandoned = [id = result["planet_id"].integer()](const OwnPlanet& planet) {
        return planet.id == id;
    };
    // Success is reported only if a planet really left the list. The refresh below runs either
    // way.
    if (std::erase_if(game.playerData.my_planets, abandoned) > 0) {
        reopenPlanetList(game.screens);
        showSuccess(game.lang.sentence_abandon_planet_succeed);
    }
    takeDarkMatter(result["darkmatter"]);
    getBuildings();
}

void User::movePlanet(Id planetId) {
    postWaiting("game.php?page=movePlanet", {{"id", planetId}}, &User::loadMovePlanetResponse);
}

// Differs from the overload above in that the player picks the destination. Both share one
// handler, which takes the new place from the answer and not from the request.
void User::movePlanet(Id planetId, const MovePlanetTarget& target) {
    postWaiting("game.php?page=items&mod=2&type=100000",
                {{"id", planetId},
                 {"target_galaxy", target.targetGalaxy},
                 {"target_system", target.targetSystem},
                 {"target_planet", target.targetPlanet}},
                &User::loadMovePlanetResponse);
}

void User::loadMovePlanetResponse(const Json& answer) {
    const Json& result = answer["result"];
    if (!accept(answer) || !isOk(answer) || !result.present())
        return;
    Id planetId = 0;
    MovePlanetTarget target;
    // The chain stops at the first missing field, and a target filled in part is then not used,
    // since no planet is looked up.
    const bool complete =
        take(result["planet_id"], planetId) && take(result["galaxy"], target.targetGalaxy) &&
        take(result["system"], target.targetSystem) && take(result["planet"], target.targetPlanet);
    if (OwnPlanet* planet = complete ? game.playerData.findOwnPlanet(planetId) : nullptr) {
        place(*planet, target);
        // A moon shares the coordinates of its planet, which is how ownPlanets pairs them, so it
        // has to move along.
        if (OwnPlanet* moon = planet->moon ? game.playerData.findOwnPlanet(*planet->moon) : nullptr)
            place(*moon, target);
        // With the planet list open the move may concern any planet in it, so planetInfo is left
        // to the refresh below. Otherwise the move came from a map and concerns the current
        // planet.
        if (game.screens.planetView->isShowing())
            reopenPlanetList(game.screens);
        else
            followPlanet(game, target);
        showSuccess(game.lang.sentence_move_planet_succeed);
    }
    takeDarkMatter(result["darkmatter"]);
    getBuildings();
}

} // namespace vantrel
