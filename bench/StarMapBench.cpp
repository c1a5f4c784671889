#include "Bench.h"
#include "BigMaps.h"
#include "drive/Driver.h"
#include "model/Game.h"
#include "model/screens/IStarView.h"
#include "platform/Platform.h"
#include "view/starmap/RouteLine.h"

namespace vantrel::bench {
namespace {

constexpr SystemCoord home{56, 196};
constexpr double xGap = 720, yGap = 1200;
/// A place of the map where no item takes the finger.
constexpr Point grip{60, 300};

IStarView& starView(Driver& player) {
    return *player.game().screens.starView;
}

Point placeOf(SystemCoord system) {
    return {system.galaxy * xGap / 2, system.system * yGap / 2};
}

/// Fleets under way between the given systems, a tenth of the way further each.
Group addRoutes(Driver& player, int count, SystemCoord from, SystemCoord to, int spread) {
    const Group routes = starView(player).systemLayer().addGroup();
    const Seconds now = player.platform().clock.now();
    for (int i = 0; i < count; ++i) {
        const int offset = i % (2 * spread + 1) - spread;
        const RouteInfo info{.startPos = placeOf({from.galaxy, from.system + offset}),
                             .endPos = placeOf({to.galaxy, to.system - offset}),
                             .arriveTS = now + 1000 + 10 * i,
                             .flightTime = 2000};
        RouteLine(routes, info, i % 2 ? RouteStyle::ENEMY_STYLE : RouteStyle::ALLIANCE_STYLE,
                  player.platform().clock);
    }
    return routes;
}

/// Nine full cells and 50 route lines among them follow the finger.
void StarMapDragInBlits(benchmark::State& state) {
    Driver player({.scenario = "frontier", .device = largeScreen()});
    openStarMap(player);
    addRoutes(player, 50, {home.galaxy - 2, home.system - 1}, {home.galaxy + 2, home.system + 1}, 3);
    compare(state, dragFrames(player, grip), fullScreenBlit(), 16);
}

/// From the jump to its finished frame: the map built anew, the systems answer taken into nine cells,
/// and the minimap's two blurred glows drawn afresh.
void StarMapJumpInBlits(benchmark::State& state) {
    Driver player({.scenario = "frontier", .device = largeScreen()});
    openStarMap(player);
    int jumps = 0;
    const auto jump = [&] {
        const SystemCoord to = ++jumps % 2 ? SystemCoord{home.galaxy + 2, home.system} : home;
        starView(player).jumpToCoords(to.galaxy, to.system);
        player.platform().settle();
        nextFrame(player.platform());
    };
    compare(state, jump, fullScreenBlit(), 33);
}

/// What 200 route lines across a dozen galaxies about home add to a drag, over the same drag in a game
/// without them. Each game keeps its own clock: what the map does on every other frame, as its planets
/// turning, falls on both alike, as it would not if one game's frames took turns with and without the lines.
void StarMapRouteLinesInBlits(benchmark::State& state) {
    Driver player({.scenario = "frontier", .device = largeScreen()});
    Driver other({.scenario = "frontier", .device = largeScreen()});
    for (Driver* each : {&player, &other})
        openStarMap(*each);
    addRoutes(player, 200, {home.galaxy - 3, home.system - 3}, {home.galaxy + 8, home.system + 3}, 6);
    compareAdded(state, dragFrames(player, grip), dragFrames(other, grip), fullScreenBlit(), 2);
}

/// The same lines on a map at rest, against a map without them in a game of its own: their fleets
/// move, but only where they are is drawn again.
void StarMapRouteLinesAtRestInBlits(benchmark::State& state) {
    Driver player({.scenario = "frontier", .device = largeScreen()});
    Driver other({.scenario = "frontier", .device = largeScreen()});
    for (Driver* each : {&player, &other})
        openStarMap(*each);
    addRoutes(player, 200, {home.galaxy - 3, home.system - 3}, {home.galaxy + 8, home.system + 3}, 6);
    compareAdded(
        state, [&] { nextFrame(player.platform()); }, [&] { nextFrame(other.platform()); }, fullScreenBlit(),
        2);
}

BENCHMARK(StarMapDragInBlits)->Iterations(120);
BENCHMARK(StarMapJumpInBlits)->Iterations(30);
BENCHMARK(StarMapRouteLinesInBlits)->Iterations(120);
BENCHMARK(StarMapRouteLinesAtRestInBlits)->Iterations(300);

} // namespace
} // namespace vantrel::bench
