/*
 * Answers the request for one star system and the request for a radar scan from a moon. showSystem
 * walks the planet positions, builds a record for a body of the player's or for a resident's
 * planet, and adds the two outlaw sites under keys of their own. Planet records start from
 * planetRecord, which ownRecord and residentRecord then extend. scanPlanet takes fuel from the
 * moon and reports by mail, so its direct answer holds just the deuterium left.
 */
#include "areas/Galaxy.h"

#include <algorithm>

#include "rules/Frontier.h"
#include "rules/Post.h"
#include "rules/Units.h"
#include "rules/Universe.h"

namespace vantrel::server {
namespace {

constexpr int pollutedKey = 253;
constexpr int pirateKey = 254;
constexpr double scanFuel = 5000;
constexpr int systemsPerRadarLevel = 5;

// The wait belongs to this player's own view of the site, so it is looked up through siteAt rather
// than on a resident.
Time coolDown(const Player& player, const Coords& at) {
    return player.timeUntil(siteAt(player, at).attackableAt);
}

Object planetRecord(const Call& call, const Coords& at, const Alliance* alliance) {
    Object record{{"name", placeName(call, at, false)},
                  {"position", at.text()},
                  {"type", bodyType(false)},
                  {"join_ally", flag(alliance)},
                  {"ally_id", alliance ? alliance->id : 0},
                  {"ally_name", alliance ? alliance->name : ""},
                  {"attack_left_time", coolDown(call.player, at)}};
    // The test runs on the amounts after whole(), so debris that comes to nothing there adds no
    // member to the record.
    if (const Stock debris = siteAt(call.player, at).debris.whole(); debris.sum() > 0)
        record.set("derbis", Object{{"metal", debris.metal}, {"crystal", debris.crystal}});
    return record;
}

Object ownRecord(const Call& call, const Planet& planet) {
    Player& player = call.player;
    // The null alliance gives neutral alliance members here; the calls below set them from the
    // player's membership.
    return planetRecord(call, planet.at, nullptr)
        .set("join_ally", flag(player.inAlliance))
        .set("ally_id", player.alliance.id)
        .set("ally_name", player.alliance.name)
        .set("id", planet.id)
        .set("userid", player.id)
        .set("username", player.name)
        .set("in_ally", player.inAlliance)
        .set("has_moon", flag(ownBodyAt(player, planet.at, true)));
}

Object residentRecord(const Call& call, const Coords& at, const Resident& resident) {
    const Standing standing = standingOf(call.player, resident);
    const bool stronger = resident.strength >= 8;
    Object record = planetRecord(call, at, allianceOf(resident));
    // Packs the coordinates into one number: galaxy 2, system 45, position 7 gives 20450007.
    record.set("id", (at.galaxy * 1000 + at.system) * 10'000 + at.position)
        .set("userid", resident.id)
        .set("username", resident.name)
        .set("in_ally", standing == Standing::own)
        .set("has_moon", flag(residentHasMoon(call.player, at)))
        .set("class", resident.strength == 0 ? List{"noob"} : List{})
        .set("honor", resident.honour)
        .set("honor_flag", flag(resident.strength >= 5))
        .set("is_stronger_group", flag(stronger))
        .set("target_flag", std::min(6, 1 + (resident.strength + 1) / 2))
        .set("battle_flag", stronger                 ? 1
                            : resident.strength <= 1 ? -1
                                                     : 0);
    if (standing == Standing::war || standing == Standing::peace)
        record.set("ally_relation", standing);
    return record;
}

Object outlawRecord(const Call& call, const Coords& at) {
    return {{"npc_level", outlawLevel(at)},
            {"attack_left_time", coolDown(call.player, at)},
            {"last_refresh_time", call.player.dayStart()}};
}

} // namespace

std::string placeName(const Call& call, const Coords& at, bool moon) {
    // The player's own body comes first, so the name stored on it wins over a generated one on
    // either kind of map.
    if (const Planet* own = ownBodyAt(call.player, at, moon))
        return own->name;
    if (call.player.bigMap)
        return frontier::isPlanetPosition(at) ? frontier::bodyName(at, moon)
                                              : call.text(frontier::placeText(at));
    return at.position > planetCount ? call.text("place." + std::to_string(at.position)) : bodyName(at, moon);
}

Json showSystem(Call& call) {
    Coords at = call.coords();
    require(isSystem(call.player, at), Error::badTarget);
    Object planets;
    // A position with neither an own planet nor a resident gets no entry, so the client has to
    // take a missing key as empty space.
    for (at.position = 1; at.position <= planetCount; ++at.position) {
        if (const Planet* own = ownBodyAt(call.player, at, false))
            planets.set(at.position, ownRecord(call, *own));
        else if (const Resident* resident = residentAt(call.player, at))
            planets.set(at.position, residentRecord(call, at, *resident));
    }
    planets.set(pollutedKey, outlawRecord(call, {at.galaxy, at.system, pollutedPosition}));
    planets.set(pirateKey, outlawRecord(call, {at.galaxy, at.system, piratePosition}));
    return success(Object{{"galaxy", at.galaxy}, {"system", at.system}, {"planets", planets}});
}

Json scanPlanet(Call& call) {
    Planet& moon = call.planet();
    const Coords at = call.coords();
    // Radar level 3 reaches 15 systems to either side; a moon without the radar gets 0 and is
    // refused on the next line.
    const Count range = countOf(moon.levels, unit::arrayRadar) * systemsPerRadarLevel;
    require(range > 0, Error::noArrayRadar);
    require(residentAt(call.player, at), Error::badTarget);
    // The distance is a plain difference of system numbers within one galaxy, with no wrapping
    // from the last system to the first.
    require(at.galaxy == moon.at.galaxy && std::abs(at.system - moon.at.system) <= range,
            Error::outOfRadarRange);
    require(moon.stock.deuterium >= scanFuel, Error::noFuelToScan);
    // The fuel is taken after the last check, so a refused scan costs nothing.
    moon.stock.deuterium -= scanFuel;

    const std::vector<Raid>& raids = call.player.raids;
    const std::vector<Fleet>& fleets = call.player.fleets;
    // Counts raids that set out from the scanned place and the player's own fleets heading for it.
    const auto moving =
        std::count_if(raids.begin(), raids.end(), [&at](const Raid& raid) { return raid.from == at; }) +
        std::count_if(fleets.begin(), fleets.end(), [&at](const Fleet& fleet) { return fleet.target == at; });
    post(call.player, MailType::notice, "scan", {at.text(), std::to_string(moving)});
    return success().set("deuterium", moon.stock.whole().deuterium);
}

} // namespace vantrel::server
