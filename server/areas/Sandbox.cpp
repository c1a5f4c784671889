/*
 * Fights the roaming pirate within a single request. fightPirate checks the target, the ships and
 * the leader, builds a battle from the current planet and the pirate's holding, and lets
 * fightAtOnce settle it. The answer joins the replay's rounds with the losses and a summary. Every
 * check comes before fightAtOnce, so a refused request starts no fight.
 */
#include "areas/Sandbox.h"

#include "areas/Dispatch.h"
#include "areas/Items.h"
#include "areas/Reports.h"
#include "areas/StarMap.h"
#include "rules/Flagships.h"
#include "rules/Frontier.h"
#include "rules/Missions.h"
#include "rules/Universe.h"

namespace vantrel::server {
namespace {

// Seen from the attacker: "a" is a win, "r" a defeat, and "w" covers a fight that neither side
// won.
const char* resultCode(const Outcome& outcome) {
    return outcome.attackerWon() ? "a" : outcome.defenderWon() ? "r" : "w";
}

/// The flagship named in the form, which must be free to lead from here; none for 0.
const Flagship* leaderOf(const Call& call) {
    const int id = call.fields.number("flagship");
    if (id == 0)
        return nullptr;
    const Flagship* leader = findId(call.player.flagships, id);
    require(leader && canLead(call.player, *leader, call.player.currentPlanetId), Error::badMission);
    return leader;
}

} // namespace

Json fightPirate(Call& call) {
    requireBigMap(call);
    Player& player = call.player;
    const Coords target = call.coords();
    require(target == frontier::roamingPirate && call.fields.number("mission") == int(Mission::attack),
            Error::badTarget);
    // The pirate that the player chose, not one of another level found since.
    require(call.fields.number("targlv") == player.pirateLevel, Error::missionExpired);
    // The site is open again from the very second that `attackableAt` names.
    require(siteAt(player, target).attackableAt <= player.now, Error::targetCoolingDown);
    const Counts ships = chosenShips(call);
    const Flagship* leader = leaderOf(call);
    // Without a value there is no limit to check; the leader is looked up first because the limit
    // may depend on it.
    if (const auto limit = fleetSizeLimit(call, leader))
        require(total(ships) <= *limit, Error::other, "fleetSize");

    Planet& planet = call.planet();
    const std::optional<Holding> pirates = frontier::outlawHolding(player, target);
    require(pirates.has_value(), Error::badTarget);
    // The battle holds the ships as sent and the player's research at this moment.
    Battle battle{{player.id, player.name, planet.at, ships, player.research}, pirates->side};
    battle.attacker.flagship = leader != nullptr;
    const Outcome outcome = fightAtOnce(player, planet, battle);

    List items;
    // Read after the fight, as the battle above is built without drops.
    for (const auto& [id, count] : battle.drops)
        items.add(prizeRecord(call, id, count));
    const Object info{{"attackerID", player.id},
                      {"attackerName", player.name},
                      {"defenderName", sideName(call.texts, player.account.language, battle.defender)},
                      {"battle_result", resultCode(outcome)},
                      {"items", items}};
    Object lost;
    // Kinds without a loss are left out, so a fight without losses gives an empty record.
    for (const auto& [id, count] : outcome.attackerLosses) {
        if (count > 0)
            lost.set(id, count);
    }
    return success(roundsRecord(call, battle, outcome)).set("lost", lost).set("info", info);
}

} // namespace vantrel::server
