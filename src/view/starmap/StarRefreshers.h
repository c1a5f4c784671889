#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "model/state/StarMapRecords.h"
#include "platform/Scene.h"
#include "view/starmap/RouteLine.h"

namespace vantrel {

class Game;
class StarView;

/// The systems that are to be drawn again from fresh data when a time that the game announced has
/// come: the end of a fortress war, the arrival of a fleet. The list outlives the map. Each opening
/// of the map runs one chain of ticks, which ends with the layer it was started for.
class SystemRefresher {
public:
    static constexpr Millis tickPeriod = 1000;

    struct Entry {
        int x = 0; ///< Galaxy.
        int y = 0; ///< System.
        Seconds refreshTS = 0;
    };

    /// One entry for each system, at the earliest time it was given.
    void add(int galaxy, int system, Seconds when);
    /// Ticks at once and then every second, for as long as `layer` lasts, and hands each system that
    /// has fallen due to `redraw`.
    void start(const Group& layer, const Clock& clock, std::function<void(SystemCoord)> redraw);
    const std::vector<Entry>& pending() const { return delayRefreshSystems; }
    void clear() { delayRefreshSystems.clear(); }

private:
    void tick(const Group& layer, const Clock& clock, const std::function<void(SystemCoord)>& redraw);

    std::vector<Entry> delayRefreshSystems;
};

/// While the galaxy fortress is at war: asks the server every ten seconds which fleets of other players
/// fly to it, and draws a route line for each until it arrives or leaves the answer.
class FortressRoutes {
public:
    static constexpr Millis requestPeriod = 10'000;
    static constexpr Millis drawPeriod = 500;

    FortressRoutes(Game& game, StarView& map) : game(game), map(map) {}

    /// Starts afresh, without the lines drawn so far.
    void start();
    /// The lines drawn so far stay.
    void stop();
    bool isRunning() const { return running; }

    /// One step of the drawer: drops the lines of fleets that have arrived or gone, and draws those of
    /// the fleets that have none.
    void drawTick();

    /// Of the latest good answer; kept across restarts.
    const std::optional<std::vector<FortressInboundRoute>>& routes() const { return fortressRoutes; }
    /// The fleets whose lines are on the map.
    std::vector<Id> drawnFleets() const;

private:
    struct DrawnLine {
        RouteLine line;
        Id fleetID = 0;
        Seconds arriveTS = 0;
    };

    void request();
    bool isListed(Id fleetId) const;
    bool isDrawn(Id fleetId) const;
    void drawLine(const FortressInboundRoute& route, Seconds now);

    Game& game;
    StarView& map;
    bool running = false;
    Timer fortressRouteRefresherTimer;
    Timer drawer;
    /// One more step of the drawer at each drawn fleet's arrival.
    std::vector<Timer> arrivals;
    std::optional<std::vector<FortressInboundRoute>> fortressRoutes;
    std::vector<DrawnLine> fortressRouteLines;
};

} // namespace vantrel
