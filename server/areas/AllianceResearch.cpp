/*
 * Shows and runs the alliance's research, which is paid from the common storage and queued in
 * `laboratory`. `orderAllianceResearch` tests membership and rank, passes the technology to
 * `start` or `cancel`, and answers with the whole alliance as it then stands. A technology can be
 * in the queue only once, and the code relies on it: orders are found by technology id, and the
 * level under way is shown as the current level plus one.
 */
#include "areas/AllianceResearch.h"

#include "areas/Alliance.h"
#include "rules/Alliances.h"

namespace vantrel::server {
namespace {

Object technologyRecord(const AllianceStore& store, const Upgrade& technology) {
    const Count level = countOf(store.research, technology.id);
    // The cost is that of the next level: a technology at level 3 shows the price of level 4.
    const Stock cost = technology.cost(level + 1);
    // Null unless the technology is in the queue. With an order, the time shown is the order's own
    // `each` instead of a newly computed one.
    const Order* order = findId(store.laboratory, technology.id);
    List requirements;
    for (const Requirement& need : technology.needs) {
        // An id of 0 stands for no requirement and is left out.
        if (need.id != 0)
            requirements.add(
                Object{{"id", need.id}, {"own", countOf(store.research, need.id)}, {"count", need.level}});
    }
    return {{"level", level},
            {"maxLevel", technology.maxLevel},
            {"costRessources", byResourceId(cost)},
            {"costOverflow", byResourceId(store.storage.shortOf(cost))},
            {"elementTime", order ? order->each : alliance::researchTime(technology, level + 1)},
            {"requireList", requirements},
            {"enable", alliance::meets(store, technology)},
            {"buyable", store.storage.covers(cost)}};
}

void start(Call& call, const Upgrade& technology) {
    AllianceStore& store = call.player.alliance;
    const Count level = countOf(store.research, technology.id);
    require(level < technology.maxLevel, Error::researchAtMax);
    // A full queue and a technology that is already queued give the same error.
    require(
        store.laboratory.size() < alliance::researchQueueLength && !findId(store.laboratory, technology.id),
        Error::researchQueueFull);
    require(alliance::meets(store, technology), Error::other, "requirements");
    const Stock cost = technology.cost(level + 1);
    require(store.storage.covers(cost), Error::noResources);
    store.storage -= cost;
    const Time time = alliance::researchTime(technology, level + 1);
    // The price is stored with the order, so that `cancel` can give back exactly what was paid.
    store.laboratory.push_back({technology.id, 1, time, time, cost});
}

void cancel(Call& call, const Upgrade& technology) {
    AllianceStore& store = call.player.alliance;
    const Order* order = findId(store.laboratory, technology.id);
    require(order, Error::other, "noOrder");
    // The refund is full, however much time has passed. It has to come before `remove`, after
    // which `order` no longer points at this order.
    store.storage += order->paid;
    remove(store.laboratory, order);
}

} // namespace

Json allianceResearchBlock(const Call& call) {
    const AllianceStore& store = call.player.alliance;
    Object records;
    for (const Upgrade& technology : alliance::technologies())
        records.set(technology.id, technologyRecord(store, technology));
    List queue;
    for (const Order& order : store.laboratory)
        queue.add(Object{{"element", order.id},
                         {"level", countOf(store.research, order.id) + 1},
                         {"resttime", order.left}});
    return success(Object{{"ResearchList", records}, {"Queue", queue}});
}

Json orderAllianceResearch(Call& call) {
    require(call.player.inAlliance, Error::other, "noAlliance");
    require(alliance::manages(call.player), Error::forbidden, "notLeader");
    const Upgrade* technology = findId(alliance::technologies(), call.fields.number("tech"));
    require(technology, Error::other, "unknown");
    const std::string command = call.fields.text("cmd");
    if (command == "insert")
        start(call, *technology);
    else if (command == "cancel")
        cancel(call, *technology);
    else
        throw Refusal{Error::other, "unknown"};
    return allianceAnswer(call, "ally_shows");
}

} // namespace vantrel::server
