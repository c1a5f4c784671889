/*
 * Turns levels, units and effects into hourly output, storage limits and work times, and moves
 * mines and queues forward by a number of seconds. The functions that work out figures just read
 * the state; the `run...` functions at the end change it. Energy ties the output together:
 * `production` adds up `energyOf` over the buildings, and a shortage throttles the mines. Costs
 * become seconds in `workTime`, which buildings, research and craft share, each with a pace of its
 * own.
 */
#include "rules/Economy.h"

#include <algorithm>
#include <cmath>

#include "rules/Catalogue.h"

namespace vantrel::server {
namespace {

constexpr Stock basicIncome = {3600, 2400, 1200};
constexpr Stock mineOutput = {1500, 1000, 600};
constexpr double satelliteEnergy = 32;
constexpr double firstCapacity = 100'000;
constexpr double capacityGrowth = 1.7;
constexpr Counts::value_type buildingEnergy[] = {
    {unit::metalMine, -9},   {unit::crystalMine, -9}, {unit::deuteriumMine, -14},
    {unit::detectRadar, -8}, {unit::solarPlant, 26},  {unit::fusionReactor, 44},
};

/// How output and energy grow with the level.
double scale(Count level) {
    // Level 0 gives 0, and level 10 gives 10 * 1.1^10, about 25.9.
    return level * std::pow(1.1, level);
}

/// Times grow far slower than costs, so that even a large empire sees things finish.
Time workTime(const Stock& cost, double pace) {
    // A cost of 100,000 in sum at pace 1 takes 3 + 562 / 3, cut to 190 seconds.
    return 3 + static_cast<Time>(std::pow(cost.sum(), 0.55) / (3 * pace));
}

double naniteBoost(const Planet& planet) {
    return 1 + 0.25 * countOf(planet.levels, unit::nanites);
}

/// Works on the first order alone and passes what time is left on to the next. What is finished, also by a
/// speed-up further down the queue, is added to `made`.
void runInTurn(std::vector<Order>& queue, Time seconds, Counts& made) {
    for (Order& order : queue) {
        const Time spent = std::min(seconds, order.left);
        order.left -= spent;
        seconds -= spent;
        // Rounds up, so a unit in progress counts as unfinished: five units of 10 seconds with 25
        // seconds left leave 3 and hand over 2. This also runs for orders that get no time in this
        // call, which is how a speed-up on them is credited.
        const Count unfinished = (order.left + order.each - 1) / std::max<Time>(order.each, 1);
        add(made, {{order.id, order.amount - unfinished}});
        order.amount = unfinished;
    }
    std::erase_if(queue, [](const Order& order) { return order.left <= 0; });
}

} // namespace

double energyOf(const Player& player, int building, Count level) {
    const auto* entry = findIf(buildingEnergy, [building](const auto& row) { return row.first == building; });
    const double energy = entry ? entry->second * scale(level) : 0;
    // The engineer's bonus raises what is made and leaves consumption as it is.
    return std::round(energy > 0 ? energy * (1 + bonus(player, item::engineer)) : energy);
}

Stock ratedOutput(const Player& player, const Planet& planet) {
    const Stock output = {mineOutput.metal * scale(countOf(planet.levels, unit::metalMine)),
                          mineOutput.crystal * scale(countOf(planet.levels, unit::crystalMine)),
                          mineOutput.deuterium * scale(countOf(planet.levels, unit::deuteriumMine))};
    return (output * (1 + bonus(player, item::geologist))).whole();
}

double reactorFuel(Count level) {
    return std::round(120 * scale(level));
}

Production production(const Player& player, const Planet& planet) {
    double made = satelliteEnergy * countOf(planet.units, unit::satellite);
    double used = 0;
    for (const auto& [id, level] : planet.levels) {
        const double energy = id == unit::detectRadar && !planet.radarOn ? 0 : energyOf(player, id, level);
        (energy > 0 ? made : used) += std::abs(energy);
    }
    // With 300 made and 400 used, the mines run at 0.75. The basic income and the reactor's fuel
    // are not throttled.
    const double supply = used > made ? made / used : 1;
    return {made - used, (ratedOutput(player, planet) * supply).whole(), planet.moon ? Stock{} : basicIncome,
            reactorFuel(countOf(planet.levels, unit::fusionReactor))};
}

Stock capacity(const Player& player, const Planet& planet, Count levelsAhead) {
    const auto limit = [&](int storage) {
        const double raw =
            firstCapacity * std::pow(capacityGrowth, countOf(planet.levels, storage) + levelsAhead);
        // Rounded to the nearest thousand: without a bonus, level 3 gives 491,300, which becomes
        // 491,000.
        return std::round(raw * (1 + bonus(player, item::storage)) / 1000) * 1000;
    };
    return {limit(unit::metalStorage), limit(unit::crystalStorage), limit(unit::deuteriumStorage)};
}

Count fieldLimit(const Planet& planet) {
    return planet.extraFields + (planet.moon ? 4 + 6 * countOf(planet.levels, unit::moonBase) : planetFields);
}

Count missileRoom(const Planet& planet, int missile) {
    return countOf(planet.levels, unit::missileSilo) * (missile == unit::interceptor ? 10 : 5);
}

Count fleetSize(Count shipyardLevel) {
    return 150 * shipyardLevel;
}

Count levelOf(const Player& player, const Planet& planet, int id) {
    // The id is looked up among buildings and research alike, so a requirement need not say which
    // it means. An id used for both would have its levels added up.
    return countOf(planet.levels, id) + countOf(player.research, id);
}

bool meets(const Player& player, const Planet& planet, const Requirements& needs) {
    return !findIf(needs,
                   [&](const Requirement& need) { return levelOf(player, planet, need.id) < need.level; });
}

Time buildingTime(const Planet& planet, const Stock& cost) {
    return workTime(cost, (1 + 0.1 * countOf(planet.levels, unit::robotics)) * naniteBoost(planet));
}

Time researchTime(const Player& player, const Planet& planet, const Stock& cost) {
    return workTime(cost,
                    (1 + 0.1 * countOf(planet.levels, unit::lab)) * (1 + bonus(player, item::technocrat)));
}

Time craftTime(const Planet& planet, const Craft& craft) {
    return workTime(craft.cost, (1 + 0.4 * countOf(planet.levels, unit::shipyard)) * naniteBoost(planet));
}

void runMines(const Player& player, Planet& planet, Time seconds) {
    const Production hourly = production(player, planet);
    // The rates are taken once for the whole span. `1.0 *` keeps the division from being done in
    // whole numbers, which would lose any part of an hour.
    const Stock gain = (hourly.mined + hourly.basic + Stock{0, 0, -hourly.burnt}) * (1.0 * seconds / hour);
    const Stock limit = capacity(player, planet);
    for (const auto resource : resources) {
        // Deliveries may overfill a store; the mines only stop at the limit.
        double& held = planet.stock.*resource;
        // Deuterium can shrink when the reactor burns more than comes in, hence the lower bound of
        // 0. A store holding 120,000 with a limit of 100,000 is not cut back to the limit.
        held = std::clamp(held + gain.*resource, 0.0, std::max(held, limit.*resource));
    }
}

void runConstruction(Planet& planet, Time seconds) {
    for (Order& order : planet.construction) {
        // These orders run side by side: each gets the full time, unlike in `runInTurn`.
        order.left -= seconds;
        if (order.left > 0)
            continue;
        add(planet.levels, {{order.id, order.amount}});
        // A change that leaves the building without an entry in `levels` gives its slot back.
        if (!planet.levels.contains(order.id))
            planet.slots.erase(order.id);
    }
    std::erase_if(planet.construction, [](const Order& order) { return order.left <= 0; });
}

void runShipyard(Planet& planet, Time seconds) {
    runInTurn(planet.shipyard, seconds, planet.units);
}

void runLaboratory(Player& player, Time seconds) {
    runInTurn(player.laboratory, seconds, player.research);
}

} // namespace vantrel::server
