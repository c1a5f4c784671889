/*
 * Handles the player's research: a record of each technology for the client, and the commands that
 * start, cancel or hurry an order. The queue belongs to the player and is shared by the planets,
 * while the laboratory, the price and the time depend on the current planet. orderResearch hands
 * act and runningOrder to answerOrder, which turns refusals thrown here into the `researchInfo`
 * block.
 */
#include "areas/Research.h"

#include "areas/Orders.h"
#include "areas/Refresh.h"
#include "rules/Economy.h"

namespace vantrel::server {
namespace {

constexpr std::size_t queueLength = 2;

void start(Call& call) {
    Player& player = call.player;
    const Planet& planet = call.planet();
    const Upgrade* technology = findId(technologies(), call.fields.number("tech"));
    require(technology, Error::other);
    require(planet.levels.contains(unit::lab), Error::noLab);
    // A technology may stand in the queue just once, which is why the level being researched can
    // be taken as the finished level plus one.
    require(player.laboratory.size() < queueLength && !findId(player.laboratory, technology->id),
            Error::researchQueueFull);
    const Count level = countOf(player.research, technology->id);
    require(level < technology->maxLevel, Error::researchAtMax);
    // The checks all come before payFor, so a refusal by one of them costs the player nothing.
    require(meets(player, planet, technology->needs), Error::other, "requirements");
    const Stock cost = technology->cost(level + 1);
    player.laboratory.push_back(
        payFor(call, {technology->id, 1, researchTime(player, planet, cost), 0, cost}));
    settle(player);
}

Order& runningOrder(Call& call) {
    return orderNamed(call, call.player.laboratory, "tech");
}

void act(Call& call) {
    const std::string command = call.fields.text("cmd");
    if (command == "insert")
        start(call);
    else if (command == "cancel")
        cancel(call, call.player.laboratory, runningOrder(call));
    else if (command == "instant")
        hurry(call, runningOrder(call));
    else
        throw Refusal{Error::other, "unknown"};
}

} // namespace

Json researchBlock(const Call& call) {
    const Player& player = call.player;
    Object records;
    for (const Upgrade& technology : technologies()) {
        const Count level = countOf(player.research, technology.id);
        const Stock cost = technology.cost(level + 1);
        const Order* order = findId(player.laboratory, technology.id);
        // A queued technology shows the time fixed when it was ordered; a fresh calculation could
        // differ if levels have changed since.
        Object record = offer(call, cost, order ? order->each : researchTime(player, call.planet(), cost),
                              technology.needs);
        records.set(technology.id, record.set("level", level).set("maxLevel", technology.maxLevel));
    }
    List queue;
    for (const Order& order : player.laboratory)
        queue.add(Object{{"element", order.id},
                         {"level", countOf(player.research, order.id) + 1},
                         {"resttime", order.left}});
    return success(Object{{"ResearchList", records}, {"Queue", queue}});
}

Json orderResearch(Call& call) {
    return answerOrder(call, "researchInfo", runningOrder, act);
}

} // namespace vantrel::server
