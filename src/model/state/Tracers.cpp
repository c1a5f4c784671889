/*
 * Counts the player's running times down on a one-second tick and asks the server for fresh data
 * when one has run out. The main timer calls timer(), which runs the registered callbacks; the
 * trace methods each take care of one group of times, such as orders, items, fleets or repairs. A
 * request does not change the local record, so several tracers remember what they have asked about
 * and do not repeat the question at every tick.
 */
#include <algorithm>
#include <set>
#include <utility>

#include "model/Game.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IAllianceDepotView.h"
#include "model/screens/IBuildingView.h"
#include "model/screens/IMainView.h"
#include "model/screens/IOperationBar.h"
#include "model/screens/IProductionView.h"
#include "model/screens/IResearchView.h"
#include "model/screens/IStarView.h"
#include "model/screens/ITerritoryView.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"

namespace vantrel {

namespace {

// One second, because the tracers count in whole seconds per tick.
constexpr Millis tickPeriod = 1000;
constexpr int maxRouteRefreshes = 3;
constexpr int deployedFleetsTab = 2;

/// Takes a second off, but not below 0. True when there was none left to take.
bool runsOut(std::optional<Seconds>& time) {
    if (!time)
        return false;
    const bool isOver = *time <= 0;
    time = std::max<Seconds>(*time - 1, 0);
    return isOver;
}

} // namespace

void PlayerData::startMainTimer() {
    // A second call while the timer runs does nothing; otherwise two timers would count each
    // second twice.
    if (!main_timer.isRunning())
        main_timer = game.platform.timers.every(tickPeriod, [this] { timer(); });
}

void PlayerData::timer() {
    for (const Action& callback : timer_callbacks)
        callback();
    // Cleared only after the last callback, so that all of them see the same time away and the
    // next tick does not count it again.
    pause_delta = 0;
}

void PlayerData::catchUp(Seconds timeAway) {
    if (timeAway <= 0 || !main_timer.isRunning())
        return;
    // Starting does nothing while the timer runs, so it is stopped first. The next regular tick
    // then comes a full period after this extra one, which carries the time away and needs
    // pause_delta set before it.
    stopMainTimer();
    startMainTimer();
    pause_delta = timeAway;
    timer();
}

void PlayerData::countDownIfRunning(Seconds& time) const {
    // A time at 0 or below stays as it is, so these times never turn into an overdue order.
    if (time > 0)
        countDown(time);
}

/// An overdue order asks at every tick, until an answer replaces its record.
void PlayerData::countOrderDown(Seconds& left_time) {
    countDown(left_time);
    // An order at exactly 0 is not overdue yet; the request waits until the time has passed below
    // it.
    if (left_time < 0) {
        showWaitingCursor();
        game.user.getBuildings();
    }
}

void PlayerData::traceTeleportTime() {
    // While the gate is being built its time is that of the order, which the queue's tracer counts.
    BuildingRecord* gate = getBuildInfo(UnitID::WARP_GATE);
    if (gate && gate->left_time > 0 && posInBuildQueue(UnitID::WARP_GATE) < 0)
        --gate->left_time;
}

void PlayerData::traceBuildQueueByTimer() {
    const auto& panel = game.screens.buildingView;
    for (int id : itemInBuildQueue()) {
        BuildingRecord* building = getBuildInfo(id);
        if (!building)
            continue;
        // The panel shows one building at a time, so only that building's order may write to its
        // label.
        if (panel->isShown() && panel->buildingID() == id)
            panel->updateTimeLabel(building->left_time);
        countOrderDown(building->left_time);
        game.screens.mainView->updateTimeLabel(building->left_time, id);
    }
    traceProduction(itemInFleetBuildQueue(), UnitID::SHIPYARD);
    traceProduction(itemInResearchBuildQueue(), UnitID::RESEARCH_LAB);
    traceAllianceResearch();

    countDownIfRunning(shield_left_time);
    countDownIfRunning(shield_cd_times.shield_1);
    countDownIfRunning(shield_cd_times.shield_2);
    countDownIfRunning(shield_cd_times.shield_7);
}

void PlayerData::traceProduction(const std::optional<QueuedOrder>& order, int buildingId) {
    // The time that counts is the one in the unit's own record; the queue entry only says which
    // unit it is. Without an order or a record there is nothing to do.
    UnitRecord* unit = order ? getItemInfo(order->element) : nullptr;
    if (!unit)
        return;
    game.screens.productionView->updateTimeLabel(unit->left_time, buildingId);
    game.screens.buildingView->updateItemTimeLabel(unit->left_time, buildingId);
    countOrderDown(unit->left_time);
}

void PlayerData::traceAllianceResearch() {
    const auto order = itemInAllianceResearchQueue();
    UnitRecord* research = order ? getItemInfo(order->element) : nullptr;
    if (!research)
        return;
    if (game.screens.researchView->isShowing())
        game.screens.researchView->updateTimeLabel(research->left_time);
    countDown(research->left_time);
    // Alliance research is refreshed through the alliance's data, not the planet's, and again at
    // each tick while the record stays below 0.
    if (research->left_time < 0)
        game.user.updateAllyInfo();
}

void PlayerData::traceActiveItemLeftTime() {
    if (!activeItem)
        return;
    std::set<Seconds> ended;
    for (StoreItem& item : *activeItem) {
        if (!item.end_time)
            continue;
        // Worked out from the clock instead of counted down, so a missed tick leaves no error
        // behind.
        item.left_time = *item.end_time - game.platform.clock.now();
        if (*item.left_time <= 0)
            ended.insert(*item.end_time);
    }
    // One question covers every item that has ended; an end is asked about once, for as long as the
    // answers keep it.
    const bool isNew =
        std::ranges::any_of(ended, [this](Seconds end) { return !itemEndsAsked.contains(end); });
    // Replaced only after the comparison. With an end at 100 the first tick past it asks and the
    // next does not; when another item ends at 160 the set is 100 and 160, and one more question
    // goes out. Ends that the list no longer holds are forgotten here.
    itemEndsAsked = std::move(ended);
    if (isNew)
        game.user.getStoreItem();
    countDownIfRunning(boxInfo.silver_time_left);
    countDownIfRunning(boxInfo.gold_time_left);
    countDownIfRunning(utc_day_left);
}

void PlayerData::traceFleetRouteTime() {
    for (FleetRoute& route : routes) {
        const bool isOutbound = route.state == FleetState::outbound;
        const bool isDueBack = route.state == FleetState::returning || route.state == FleetState::staying;
        if (!route.timer_flag || !(isOutbound || isDueBack))
            continue;
        Seconds& time = isOutbound ? route.reachtime : route.backtime;
        if (time >= 0) {
            countDown(time);
            // A route whose time is 0 or more again gets its full number of refreshes back.
            routeRefreshFlag.erase(route.id);
        } else if (int& refreshes = routeRefreshFlag[route.id]; refreshes < maxRouteRefreshes) {
            // Lowering the flag keeps the route from asking again at the next tick. If it is
            // raised while the route is still overdue, the route asks again, up to three times in
            // all.
            route.timer_flag = false;
            ++refreshes;
            game.user.getBuildings();
            if (isOutbound)
                redrawTarget(route);
        }
    }
}

/// An attack or a colony changes what the big maps show there.
void PlayerData::redrawTarget(const FleetRoute& route) {
    if (!big_map_mode ||
        (route.mission != UnitID::mission::ATTACK && route.mission != UnitID::mission::COLONIZE))
        return;
    const SceneName scene = game.screens.operationBar->scene();
    if (scene == SceneName::STARVIEW_SCENE)
        game.screens.starView->redrawSystems({{route.endGalaxy, route.endSystem}});
    else if (scene == SceneName::TERRITORY_SCENE)
        game.screens.territoryView->refreshTerritory(route.endGalaxy, route.endSystem);
}

void PlayerData::traceDeployFleetTime() {
    const auto& depot = game.screens.allianceDepotView;
    for (AllianceDeploy& deploy : allianceDeploys) {
        // The arrival time is counted only while the fleet is outbound, the return time in every
        // state. Each reports true from the tick that finds it at 0: a time of 1 becomes 0 and
        // gives false, and the next tick gives true.
        const bool hasArrived = deploy.state == FleetState::outbound && runsOut(deploy.reachtime);
        const bool isBack = runsOut(deploy.backtime);
        // An arrival waits for the depot to be opened; a return that nobody saw is let go.
        const bool isDue = isBack || (hasArrived && depot->isShowing());
        // The insert has to come before the last check: a return is marked as handled even while
        // the depot is closed, and so does not open it later.
        if (isDue && deployRefreshFlag.insert(deploy.id).second && depot->isShowing())
            depot->show(deployedFleetsTab);
    }
}

bool PlayerData::isRepairRunning() const {
    const Seconds now = game.platform.clock.now();
    return std::ranges::any_of(repairQueue,
                               [now](const RepairQueueEntry& repair) { return repair.end_ts > now; });
}

void PlayerData::traceRepairQueue() {
    hasShipInRepair = isRepairRunning();
    // The empty queue must leave here, since the maximum below needs at least one entry.
    if (repairQueue.empty() || hasShipInRepair) {
        repairEndAsked.reset();
        return;
    }
    const Seconds lastEnd = std::ranges::max(repairQueue, {}, &RepairQueueEntry::end_ts).end_ts;
    // Asks once per last end. With repairs ending at 100 and 160 nothing is asked until 160; then
    // 160 is noted, and later ticks find it unchanged.
    if (std::exchange(repairEndAsked, lastEnd) != lastEnd)
        game.user.getBuildings();
}

} // namespace vantrel
