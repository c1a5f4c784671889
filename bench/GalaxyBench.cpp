/*
 * Times the frames of a home system that one finger drags while a dialog is open, counted in
 * full-screen blits.
 */
#include "Bench.h"
#include "drive/Driver.h"

namespace vantrel::bench {
namespace {

/// The home system with a target dialog open, dragged to and fro.
void GalaxyDragInBlits(benchmark::State& state) {
    Driver player({.scenario = "veteran", .device = largeScreen()});
    player.wait(3500);
    player.tapImage("res/ui/galaxy_icon_actived.png");
    player.wait(1000);
    player.tapImage("res/ui/solar_system/planet_1b.png");
    player.wait(600);

    constexpr Point grip{700, 250};
    player.platform().stage.touch(TouchPhase::began, 0, grip);
    int frame = 0;
    const auto drag = [&] {
        // The finger's x runs from 680 down to 477 over 30 calls and then starts again, so the 120
        // timed frames make four sweeps.
        player.platform().stage.touch(TouchPhase::moved, 0, grip - Point{20 + 7 * (++frame % 30), 20});
        nextFrame(player.platform());
    };
    compare(state, drag, fullScreenBlit(), 20);
}

BENCHMARK(GalaxyDragInBlits)->Iterations(120);

} // namespace
} // namespace vantrel::bench
