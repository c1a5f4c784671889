/*
 * Holds the tables of flagship and crew kinds and works out what a flagship or crew is worth from
 * its level or rank. A record with the id 0 stands for a kind that is not assembled or recruited
 * yet, so lookups by id and several figures treat 0 apart. Crews stand on a flagship's slots by
 * id, and `fleetSizeOf` follows these ids to add up the fleet bonus. Whether a flagship is away is
 * read from the player's fleets. `equipFlagships` sets up the starting state and needs the planets
 * and fleets to be there before it.
 */
#include "rules/Flagships.h"

#include <algorithm>
#include <stdexcept>

#include "rules/Units.h"

namespace vantrel::server {
namespace {

using namespace unit;

// Skill numbers, as the client letters them.
enum Skill { attack = 1, shields, plating, fuel, salvageDock, cargo, drive, salvage, training, bulwark };

// clang-format off
constexpr FlagshipKind flagshipTable[] = {
    // type  text          class  blueprints  maxLevel  fleetSize  skills
    {301, "vanguard",  1, 6,  0,  60, {{attack, 2}, {fuel, 3}}},
    {302, "sentinel",  1, 6,  8,  60, {{shields, 2.5}, {plating, 2}}},
    {303, "bastion",   1, 8,  10, 75, {{attack, 1.5}, {plating, 2}, {drive, 1}, {bulwark, 2}}},
    {304, "tempest",   2, 20, 10, 90, {{attack, 3}, {drive, 2}}},
    {305, "corsair",   2, 20, 0,  90, {{cargo, 4}, {fuel, 2}, {salvageDock, 1.5}}},
    {306, "halo",      2, 30, 12, 100, {{shields, 3}, {training, 2}}},
    {307, "leviathan", 3, 40, 12, 120, {{attack, 3.5}, {shields, 2.5}, {salvage, 2}}},
    {308, "lancer",    3, 40, 15, 120, {{attack, 4}, {salvageDock, 2}}},
    {309, "sovereign", 3, 50, 15, 150, {{attack, 3}, {shields, 3}, {plating, 3}, {training, 2.5}}},
};

constexpr CrewKind crewTable[] = {
    // type  text       ship           skill      per level  fleet size per rank
    {621, "falcon",   lightFighter,  "speed",   1,   30},
    {622, "hammer",   cruiser,       "attack",  1.5, 25},
    {623, "wrench",   battleship,    "armor",   1,   40},
    {624, "cog",      heavyFighter,  "shield",  1.5, 30},
    {625, "shade",    bomber,        "attack",  2,   20},
    {626, "zephyr",   destroyer,     "shield",  1,   35},
    {627, "warlord",  dreadnought,   "attack",  2,   45},
    {628, "paragon",  largeCargo,    "speed",   1,   50},
};
// clang-format on

constexpr Count shardsToRecruit = 10;
constexpr Count levelsPerRank = 10;
constexpr Count xpPerLevel = 50;

template <class Records, class Key>
auto findBy(Records&& records, Key key, int value) {
    // `key` is a pointer to a member, so one search serves the constant tables and the player's
    // own lists. The result is null when nothing matches.
    return findIf(records, [key, value](const auto& record) { return record.*key == value; });
}

/// Ids of their own, counted from 1.
template <class Record>
int nextId(const std::vector<Record>& records) {
    // Starting at 0 makes the first id 1 and keeps 0 for what is not owned. A new record that
    // still has the id 0 may already be in the list without changing the result.
    int last = 0;
    for (const Record& record : records)
        last = std::max(last, record.id);
    return last + 1;
}

// Level 0 leaves the flagship unassembled, and `docked` is then not read.
struct ShipStart {
    int type;
    Count level;
    bool docked;
    Count blueprints;
};

struct CrewStart {
    int type;
    Count rank;
    Count level;
    Count xp;
    Count shards;
};

} // namespace

std::span<const FlagshipKind> flagshipKinds() {
    return flagshipTable;
}

const FlagshipKind& flagshipKind(int type) {
    if (const FlagshipKind* kind = findBy(flagshipTable, &FlagshipKind::type, type))
        return *kind;
    throw std::out_of_range("no flagship has the type " + std::to_string(type));
}

std::span<const CrewKind> crewKinds() {
    return crewTable;
}

const CrewKind& crewKind(int type) {
    if (const CrewKind* kind = findBy(crewTable, &CrewKind::type, type))
        return *kind;
    throw std::out_of_range("no crew has the type " + std::to_string(type));
}

Count blueprintsNeeded(const Flagship& ship) {
    // A bastion takes 8 blueprints to assemble and 8 * 5 = 40 to go from level 4 to 5.
    return flagshipKind(ship.type).blueprints * (ship.level + 1);
}

Count openSlots(const Flagship& ship) {
    return ship.id == 0 ? 0 : std::min(ship.level + 1, mostCrewSlots);
}

Count ownFleetSize(const Flagship& ship) {
    return ship.id == 0 ? 0 : ship.level * flagshipKind(ship.type).fleetSizePerLevel;
}

Count fleetSizeOf(const Player& player, const Flagship& ship) {
    Count size = ownFleetSize(ship);
    for (const auto& [slot, crewId] : ship.crew) {
        // The starting bastion brings 4 * 75 = 300 and its two crews 2 * 30 and 1 * 40, together
        // 400. A slot whose crew is not found adds nothing.
        if (const Crew* crew = findId(player.crews, static_cast<int>(crewId)))
            size += crewFleetSize(*crew);
    }
    return size;
}

double skillValue(const Flagship& ship, const SkillRate& skill, Count levelsAhead) {
    return skill.perLevel * static_cast<double>(ship.level + levelsAhead);
}

bool isMaxLevel(const Flagship& ship) {
    const Count limit = flagshipKind(ship.type).maxLevel;
    return limit > 0 && ship.level >= limit;
}

Count shardsNeeded(const Crew& crew) {
    return crew.id == 0 ? shardsToRecruit : shardsToRecruit * (crew.rank + 1);
}

Count crewFleetSize(const Crew& crew) {
    return crew.rank * crewKind(crew.type).fleetSizePerRank;
}

double crewSkillValue(const Crew& crew) {
    return crewKind(crew.type).skillPerLevel * static_cast<double>(crew.level);
}

Count crewMaxLevel(const Crew& crew) {
    return crew.rank * levelsPerRank;
}

Count xpNeeded(const Crew& crew) {
    return crew.id == 0 ? 0 : xpPerLevel * (crew.level + 1);
}

void gainXp(Crew& crew, Count xp) {
    crew.xp += xp;
    while (crew.level < crewMaxLevel(crew) && crew.xp >= xpNeeded(crew)) {
        // Has to come before the level rises, since `xpNeeded` grows with the level.
        crew.xp -= xpNeeded(crew);
        ++crew.level;
    }
    // At the rank's limit, no more than one level's worth is kept. A crew of rank 1 at level 9
    // with 60 points that gains 1000 pays 500 for level 10, and the 560 left are cut to 550. For
    // an unrecruited crew the limit and the need are both 0, so nothing is kept.
    if (crew.level >= crewMaxLevel(crew))
        crew.xp = std::min(crew.xp, xpNeeded(crew));
}

Flagship* flagshipOfType(Player& player, int type) {
    return findBy(player.flagships, &Flagship::type, type);
}

Flagship* flagshipWithId(Player& player, int id) {
    // Unassembled flagships share the id 0, so it cannot name one of them.
    return id == 0 ? nullptr : findId(player.flagships, id);
}

const Flagship* carrierOf(const Player& player, int crewId) {
    return findIf(player.flagships, [crewId](const Flagship& ship) {
        return std::ranges::any_of(ship.crew, [crewId](const auto& slot) { return slot.second == crewId; });
    });
}

Crew* crewOfType(Player& player, int type) {
    return findBy(player.crews, &Crew::type, type);
}

Crew* crewWithId(Player& player, int id) {
    return id == 0 ? nullptr : findId(player.crews, id);
}

bool isAway(const Player& player, const Flagship& ship) {
    return ship.id != 0 && findIf(player.fleets, [&ship](const Fleet& fleet) {
               // The id counts just while the fleet's `flagship` flag is set.
               return fleet.flagship && fleet.flagshipId == ship.id;
           });
}

bool canLead(const Player& player, const Flagship& ship, int planetId) {
    return ship.id != 0 && ship.planetId == planetId && !isAway(player, ship);
}

Count leadingFleetSize(const Player& player, int planetId) {
    // Takes the first one in list order that can lead, not the strongest.
    const Flagship* ship =
        findIf(player.flagships, [&](const Flagship& each) { return canLead(player, each, planetId); });
    return ship ? fleetSizeOf(player, *ship) : 0;
}

void equipFlagships(Player& player) {
    constexpr ShipStart ships[] = {
        {303, 4, true, 46},  {302, 2, true, 3},   {301, 1, false, 14},
        {304, 0, false, 24}, {305, 0, false, 20}, {306, 0, false, 12},
        {307, 0, false, 5},  {308, 0, false, 0},  {309, 0, false, 3},
    };
    constexpr CrewStart crews[] = {
        {621, 2, 14, 300, 7}, {622, 1, 6, 120, 22}, {623, 1, 9, 60, 4}, {624, 1, 4, 90, 8},
        {625, 1, 2, 40, 3},   {626, 0, 0, 0, 12},   {627, 0, 0, 0, 4},  {628, 0, 0, 0, 0},
    };
    player.flagships.clear();
    player.crews.clear();
    for (const CrewStart& start : crews) {
        Crew& crew = player.crews.emplace_back(Crew{.type = start.type});
        if (start.rank > 0) {
            crew = {start.type, nextId(player.crews), start.rank, start.level, start.xp};
        }
        // Crew type 621 has the shard item 100621. The count is set, not added to what was there.
        player.items[start.type + partBase] = start.shards;
    }
    for (const ShipStart& start : ships) {
        Flagship& ship = player.flagships.emplace_back(Flagship{.type = start.type});
        if (start.level > 0) {
            ship = {start.type, nextId(player.flagships), start.level, start.docked ? player.home().id : 0};
        }
        player.items[start.type + partBase] = start.blueprints;
        // A count of 0 is stored as no entry. This sweeps the whole map, so it also clears the
        // zero shard counts left by the loop over the crews.
        std::erase_if(player.items, [](const auto& item) { return item.second == 0; });
    }
    // The captain and a gunner on the one at home, a pilot on the one that is away.
    flagshipOfType(player, 303)->crew = {{1, crewOfType(player, 621)->id}, {2, crewOfType(player, 623)->id}};
    // Used without a null check because 302 stands in `ships` above; the types named here and in
    // that table have to change together.
    Flagship& away = *flagshipOfType(player, 302);
    away.crew = {{1, crewOfType(player, 624)->id}};
    // With no attack under way, the sentinel simply stays docked at home beside the bastion.
    if (Fleet* fleet =
            findIf(player.fleets, [](const Fleet& each) { return each.mission == Mission::attack; })) {
        fleet->flagship = true;
        fleet->flagshipId = away.id;
    }
}

} // namespace vantrel::server
