/*
 * Turns server JSON for the galaxy, star and territory maps and for the fortress war into typed
 * records. The functions keep no state between calls: they read the JSON they are given and fill
 * or return a record. takePlanet and takeControl read the keys that two kinds of record have in
 * common, so a change in either affects both maps that use it. They run first in their callers,
 * because later lines settle some of the same keys differently or derive values from what was
 * taken.
 */
#include "model/net/User/MapParsers.h"

#include <algorithm>

#include "model/net/User/Fields.h"

namespace vantrel {

namespace {

// In a system's planets this slot holds the arena, so solarSystemRecord keeps it out of the planet
// map.
constexpr int fortressSlot = 300;

// Shared by galaxyPlanet and systemPlanet.
void takePlanet(const Json& json, MapPlanet& planet) {
    take(json["id"], planet.id);
    take(json["name"], planet.name);
    take(json["username"], planet.username);
    take(json["userid"], planet.userid);
    take(json["ally_id"], planet.ally_id);
    take(json["ally_name"], planet.ally_name);
    take(json["in_ally"], planet.in_ally);
    take(json["ally_relation"], planet.ally_relation);
    planet.has_moon = isNonZero(json["has_moon"]);
    // Only the first entry of "class" counts: a list starting with "noob" sets the flag, while one
    // with "noob" in second place does not.
    planet.isNoob = json["class"].at(0).textOr() == "noob";
    // Debris is set only when the server sends a table. Within it a missing amount counts as 0, so
    // a table with just 500 metal gives 500 metal and 0 crystal.
    if (const Json& debris = json["derbis"]; debris.isTable())
        planet.derbis = Debris{debris["metal"].numberOr(0), debris["crystal"].numberOr(0)};
    take(json["attack_left_time"], planet.attack_left_time);
    take(json["target_flag"], planet.target_flag);
    take(json["battle_flag"], planet.battle_flag);
}

SystemPlanetRecord systemPlanet(const Json& json) {
    SystemPlanetRecord planet;
    takePlanet(json, planet);
    take(json["user_name"], planet.user_name);
    take(json["ally_tag"], planet.ally_tag);
    take(json["ally_allow_join"], planet.ally_allow_join);
    take(json["owner_ally_id"], planet.owner_ally_id);
    take(json["has_derbis"], planet.has_derbis);
    // The star map tells a member by true, and anyone else by false or the text "0"; whatever
    // else comes is neither, which leaves the planet white and without missions.
    const Json& member = json["in_ally"];
    // Uses the key that takePlanet has read already, but with stricter rules, so it has to stay
    // after that call. A true gives true, the text "0" gives false, and the text "1" gives no
    // value.
    planet.in_ally = member.isBool()                               ? std::optional(member.isTrue())
                     : member.isString() && member.textOr() == "0" ? std::optional(false)
                                                                   : std::nullopt;
    // Only the presence of the key is recorded, not its value.
    planet.left_res = json["left_res"].present();
    take(json["match_group"], planet.match_group);
    // The title is built in a local and copied over only when both id and name could be read, so a
    // planet never gets half a title.
    const Json& held = json["title_info"];
    if (TitleInfo title; take(held["title_id"], title.title_id) && take(held["title_name"], title.title_name))
        planet.title_info = title;
    return planet;
}

// The values are matched to the record's members by position, here and in the similar parsers
// below, so reordering the struct's members would change their meaning without necessarily failing
// to compile.
SystemNpcRecord systemNpc(const Json& json) {
    return {json["name"].textOr(), json["level"].intOr(0), json["attack_left_time"].integerOr(0)};
}

SystemMineRecord systemMine(const Json& json) {
    return {json["res_type"].intOr(0), json["level"].intOr(0), json["prod"].numberOr(0)};
}

Emperor emperor(const Json& json) {
    return {json["name"].textOr(), json["time"].textOr()};
}

ArenaRecord arenaRecord(const Json& json) {
    ArenaRecord arena;
    take(json["name"], arena.name);
    take(json["conqueror"], arena.conqueror);
    take(json["state"], arena.state);
    take(json["end_ts"], arena.end_ts);
    takeList(json["detail"]["titles"], arena.titles, fortressTitle);
    takeList(json["detail"]["emperors"], arena.emperors, emperor);
    return arena;
}

// Shared by solarSystemRecord and territoryInfo, both of whose records are passed in as a
// SystemControl.
void takeControl(const Json& json, SystemControl& control) {
    take(json["galaxy"], control.galaxy);
    take(json["system"], control.system);
    take(json["level"], control.level);
    take(json["owner_ally_id"], control.owner_ally_id);
    take(json["owner_ally_name"], control.owner_ally_name);
    take(json["outpost_type"], control.outpost_type);
    take(json["hp"], control.hp);
    take(json["occupy_start_ts"], control.occupy_start_ts);
    take(json["occupy_end_ts"], control.occupy_end_ts);
    take(json["peace_time_left"], control.peace_time_left);
    take(json["abandon_time_left"], control.abandon_time_left);
    take(json["abandon_start_ts"], control.abandon_start_ts);
    take(json["abandon_end_ts"], control.abandon_end_ts);
    take(json["npc_num"], control.npc_num);
}

// The test for 0 must come first: for a player without an alliance, an unowned system compares 0
// with 0 and would otherwise count as own. With own alliance 7, the results are none for 0, own
// for 7 and enemy for 9.
int relation(Id alliance, Id ownAlliance) {
    if (alliance == 0)
        return OwnerRelation::none;
    return alliance == ownAlliance ? OwnerRelation::own : OwnerRelation::enemy;
}

WarFleet warFleet(const Json& json) {
    WarFleet fleet{json["name"].textOr(), json["arrival_ts"].integerOr(0)};
    take(json["detail"], fleet.detail);
    return fleet;
}

} // namespace

GalaxyPlanet galaxyPlanet(int position, const Json& json) {
    GalaxyPlanet planet;
    takePlanet(json, planet);
    // The position comes from the key under which the planet was listed; the JSON's own "position"
    // is kept separately below.
    planet.pos = position;
    take(json["join_ally"], planet.join_ally);
    take(json["position"], planet.position);
    take(json["type"], planet.type);
    take(json["honor_flag"], planet.honor_flag);
    take(json["is_stronger_group"], planet.is_stronger_group);
    take(json["honor"], planet.honor);
    return planet;
}

GalaxyNpc galaxyNpc(int id, const Json& json) {
    return {id, json["attack_left_time"].integerOr(0), json["npc_level"].toInt(),
            json["last_refresh_time"].integer()};
}

// A bookmark is a list read by index, with the name last: 2, 45, 7, 1, "Base" gives g 2, s 45, p
// 7, type 1 and the name "Base". A missing name becomes noName and a missing number 0.
ServerBookmark serverBookmark(Id id, const Json& json) {
    return {.id = id,
            .name = json.at(4).textOr(noName),
            .g = json.at(0).intOr(0),
            .s = json.at(1).intOr(0),
            .p = json.at(2).intOr(0),
            .type = json.at(3).intOr(0)};
}

SolarSystemRecord solarSystemRecord(const Json& json) {
    SolarSystemRecord record;
    takeControl(json, record);
    take(json["owner_relation"], record.owner_relation);
    take(json["compete_relation"], record.compete_relation);
    take(json["npc_refresh_ts"], record.npc_refresh_ts);
    take(json["barrier"], record.barrier);
    take(json["id_ally"], record.id_ally);
    take(json["owner"], record.owner);
    // The slot number decides how an entry is read: 300 goes to the arena parser, and 299 or 301
    // would be stored as a planet under that number.
    forEachNumbered(json["planets"], [&](int slot, const Json& planet) {
        if (slot == fortressSlot)
            record.arena = arenaRecord(planet);
        else
            record.planets[slot] = systemPlanet(planet);
    });
    record.npcs = mapOf(json["npcs"], systemNpc);
    record.mines = mapOf(json["mines"], systemMine);
    // An empty value is not copied, so npc_fleet keeps its initial state when there is no fleet. A
    // fleet is stored as the JSON received.
    if (const Json& fleets = json["npc_fleet"]; !fleets.empty())
        record.npc_fleet = fleets;
    return record;
}

// takeControl has to run before the rest, since the holder's id it reads decides both the ally
// text and the fallback relation.
TerritoryInfo territoryInfo(const Json& json, Id ownAlliance) {
    TerritoryInfo territory;
    takeControl(json, territory);
    // A territory's card names its holder even when the server does not; a star-map item does not.
    territory.owner_ally_name = json["owner_ally_name"].textOr(noName);
    take(json["res_type"], territory.resID);
    take(json["res_perhour"], territory.prod);
    take(json["refresh_ts"], territory.npc_refresh_ts);
    take(json["compete_ally_id"], territory.competeAllianceID);
    take(json["activity"], territory.activity);
    territory.compete_alliance_name = json["compete_ally_name"].textOr(noName);
    // An id of 0 means that nobody holds the territory.
    if (territory.owner_ally_id == 0)
        territory.ally = noName;
    // The server knows the allies and the alliances at peace; without its word, only own and other.
    territory.owner_relation =
        json["owner_relation"].integer().value_or(relation(territory.owner_ally_id, ownAlliance));
    // The server's value wins whenever it is present. Without one, a competing alliance 12 gives
    // own if the player's alliance is 12 and enemy otherwise; an id of 0 gives none.
    territory.compete_relation =
        json["compete_relation"].integer().value_or(relation(territory.competeAllianceID, ownAlliance));
    return territory;
}

PirateInfo pirateInfo(const Json& json) {
    PirateInfo pirate;
    take(json["name"], pirate.name);
    take(json["level"], pirate.level);
    take(json["left_time"], pirate.left_time);
    take(json["danger"], pirate.danger);
    take(json["max"], pirate.max);
    take(json["cost_mv"], pirate.cost_mv);
    takeList(json["dropItemlist"], pirate.dropItemlist, dropItem);
    return pirate;
}

FortressTitle fortressTitle(const Json& json) {
    return {json["id"].intOr(0), json["title_name"].textOr(), json["dscp"].textOr(),
            json["user_name"].textOr()};
}

FortressInboundRoute fortressInboundRoute(const Json& json) {
    // Only a fleet that is said not to be the player's own is drawn, so a missing flag counts as set.
    const Json& mine = json["is_my_fleet"];
    // The ownership flag turns false only for a JSON false or the number 0. With true, 1 or no
    // flag at all it is true.
    return {.fleet_id = json["fleet_id"].integerOr(0),
            .start_galaxy = json["start_galaxy"].intOr(0),
            .start_system = json["start_system"].intOr(0),
            .start_planet = json["start_planet"].intOr(0),
            .arrive_ts = json["arrive_ts"].integerOr(0),
            .flight_time = json["flight_time"].integerOr(0),
            .is_my_fleet = !((mine.isBool() && !mine.isTrue()) || mine.number() == 0.0),
            .is_alliance_fleet = isSet(json["is_alliance_fleet"])};
}

TournamentTarget tournamentTarget(const Json& json) {
    return {json["galaxy"].intOr(0), json["system"].intOr(0), json["planet"].intOr(0),
            json["group"].intOr(0)};
}

// Builds the war from the state and end time at the top level and the fleets and alliances under
// "war_detail".
FortressWarInfo fortressWarInfo(const Json& json, const std::string& ownAllianceName) {
    const Json& detail = json["war_detail"];
    FortressWarInfo war{.state = json["state"].intOr(0),
                        .end_ts = json["end_ts"].integerOr(0),
                        .ally_fleets = listOf(detail["ally_fleets"], warFleet)};
    // An alliance without a name is skipped. If that was the player's own, the check after the
    // loop adds it again under ownAllianceName, but with its point and state at their defaults.
    for (const Json& alliance : detail["war_alliances"].values()) {
        if (const auto name = alliance["name"].text()) {
            war.war_alliances.push_back({*name, alliance["point"].numberOr(0), alliance["state"].intOr(0),
                                         isSet(alliance["is_my_alliance"])});
        }
    }
    // Has to follow the loop, as it looks for an entry flagged as the player's own. Adding one
    // unconditionally would list that alliance twice.
    if (std::ranges::none_of(war.war_alliances, &WarAlliance::is_my_alliance))
        war.war_alliances.push_back({.name = ownAllianceName, .is_my_alliance = true});
    return war;
}

} // namespace vantrel
