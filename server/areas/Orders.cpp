/*
 * Prices the work on orders in dark matter and moves their cost out of and back into the planet's
 * stock. One price rule serves paying at once, quoting and hurrying. The queue belongs to the
 * caller: orderNamed hands out a reference into it, and cancel needs such an element, not a copy,
 * because it removes the order by its address.
 */
#include "areas/Orders.h"

#include <cmath>

#include "rules/Economy.h"
#include "rules/Timeline.h"

namespace vantrel::server {
namespace {

constexpr double resourcesPerDarkMatter = 1000;
constexpr Time stepMinutes[] = {5, 15, 30, 60, 180};

// Counts started minutes and asks at least 1: 61 seconds cost 2, and 0 seconds still cost 1.
Count timePrice(Time seconds) {
    return std::max<Count>(1, (seconds + minute - 1) / minute);
}

} // namespace

Object offer(const Call& call, const Stock& cost, Time seconds, const Requirements& needs) {
    const Planet& planet = call.planet();
    List requirements;
    for (const Requirement& need : needs) {
        // An entry with id 0 is left out of the list, but `meets` still gets it with the rest.
        if (need.id != 0)
            requirements.add(Object{
                {"id", need.id}, {"own", levelOf(call.player, planet, need.id)}, {"count", need.level}});
    }
    return {{"costRessources", byResourceId(cost)},
            {"costOverflow", byResourceId(planet.stock.shortOf(cost))},
            {"elementTime", seconds},
            {"requireList", requirements},
            {"enable", meets(call.player, planet, needs)},
            {"buyable", planet.stock.covers(cost)}};
}

Order payFor(Call& call, Order order) {
    Stock& stock = call.planet().stock;
    // With 1,200 of 3,000 metal in stock, 1,800 are lacking, which costs 2 after rounding up; ten
    // minutes of work add 10, so the price is 12.
    const Stock lacking = stock.shortOf(order.paid);
    const Count price =
        static_cast<Count>(std::ceil(lacking.sum() / resourcesPerDarkMatter)) + timePrice(order.each);
    order.left = order.each;
    if (call.fields.number("instant") == 1) {
        spendDarkMatter(call.player, price);
        // The shortfall goes into the stock first, so that taking the full cost below does not
        // push it under zero.
        stock += lacking;
        order.left = 0;
    } else if (lacking.sum() > 0) {
        throw Refusal{Error::noResources, "", order.id, price};
    }
    stock -= order.paid;
    return order;
}

Order& orderNamed(const Call& call, std::vector<Order>& queue, const char* field) {
    Order* order = findId(queue, call.fields.number(field));
    require(order, Error::other, "noOrder");
    return *order;
}

Json quote(const char* block, const Order& order) {
    Json price = timePrice(order.left);
    if (order.left > stepMinutes[0] * minute) {
        // Key "0" is the price of the whole rest, as a `time` of 0 means in hurry. With 40 minutes
        // left, the steps 5, 15 and 30 follow.
        Object table{{"0", price}};
        for (const Time minutes : stepMinutes) {
            if (minutes * minute < order.left)
                table.set(std::to_string(minutes), timePrice(minutes * minute));
        }
        price = table;
    }
    return success(Object{{block, Object{{"status", "dm_msg"}, {"dm", price}}}});
}

void hurry(Call& call, Order& order) {
    const Time asked = call.fields.number("time") * minute;
    // Asking for more than is left costs no more than finishing the order.
    const Time seconds = asked > 0 ? std::min(asked, order.left) : order.left;
    spendDarkMatter(call.player, timePrice(seconds));
    order.left -= seconds;
    settle(call.player);
}

void settle(Player& player) {
    advance(player, player.now);
}

void cancel(Call& call, std::vector<Order>& queue, const Order& order) {
    // The factor 1.0 keeps the division from dropping the fraction: 3 of 10 undelivered refund 0.3
    // of the cost. The refund comes before the removal, since `order` lies in the queue.
    call.planet().stock += order.paid * (1.0 * order.amount / order.ordered);
    remove(queue, &order);
}

} // namespace vantrel::server
