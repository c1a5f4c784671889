#include "Bench.h"
#include "drive/Driver.h"

namespace vantrel::bench {
namespace {

/// The star map at home, left alone: nothing moves but the slowly turning pictures of its systems,
/// the outposts' count-downs and the pirate ship that crosses it.
void StarMapAtRestInBlits(benchmark::State& state) {
    Driver player({.scenario = "frontier", .device = largeScreen()});
    player.wait(3500);
    player.tapImage("res/ui/galaxy_icon_actived.png");
    player.wait(1500);
    compare(
        state, [&] { nextFrame(player.platform()); }, fullScreenBlit(), 2);
}

BENCHMARK(StarMapAtRestInBlits)->Iterations(300);

} // namespace
} // namespace vantrel::bench
