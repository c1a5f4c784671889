/*
 * Reports the figures of planets and renames, abandons or moves them. A planet and its moon are
 * separate entries in the player's list that share coordinates, so abandoning and moving go by
 * position and thereby catch both. These two first check their conditions, then take the dark
 * matter, and change the planets last, so a refusal leaves the planets as they were.
 */
#include "areas/Planets.h"

#include "areas/Tasks.h"
#include "rules/Economy.h"
#include "rules/Flagships.h"
#include "rules/Frontier.h"
#include "rules/Missions.h"
#include "rules/Universe.h"

namespace vantrel::server {
namespace {

constexpr Count abandonPrice = 50;
constexpr Count randomMovePrice = 150;
constexpr std::size_t longestName = 20;

Object identity(const Planet& planet) {
    return place(planet.at)
        .set("id", planet.id)
        .set("name", planet.name)
        .set("planet_type", bodyType(planet.moon));
}

/// The planet in the field `id`. Asking for a moon means its planet.
Coords namedPosition(const Call& call) {
    const Planet* planet = findId(call.player.planets, call.fields.number("id"));
    // The search covers the player's own planets, so this also refuses ids that belong to somebody
    // else.
    require(planet, Error::badPlanetOperation);
    return planet->at;
}

// Level 0 gives 20 moves and level 3 gives 35.
Count fleetMoves(Count headquartersLevel) {
    return 20 + 5 * headquartersLevel;
}

} // namespace

std::pair<int, int> temperatures(int position) {
    // Each position further out is 28 degrees colder: position 1 runs from 57 to 102, position 4
    // from -27 to 18.
    const int warmest = 130 - 28 * position;
    return {warmest - 45, warmest};
}

Json planetInfo(const Call& call) {
    const Player& player = call.player;
    const Planet& planet = call.planet();
    const Production hourly = production(player, planet);
    const Stock stock = planet.stock.whole();
    const Stock limit = capacity(player, planet);
    const Stock nextLimit = capacity(player, planet, 1);

    Object info = identity(planet);
    const std::string names[] = {"metal", "crystal", "deuterium"};
    // Names and `resources` are paired by index, so both must keep the same order.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const auto resource = resources[i];
        info.set(names[i], stock.*resource)
            .set(names[i] + "_max", limit.*resource)
            .set(names[i] + "_next_max", nextLimit.*resource);
        info.set(names[i] + "_perhour", hourly.mined.*resource)
            .set(names[i] + "_basic_income", hourly.basic.*resource);
    }
    // The loop has already set `deuterium_perhour` to what the mine yields. This sets it again,
    // less what is burnt, and so has to come after the loop.
    info.set("deuterium_mine_perhour", hourly.mined.deuterium)
        .set("deuterium_perhour", hourly.mined.deuterium - hourly.burnt);
    info.set("energy", hourly.energy).set("darkmatter", player.darkMatter);
    const Bounds bounds = boundsOf(player);
    info.set("galaxy_max", bounds.galaxies)
        .set("system_max", bounds.systems)
        .set("planet_max", bounds.planets);
    if (player.bigMap)
        info.set("system_level", frontier::territoryAt(player, planet.at).level);
    info.set("field_current", total(planet.levels)).set("field_max", fieldLimit(planet));

    const auto [coolest, warmest] = temperatures(planet.at.position);
    info.set("temp_min", coolest).set("temp_max", warmest);
    const Count headquarters = countOf(planet.levels, unit::headquarters);
    // No moves are counted as used here: `moves` is the same figure as `max_moves`.
    info.set("moves", fleetMoves(headquarters))
        .set("max_moves", fleetMoves(headquarters))
        .set("next_moves", fleetMoves(headquarters + 1));
    info.set("shipyard_fleetsize", fleetSize(countOf(planet.levels, unit::shipyard)));
    return info.set("fs_fleetsize", leadingFleetSize(player, player.currentPlanetId));
}

Json planetList(const Player& player) {
    List list;
    for (const Planet& planet : player.planets)
        list.add(identity(planet));
    return list;
}

Json planetPrices() {
    return Object{{"items2", Object{{"51", abandonPrice}, {"52", randomMovePrice}}}};
}

Json renamePlanet(Call& call) {
    const std::string name = call.fields.text("planet_name");
    // This catches the empty name as well as one of nothing but spaces.
    require(name.find_first_not_of(' ') != std::string::npos, Error::emptyPlanetName);
    // The size is in bytes, so a letter that takes two in UTF-8 uses up two of the 20.
    require(name.size() <= longestName && name.find_first_of("<>") == std::string::npos && isPlainText(name),
            Error::other, "planetName");
    call.planet().name = name;
    recordDeed(call.player, deed::planetRenamed);
    return success().set("taskInfo", taskBlock(call));
}

Json abandonPlanet(Call& call) {
    Player& player = call.player;
    const Coords at = namedPosition(call);
    // Compares positions, so the id of the planet and that of its moon both count. The result of
    // findId is used unchecked: the ids passed in must still be in the player's list.
    const auto goes = [&](int planetId) { return findId(player.planets, planetId)->at == at; };
    // Neither the home nor the current planet may go, so `currentPlanetId` still names a planet
    // afterwards.
    require(!goes(player.home().id) && !goes(player.currentPlanetId), Error::badPlanetOperation);
    // A fleet whose home is here would be left with a `homeId` that names no planet.
    require(!findIf(player.fleets, [&](const Fleet& fleet) { return goes(fleet.homeId); }), Error::other,
            "fleetsOut");
    spendDarkMatter(player, abandonPrice);
    // Wrecks and raids must go before the planets, because `goes` looks their planets up in the
    // list.
    std::erase_if(player.wrecks, [&](const Wreck& wreck) { return goes(wreck.planetId); });
    std::erase_if(player.raids, [&](const Raid& raid) { return goes(raid.planetId); });
    std::erase_if(player.planets, [&](const Planet& planet) { return planet.at == at; });
    return success(Object{{"planet_id", call.fields.number("id")}, {"darkmatter", player.darkMatter}});
}

Json movePlanetAnywhere(Call& call) {
    const auto from1To = [&call](int most) { return 1 + static_cast<int>(call.player.roll(most)); };
    Coords to;
    const Bounds bounds = boundsOf(call.player);
    // The default Coords must not count as free, or the loop would end before the first roll.
    while (!isFree(call.player, to))
        to = {from1To(bounds.galaxies), from1To(bounds.systems), from1To(bounds.planets)};
    return movePlanet(call, to, randomMovePrice);
}

Json movePlanet(Call& call, const Coords& to, Count price) {
    const Coords from = namedPosition(call);
    require(isFree(call.player, to), Error::other, "positionTaken");
    spendDarkMatter(call.player, price);
    // The loop runs on after a match, so that the moon moves too. `from` is a copy and keeps the
    // old position while the entries change.
    for (Planet& planet : call.player.planets) {
        if (planet.at == from)
            planet.at = to;
    }
    return success(
        place(to).set("planet_id", call.fields.number("id")).set("darkmatter", call.player.darkMatter));
}

} // namespace vantrel::server
