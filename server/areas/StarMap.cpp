/*
 * Describes the big map to the client: solar systems with their planets, pirates and mines, the
 * territories that alliances hold, and the roaming pirate. Most of it is computed on request from
 * the player's state and the frontier rules; findPirate and abandonSystem are the handlers here
 * that change anything. Handlers call requireBigMap first, while the blocks for the refresh rely
 * on their caller or test the mode themselves. The record builders fill an Object step by step,
 * and many fields are present only when they apply.
 */
#include "areas/StarMap.h"

#include <algorithm>

#include "areas/Fortress.h"
#include "areas/Items.h"
#include "areas/Planets.h"
#include "rules/Economy.h"
#include "rules/Frontier.h"
#include "rules/Missions.h"
#include "rules/Universe.h"

namespace vantrel::server {
namespace {

using frontier::firstPirate, frontier::lastPirate, frontier::minePosition, frontier::outpostPosition;
using frontier::isBarrier, frontier::isCell, frontier::isFortress, frontier::isNebula;
using frontier::pirateLevel, frontier::placeText, frontier::territoryAt, frontier::Territory;

// The key under which the fortress's arena appears among the planets of its system.
constexpr int arenaKey = 300;
constexpr Time abandonTime = 3 * minute;
constexpr Time pirateStay = 10 * minute;
constexpr int strongPlayerLevel = 8;

// Titles are looked up by the holder's name, so the same call serves the player and the residents.
// The record comes back by reference to allow chaining.
Object& addTitle(const Call& call, Object& record, const std::string& holder) {
    if (const auto title = frontier::titleHeldBy(call.player, holder))
        record.set("title_info", Object{{"title_id", std::to_string(*title)},
                                        {"title_name", call.text("title." + std::to_string(*title))}});
    return record;
}

Object& addDebris(const Call& call, Object& record, const Coords& at) {
    // Rounded before the test, so the flag and the amounts rest on the same figures; the amounts
    // are sent only if there is something left.
    const Stock debris = siteAt(call.player, at).debris.whole();
    record.set("has_derbis", flag(debris.sum() > 0));
    if (debris.sum() > 0)
        record.set("derbis", Object{{"metal", debris.metal}, {"crystal", debris.crystal}});
    return record;
}

// Null stands for no alliance and gives id 0 and empty names, so the keys are present either way.
Object allianceFields(const Alliance* alliance) {
    return {{"ally_id", alliance ? alliance->id : 0},
            {"owner_ally_id", alliance ? alliance->id : 0},
            {"ally_name", alliance ? alliance->name : ""},
            {"ally_tag", alliance ? alliance->tag : ""},
            {"ally_allow_join", alliance && alliance->open}};
}

Object ownPlanetRecord(const Call& call, const Planet& planet) {
    Player& player = call.player;
    const AllianceStore& store = player.alliance;
    // Starts from the empty alliance fields and overwrites them with the player's own;
    // `ally_allow_join` is not overwritten and stays false.
    Object record = allianceFields(nullptr);
    record.set("ally_id", store.id)
        .set("owner_ally_id", store.id)
        .set("ally_name", store.name)
        .set("ally_tag", store.tag)
        .set("id", planet.id)
        .set("name", planet.name)
        .set("username", player.name)
        .set("user_name", player.name)
        .set("userid", player.id)
        .set("in_ally", player.inAlliance)
        .set("has_moon", flag(ownBodyAt(player, planet.at, true)))
        .set("attack_left_time", 0);
    addDebris(call, record, planet.at);
    return addTitle(call, record, player.name);
}

// The `target_flag` rises by one for every two steps of strength and stops at 6: strength 0 gives
// 1, strength 5 gives 4, and 9 or more gives 6. The `battle_flag` marks just the ends of the
// scale, 8 and above or 1 and below.
Object residentPlanetRecord(const Call& call, const Coords& at, const Resident& resident) {
    const Alliance* alliance = allianceOf(resident);
    const Standing standing = standingOf(call.player, resident);
    Object record = allianceFields(alliance);
    // Packs the coordinates into one number: galaxy 2, system 15, position 7 gives 20150007. Ids
    // stay distinct as long as a system is below 1000 and a position below 10,000.
    record.set("id", (at.galaxy * 1000 + at.system) * 10'000 + at.position)
        .set("name", frontier::bodyName(at, false))
        .set("username", resident.name)
        .set("user_name", resident.name)
        .set("userid", resident.id)
        .set("in_ally", standing == Standing::own)
        .set("has_moon", flag(residentHasMoon(call.player, at)))
        .set("attack_left_time", call.player.timeUntil(siteAt(call.player, at).attackableAt))
        .set("target_flag", std::min(6, 1 + (resident.strength + 1) / 2))
        .set("battle_flag", resident.strength >= 8   ? 1
                            : resident.strength <= 1 ? -1
                                                     : 0);
    if (resident.strength == 0)
        record.set("class", List{"noob"});
    // Other standings get no `ally_relation` at all, so a missing key means neither war nor peace.
    if (standing == Standing::war || standing == Standing::peace)
        record.set("ally_relation", standing == Standing::war ? 1 : 2);
    addDebris(call, record, at);
    return addTitle(call, record, resident.name);
}

// Takes the coordinates by value, as the loop uses them as its counter. The player's own planet is
// tried before a resident, and empty positions are left out.
Object planetRecords(const Call& call, Coords at) {
    Object planets;
    for (at.position = 1; at.position <= frontier::planets; ++at.position) {
        if (const Planet* own = ownBodyAt(call.player, at, false))
            planets.set(at.position, ownPlanetRecord(call, *own));
        else if (const Resident* resident = residentAt(call.player, at))
            planets.set(at.position, residentPlanetRecord(call, at, *resident));
    }
    return planets;
}

Object pirateRecords(const Call& call, Coords at) {
    Object npcs;
    for (at.position = firstPirate; at.position <= lastPirate; ++at.position) {
        // A position without a pirate gives no level and is skipped; level and cooldown are worked
        // out for this player.
        if (const auto level = pirateLevel(call.player, at))
            npcs.set(at.position, Object{{"name", call.text(placeText(at))},
                                         {"level", *level},
                                         {"attack_left_time",
                                          call.player.timeUntil(siteAt(call.player, at).attackableAt)}});
    }
    return npcs;
}

Object mineRecords(const Coords& at) {
    Object mines;
    if (const auto mine = frontier::mineAt(at))
        mines.set(minePosition,
                  Object{{"res_type", mine->resource}, {"level", mine->level}, {"prod", mine->output}});
    return mines;
}

// Shared by the system view and the territory list. Garrison, occupier, peace and hit points are
// added only where they apply, so their absence carries meaning.
void addTerritory(const Call& call, Object& record, const Coords& at) {
    const Player& player = call.player;
    const Territory territory = territoryAt(player, at);
    const Alliance* holder = territory.holder;
    record.set("level", territory.level)
        .set("outpost_type", territory.fort ? frontier::fortType : frontier::outpostType)
        .set("owner_ally_id", holder ? holder->id : 0)
        .set("owner_ally_name", holder ? holder->name : "")
        .set("owner_relation", frontier::relationCode(player, holder))
        .set("owner", territory.owner);
    if (territory.garrisons > 0)
        record.set("npc_num", territory.garrisons).set("npc_refresh_ts", territory.garrisonsReturnAt);
    if (territory.occupier) {
        record.set("compete_relation", frontier::relationCode(player, territory.occupier))
            .set("occupy_start_ts", territory.occupiedFrom)
            .set("occupy_end_ts", territory.occupiedUntil);
        // The map names the holder in the occupier's colour; with no holder, it can only name the occupier.
        if (!holder)
            record.set("owner_ally_name", territory.occupier->name);
    }
    if (territory.peaceUntil > player.now)
        record.set("peace_time_left", territory.peaceUntil - player.now);
    // The time left is sent in any case, but start and end only while the withdrawal is running.
    record.set("abandon_time_left", player.timeUntil(territory.abandonedUntil));
    if (territory.abandonedUntil > player.now)
        record.set("abandon_start_ts", territory.abandonedFrom)
            .set("abandon_end_ts", territory.abandonedUntil);
    if (territory.fort)
        record.set("hp", territory.hitPoints);
}

Object systemRecord(const Call& call, const Coords& system) {
    Object record{{"galaxy", system.galaxy}, {"system", system.system}, {"barrier", isBarrier(system)}};
    // The order of these tests matters: a barrier has no more than its coordinates, the fortress
    // shows the arena in place of territory fields, and a nebula has a territory but no planets,
    // pirates or mines.
    if (isBarrier(system))
        return record;
    if (isFortress(system))
        return record.set("level", territoryAt(call.player, system).level)
            .set("planets", Object{{std::to_string(arenaKey), arenaRecord(call)}});
    addTerritory(call, record, system);
    if (isNebula(system))
        return record;
    return record.set("planets", planetRecords(call, system))
        .set("npcs", pirateRecords(call, system))
        .set("mines", mineRecords(system));
}

/// The systems among the nine places around a centre, in the order in which the map draws them. The map
/// may centre its window off the lattice, up to one past its last galaxy or system.
std::vector<Coords> window(const Coords& centre) {
    constexpr int steps[][2] = {{0, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}, {-2, 0}, {2, 0}, {0, 2}, {0, -2}};
    constexpr int reach = 2;
    std::vector<Coords> cells;
    // No step is longer than `reach`, so a centre farther out than that cannot touch the map.
    // Testing first also keeps the additions below from overflowing on huge numbers.
    const auto near = [](int value, int last) { return value >= 1 - reach && value <= last + reach; };
    if (!near(centre.galaxy, frontier::galaxies) || !near(centre.system, frontier::systems))
        return cells;
    for (const auto& [galaxy, system] : steps) {
        const Coords cell = {centre.galaxy + galaxy, centre.system + system, outpostPosition};
        if (isCell(cell))
            cells.push_back(cell);
    }
    return cells;
}

// Levels 7 and up give 1, levels 1 to 3 give 2, and 4 to 6 give 0; the codes do not rise with the
// danger.
int pirateDanger(int level) {
    if (level > strongPlayerLevel - 2)
        return 1;
    return level <= 3 ? 2 : 0;
}

Object pirateBlock(const Call& call) {
    const Player& player = call.player;
    const int level = player.pirateLevel;
    List drops;
    // The level is passed as the number of each prize, so a pirate of level 5 shows 5 of every
    // item.
    for (const int item : pirateDrops())
        drops.add(prizeRecord(call, item, level));
    // The pirate's stays follow each other in steps of ten minutes from the world's start. After
    // 25 minutes the division gives 2, so the stay ends at minute 30 and 5 minutes are left; at
    // exactly minute 20 a new stay of 10 begins. A moment before the start counts as the first
    // stay.
    const Time leaves = (std::max<Time>(0, player.now - player.worldStart) / pirateStay + 1) * pirateStay;
    return {{"name", call.text(placeText(frontier::roamingPirate))},
            {"level", level},
            {"left_time", player.worldStart + leaves - player.now},
            {"danger", pirateDanger(level)},
            {"max", frontier::highestPirateLevel},
            {"cost_mv", 1},
            {"dropItemlist", drops}};
}

} // namespace

// Refuses with the same text as an unknown request, so a player without the big map sees no
// difference.
void requireBigMap(const Call& call) {
    require(call.player.bigMap, Error::other, "unknown");
}

void addBigMapFields(const Call& call, Object& planetBlock) {
    planetBlock.set("bigMapMode", call.player.bigMap);
    // The mode itself is sent to everyone; the fortress and the nebulae mean nothing to a player
    // without the big map.
    if (!call.player.bigMap)
        return;
    List nebulaList;
    for (const Coords& nebula : frontier::nebulae())
        nebulaList.add(List{nebula.galaxy, nebula.system});
    planetBlock
        .set("arenaPos", Object{{"galaxy", frontier::fortress.galaxy}, {"system", frontier::fortress.system}})
        .set("arenaRange", frontier::fortressRange)
        .set("pass", nebulaList);
}

Json planetSlotBlock(const Call& call) {
    Object slots{{"addon", frontier::fieldsPerTerritoryLevel}, {"drop", frontier::dropPercentPerLevel}};
    // Covers the positions of the player's own kind of universe; each has the same number of
    // fields, so only the temperatures differ.
    for (int position = 1; position <= boundsOf(call.player).planets; ++position) {
        const auto [coolest, warmest] = temperatures(position);
        slots.set(position, Object{{"field_min", planetFields},
                                   {"field_max", planetFields},
                                   {"temp_min", coolest},
                                   {"temp_max", warmest}});
    }
    return success(slots);
}

Json territoryBlock(const Call& call) {
    List own;
    List allied;
    for (int galaxy = 1; galaxy <= frontier::galaxies; ++galaxy) {
        // Systems lie on a staggered lattice: odd galaxies have the odd systems and even galaxies
        // the even ones, so galaxy 3 starts at 1 and galaxy 4 at 2.
        for (int system = 2 - galaxy % 2; system <= frontier::systems; system += 2) {
            const Coords at = {galaxy, system, outpostPosition};
            if (isBarrier(at) || isFortress(at))
                continue;
            const Territory territory = territoryAt(call.player, at);
            // Compares addresses, not ids, so it depends on territoryAt handing out the very
            // object that ownAlliance returns.
            if (territory.holder != &ownAlliance())
                continue;
            (territory.owner == call.player.name ? own : allied).add(List{galaxy, system});
        }
    }
    return Object{{"mine", own}, {"allies", allied}};
}

Json showSolarSystems(Call& call) {
    requireBigMap(call);
    const Coords centre = {call.fields.number("galaxy"), call.fields.number("system"), outpostPosition};
    List systems;
    // A centre off the map gives no cells, and the answer is then an empty list and not a refusal.
    for (const Coords& cell : window(centre))
        systems.add(systemRecord(call, cell));
    return success(systems).set("pirate", pirateBlock(call));
}

Json showPlanetRank(Call& call) {
    requireBigMap(call);
    const Coords at = call.coords();
    const Resident* resident = residentAt(call.player, at);
    // On the player's own planet there is no resident, so rankOf receives null and has to take it
    // as the player.
    require(resident || ownBodyAt(call.player, at, false), Error::badTarget);
    return success(Object{{"player_rank", frontier::rankOf(resident)}});
}

Json findPirate(Call& call) {
    requireBigMap(call);
    const int level = call.fields.number("level");
    require(level >= 1 && level <= frontier::highestPirateLevel, Error::other, "pirateLevel");
    // fightPirate compares its target with this level, so looking for another pirate makes a fight
    // chosen earlier expire.
    call.player.pirateLevel = level;
    return success().set("pirate", pirateBlock(call));
}

Json showTerritories(Call& call) {
    requireBigMap(call);
    const Player& player = call.player;
    // The fields named for a left and right system are the top and bottom of the window, as
    // systems run downwards here.
    const int askedLeft = call.fields.number("galaxyLeft"), askedRight = call.fields.number("galaxyRight");
    const int askedTop = call.fields.number("systemLeft"), askedBottom = call.fields.number("systemRight");
    require(askedLeft <= askedRight && askedTop <= askedBottom, Error::badTarget);
    // Of the window, the part on the map, which may be none of it.
    const int left = std::max(askedLeft, 1), right = std::min(askedRight, frontier::galaxies);
    const int top = std::max(askedTop, 1), bottom = std::min(askedBottom, frontier::systems);
    // A window of the map is 31 by 11; anything much larger is no window.
    constexpr int widest = 64;
    // An empty window is let through first and gives an empty list. Sizes are measured after
    // cutting to the map, so a huge request passes if little of it remains, and the subtraction is
    // not reached for bounds that crossed.
    require(right < left || bottom < top || (right - left <= widest && bottom - top <= widest),
            Error::badTarget);
    List territories;
    for (int system = top; system <= bottom; ++system) {
        for (int galaxy = left; galaxy <= right; ++galaxy) {
            const Coords at = {galaxy, system, outpostPosition};
            if (!isCell(at) || isBarrier(at))
                continue;
            Object record{{"galaxy", galaxy}, {"system", system}};
            addTerritory(call, record, at);
            // Overrides the type that addTerritory has just set, so the fortress is shown as a
            // fort whatever its territory says.
            if (isFortress(at))
                record.set("outpost_type", frontier::fortType);
            // Looked up again because addTerritory returns nothing; the occupier's id and name are
            // needed here beyond the relation it has set.
            const Territory territory = territoryAt(player, at);
            if (territory.occupier)
                record.set("compete_ally_id", territory.occupier->id)
                    .set("compete_ally_name", territory.occupier->name);
            // Nebulae and the fortress are excluded here to match systemRecord, which shows no
            // mines for them either.
            if (const auto mine = frontier::mineAt(at); mine && !isNebula(at) && !isFortress(at))
                record.set("res_type", mine->resource).set("res_perhour", mine->output);
            if (territory.garrisons > 0)
                record.set("refresh_ts", territory.garrisonsReturnAt);
            territories.add(std::move(record));
        }
    }
    // An id of 0 tells the client that the player belongs to no alliance.
    const int own = belongsToOwnAlliance(player) ? ownAlliance().id : 0;
    return success(Object{{"alliance_id", own}, {"territories", territories}});
}

Json abandonSystem(Call& call) {
    requireBigMap(call);
    Player& player = call.player;
    const Coords system = {call.fields.number("galaxy"), call.fields.number("system"), outpostPosition};
    // Position 1 stands in for the whole system: where it is no planet position, the system cannot
    // be given up.
    require(frontier::isPlanetPosition({system.galaxy, system.system, 1}), Error::badTarget);
    const Territory territory = territoryAt(player, system);
    // The territory must be held by the player's alliance, and a fort cannot be abandoned even by
    // its holder.
    require(territory.holder == &ownAlliance() && !territory.fort, Error::other, "notHeld");
    require(player.leadsAlliance && belongsToOwnAlliance(player), Error::forbidden, "notLeader");
    // A withdrawal under way blocks a second one, which would otherwise start the three minutes
    // again; a territory being occupied cannot be given up either.
    require(!territory.occupier && territory.abandonedUntil <= player.now, Error::other, "territoryBusy");
    // Replaces the whole claim: alliance and owner are carried over, so the territory keeps its
    // holder while the time runs, and the fields not named fall back to their defaults.
    player.claims[system] = {.allianceId = ownAlliance().id,
                             .owner = territory.owner,
                             .abandonedFrom = player.now,
                             .abandonedUntil = player.now + abandonTime};
    return success(Object{{"galaxy", system.galaxy}, {"system", system.system}});
}

} // namespace vantrel::server
