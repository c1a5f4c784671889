/*
 * Shows the buildings of the planet or moon in view and carries out the orders to raise, demolish,
 * call off or hurry them. `workable` holds the tests that raising and demolishing share; the two
 * then pay through `payFor`, append to `planet.construction` and call `settle`. The sign of an
 * order's amount tells a raise from a demolition. `planet.slots` records where each building
 * stands, from the moment it is first ordered.
 */
#include "areas/Buildings.h"

#include "areas/LuckBoxes.h"
#include "areas/Orders.h"
#include "areas/Planets.h"
#include "areas/Refresh.h"
#include "areas/Repair.h"
#include "areas/StarMap.h"
#include "rules/Alliances.h"
#include "rules/Catalogue.h"
#include "rules/Economy.h"
#include "rules/Tutorial.h"

namespace vantrel::server {
namespace {

constexpr Count planetSlots = 14;
constexpr Count gateSlot = 6;
constexpr Count crystalSlot = 1;
constexpr Count constructionCrews = 2;
constexpr double demolitionShare = 0.25;

// Based on the price of the level being torn down: if that level costs 1,000 metal, its demolition
// costs 250.
Stock demolitionCost(const Upgrade& building, Count level) {
    return (building.cost(level) * demolitionShare).whole();
}

Object energyInfo(const Call& call, int id, Count level) {
    const Planet& planet = call.planet();
    Object info{{"current", energyOf(call.player, id, level)},
                {"next", energyOf(call.player, id, level + 1)}};
    // Relies on the mines' ids being the lowest and running in the order of `resources`: the
    // offset from the metal mine gives both the resource id that serves as the key and the index
    // of the output. For the metal mine the offset is 0.
    if (id <= unit::deuteriumMine)
        info.set(unit::metal + id - unit::metalMine,
                 ratedOutput(call.player, planet).*resources[id - unit::metalMine]);
    // Fuel is used up, not produced, so it is sent as a negative number, for this level and the
    // next.
    if (id == unit::fusionReactor)
        info.set("903", -reactorFuel(level)).set("903_2", -reactorFuel(level + 1));
    if (id == unit::missileSilo) {
        info.set("missile", countOf(planet.units, unit::missile))
            .set("missile_max", missileRoom(planet, unit::missile));
        info.set("interceptor", countOf(planet.units, unit::interceptor))
            .set("interceptor_max", missileRoom(planet, unit::interceptor));
    }
    return info;
}

Object buildingRecord(const Call& call, const Upgrade& building) {
    const Planet& planet = call.planet();
    const Count level = countOf(planet.levels, building.id);
    const Stock cost = building.cost(level + 1);
    const Stock demolition = demolitionCost(building, level);
    Object record = offer(call, cost, buildingTime(planet, cost), building.needs);
    record.set("level", level)
        .set("maxLevel", building.maxLevel)
        .set("pos_index", countOf(planet.slots, building.id));
    record.set("destroyRessources", byResourceId(demolition))
        .set("destroyTime", buildingTime(planet, demolition));
    record.set("infoEnergy", energyInfo(call, building.id, level));
    // The client draws the progress bar against this time, so it has to be the running order's own.
    if (const Order* order = findId(planet.construction, building.id))
        record.set(order->amount > 0 ? "elementTime" : "destroyTime", order->each);
    if (building.id == unit::detectRadar)
        record.set("status", flag(planet.radarOn));
    if (building.id == unit::warpGate)
        record.set("leftTime", call.player.timeUntil(planet.gateReadyAt));
    if (building.id == unit::shipyard)
        record.set("buff", List{Object{{"fleet_size", fleetSize(level)}},
                                Object{{"next_fleet_size", fleetSize(level + 1)}}});
    return record;
}

// A taken slot suits nothing. On a moon the warp gate goes in slot 6 and the rest in 2 to 5; on a
// planet the crystal mine goes in slot 1 and the rest in 2 to 14.
bool suits(const Planet& planet, int id, Count slot) {
    if (findIf(planet.slots, [slot](const auto& taken) { return taken.second == slot; }))
        return false;
    if (planet.moon)
        return id == unit::warpGate ? slot == gateSlot : slot > crystalSlot && slot < gateSlot;
    return id == unit::crystalMine ? slot == crystalSlot : slot > crystalSlot && slot <= planetSlots;
}

/// The slot asked for; without one, as when the building was reached through a requirement, the first free.
Count chooseSlot(const Planet& planet, int id, Count asked) {
    // A building that already has a slot keeps it, whatever the request asks for.
    if (planet.slots.contains(id))
        return planet.slots.at(id);
    // Searches only when `asked` is 0. If no slot is free, the loop ends and `suits` is asked
    // about slot 0, which fits no building, so the request ends in `badSlot`.
    for (Count slot = 1; asked == 0 && slot <= planetSlots; ++slot) {
        if (suits(planet, id, slot))
            return slot;
    }
    require(suits(planet, id, asked), Error::badSlot);
    return asked;
}

/// The building that the request names, provided that a crew is free to work on it.
const Upgrade& workable(const Call& call) {
    const Planet& planet = call.planet();
    const Upgrade* building = findId(buildings(), call.fields.number("building"));
    require(building, Error::other);
    require(building->standsOn(planet.moon), planet.moon ? Error::notOnMoon : Error::badSlot);
    // A building has at most one order, so it can't be raised and demolished at once, and an order
    // can be found by its building's id.
    require(!findId(planet.construction, building->id), Error::buildingQueueFull);
    // There are two crews, plus what an active commander adds. Without a commander the error
    // points to one; with one it says that the queue is full.
    require(std::ssize(planet.construction) < constructionCrews + effectAmount(call.player, item::commander),
            inEffect(call.player, item::commander) ? Error::buildingQueueFull : Error::needsCommander);
    // The lab can be neither raised nor demolished while the player has research in the queue.
    require(building->id != unit::lab || call.player.laboratory.empty(), Error::labBusy);
    return *building;
}

void raise(Call& call) {
    Planet& planet = call.planet();
    const Upgrade& building = workable(call);
    const Count level = countOf(planet.levels, building.id);
    const bool addsFields = building.id == unit::moonBase;
    require(level < building.maxLevel, Error::buildingAtMax);
    require(meets(call.player, planet, building.needs), Error::other, "requirements");
    // Each running order counts as one field, demolitions included: with a limit of 100, 98 levels
    // and one order still leave room, 98 levels and two orders do not. The moon base is exempt, so
    // that a moon without free fields can still gain some.
    require(addsFields || total(planet.levels) + std::ssize(planet.construction) < fieldLimit(planet),
            Error::fieldsFull);
    // Chosen before `payFor` is called, so a bad slot is refused while nothing has been paid.
    const Count slot = chooseSlot(planet, building.id, call.fields.number("index"));
    const Stock cost = building.cost(level + 1);
    planet.construction.push_back(payFor(call, {building.id, 1, buildingTime(planet, cost), 0, cost}));
    // Reserved now, not when the building is finished, so that another order can't take the same
    // slot in the meantime.
    planet.slots[building.id] = slot;
    settle(call.player);
}

void demolish(Call& call) {
    Planet& planet = call.planet();
    const Upgrade& building = workable(call);
    require(planet.levels.contains(building.id), Error::other);
    const Stock cost = demolitionCost(building, planet.levels.at(building.id));
    // The amount of -1 marks the order as a demolition, which `buildingRecord` and `buildingBlock`
    // read from its sign. The slot stays taken while the order runs.
    planet.construction.push_back(payFor(call, {building.id, -1, buildingTime(planet, cost), 0, cost}));
    settle(call.player);
}

Order& runningOrder(Call& call) {
    return orderNamed(call, call.planet().construction, "building");
}

void callOff(Call& call) {
    Planet& planet = call.planet();
    const Order& order = runningOrder(call);
    // Without a level the building never stood, so its slot becomes free again; calling off a
    // later level or a demolition leaves the slot to the standing building. This comes before
    // `cancel`, while `order` still refers to its entry in the queue.
    if (!planet.levels.contains(order.id))
        planet.slots.erase(order.id);
    cancel(call, planet.construction, order);
}

void act(Call& call) {
    const std::string command = call.fields.text("cmd");
    if (command == "insert")
        raise(call);
    else if (command == "destroy")
        demolish(call);
    else if (command == "cancel")
        callOff(call);
    else if (command == "instant")
        hurry(call, runningOrder(call));
    else
        throw Refusal{Error::other, "unknown"};
}

} // namespace

Json buildingBlock(const Call& call) {
    const Player& player = call.player;
    Object records;
    for (const Upgrade& building : buildings()) {
        // What can't stand here is left out, so a moon and a planet send different sets of
        // records.
        if (building.standsOn(call.planet().moon))
            records.set(building.id, buildingRecord(call, building));
    }
    List queue;
    for (const Order& order : call.planet().construction)
        queue.add(Object{{"element", order.id}, {"resttime", order.left}, {"destroy", order.amount < 0}});
    Object result{
        {"Queue", queue},
        {"BuildInfoList", records},
        {"PlanetInfo", planetInfo(call)},
        {"Planets", planetList(player)},
        {"Prices", planetPrices()},
        {"boxInfo", luckBoxBlock(call)},
        {"utc_day_left_time", player.timeUntil(player.dayStart() + day)},
        {"reg_status", flag(!player.account.email.empty())},
        {"changeNameTime", player.account.renames},
        {"shield_left_time", effectTimeLeft(player, item::protector)},
        {"reach_max_repair_slot", flag(player.repairSlots >= mostRepairSlots)},
        {"enableNewExplore", 1},
        {"enableHonor", 1},
        {"flagshipMode", player.hasFlagship},
        {"luck_flag", 1},
        {"rate_flag", flag(player.task == tutorialOver)},
        {"allianceNameCost", alliance::renamePrice},
    };
    addAlerts(call, result);
    addBigMapFields(call, result);
    return success(result);
}

Json orderBuilding(Call& call) {
    return answerOrder(call, "buildInfo", runningOrder, act);
}

Json switchRadar(Call& call) {
    // The radar has to be built before it can be switched; then 1 turns it on and any other value
    // turns it off.
    require(call.planet().levels.contains(unit::detectRadar), Error::other, "requirements");
    call.planet().radarOn = call.fields.number("status") == 1;
    return success();
}

} // namespace vantrel::server
