#include <unordered_map>

#include "model/Game.h"
#include "model/net/NetHandler.h"
#include "model/net/User.h"
#include "model/net/User/Fields.h"
#include "model/net/User/FleetParsers.h"
#include "model/screens/ISideEnemyVisionView.h"
#include "model/screens/IStarView.h"
#include "model/screens/ITerritoryView.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"

namespace vantrel {

namespace {

// A leg that does not contain the present is stale, or the clocks differ. It is shown briefly and asked
// for again, but only a few times.
constexpr Seconds staleLegTime = 3;
constexpr int maxStaleShowings = 3;

struct Leg {
    Seconds start;
    Seconds end;
};

std::optional<Leg> currentLeg(const VisionEntry& entry) {
    const Seconds returnStart = entry.back_ts - (entry.arrive_ts - entry.start_ts);
    switch (entry.fleet_mess) {
    case FleetState::outbound: return Leg{entry.start_ts, entry.arrive_ts};
    case FleetState::returning: return Leg{returnStart, entry.back_ts};
    case FleetState::staying: return Leg{entry.arrive_ts, returnStart};
    default: return {};
    }
}

std::string legKey(const VisionEntry& entry) {
    std::string key;
    for (const Seconds part :
         {Seconds{entry.fleet_mess}, entry.fleet_id, entry.start_ts, entry.arrive_ts, entry.back_ts})
        key += std::to_string(part) + " ";
    return key + entry.player;
}

} // namespace

void User::getVisionInfo() {
    post("game.php?page=buildings&module=4096", {}, &User::loadVisionInfoResult);
}

void User::loadVisionInfoResult(const Json& answer) {
    if (accept(answer) && answer["result"].present())
        parseVisionInfo(answer["result"]["visionInfo"]);
}

void User::parseVisionInfo(const Json& block) {
    // The ships of each movement, by its fleet: the last list given for a fleet counts.
    std::unordered_map<Id, const Json*> troops;
    for (const Json& detail : block["detail"].values()) {
        const auto fleet = detail["fleet_id"].integer();
        if (fleet && detail["troops"].isTable())
            troops[*fleet] = &detail["troops"];
    }
    game.playerData.visionInfo.clear();
    game.playerData.visionInfo.reserve(block["general"].size());
    for (const Json& movement : block["general"].values()) {
        if (!movement["player"].present())
            continue;
        VisionEntry entry = visionEntry(movement);
        if (const auto ships = troops.find(entry.fleet_id); ships != troops.end())
            take(*ships->second, entry.troops);
        addVision(std::move(entry));
    }
    // Ten thousand fleets in sight are a few MB of records, but many more of the parsed answer and of
    // paths: the paths wait until the answer is gone.
    game.netHandler.afterAnswer([this] { redrawVisionPaths(); });
    game.screens.sideEnemyVisionView->refresh();
}

void User::addOwnVision(const Json& dispatch, const FleetRoute& route) {
    const PlayerData& data = game.playerData;
    VisionEntry entry = visionEntry(dispatch);
    entry.fleet_id = route.id;
    entry.fleet_mission = route.mission;
    entry.start_planet = route.startPlanet;
    entry.end_planet = route.endPlanet;
    entry.troops = route.fleetList;
    entry.owner_relation = OwnerRelation::own;
    entry.player = data.current_user_name;
    entry.alliance = ownAllianceName();
    addVision(std::move(entry));
}

void User::addVision(VisionEntry entry) {
    if (const auto end = getVisionDirectionEndTS(entry)) {
        entry.directionEndTS = *end;
        game.playerData.visionInfo.push_back(std::move(entry));
    }
}

std::optional<Seconds> User::getVisionDirectionEndTS(const VisionEntry& entry) {
    const auto leg = currentLeg(entry);
    if (!leg)
        return {};
    const Seconds now = game.platform.clock.now();
    // A leg whose end has come is over, though the server may say so only once that second has passed:
    // an end at the present would be due again as soon as the answer to its refresh was read.
    if (leg->start <= now && now < leg->end)
        return leg->end;
    int& showings = stuckedVisionCache[legKey(entry)];
    if (showings == maxStaleShowings)
        return {};
    ++showings;
    return now + staleLegTime;
}

void User::redrawVisionPaths() {
    if (game.screens.starView->isShowing())
        game.screens.starView->startVisionPathRefresher();
    if (game.screens.territoryView->isShowing())
        game.screens.territoryView->startVisionPathRefresher();
}

} // namespace vantrel
