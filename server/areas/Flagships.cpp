/*
 * Answers requests about flagships and crews and changes the player's records of them. A record
 * with id 0 is a type the player has not gained yet; the first payment of parts gives it an id,
 * and later payments raise its level or rank. Requests find their record by type or by id and
 * finish their checks before they spend parts or change anything, so a refused one leaves the
 * player as it was. The block builders then read the changed records back for the answer.
 */
#include "areas/Flagships.h"

#include <cmath>
#include <set>

#include "rules/Flagships.h"

namespace vantrel::server {
namespace {

constexpr Count xpPerManual = 120;
constexpr Count highestRank = 5;

/// A percentage as the client shows it: "2", "2.5".
std::string percent(double value) {
    // Rounding to whole tenths first lets a carry reach the whole part: 2.96 becomes 30 tenths and
    // shows as "3", while 2.54 becomes 25 and shows as "2.5".
    const double tenths = std::round(value * 10);
    const auto whole = static_cast<Count>(tenths) / 10;
    const auto rest = static_cast<Count>(tenths) % 10;
    return std::to_string(whole) + (rest != 0 ? "." + std::to_string(rest) : "");
}

// Flagship blueprints and crew shards are both kept among the items, under the type number plus
// partBase, so this lookup serves both.
Count partsHeld(const Player& player, int type) {
    return countOf(player.items, type + partBase);
}

// Adds a negative count and checks nothing itself, so callers must compare partsHeld with the
// price first.
void spendParts(Player& player, int type, Count count) {
    add(player.items, {{type + partBase, -count}});
}

Object skills(const Call& call, const Flagship& ship) {
    Object prop;
    for (const SkillRate& skill : flagshipKind(ship.type).skills) {
        // A number of 0 marks an entry without a skill; unskipped, it would be sent as property 0
        // with the text "skill.0".
        if (skill.number == 0)
            continue;
        prop.set(skill.number, Object{{"current", percent(skillValue(ship, skill))},
                                      {"next", percent(skillValue(ship, skill, 1))},
                                      {"desc", call.text("skill." + std::to_string(skill.number))}});
    }
    return prop;
}

Object flagshipRecord(const Call& call, const Flagship& ship) {
    const Player& player = call.player;
    const FlagshipKind& kind = flagshipKind(ship.type);
    const Count held = partsHeld(player, ship.type);
    // Null when no planet of the player matches; the record then carries planet_id 0 and empty
    // coords.
    const Planet* dock = findId(player.planets, ship.planetId);
    Object record{{"id", ship.id},
                  {"type_id", ship.type},
                  {"name", call.text(std::string("flagship.") + kind.text)},
                  {"class", kind.shipClass},
                  {"level", ship.level}};
    if (kind.maxLevel > 0)
        record.set("maxLevel", kind.maxLevel);
    Object crew;
    // An assembled flagship gets an entry for every slot up to mostCrewSlots, usable or not, so
    // open_slot tells the client how many it may fill. For a flagship without an id the crew
    // object stays empty.
    if (ship.id != 0) {
        for (Count slot = 1; slot <= mostCrewSlots; ++slot)
            crew.set(static_cast<int>(slot), countOf(ship.crew, static_cast<int>(slot)));
    }
    // "buyable" refers to assembly alone: once the flagship has an id it stays unset, however many
    // blueprints are held, although upgrades are paid with the same parts.
    return record.set("own", held)
        .set("need", blueprintsNeeded(ship))
        .set("buyable", flag(ship.id == 0 && held >= blueprintsNeeded(ship)))
        .set("status", flag(isAway(player, ship)))
        .set("planet_id", dock ? dock->id : 0)
        .set("coords", dock ? dock->at.text() : "")
        .set("open_slot", openSlots(ship))
        .set("crew", crew)
        .set("captain", countOf(ship.crew, 1))
        .set("fleet_size", ownFleetSize(ship))
        .set("prop", skills(call, ship));
}

/// One not yet recruited shows what it would bring at first.
Object crewRecord(const Call& call, const Crew& crew) {
    const CrewKind& kind = crewKind(crew.type);
    // Limits of an unrecruited crew are worked out at rank 1 and its skill at level 1, the values
    // promote() gives a new crew. Rank, level and xp in the answer still come from the stored
    // record.
    const Crew shown = crew.id != 0 ? crew : Crew{.type = crew.type, .rank = 1};
    const Flagship* carrier = crew.id != 0 ? carrierOf(call.player, crew.id) : nullptr;
    return {{"type_id", crew.type},
            {"crew_id", crew.id},
            {"name", call.text(std::string("crew.") + kind.text)},
            {"rank", crew.rank},
            {"level", crew.level},
            {"max_level", crewMaxLevel(shown)},
            {"xp", crew.xp},
            {"max_xp", xpNeeded(crew)},
            {"fleet_size", crewFleetSize(shown)},
            {"skill_ship", kind.ship},
            {"skill_type", kind.skill},
            {"skill_val", crewSkillValue(crew.id != 0 ? crew : Crew{.type = crew.type, .level = 1})},
            {"own", partsHeld(call.player, crew.type)},
            {"need", shardsNeeded(crew)},
            {"flagship", carrier ? carrier->id : 0},
            {"isAssigned", flag(carrier != nullptr)}};
}

// Searches by type, so it also finds a flagship that is not assembled; callers must test the id
// themselves. They change the player's own record through the reference.
Flagship& namedType(Call& call) {
    Flagship* ship = flagshipOfType(call.player, call.fields.number("type"));
    require(ship, Error::other, "refused");
    return *ship;
}

Flagship& assembled(Call& call, int id) {
    Flagship* ship = flagshipWithId(call.player, id);
    require(ship, Error::other, "notAssembled");
    return *ship;
}

// Serves recruiting and promotion alike, told apart by id 0. The price is read before the crew
// changes because it depends on the crew's present state, and a recruited crew at highestRank is
// refused before any shard is spent.
void promote(Call& call, Crew& crew) {
    const Count needed = shardsNeeded(crew);
    require(crew.id == 0 || crew.rank < highestRank, Error::other, "maxRank");
    require(partsHeld(call.player, crew.type) >= needed, Error::other, "shards");
    spendParts(call.player, crew.type, needed);
    if (crew.id == 0) {
        // The new id is one above the highest in use: ids 0, 4 and 2 give 5, and the first recruit
        // gets 1. That keeps 0 free to mean "not recruited".
        int last = 0;
        for (const Crew& each : call.player.crews)
            last = std::max(last, each.id);
        crew = {crew.type, last + 1, 1, 1, 0};
    } else {
        ++crew.rank;
    }
}

} // namespace

Object flagshipBlock(const Call& call) {
    const Player& player = call.player;
    List available;
    List factory;
    if (player.hasFlagship) {
        for (const Flagship& ship : player.flagships) {
            factory.add(flagshipRecord(call, ship));
            // A flagship that can lead from here appears in both lists; the others are found in
            // the factory list alone.
            if (canLead(player, ship, player.currentPlanetId))
                available.add(flagshipRecord(call, ship));
        }
    }
    return success(Object{{"available", available}, {"factory", factory}})
        .set("fs_fleet_size", leadingFleetSize(player, player.currentPlanetId));
}

Object crewBlock(const Call& call) {
    Object factory;
    if (call.player.hasFlagship) {
        // Keyed by type, so this relies on the player having one record for each crew type.
        for (const Crew& crew : call.player.crews)
            factory.set(crew.type, crewRecord(call, crew));
    }
    return success(Object{{"factory", factory}});
}

Json assembleFlagship(Call& call) {
    Flagship& ship = namedType(call);
    require(ship.id == 0, Error::other, "assembled");
    require(partsHeld(call.player, ship.type) >= blueprintsNeeded(ship), Error::other, "blueprints");
    // The price is worked out from the flagship itself, so this must come before the new id and
    // level are set.
    spendParts(call.player, ship.type, blueprintsNeeded(ship));
    int last = 0;
    for (const Flagship& each : call.player.flagships)
        last = std::max(last, each.id);
    ship.id = last + 1;
    ship.level = 1;
    return flagshipBlock(call);
}

Json deployFlagship(Call& call) {
    Flagship& ship = namedType(call);
    require(ship.id != 0, Error::other, "notAssembled");
    require(!isAway(call.player, ship), Error::other, "flagshipAway");
    // Docking takes effect at once, with no flight; that is why a flagship that is away has to be
    // refused above.
    ship.planetId = call.player.currentPlanetId;
    return flagshipBlock(call);
}

Json upgradeFlagship(Call& call) {
    Flagship& ship = assembled(call, call.fields.number("id"));
    require(!isMaxLevel(ship), Error::other, "maxLevel");
    require(partsHeld(call.player, ship.type) >= blueprintsNeeded(ship), Error::other, "blueprints");
    spendParts(call.player, ship.type, blueprintsNeeded(ship));
    ++ship.level;
    return flagshipBlock(call);
}

Json manFlagship(Call& call) {
    Player& player = call.player;
    Flagship& ship = assembled(call, call.fields.number("id"));
    require(!isAway(player, ship), Error::other, "flagshipAway");
    // The new crew is gathered apart and replaces the old one only after every slot has passed, so
    // a bad slot leaves the flagship's crew untouched. Crews not named in the request are taken
    // off.
    Counts crew;
    std::set<int> placed;
    for (int slot = 1; slot <= mostCrewSlots; ++slot) {
        const int crewId = call.fields.number("slot" + std::to_string(slot));
        // Empty slots are skipped before the range check, so a request may name all of them: with
        // 4 open slots, slot5 as 0 passes but slot5 as 12 is refused.
        if (crewId == 0)
            continue;
        require(slot <= openSlots(ship), Error::badSlot);
        require(crewWithId(player, crewId), Error::other, "noCrew");
        // insert reports false for a crew already placed by this request, which keeps one crew
        // from filling two slots.
        require(placed.insert(crewId).second, Error::badSlot);
        const Flagship* carrier = carrierOf(player, crewId);
        // A crew may change slots on the same flagship, but must leave another flagship before it
        // can serve here.
        require(!carrier || carrier == &ship, Error::other, "crewElsewhere");
        crew[slot] = crewId;
    }
    ship.crew = std::move(crew);
    return flagshipBlock(call);
}

Json recruitCrew(Call& call) {
    Crew* crew = crewOfType(call.player, call.fields.number("type_id"));
    require(crew, Error::other, "refused");
    promote(call, *crew);
    return crewBlock(call);
}

Json promoteCrew(Call& call) {
    Crew* crew = crewWithId(call.player, call.fields.number("crew_id"));
    require(crew, Error::other, "noCrew");
    promote(call, *crew);
    return crewBlock(call);
}

// Three manuals give 360 xp. The manuals are not taken from the player's items here, so that is
// left to the caller.
void trainCrew(Call& call, Count manuals) {
    Crew* crew = crewWithId(call.player, call.fields.number("crew_id"));
    require(crew, Error::other, "noCrew");
    gainXp(*crew, manuals * xpPerManual);
}

} // namespace vantrel::server
