#include "Bench.h"
#include "BigMaps.h"
#include "drive/Driver.h"
#include "model/Game.h"
#include "model/screens/ISideEnemyVisionView.h"
#include "model/screens/ISideFleetRouteView.h"
#include "model/screens/IStarView.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"

namespace vantrel::bench {
namespace {

constexpr SystemCoord home{56, 196};
/// Right of the side panels.
constexpr Point grip{560, 300};
constexpr int pathCount = 60;
constexpr int routeCount = 12;

/// Steps between neighbouring systems of the lattice: 700, 1200 and 720 points long, which give a leg
/// 25, 43 and 26 arrows.
constexpr SystemCoord steps[] = {{1, 1}, {0, 2}, {1, -1}, {2, 0}, {-1, 1}, {0, -2}, {1, 1}, {-2, 0}};

IStarView& starView(Driver& player) {
    return *player.game().screens.starView;
}

/// Fleets of every side on courses of one to eight legs that start around `around`; a third of them
/// dangerous. Each is halfway through a flight of an hour, so its icon moves.
std::vector<VisionEntry> fleetsAround(Driver& player, SystemCoord around) {
    const Seconds now = player.platform().clock.now();
    std::vector<VisionEntry> fleets;
    for (int i = 0; i < pathCount; ++i) {
        VisionEntry entry{.fleet_id = 900 + i,
                          .player = i % 3 == 0 ? player.game().playerData.current_user_name : "Patrol",
                          .fleet_mission = i % 3 == 1 ? 1 : 3,
                          .fleet_mess = i % 4 == 3 ? 1 : 0,
                          .start_ts = now - 1800,
                          .arrive_ts = now + 1800,
                          .back_ts = now + 5400,
                          .dangerous = i % 3 == 1,
                          .owner_relation = i % 3};
        entry.directionEndTS = entry.fleet_mess == 0 ? entry.arrive_ts : entry.back_ts;
        SystemCoord at{around.galaxy - 2 + i % 5, around.system - 2 + (i / 5) % 5};
        if ((at.galaxy + at.system) % 2 != 0)
            ++at.system;
        entry.path.push_back(at);
        for (int leg = 0; leg <= i % 8; ++leg) {
            const SystemCoord step = steps[(i + leg) % std::size(steps)];
            at = {at.galaxy + step.galaxy, at.system + step.system};
            entry.path.push_back(at);
        }
        fleets.push_back(std::move(entry));
    }
    return fleets;
}

/// The map at home with the fleets around that system drawn, or with none, and both side panels filled:
/// the routes shown in full.
void showFleets(Driver& player, std::optional<SystemCoord> around) {
    PlayerData& data = player.game().playerData;
    data.visionInfo = around ? fleetsAround(player, *around) : std::vector<VisionEntry>{};
    data.routes.clear();
    for (int i = 0; i < routeCount; ++i)
        data.routes.push_back({.id = 990 + i,
                               .mission = i % 2 ? 1 : 3,
                               .start_pos = "56:196:3",
                               .end_pos = "57:197:1",
                               .fromName = "Aurelia",
                               .targetName = "Corneth",
                               .reachtime = 600 + 60 * i});
    starView(player).startVisionPathRefresher();
    Screens& screens = player.game().screens;
    screens.sideEnemyVisionView->refresh();
    screens.sideFleetRouteView->refresh();
    screens.sideFleetRouteView->switchState(SidePanelState::FULL_SHOW_STATE);
    player.wait(1000);
}

/// The window full of fleet paths and both panels full, dragged to and fro.
void FleetPathsDragInBlits(benchmark::State& state) {
    Driver player({.scenario = "frontier", .device = largeScreen()});
    openStarMap(player);
    showFleets(player, home);
    compare(state, dragFrames(player, grip), fullScreenBlit(), 16);
}

/// The same map left alone: only the icons move.
void FleetPathsAtRestInBlits(benchmark::State& state) {
    Driver player({.scenario = "frontier", .device = largeScreen()});
    openStarMap(player);
    showFleets(player, home);
    compare(
        state, [&] { nextFrame(player.platform()); }, fullScreenBlit(), 6);
}

/// The same fleets far off in another part of the map, against none, while the map is dragged.
void FleetPathsFarOffInBlits(benchmark::State& state) {
    Driver player({.scenario = "frontier", .device = largeScreen()});
    Driver other({.scenario = "frontier", .device = largeScreen()});
    for (Driver* each : {&player, &other})
        openStarMap(*each);
    showFleets(player, SystemCoord{10, 300});
    showFleets(other, std::nullopt);
    const Action drag = dragFrames(player, grip), dragOther = dragFrames(other, grip);
    compareAdded(state, drag, dragOther, fullScreenBlit(), 0.5);
}

BENCHMARK(FleetPathsDragInBlits)->Iterations(120);
BENCHMARK(FleetPathsAtRestInBlits)->Iterations(300);
BENCHMARK(FleetPathsFarOffInBlits)->Iterations(120);

} // namespace
} // namespace vantrel::bench
