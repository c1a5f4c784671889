#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/state/CommonRecords.h"

namespace vantrel {

/// The current planet or moon. Its id is 0 until the first refresh.
struct PlanetInfo {
    Id id = 0;
    std::string name;
    int galaxy = 0;
    int system = 0;
    int planet = 0;
    int planet_type = 0; ///< 1 planet, 3 moon.

    double metal = 0;
    double crystal = 0;
    double deuterium = 0;
    double energy = 0;     ///< Production less use.
    double darkmatter = 0; ///< The account's, though it comes with the planet.

    double metal_max = 0;
    double crystal_max = 0;
    double deuterium_max = 0;
    std::optional<double> metal_next_max; ///< The limits at the storages' next level.
    std::optional<double> crystal_next_max;
    std::optional<double> deuterium_next_max;

    double metal_perhour = 0;
    double crystal_perhour = 0;
    double deuterium_mine_perhour = 0;
    double deuterium_perhour = 0; ///< What the fusion reactor leaves of the mine's output.
    double metal_basic_income = 0;
    double crystal_basic_income = 0;
    double deuterium_basic_income = 0;

    int galaxy_max = 0;
    int system_max = 0;
    int planet_max = 0; ///< Player positions in a system.
    int field_current = 0;
    int field_max = 0;
    int temp_min = 0;
    int temp_max = 0;
    int moves = 0; ///< Fleet moves on the big map.
    int max_moves = 0;
    int next_moves = 0;
    int system_level = 0;
    std::int64_t shipyard_fleetsize = 0;
    std::int64_t fs_fleetsize = 0; ///< Granted by flagships.

    /// A stock by its resource id (901 to 903, 911, 921), a limit by its storage's id (22 to 24) or the
    /// next limit by that id plus 1000. Anything else, or absent, gives 0.
    double operator[](int slot) const;
    /// Sets a stock by its resource id. Any other id changes nothing.
    void set(int resourceId, double amount);
};

struct OwnPlanet {
    Id id = 0;
    std::string name;
    int galaxy = 0;
    int system = 0;
    int planet = 0;
    int planet_type = 0;
    /// The id of this planet's moon, which has its own entry: see `ServerState::findOwnPlanet`.
    std::optional<Id> moon;

    bool isMoon() const { return planet_type == 3; }
};

struct MovePlanetTarget {
    int targetGalaxy = 0;
    int targetSystem = 0;
    int targetPlanet = 0;
};

/// Seconds until each of the three shield items can be used again.
struct ShieldCoolDowns {
    Seconds shield_1 = 0;
    Seconds shield_2 = 0;
    Seconds shield_7 = 0;
};

/// What a building makes or uses.
struct EnergyInfo {
    double current = 0; ///< Energy at this level; the sign tells made from used.
    double next = 0;
    /// A mine's full hourly output, or the deuterium that the fusion reactor burns.
    ResourceCost resources;
    double next_deuterium = 0; ///< What the fusion reactor burns at its next level.
    std::int64_t missile = 0;
    std::int64_t missile_max = 0;
    std::int64_t interceptor = 0;
    std::int64_t interceptor_max = 0;
};

/// A mine's output, in the form that the once-a-second production step needs.
struct ProdInfo {
    double expect_prod = 0; ///< Hourly output with full energy.
    double prod = 0;        ///< Hourly output shown, basic income included.
    double percent = 0;
    int factor = 1; ///< -1 while the stock shrinks.
    /// Seconds for one unit. Absent when the mine yields nothing.
    std::optional<Seconds> timer;
    std::int64_t prod_per_sec = 0; ///< 0 up to 3600 an hour.
    Seconds tick_count = 0;
};

/// The fleet size that the shipyard grants.
struct ShipyardBuff {
    std::optional<std::int64_t> fleet_size;
    std::optional<std::int64_t> next_fleet_size;
};

struct BuildingRecord {
    int type_id = 0;
    int level = 0;
    int maxLevel = 0;
    int pos_index = 0;          ///< Its slot on the base; 0 while not placed.
    std::optional<int> status;  ///< Of a building with a switch: 1 is on.
    std::optional<bool> enable; ///< Requirements met. Only an outright false blocks an upgrade.
    bool couldBuild = false;    ///< Affordable now.
    EnergyInfo info_energy;
    std::optional<ProdInfo> prod_info; ///< Mines only.
    ResourceCost upgrade_cost;
    ResourceCost downgrade_cost;
    ResourceCost cost_overflow; ///< The part of the next level's cost that the stock does not cover.
    Seconds upgrade_time = 0;
    Seconds downgrade_time = 0;
    std::vector<RequireEntry> require_list;
    ShipyardBuff buff;
    Seconds left_time = 0;  ///< Of the running order, or else the warp gate's cool-down.
    Seconds time_stamp = 0; ///< When `left_time` was taken from the queue.
    bool destroy = false;   ///< The running order tears down.
};

struct BuildQueueEntry {
    int element = 0; ///< The building's id.
    Seconds resttime = 0;
    bool destroy = false;
};

} // namespace vantrel
