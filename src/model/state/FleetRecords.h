#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/state/CommonRecords.h"

namespace vantrel {

/// The values of a flight's `state` and of a vision entry's `fleet_mess`.
namespace FleetState {
constexpr int outbound = 0;
constexpr int returning = 1;
constexpr int staying = 2;
} // namespace FleetState

struct FlightEnds {
    int startGalaxy = 0;
    int startSystem = 0;
    int startPlanet = 0;
    int endGalaxy = 0;
    int endSystem = 0;
    int endPlanet = 0;
};

/// One of the player's fleets in flight.
struct FleetRoute : FlightEnds {
    Id id = 0;
    int state = FleetState::outbound;
    int mission = 0;
    UnitCounts fleetList;
    std::string start_pos; ///< "galaxy:system:planet"
    std::string end_pos;
    std::optional<Id> acsID; ///< Its joint attack.
    bool isCreator = false;  ///< Of that joint attack.
    std::string fromName;
    std::string targetName;
    Seconds backtime = 0;   ///< Until it is home.
    Seconds reachtime = 0;  ///< Until it is at the target.
    bool timer_flag = true; ///< False once the main timer has asked the server about it.
    // Only on a route that was just sent on the big map.
    std::optional<Seconds> arriveTS;
    std::optional<Seconds> flightTime;
    std::vector<SystemCoord> path;
};

/// The fleet wizard's order. What is absent is not sent.
struct MissionRequest {
    int mission = 0;
    std::optional<Id> acsID; ///< The joint attack to join.
    bool gather = false;     ///< This attack founds a joint attack.
    int galaxy = 0;
    int system = 0;
    int planet = 0;
    int type = 1; ///< 1 planet, 2 debris, 3 moon, 4 outpost, 5 fortress, 6 arena.
    std::optional<Seconds> last_refresh_time;
    Id flagship = 0;
    std::optional<int> targlv; ///< The level of the pirates attacked.
    UnitCounts ships;          ///< Every type that the wizard lists, 0 when not chosen.
    std::optional<int> speed;  ///< 1 to 10.
    // Sent by the final step only.
    std::optional<std::string> token;
    std::int64_t metal = 0;
    std::int64_t crystal = 0;
    std::int64_t deuterium = 0;
    std::optional<int> staytime; ///< Hours.
};

/// What the server says of a flight before it is sent.
struct MissionPreview {
    std::optional<std::string> token;
    double speed = 0;
    double fleetroom = 0;
    Seconds duration = 0;
    double distance = 0;
    double consumption = 0;
    std::optional<Seconds> pirate_refresh_cd;
    std::optional<int> max_stay_time; ///< Hours.
};

struct AcsInvitation {
    Id id = 0;
    std::string creator;
    Id user_id = 0;
    int galaxy = 0;
    int system = 0;
    int planet = 0;
    int planet_type = 0;
};

struct AcsInvitedUser {
    std::string username;
    std::optional<int> status; ///< 1 joined, 0 invited.
    UnitCounts FleetList;
};

struct AcsStatus {
    std::optional<Id> fleetID;
    std::optional<Id> acsID;
    int used_slots = 0;
    int total_slots = 0;
    std::vector<AcsInvitedUser> invitedUsers;
};

/// A fleet stationed with an ally, or on its way there or back.
struct AllianceDeploy : FlightEnds {
    Id id = 0;
    std::string targetName;
    std::string fromUser;
    int state = FleetState::outbound;
    std::optional<Seconds> reachtime;
    std::optional<Seconds> backtime;
    UnitCounts FleetList;
};

/// An enemy fleet on the radar.
struct DetectedFleet : FlightEnds {
    int endType = 0; ///< 3 when it heads for a moon.
    Seconds endTime = 0;
    Seconds reachtime = 0;
    UnitCounts FleetList;
};

/// A fleet's movement as the big maps show it.
struct VisionEntry {
    Id fleet_id = 0;
    std::string player;
    std::string alliance;
    int fleet_mission = 0;
    int fleet_mess = FleetState::outbound;
    Seconds start_ts = 0;
    Seconds arrive_ts = 0;
    Seconds back_ts = 0;
    std::vector<SystemCoord> path;
    int start_planet = 0; ///< 0 for the system itself.
    int end_planet = 0;
    bool dangerous = false;
    int owner_relation = 0; ///< 1 for the player's own; 0 and 3 are hostile.
    UnitCounts troops;
    std::optional<SystemCoord> startCoords; ///< Absent without a path.
    std::optional<SystemCoord> endCoords;
    Seconds directionEndTS = 0; ///< When its current leg ends.
};

} // namespace vantrel
