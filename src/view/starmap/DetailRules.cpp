/*
 * Decides what the star map offers for a planet or fortress, purely from the player's data and the
 * record, without drawing or sending anything. A planet is first sorted into one relation, and its
 * commands follow from that in the order they are returned.
 */
#include "view/starmap/DetailRules.h"

#include <algorithm>
#include <cstdlib>

#include "model/data/UnitID.h"
#include "model/state/PlayerData.h"

namespace vantrel {
namespace {

using enum Command;

constexpr int peace = 2;

} // namespace

// The first match wins, so the order matters: own planets come before alliance and peace, and a
// record without an id is a free slot only after those. An absent in_ally ends as none.
PlanetRelation relationOf(const PlayerData& playerData, const SystemPlanetRecord& planet) {
    using enum PlanetRelation;
    const bool mine = planet.id && playerData.isMyPlanet(*planet.id);
    if (mine && *planet.id == playerData.current_planet_id)
        return ownCurrent;
    if (mine)
        return ownOther;
    if (planet.in_ally == true)
        return allianceMember;
    if (planet.ally_relation == peace)
        return peacePartner;
    if (!planet.id)
        return freeSlot;
    return planet.in_ally == false ? otherPlayer : none;
}

std::vector<Command> planetCommands(const PlayerData& playerData, const SystemPlanetRecord& planet) {
    std::vector<Command> commands;
    switch (relationOf(playerData, planet)) {
    case PlanetRelation::ownCurrent: commands = {enter}; break;
    case PlanetRelation::ownOther: commands = {switchPlanet, deploy, transport}; break;
    case PlanetRelation::allianceMember: commands = {transport, spy}; break;
    case PlanetRelation::peacePartner:
    case PlanetRelation::otherPlayer: commands = {attack, spy}; break;
    case PlanetRelation::freeSlot: return {colonize, move};
    case PlanetRelation::none: return {};
    }
    // Free slots and unknown relations have returned by now, so the list is not empty and front()
    // is valid. Another player's planet with has_derbis set, seen from a moon, gives attack, spy,
    // recycle, scan.
    if (planet.has_derbis)
        commands.push_back(recycle);
    if (commands.front() == attack)
        commands.push_back(playerData.planetInfo.planet_type == UnitID::MOON_TYPE ? scan : ipm);
    return commands;
}

bool inFortressArea(const PlayerData& playerData, int galaxy, int system) {
    if (!playerData.arenaRange)
        return false;
    const SystemCoord fortress = playerData.fortressPos;
    // The steps in galaxy and system are added, and the limit is exclusive: with a range of 5, 2 +
    // 2 is inside and 2 + 3 is not.
    return std::abs(galaxy - fortress.galaxy) + std::abs(system - fortress.system) < *playerData.arenaRange;
}

bool isConqueror(const PlayerData& playerData, const ArenaRecord& arena) {
    const AllianceRecord* own = playerData.ownAlliance();
    return own && !arena.conqueror.empty() && own->name == arena.conqueror;
}

bool lacksAlliance(const PlayerData& playerData) {
    return playerData.alliance_status == AllianceStatus::APPLY_WAIT || !playerData.alliance_info ||
           playerData.alliance_info->name.empty();
}

// State 1 brings the fighting commands, with acs only for an alliance other than the conqueror;
// any other state brings manage or titles, and history. Tips always comes last.
std::vector<Command> fortressCommands(const PlayerData& playerData, const ArenaRecord& arena) {
    std::vector<Command> commands;
    if (arena.state == 1) {
        commands.push_back(attack);
        if (playerData.alliance_info && playerData.alliance_info->name != arena.conqueror)
            commands.push_back(acs);
        commands.insert(commands.end(), {spy, status});
    } else {
        commands = {isConqueror(playerData, arena) ? manage : titles, history};
    }
    commands.push_back(tips);
    return commands;
}

} // namespace vantrel
