/*
 * Gathers the fleets that the player can see and writes them for the client. Own fleets, raids,
 * fortress fleets, garrisons and patrols are each turned into the same `Sighting`, so that one
 * writer serves them all. The vision block then walks the list once and splits it into the flight
 * data and the ships, tied together by the fleet id. The ids of the different sources must
 * therefore not meet.
 */
#include "areas/Vision.h"

#include <algorithm>

#include "areas/Fleets.h"
#include "areas/Shipyard.h"
#include "areas/StarMap.h"
#include "rules/Frontier.h"
#include "rules/Universe.h"

namespace vantrel::server {
namespace {

// Garrison ids start here and raid ids at half of it, which keeps the two ranges apart as long as
// their offsets stay below 400,000.
constexpr int garrisonIds = 800'000;
/// How long a hostile fleet had been under way when the radar first saw it, at most.
constexpr Time raidSighting = hour;
// Garrisons have no real flight, so this one length is given to both the way there and the way
// back.
constexpr Time garrisonFlight = 2 * minute;

/// One fleet as the star map draws it: the times of its three legs and the systems it passes.
struct Sighting {
    int id = 0;
    std::string owner;
    const Alliance* alliance = nullptr;
    Mission mission = Mission::attack;
    Leg leg = Leg::outbound;
    Time start = 0;
    Time arrival = 0;
    Time back = 0;
    /// Its start and its target for now. Courses of several legs add the systems where they turn.
    std::vector<Coords> path;
    bool dangerous = false;
    int relation = 0;
    // Left out of the flight record; `visionBlock` sends the ships in its detail list.
    Counts troops;
};

// The path must hold at least one point, since its first and last give the planets' positions. The
// points themselves carry galaxy and system alone.
Object sightingRecord(const Sighting& sighting) {
    List path;
    for (const Coords& point : sighting.path)
        path.add(List{point.galaxy, point.system});
    return {{"fleet_id", sighting.id},
            {"player", sighting.owner},
            {"alliance", sighting.alliance ? sighting.alliance->name : "N/A"},
            {"fleet_mission", sighting.mission},
            {"fleet_mess", sighting.leg},
            {"start_ts", sighting.start},
            {"arrive_ts", sighting.arrival},
            {"back_ts", sighting.back},
            {"path", path},
            {"start_planet", sighting.path.front().position},
            {"end_planet", sighting.path.back().position},
            {"dangerous", sighting.dangerous},
            {"owner_relation", sighting.relation}};
}

/// The own fleet's legs end at `legEnd`; the times of the others follow from its flight and stay.
Sighting ownSighting(const Player& player, const Fleet& fleet) {
    // The fleet's home must still be among the player's planets, because the lookup is
    // dereferenced unchecked.
    Sighting sighting{.id = fleet.id,
                      .owner = player.name,
                      .alliance = player.inAlliance ? &ownAlliance() : nullptr,
                      .mission = fleet.mission,
                      .leg = fleet.leg,
                      .path = {findId(player.planets, fleet.homeId)->at, fleet.target},
                      .relation = 1,
                      .troops = fleet.ships};
    // `legEnd` means a different moment on each leg, so the arrival is worked back from it. With a
    // flight of 600 and a stay of 300, a fleet that started at 0 arrives at 600, leaves at 900 and
    // is home at 1500; on its return, 1500 - 600 - 300 gives 600 again.
    switch (fleet.leg) {
    case Leg::outbound: sighting.arrival = fleet.legEnd; break;
    case Leg::staying: sighting.arrival = fleet.legEnd - fleet.stay; break;
    case Leg::returning: sighting.arrival = fleet.legEnd - fleet.flight - fleet.stay; break;
    }
    sighting.start = sighting.arrival - fleet.flight;
    sighting.back = sighting.arrival + fleet.stay + fleet.flight;
    if (fleet.leg == Leg::returning)
        sighting.back = fleet.legEnd; // A recalled fleet comes home sooner.
    return sighting;
}

Sighting raidSightingOf(const Player& player, const Raid& raid) {
    // A raid may come from a place without a resident; it then has an empty owner and no alliance.
    const Resident* raider = residentAt(player, raid.from);
    const Alliance* alliance = raider ? allianceOf(*raider) : nullptr;
    // The id holds the raid's place in `player.raids`, worked out from its address, so the
    // reference must point into that very vector and not to a copy. The start is set one hour
    // before the arrival, but not before the world began and not after the present: a raid due in
    // 90 minutes is shown as starting now.
    Sighting sighting{.id = garrisonIds / 2 + static_cast<int>(&raid - player.raids.data()),
                      .owner = raider ? raider->name : "",
                      .alliance = alliance,
                      .start = std::min(player.now, std::max(player.worldStart, raid.arrival - raidSighting)),
                      .arrival = raid.arrival,
                      .path = {raid.from, findId(player.planets, raid.planetId)->at},
                      .dangerous = true,
                      .relation = frontier::relationCode(player, alliance),
                      .troops = raid.ships};
    // The way home is taken to last as long as the way there.
    sighting.back = sighting.arrival + (sighting.arrival - sighting.start);
    return sighting;
}

// The fleet must have an owner, unlike a patrol. Twice the arrival less the start is the arrival
// plus one more flight: 100 and 400 give 700.
Sighting fortressSighting(const Player& player, const frontier::FortressFleet& fleet) {
    const Alliance* alliance = allianceOf(*fleet.owner);
    return {.id = fleet.id,
            .owner = fleet.owner->name,
            .alliance = alliance,
            .start = fleet.start,
            .arrival = fleet.arrival,
            .back = 2 * fleet.arrival - fleet.start,
            .path = {fleet.from, frontier::fortress},
            .relation = frontier::relationCode(player, alliance),
            .troops = warfleet(fleet.owner->strength)};
}

/// The occupier's fleet, which stays at the outpost while the occupation lasts.
Sighting garrisonSighting(const Player& player, const Coords& system) {
    const frontier::Territory territory = frontier::territoryAt(player, system);
    const Alliance* occupier = territory.occupier;
    const std::string owner = frontier::memberOf(occupier, 0);
    // The owner is known by name alone and may be missing from the residents' table. The
    // garrison's size then follows from the level of the territory instead of the resident's
    // strength.
    const Resident* resident =
        findIf(residents(), [&owner](const Resident& one) { return one.name == owner; });
    // The id counts the minutes from the world's start to the occupation's, so it stays the same
    // from one request to the next: an occupation that began after 90 minutes has 800090.
    return {.id = garrisonIds + static_cast<int>((territory.occupiedFrom - player.worldStart) / minute),
            .owner = owner,
            .alliance = occupier,
            .mission = Mission::allianceDeploy,
            .leg = Leg::staying,
            .start = territory.occupiedFrom - garrisonFlight,
            .arrival = territory.occupiedFrom,
            .back = territory.occupiedUntil + garrisonFlight,
            .path = {frontier::homeOf(owner), system},
            .relation = frontier::relationCode(player, occupier),
            .troops = warfleet(resident ? resident->strength : territory.level)};
}

// A patrol without an owner is shown with an empty name and the fleet of strength 1. Its course is
// taken over whole, turning points included.
Sighting patrolSighting(const Player& player, const frontier::Patrol& patrol) {
    const Alliance* alliance = patrol.owner ? allianceOf(*patrol.owner) : nullptr;
    return {.id = patrol.id,
            .owner = patrol.owner ? patrol.owner->name : "",
            .alliance = alliance,
            .mission = patrol.mission,
            .leg = patrol.leg,
            .start = patrol.start,
            .arrival = patrol.arrival,
            .back = patrol.back,
            .path = patrol.course,
            .dangerous = patrol.dangerous,
            .relation = frontier::relationCode(player, alliance),
            .troops = warfleet(patrol.owner ? patrol.owner->strength : 1)};
}

std::vector<Sighting> sightings(const Player& player) {
    std::vector<Sighting> seen;
    for (const Fleet& fleet : player.fleets)
        seen.push_back(ownSighting(player, fleet));
    for (const Raid& raid : detectedRaids(player))
        seen.push_back(raidSightingOf(player, raid));
    // Fleets of the fortress, garrisons and patrols belong to the big map; own fleets and raids
    // are seen on either map.
    if (!player.bigMap)
        return seen;
    for (const frontier::FortressFleet& fleet : frontier::fortressFleets(player))
        seen.push_back(fortressSighting(player, fleet));
    for (const Coords& system : frontier::occupiedSystems(player))
        seen.push_back(garrisonSighting(player, system));
    for (const frontier::Patrol& patrol : frontier::patrols(player))
        seen.push_back(patrolSighting(player, patrol));
    return seen;
}

} // namespace

Json visionBlock(const Call& call) {
    Object general;
    List detail;
    for (const Sighting& sighting : sightings(call.player)) {
        general.set(sighting.id, sightingRecord(sighting));
        detail.add(Object{{"fleet_id", sighting.id}, {"troops", sighting.troops}});
    }
    return Object{{"general", general}, {"detail", detail}};
}

Json showVision(Call& call) {
    return success(Object{{"visionInfo", visionBlock(call)}});
}

// Takes its fleets from the fleet block and not from the sightings, so foreign fleets of the star
// map are not gathered here.
Json listRoutes(Call& call) {
    return success(Object{{"fleetInfo", fleetBlock(call)}, {"shipInfo", shipyardBlock(call)}});
}

} // namespace vantrel::server
