/*
 * Runs the repair dock, where a wreck is either waiting or under repair. The mark of that state is
 * `repairedAt`: zero while waiting, the end time once started. startRepair sets it, hurryRepair
 * brings it nearer, and the lists and slot counts are worked out from it on each call. Wrecks on
 * other planets stay out of reach, as both dock and wreckNamed compare the planet.
 */
#include "areas/Repair.h"

#include <algorithm>

#include "rules/Catalogue.h"
#include "rules/Economy.h"

namespace vantrel::server {
namespace {

constexpr int rowsPerPage = 10;
constexpr double costShare = 0.3;

bool isRunning(const Wreck* wreck) {
    return wreck->repairedAt != 0;
}

// Returns pointers into the player's own wrecks, so they must not be kept across a change to that
// container.
std::vector<Wreck*> dock(const Call& call) {
    std::vector<Wreck*> wrecks;
    for (Wreck& wreck : call.player.wrecks) {
        if (wreck.planetId == call.player.currentPlanetId)
            wrecks.push_back(&wreck);
    }
    return wrecks;
}

Count slotsInUse(const Call& call) {
    const std::vector<Wreck*> wrecks = dock(call);
    return std::count_if(wrecks.begin(), wrecks.end(), isRunning);
}

// The caller states which state it needs, so a repair under way cannot be started and paid for a
// second time.
Wreck& wreckNamed(const Call& call, const char* field, bool running) {
    Wreck* wreck = findId(call.player.wrecks, call.fields.number(field));
    require(wreck && wreck->planetId == call.player.currentPlanetId && isRunning(wreck) == running,
            Error::other, "noOrder");
    return *wreck;
}

// Rounds after multiplying, not per craft: 10 wrecks cost as much as 3 new craft.
Stock repairCost(const Wreck& wreck) {
    return (craft(wreck.ship).cost * (wreck.count * costShare)).whole();
}

Time repairTime(const Call& call, const Wreck& wreck) {
    const double pace =
        1 + 0.1 * countOf(call.player.research, unit::fleetRepair) + bonus(call.player, item::repairSpeed);
    // With fleetRepair at level 5 and no item bonus the pace is 1.5, so 10 craft of 60 seconds
    // take 401. The added second keeps even the quickest repair from ending at once.
    return 1 + static_cast<Time>(craftTime(call.planet(), craft(wreck.ship)) * wreck.count / pace);
}

// The total time is at least the time still left, even if the pace has improved since the start;
// for a waiting wreck the second term is negative and drops out.
Object wreckRecord(const Call& call, const Wreck& wreck) {
    const Stock cost = repairCost(wreck);
    return {{"id", wreck.id},
            {"ship_type", wreck.ship},
            {"ship_num", wreck.count},
            {"status", flag(isRunning(&wreck))},
            {"invalid_ts", wreck.expiresAt},
            {"end_ts", wreck.repairedAt},
            {"total_time", std::max(repairTime(call, wreck), wreck.repairedAt - call.player.now)},
            {"metal", cost.metal},
            {"cry", cost.crystal},
            {"deu", cost.deuterium}};
}

} // namespace

Json repairQueue(const Call& call) {
    List queue;
    for (const Wreck* wreck : dock(call)) {
        if (isRunning(wreck))
            queue.add(wreckRecord(call, *wreck));
    }
    return queue;
}

bool hasWaitingWrecks(const Call& call) {
    return slotsInUse(call) < std::ssize(dock(call));
}

void hurryRepair(Call& call, Time seconds) {
    Wreck& wreck = wreckNamed(call, "queue", true);
    // Stops at the present moment, so the wreck still counts as running and never falls back to
    // the zero that means waiting.
    wreck.repairedAt = std::max(call.player.now, wreck.repairedAt - seconds);
}

Json listWrecks(Call& call) {
    const std::vector<Wreck*> wrecks = dock(call);
    // Rounds up, so 21 wrecks make 3 pages; an empty dock still has one page, which keeps the
    // clamp below valid.
    const int pages = std::max(1, (static_cast<int>(wrecks.size()) + rowsPerPage - 1) / rowsPerPage);
    const int page = std::clamp(call.fields.number("group"), 1, pages);
    List rows;
    for (int i = (page - 1) * rowsPerPage; i < page * rowsPerPage && i < std::ssize(wrecks); ++i)
        rows.add(wreckRecord(call, *wrecks[i]));
    return success(Object{{"current_page", page},
                          {"max_page", pages},
                          {"current_slot", slotsInUse(call)},
                          {"max_slot", call.player.repairSlots},
                          {"list", rows}});
}

Json startRepair(Call& call) {
    Wreck& wreck = wreckNamed(call, "id", false);
    require(slotsInUse(call) < call.player.repairSlots, Error::other, "dockFull");
    require(call.planet().stock.covers(repairCost(wreck)), Error::offerResources, "7");
    call.planet().stock -= repairCost(wreck);
    wreck.repairedAt = call.player.now + repairTime(call, wreck);
    return success(wreckRecord(call, wreck));
}

} // namespace vantrel::server
