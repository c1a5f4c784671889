/*
 * Turns the server's JSON about fleets into the records that the rest of the model works with.
 * Most fields go through `take`, so one that is missing or unfit keeps the record's default;
 * textOr, intOr and the like stand where a missing value needs a set meaning. Routes arrive in two
 * forms, from the fleet list and from a dispatch, and both leave here with their ends as text and
 * as numbers. The functions keep no state, and storing a record is left to the caller.
 */
#include "model/net/User/FleetParsers.h"

#include "model/net/User/Fields.h"
#include "util/StringUtil.h"

namespace vantrel {

namespace {

// Fills the part that routes, alliance deployments and detected fleets share, writing straight
// into the caller's record through its FlightEnds base.
void takeEnds(const Json& json, FlightEnds& ends) {
    take(json["startGalaxy"], ends.startGalaxy);
    take(json["startSystem"], ends.startSystem);
    take(json["startPlanet"], ends.startPlanet);
    take(json["endGalaxy"], ends.endGalaxy);
    take(json["endSystem"], ends.endSystem);
    take(json["endPlanet"], ends.endPlanet);
}

/// What the list of fleets and the answer to a dispatch write alike.
FleetRoute routeWithoutEnds(const Json& json) {
    FleetRoute route;
    take(json["id"], route.id);
    take(json["state"], route.state);
    take(json["mission"], route.mission);
    take(json["FleetList"], route.fleetList);
    take(json["acsID"], route.acsID);
    take(json["isCreator"], route.isCreator);
    take(json["fromName"], route.fromName);
    take(json["targetName"], route.targetName);
    take(json["backtime"], route.backtime);
    take(json["reachtime"], route.reachtime);
    return route;
}

// Text that coordsToGSP cannot read leaves all three numbers as they were, so a route never gets a
// galaxy without its system and planet.
void splitCoords(const std::string& text, int& galaxy, int& system, int& planet) {
    if (const auto coords = StringUtil::coordsToGSP(text)) {
        const auto [g, s, p] = *coords;
        galaxy = g;
        system = s;
        planet = p;
    }
}

// The braces fill the first two members by position, so their order must match the declaration of
// AcsInvitedUser. FleetList keeps its default when the server sends none.
AcsInvitedUser acsInvitedUser(const Json& json) {
    AcsInvitedUser user{json["username"].textOr(), json["status"].toInt()};
    take(json["FleetList"], user.FleetList);
    return user;
}

} // namespace

// The fleet list gives the ends as numbers, and the text is made from them. It carries no path
// here, unlike the answer to a dispatch.
FleetRoute fleetRoute(const Json& json) {
    FleetRoute route = routeWithoutEnds(json);
    takeEnds(json, route);
    // Must follow takeEnds, or the text would be joined from the default numbers.
    route.start_pos = joinCoords(route.startGalaxy, route.startSystem, route.startPlanet);
    route.end_pos = joinCoords(route.endGalaxy, route.endSystem, route.endPlanet);
    return route;
}

// Works the other way round from fleetRoute: the ends come as text, and the numbers are split out
// of it.
FleetRoute dispatchedRoute(const Json& json) {
    FleetRoute route = routeWithoutEnds(json);
    take(json["from"], route.start_pos);
    take(json["destination"], route.end_pos);
    // Reads the text that the two lines above have just stored, so it cannot move before them.
    splitCoords(route.start_pos, route.startGalaxy, route.startSystem, route.startPlanet);
    splitCoords(route.end_pos, route.endGalaxy, route.endSystem, route.endPlanet);
    take(json["arriveTimeTs"], route.arriveTS);
    take(json["flightTime"], route.flightTime);
    // Each step may be a pair or an object, which systemCoord sorts out; a step that is neither
    // list nor object is dropped by listOf.
    route.path = listOf(json["path"], systemCoord);
    return route;
}

// The server's `maxspeed` is stored as `speed`; the other fields keep their names.
MissionPreview missionPreview(const Json& json) {
    MissionPreview preview;
    take(json["token"], preview.token);
    take(json["maxspeed"], preview.speed);
    take(json["fleetroom"], preview.fleetroom);
    take(json["duration"], preview.duration);
    take(json["distance"], preview.distance);
    take(json["consumption"], preview.consumption);
    take(json["pirate_refresh_cd"], preview.pirate_refresh_cd);
    take(json["max_stay_time"], preview.max_stay_time);
    return preview;
}

AcsInvitation acsInvitation(const Json& json) {
    AcsInvitation invitation;
    take(json["id"], invitation.id);
    take(json["creator"], invitation.creator);
    take(json["user_id"], invitation.user_id);
    take(json["galaxy"], invitation.galaxy);
    take(json["system"], invitation.system);
    take(json["planet"], invitation.planet);
    take(json["planet_type"], invitation.planet_type);
    return invitation;
}

// The two ids may stay without a value, so a caller can tell a missing id from a real one, whereas
// missing slot counts become 0. An object under invitedUsers is not read as a list of users.
AcsStatus acsStatus(const Json& json) {
    return {.fleetID = json["fleetID"].integer(),
            .acsID = json["acsID"].integer(),
            .used_slots = json["used_slots"].intOr(0),
            .total_slots = json["total_slots"].intOr(0),
            .invitedUsers = listOf(onlyList(json["invitedUsers"]), acsInvitedUser)};
}

AllianceDeploy allianceDeploy(const Json& json) {
    AllianceDeploy deploy;
    takeEnds(json, deploy);
    take(json["id"], deploy.id);
    take(json["targetName"], deploy.targetName);
    take(json["fromUser"], deploy.fromUser);
    take(json["state"], deploy.state);
    take(json["reachtime"], deploy.reachtime);
    take(json["backtime"], deploy.backtime);
    take(json["FleetList"], deploy.FleetList);
    return deploy;
}

DetectedFleet detectedFleet(const Json& json) {
    DetectedFleet fleet;
    takeEnds(json, fleet);
    take(json["endType"], fleet.endType);
    take(json["endTime"], fleet.endTime);
    take(json["reachtime"], fleet.reachtime);
    take(json["FleetList"], fleet.FleetList);
    return fleet;
}

// Unlike a route, an entry takes the coordinates of its ends from its path and not from fields of
// their own.
VisionEntry visionEntry(const Json& json) {
    VisionEntry entry;
    take(json["fleet_id"], entry.fleet_id);
    take(json["player"], entry.player);
    entry.alliance = json["alliance"].textOr(noName);
    take(json["fleet_mission"], entry.fleet_mission);
    entry.fleet_mess = json["fleet_mess"].intOr(-1); // An entry that names no leg is not drawn.
    take(json["start_ts"], entry.start_ts);
    take(json["arrive_ts"], entry.arrive_ts);
    take(json["back_ts"], entry.back_ts);
    take(json["start_planet"], entry.start_planet);
    take(json["end_planet"], entry.end_planet);
    take(json["dangerous"], entry.dangerous);
    take(json["owner_relation"], entry.owner_relation);
    entry.path = listOf(json["path"], systemCoord);
    // front and back may not be called on an empty vector, so without a path the coordinates keep
    // their defaults. With a path of three systems the first is the start and the third the end;
    // with one system, both are the same.
    if (!entry.path.empty()) {
        entry.startCoords = entry.path.front();
        entry.endCoords = entry.path.back();
    }
    return entry;
}

} // namespace vantrel
