/*
 * Keeps two timed jobs of the star map going. `SystemRefresher` holds a list of systems with due
 * times and asks for a redraw of those whose time has come. `FortressRoutes` fetches the fleets
 * bound for the fortress on one timer and, on another, brings the drawn lines into step with the
 * latest answer; each line it draws also queues a redraw of the fortress at the arrival.
 */
#include "view/starmap/StarRefreshers.h"

#include <algorithm>

#include "model/Game.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "view/starmap/StarLattice.h"
#include "view/starmap/StarView.h"

namespace vantrel {
namespace {

std::string joined(int galaxy, int system, int position) {
    return std::to_string(galaxy) + ":" + std::to_string(system) + ":" + std::to_string(position);
}

} // namespace

void SystemRefresher::add(int galaxy, int system, Seconds when) {
    for (Entry& entry : delayRefreshSystems) {
        if (entry.x == galaxy && entry.y == system) {
            // One entry per system, with the earliest time: adding 500 to an entry for 300 leaves
            // 300. A later time is not kept, so it has to be added again after the redraw.
            entry.refreshTS = std::min(entry.refreshTS, when);
            return;
        }
    }
    delayRefreshSystems.push_back({galaxy, system, when});
}

void SystemRefresher::start(const Group& layer, const Clock& clock, std::function<void(SystemCoord)> redraw) {
    // The first tick is put off through the layer's timer too. `this` and `clock` are held by
    // reference, so both must outlive the layer's timers.
    layer.after(0, [this, layer, &clock, redraw = std::move(redraw)] { tick(layer, clock, redraw); });
}

void SystemRefresher::tick(const Group& layer, const Clock& clock,
                           const std::function<void(SystemCoord)>& redraw) {
    // Due systems are collected first and redrawn after the sweep, since a redraw may call `add`,
    // which must not change the list while `erase_if` walks it.
    std::vector<SystemCoord> due;
    std::erase_if(delayRefreshSystems, [&](const Entry& entry) {
        if (entry.refreshTS > clock.now())
            return false;
        due.push_back({entry.x, entry.y});
        return true;
    });
    for (const SystemCoord system : due)
        redraw(system);
    // The timer belongs to the layer, so the chain ends when the map that started it closes.
    layer.after(tickPeriod, [this, layer, &clock, redraw] { tick(layer, clock, redraw); });
}

void FortressRoutes::start() {
    // Cancels the earlier timers, so that a repeated start does not leave two sets running.
    stop();
    for (const DrawnLine& drawn : fortressRouteLines)
        drawn.line.removeSelf();
    fortressRouteLines.clear();
    running = true;
    fortressRouteRefresherTimer = game.platform.timers.every(requestPeriod, [this] { request(); });
    // The first request goes out at once rather than after a whole period.
    request();
    drawer = game.platform.timers.every(drawPeriod, [this] { drawTick(); });
}

// Leaves the drawn lines in place; `start` clears them.
void FortressRoutes::stop() {
    running = false;
    fortressRouteRefresherTimer.cancel();
    drawer.cancel();
    arrivals.clear();
}

void FortressRoutes::request() {
    // Until an answer arrives the previous list stays in use, and each answer replaces it whole.
    game.user.getFortressInboundRoutes(
        [this](std::vector<FortressInboundRoute> routes) { fortressRoutes = std::move(routes); });
}

std::vector<Id> FortressRoutes::drawnFleets() const {
    std::vector<Id> fleets;
    for (const DrawnLine& drawn : fortressRouteLines)
        if (drawn.line.exists())
            fleets.push_back(drawn.fleetID);
    return fleets;
}

bool FortressRoutes::isListed(Id fleetId) const {
    // Before the first answer no fleet counts as listed.
    return fortressRoutes &&
           std::ranges::any_of(*fortressRoutes, [fleetId](const FortressInboundRoute& route) {
               return route.fleet_id == fleetId;
           });
}

bool FortressRoutes::isDrawn(Id fleetId) const {
    return std::ranges::any_of(fortressRouteLines, [fleetId](const DrawnLine& drawn) {
        return drawn.fleetID == fleetId && drawn.line.exists();
    });
}

void FortressRoutes::drawTick() {
    if (!running)
        return;
    // Without the map's layers there is nothing to draw on, so the timers end here.
    if (!map.layer() || !map.systemLayer())
        return stop();

    const Seconds now = game.platform.clock.now();
    bool pruned = false;
    std::erase_if(fortressRouteLines, [&](const DrawnLine& drawn) {
        // A line that went with an earlier system layer is no longer drawn, and is drawn again below.
        if (!drawn.line.exists())
            return true;
        // A line stays only while its fleet is under way and still in the latest answer, so a
        // recalled fleet's line goes before its arrival time.
        if (drawn.arriveTS > now && isListed(drawn.fleetID))
            return false;
        drawn.line.removeSelf();
        pruned = true;
        return true;
    });
    // Asked once after the sweep, however many lines went.
    if (pruned)
        game.user.getFleetRouteInfo();

    if (!fortressRoutes)
        return;
    for (const FortressInboundRoute& route : *fortressRoutes) {
        // The player's own fleets get no line here, and `isDrawn` keeps a fleet from getting a
        // second one at each tick.
        if (!route.is_my_fleet && route.arrive_ts > now && !isDrawn(route.fleet_id))
            drawLine(route, now);
    }
}

void FortressRoutes::drawLine(const FortressInboundRoute& route, Seconds now) {
    const SystemCoord fortress = game.playerData.fortressPos;
    const PlanetInfo& universe = game.playerData.planetInfo;
    if (!StarLattice::isNearUniverse({route.start_galaxy, route.start_system}, universe.galaxy_max,
                                     universe.system_max) ||
        !StarLattice::isNearUniverse(fortress, universe.galaxy_max, universe.system_max))
        return;
    // The fortress is given position 0, the arena's place in its cell.
    const auto ends = RouteLine::between(joined(route.start_galaxy, route.start_system, route.start_planet),
                                         joined(fortress.galaxy, fortress.system, 0),
                                         [this](int g, int s, int p) { return map.placeOf(g, s, p); });
    if (!ends)
        return;
    // Finished timers are dropped here, so the list does not grow with every fleet.
    std::erase_if(arrivals, [](const Timer& timer) { return !timer.isRunning(); });
    // Times are in seconds and the timer takes milliseconds: an arrival 90 seconds ahead gives
    // 90000. The extra tick removes the line on arrival, without waiting for the next regular one.
    arrivals.push_back(game.platform.timers.after((route.arrive_ts - now) * 1000, [this] { drawTick(); }));
    map.addSystemToRefresher(fortress.galaxy, fortress.system, route.arrive_ts);

    RouteInfo info = *ends;
    info.arriveTS = route.arrive_ts;
    info.flightTime = route.flight_time;
    const RouteStyle style = route.is_alliance_fleet ? RouteStyle::ALLIANCE_STYLE : RouteStyle::ENEMY_STYLE;
    fortressRouteLines.push_back(
        {RouteLine(map.routeLayer(), info, style, game.platform.clock), route.fleet_id, route.arrive_ts});
}

} // namespace vantrel
