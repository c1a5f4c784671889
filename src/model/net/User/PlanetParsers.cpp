/*
 * Builds planet, building and queue records from JSON and returns them by value, without touching
 * any shared state. A planet has to be parsed before its buildings, because a mine's production
 * combines the building's expected yield with the planet's hourly figures. Time left comes from
 * the build queue, which is passed in already parsed. The list of own planets is sorted and its
 * moons are matched to their planets by coordinates.
 */
#include "model/net/User/PlanetParsers.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "model/data/UnitID.h"
#include "model/net/User/Fields.h"

namespace vantrel {

namespace {

constexpr double secondsPerHour = 3600;

void takeStocks(const Json& json, PlanetInfo& planet) {
    take(json["metal"], planet.metal);
    take(json["crystal"], planet.crystal);
    take(json["deuterium"], planet.deuterium);
    take(json["energy"], planet.energy);
    take(json["darkmatter"], planet.darkmatter);
    take(json["metal_max"], planet.metal_max);
    take(json["crystal_max"], planet.crystal_max);
    take(json["deuterium_max"], planet.deuterium_max);
    take(json["metal_next_max"], planet.metal_next_max);
    take(json["crystal_next_max"], planet.crystal_next_max);
    take(json["deuterium_next_max"], planet.deuterium_next_max);
}

void takeOutput(const Json& json, PlanetInfo& planet) {
    take(json["metal_perhour"], planet.metal_perhour);
    take(json["crystal_perhour"], planet.crystal_perhour);
    // The mine's own yield and the hourly change of the stock are separate figures: mineOutput
    // takes the shown production from the first and the pace of the counter from the second.
    take(json["deuterium_mine_perhour"], planet.deuterium_mine_perhour);
    take(json["deuterium_perhour"], planet.deuterium_perhour);
    take(json["metal_basic_income"], planet.metal_basic_income);
    take(json["crystal_basic_income"], planet.crystal_basic_income);
    take(json["deuterium_basic_income"], planet.deuterium_basic_income);
}

// Shared by the full PlanetInfo and the short OwnPlanet, so both must keep these six field names.
template <class Planet>
void takePlace(const Json& json, Planet& planet) {
    take(json["id"], planet.id);
    take(json["name"], planet.name);
    take(json["galaxy"], planet.galaxy);
    take(json["system"], planet.system);
    take(json["planet"], planet.planet);
    take(json["planet_type"], planet.planet_type);
}

EnergyInfo energyInfo(const Json& json) {
    EnergyInfo info;
    take(json["current"], info.current);
    take(json["next"], info.next);
    // The resources lie on the same level as current and next, so the whole object is passed. For
    // a mine, mineOutput reads them as the expected yield.
    take(json, info.resources);
    take(json["903_2"], info.next_deuterium);
    take(json["missile"], info.missile);
    take(json["missile_max"], info.missile_max);
    take(json["interceptor"], info.interceptor);
    take(json["interceptor_max"], info.interceptor_max);
    return info;
}

// Fractions are cut off, so a cost of 99.9 metal becomes 99.
ResourceCost wholeCost(const Json& json) {
    ResourceCost cost;
    take(json, cost);
    return {std::floor(cost.metal), std::floor(cost.crystal), std::floor(cost.deuterium)};
}

/// `netRate` is what the stock gains in an hour, where that is not all that the mine yields.
/// Quotients pass through `Json`, which gives nothing for one that is out of range.
ProdInfo prodInfo(double expected, double output, double basicIncome, std::optional<double> netRate = {}) {
    // With 200 expected, an output of 150 and a basic income of 30, prod is 180, percent is 75 and
    // one unit takes 3600 / 180 = 20 seconds. The percentage leaves out the basic income.
    ProdInfo info{.expect_prod = expected, .prod = std::floor(output + basicIncome)};
    // An expected yield of 0 would mean dividing by zero, so percent keeps its default.
    if (expected != 0)
        info.percent = Json(std::floor(output * 100 / expected)).numberOr(0);
    const double rate = netRate.value_or(info.prod);
    const double speed = std::abs(rate);
    // The sign is kept in factor, since timer and prod_per_sec are worked out from the absolute
    // rate. A net rate of -7200 gives factor -1 and 2 units a second.
    info.factor = rate < 0 ? -1 : 1;
    // At a rate of 0 the stock stands still and timer stays unset.
    if (speed > 0)
        info.timer = Json(secondsPerHour / speed).integer();
    // Set only above one unit a second. At exactly 3600 an hour the timer of 1 second is enough
    // and this field keeps its default.
    if (speed > secondsPerHour)
        info.prod_per_sec = static_cast<std::int64_t>(speed / secondsPerHour);
    return info;
}

// Gives a result for the three mines alone; other buildings, and a negative level, get none. Level
// 0 still counts, as the basic income flows without a mine.
std::optional<ProdInfo> mineOutput(const BuildingRecord& building, const PlanetInfo& planet) {
    if (building.level < 0)
        return {};
    const ResourceCost& expected = building.info_energy.resources;
    switch (building.type_id) {
    case UnitID::METAL_MINE: return prodInfo(expected.metal, planet.metal_perhour, planet.metal_basic_income);
    case UnitID::CRYSTAL_MINE:
        return prodInfo(expected.crystal, planet.crystal_perhour, planet.crystal_basic_income);
    case UnitID::DEUTERIUM_MINE:
        // Deuterium can be used up as well as mined, so the net rate is passed too. With 500
        // mined, a net -100 and a basic income of 20, prod is 520 but the rate is -80: factor -1,
        // one unit lost every 45 seconds.
        return prodInfo(expected.deuterium, planet.deuterium_mine_perhour, planet.deuterium_basic_income,
                        planet.deuterium_perhour + planet.deuterium_basic_income);
    default: return {};
    }
}

BuildingRecord buildingRecord(int id, const Json& json) {
    BuildingRecord building{.type_id = id};
    take(json["level"], building.level);
    take(json["maxLevel"], building.maxLevel);
    take(json["pos_index"], building.pos_index);
    take(json["status"], building.status);
    take(json["enable"], building.enable);
    take(json["buyable"], building.couldBuild);
    building.info_energy = energyInfo(json["infoEnergy"]);
    building.upgrade_cost = wholeCost(json["costRessources"]);
    building.downgrade_cost = wholeCost(json["destroyRessources"]);
    building.cost_overflow = wholeCost(json["costOverflow"]);
    take(json["elementTime"], building.upgrade_time);
    take(json["destroyTime"], building.downgrade_time);
    building.require_list = listOf(json["requireList"], requireEntry);
    // The two sizes lie in separate elements of the array, the present one in the first and the
    // next one in the second.
    take(json["buff"].at(0)["fleet_size"], building.buff.fleet_size);
    take(json["buff"].at(1)["next_fleet_size"], building.buff.next_fleet_size);
    // The warp gate alone brings a time of its own. If it is also in the build queue,
    // buildingRecords overwrites this with the queue's time.
    if (id == UnitID::WARP_GATE)
        take(json["leftTime"], building.left_time);
    return building;
}

OwnPlanet ownPlanet(const Json& json) {
    OwnPlanet planet;
    takePlace(json, planet);
    return planet;
}

} // namespace

PlanetInfo planetInfo(const Json& json) {
    PlanetInfo planet;
    takePlace(json, planet);
    takeStocks(json, planet);
    takeOutput(json, planet);
    take(json["galaxy_max"], planet.galaxy_max);
    take(json["system_max"], planet.system_max);
    take(json["planet_max"], planet.planet_max);
    take(json["field_current"], planet.field_current);
    take(json["field_max"], planet.field_max);
    take(json["temp_min"], planet.temp_min);
    take(json["temp_max"], planet.temp_max);
    take(json["moves"], planet.moves);
    take(json["max_moves"], planet.max_moves);
    take(json["next_moves"], planet.next_moves);
    take(json["system_level"], planet.system_level);
    take(json["shipyard_fleetsize"], planet.shipyard_fleetsize);
    take(json["fs_fleetsize"], planet.fs_fleetsize);
    return planet;
}

BuildQueueEntry buildQueueEntry(const Json& json) {
    BuildQueueEntry entry;
    take(json["element"], entry.element);
    take(json["resttime"], entry.resttime);
    take(json["destroy"], entry.destroy);
    return entry;
}

std::vector<BuildingRecord> buildingRecords(const Json& list, const PlanetInfo& planet,
                                            const std::vector<BuildQueueEntry>& queue, Seconds now) {
    // Reduces the queue to one order per building id, so that a building queued several times is
    // looked up once.
    const auto orders = lastOrders(queue);
    std::vector<BuildingRecord> buildings;
    forEachNumbered(list, [&](int id, const Json& json) {
        // The reference holds for the rest of this call, because the vector does not grow again
        // until the next building.
        BuildingRecord& building = buildings.emplace_back(buildingRecord(id, json));
        building.prod_info = mineOutput(building, planet);
        if (const auto order = orders.find(id); order != orders.end()) {
            building.left_time = order->second.resttime;
            building.destroy = order->second.destroy;
            // Records the moment at which left_time was true, so that the time passed since can be
            // subtracted. Buildings outside the queue get no stamp here.
            building.time_stamp = now;
        }
    });
    return buildings;
}

// Moons are collected in a first pass and linked in a second, so a pair is found whichever of the
// two has the lower id. Planet 10 and moon 25 at the same coordinates end with planet 10 holding
// 25 as its moon.
std::vector<OwnPlanet> ownPlanets(const Json& list) {
    auto planets = listOf(list, ownPlanet);
    std::ranges::stable_sort(planets, {}, &OwnPlanet::id);

    const auto place = [](const OwnPlanet& planet) {
        return std::tuple(planet.galaxy, planet.system, planet.planet);
    };
    // Keyed by coordinates. If two moons claimed one place, the higher id would win, as the list
    // is sorted by then.
    std::map<std::tuple<int, int, int>, Id> moons;
    for (const OwnPlanet& planet : planets) {
        if (planet.isMoon())
            moons[place(planet)] = planet.id;
    }
    for (OwnPlanet& planet : planets) {
        // The moon matches its own coordinates too, so it is excluded here lest it become its own
        // moon.
        if (const auto moon = moons.find(place(planet)); moon != moons.end() && !planet.isMoon())
            planet.moon = moon->second;
    }
    return planets;
}

} // namespace vantrel
