/*
 * Builds craft on the current planet, scraps defences and missiles, and tells the client what it
 * could build. Orders wait in the planet's queue, at most one for each kind, and resources and
 * licences are taken when an order is placed. room and costItem serve both the display and the
 * checks in build, so the offer and the refusal follow the same limits. orderCrafts passes act to
 * answerOrder, which reports refusals in the `shipInfo` block.
 */
#include "areas/Shipyard.h"

#include <algorithm>

#include "areas/Orders.h"
#include "areas/Refresh.h"
#include "rules/Catalogue.h"
#include "rules/Economy.h"

namespace vantrel::server {
namespace {

// Slots without the planner item, whose effect amount is added to them in build.
constexpr Count queueLength = 3;
constexpr Count largestOrder = 9999;

/// How many more of a kind the planet has room for.
Count room(const Planet& planet, const Craft& kind) {
    const bool dome = kind.id == unit::smallShield || kind.id == unit::largeShield;
    if (!dome && !kind.isMissile())
        return largestOrder;
    const Order* order = findId(planet.shipyard, kind.id);
    // Queued craft take up room as well, or a second dome could be ordered while the first is
    // being built. If missileRoom gives 10, with 6 missiles standing and 3 queued, there is room
    // for 1.
    const Count held = countOf(planet.units, kind.id) + (order ? order->amount : 0);
    return std::max<Count>(0, (dome ? 1 : missileRoom(planet, kind.id)) - held);
}

/// The item that each unit of a kind uses up beside its resources, or null.
const Item* costItem(int craftId) {
    return craftId == unit::guardian ? &itemOf(item::guardianLicense) : nullptr;
}

Json costItemRecord(const Player& player, const Item& needed) {
    return Object{{"id", needed.id},
                  {"num", countOf(player.items, needed.id)},
                  {"need", 1},
                  {"img", needed.pictureFile()}};
}

// The smallest limit wins: room, licences held, then each resource. With 1000 metal at 300 apiece
// the quotient 3.33 is cut to 3.
Count affordable(const Call& call, const Craft& kind) {
    const Planet& planet = call.planet();
    double most = room(planet, kind);
    if (const Item* needed = costItem(kind.id))
        most = std::min<double>(most, countOf(call.player.items, needed->id));
    for (const auto resource : resources) {
        // Skips resources that the craft does not cost, which would otherwise divide by zero.
        if (kind.cost.*resource > 0)
            most = std::min(most, planet.stock.*resource / kind.cost.*resource);
    }
    return static_cast<Count>(most);
}

/// The craft and the number in the field "fmenge[<id>]".
std::pair<const Craft&, Count> askedFor(const Call& call) {
    // The first kind in catalogue order with a positive number is taken, and further fields are
    // ignored. Callers can rely on a count of at least 1.
    for (const Craft& kind : crafts()) {
        if (const Count count = call.fields.number("fmenge[" + std::to_string(kind.id) + "]"); count > 0)
            return {kind, count};
    }
    throw Refusal{Error::badShips};
}

void build(Call& call) {
    Planet& planet = call.planet();
    const auto [kind, count] = askedFor(call);
    require(planet.levels.contains(unit::shipyard), Error::noShipyard, "requirements");
    require(meets(call.player, planet, kind.needs), Error::other, "requirements");
    require(!findId(planet.shipyard, kind.id), Error::shipQueueFull);
    // The refusal depends on the planner: with it in effect the queue is simply full, without it
    // the player is told that the item is needed.
    require(std::ssize(planet.shipyard) < queueLength + effectAmount(call.player, item::planner),
            inEffect(call.player, item::planner) ? Error::shipQueueFull : Error::needsPlanner);
    require(count <= room(planet, kind), Error::other, "noRoom");
    const Stock cost = kind.cost * count;
    require(planet.stock.covers(cost), Error::noResources);
    if (const Item* needed = costItem(kind.id)) {
        // The last check of all, so nothing has been taken from the player if any of them refuses.
        // Each unit costs one licence.
        require(countOf(call.player.items, needed->id) >= count, Error::badQuantity);
        add(call.player.items, {{needed->id, -count}});
    }
    planet.stock -= cost;
    const Time each = craftTime(planet, kind);
    // The time per craft is fixed here for the whole order: 4 craft of 30 seconds make 120.
    planet.shipyard.push_back({kind.id, count, each, each * count, cost});
}

void scrap(Call& call) {
    const auto [kind, count] = askedFor(call);
    // Ships cannot be scrapped, and nothing is paid back for what is.
    require(!kind.isShip() && count <= countOf(call.planet().units, kind.id), Error::badShips);
    add(call.planet().units, {{kind.id, -count}});
}

/// The client names no order: the waiting ones go, the one on the slipway stays.
void cancelWaiting(Call& call) {
    std::vector<Order>& queue = call.planet().shipyard;
    require(queue.size() > 1, Error::other, "noOrder");
    // Works from the back, so the order at the front is never touched. Licences are returned
    // before cancel, because `order` refers into the queue that cancel changes.
    while (queue.size() > 1) {
        const Order& order = queue.back();
        if (const Item* needed = costItem(order.id))
            add(call.player.items, {{needed->id, order.amount}});
        cancel(call, queue, order);
    }
}

Order& runningOrder(Call& call) {
    return orderNamed(call, call.planet().shipyard, "element");
}

void act(Call& call) {
    const std::string action = call.fields.text("action");
    // A request without an action is a build order.
    if (action.empty())
        build(call);
    else if (action == "destroy")
        scrap(call);
    else if (action == "delete")
        cancelWaiting(call);
    else if (action == "instant")
        hurry(call, runningOrder(call));
    else
        throw Refusal{Error::other, "unknown"};
}

// Reads the table in both directions: if kind A fires 5 shots at kind B, B lists A with 5 under
// "from" and A lists B with 5 under "to".
Object rapidFireOf(int id) {
    Counts from;
    Counts to;
    for (const RapidFire& rapid : rapidFires()) {
        if (rapid.target == id)
            from[rapid.shooter] = rapid.shots;
        if (rapid.shooter == id)
            to[rapid.target] = rapid.shots;
    }
    return {{"from", from}, {"to", to}};
}

} // namespace

Json shipyardBlock(const Call& call) {
    const Planet& planet = call.planet();
    Object records;
    for (const Craft& kind : crafts()) {
        const Order* order = findId(planet.shipyard, kind.id);
        Object record = offer(call, kind.cost, order ? order->each : craftTime(planet, kind), kind.needs);
        record.set("available", countOf(planet.units, kind.id)).set("maxBuildable", affordable(call, kind));
        if (const Item* needed = costItem(kind.id))
            record.set("costItem", List{costItemRecord(call.player, *needed)});
        // True just for domes and missiles that have no room left, since room gives other craft
        // the same fixed number each time.
        records.set(kind.id, record.set("AlreadyBuild", room(planet, kind) == 0));
    }
    List queue;
    // The entries are lists without keys, so their order and the empty first element are part of
    // the format.
    for (const Order& order : planet.shipyard)
        queue.add(List{"", order.ordered, order.each, order.id, order.left});
    return success(Object{{"FleetList", records}, {"BuildList", Object{{"Queue", queue}}}});
}

Json craftFactsBlock() {
    List facts;
    for (const Craft& kind : crafts()) {
        // Speed and fuel are each sent under two keys with the same value, so both keys give the
        // client the same figure.
        const Object figures{{"shield", kind.shield},    {"armor", kind.armour},
                             {"attack", kind.attack},    {"capacity", kind.cargo},
                             {"base_speed", kind.speed}, {"base_speed2", kind.speed},
                             {"consumption", kind.fuel}, {"consumption2", kind.fuel}};
        facts.add(Object{{"id", kind.id}, {"RapidFire", rapidFireOf(kind.id)}, {"FleetInfo", figures}});
    }
    return success(facts);
}

Json orderCrafts(Call& call) {
    return answerOrder(call, "shipInfo", runningOrder, act);
}

} // namespace vantrel::server
