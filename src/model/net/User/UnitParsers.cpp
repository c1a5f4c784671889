/*
 * Turns the server's JSON for units, queues, prices, ships and repairs into typed records, without
 * touching any shared state. For a unit list the caller first reads the queue with
 * shipyardQueueEntry or researchQueueEntry and then passes both to unitRecords. Its two overloads
 * share queuedUnits, which builds each unit with unitRecord and joins it to its queue entry by id.
 */
#include "model/net/User/UnitParsers.h"

#include "model/data/Units.h"
#include "model/net/User/Fields.h"

namespace vantrel {

namespace {

CostItem costItem(const Json& json) {
    return {json["id"].intOr(0), json["num"].integerOr(0), json["need"].integerOr(0), json["img"].textOr()};
}

TechBuff techBuff(const Json& json) {
    // The values under "0" and "1" stay optional, so a missing one can be told from an empty text.
    return {json["dscp"].textOr(), json["0"].text(), json["1"].text()};
}

UnitRecord unitRecord(int id, const Json& json) {
    UnitRecord unit{.type_id = id};
    take(json["level"], unit.level);
    take(json["maxLevel"], unit.maxLevel);
    take(json["maxBuildable"], unit.max);
    take(json["available"], unit.available);
    take(json["costRessources"], unit.cost);
    take(json["costOverflow"], unit.cost_overflow);
    // A unit holds a single cost item, so of several the last one counts. With an empty list the
    // member keeps its initial value.
    if (const auto items = listOf(json["costItem"], costItem); !items.empty())
        unit.costItem = items.back();
    unit.require_list = listOf(json["requireList"], requireEntry);
    take(json["enable"], unit.enable);
    take(json["buyable"], unit.couldBuild);
    take(json["AlreadyBuild"], unit.AlreadyBuild);
    take(json["elementTime"], unit.build_time);
    unit.buff = listOf(json["buff"], techBuff);
    return unit;
}

template <class Entry>
std::vector<UnitRecord> queuedUnits(const Json& list, const std::vector<Entry>& queue, Seconds now) {
    // One order for each unit id. If a unit is queued twice, with 60 and then 150 seconds left,
    // its record gets 150.
    const auto orders = lastOrders(queue);
    std::vector<UnitRecord> units;
    forEachNumbered(list, [&](int id, const Json& json) {
        // The reference stays valid because nothing else is added to `units` before this call of
        // the lambda ends.
        UnitRecord& unit = units.emplace_back(unitRecord(id, json));
        const auto order = orders.find(id);
        // A unit that is not queued stays in the list, with its time fields at their initial
        // values.
        if (order == orders.end())
            return;
        unit.left_time = order->second.resttime;
        // left_time is right as of this moment, so the two belong together and must be set
        // together.
        unit.time_stamp = now;
        // Compiled for shipyard entries alone, so ResearchQueueEntry needs no `count` member.
        if constexpr (std::is_same_v<Entry, ShipyardQueueEntry>)
            unit.build_num = order->second.count;
    });
    return units;
}

std::vector<ShipInfo::Shots> rapidFire(const Json& table) {
    std::vector<ShipInfo::Shots> shots;
    for (const auto& [key, count] : table.members()) {
        // Keys that are not numbers name no unit and are skipped.
        if (const auto id = numberedKey(key))
            shots.push_back({*id, count.textOr()});
    }
    return shots;
}

} // namespace

// A shipyard entry is read by position, not by name, and position 0 is not used. The research
// queue has named fields instead.
ShipyardQueueEntry shipyardQueueEntry(const Json& json) {
    ShipyardQueueEntry entry;
    take(json.at(1), entry.count);
    take(json.at(2), entry.unit_time);
    take(json.at(3), entry.element);
    take(json.at(4), entry.resttime);
    return entry;
}

ResearchQueueEntry researchQueueEntry(const Json& json) {
    ResearchQueueEntry entry;
    take(json["element"], entry.element);
    take(json["level"], entry.level);
    take(json["resttime"], entry.resttime);
    return entry;
}

std::vector<UnitRecord> unitRecords(const Json& list, const std::vector<ShipyardQueueEntry>& queue,
                                    Seconds now) {
    return queuedUnits(list, queue, now);
}

std::vector<UnitRecord> unitRecords(const Json& list, const std::vector<ResearchQueueEntry>& queue,
                                    Seconds now) {
    return queuedUnits(list, queue, now);
}

std::optional<DarkMatterPrice> darkMatterPrice(const Json& json) {
    // The price comes in two shapes: a plain number, or a table of steps. This tests whether there
    // is a number, not its value, so 0 is a price of zero and not a missing one. A table that is
    // empty or cannot be read gives no price.
    if (const auto price = json.integer())
        return *price;
    SpeedUpPriceTable steps;
    if (!take(json, steps) || steps.empty())
        return {};
    return steps;
}

ShipInfo shipInfo(const Json& json) {
    const Json& figures = json["FleetInfo"];
    // Figures are kept as the server's text, not as numbers. Speed and fuel each hold a pair, the
    // plain key first and the one ending in 2 second.
    return {.RapidFire = {rapidFire(json["RapidFire"]["from"]), rapidFire(json["RapidFire"]["to"])},
            .FleetInfo = {.shield = figures["shield"].textOr(),
                          .armor = figures["armor"].textOr(),
                          .capacity = figures["capacity"].textOr(),
                          .attack = figures["attack"].textOr(),
                          .speed = {figures["base_speed"].textOr(), figures["base_speed2"].textOr()},
                          .fuel = {figures["consumption"].textOr(), figures["consumption2"].textOr()}}};
}

RepairGroup repairGroup(const Json& json) {
    RepairGroup group;
    take(json["id"], group.id);
    take(json["ship_type"], group.ship_type);
    take(json["status"], group.status);
    take(json["invalid_ts"], group.invalid_ts);
    take(json["end_ts"], group.end_ts);
    take(json["total_time"], group.total_time);
    take(json["ship_num"], group.ship_num);
    take(json["left_num"], group.left_num);
    take(json["metal"], group.metal);
    take(json["cry"], group.cry);
    take(json["deu"], group.deu);
    return group;
}

RepairPage repairPage(const Json& json) {
    RepairPage page{.list = listOf(json["list"], repairGroup)};
    take(json["current_page"], page.current_page);
    take(json["max_page"], page.max_page);
    take(json["current_slot"], page.current_slot);
    take(json["max_slot"], page.max_slot);
    return page;
}

} // namespace vantrel
