#include "Bench.h"
#include "drive/Driver.h"

namespace vantrel::bench {
namespace {

constexpr Millis splashTime = 3500;

/// The veteran's full base, with its animations and the display around it.
struct Base : Driver {
    Base() : Driver({.scenario = "veteran", .device = largeScreen()}) { wait(splashTime); }

    void touch(TouchPhase phase, int finger, Point point) { platform().stage.touch(phase, finger, point); }

    /// Goes from 0 to 1 and back, a step for each call.
    double swing() {
        constexpr int steps = 15;
        return std::abs(++frame % (2 * steps) - steps) / static_cast<double>(steps);
    }

    int frame = 0;
};

void BaseDragInBlits(benchmark::State& state) {
    Base base;
    base.touch(TouchPhase::began, 0, contentCentre);
    const auto drag = [&] {
        base.touch(TouchPhase::moved, 0, contentCentre + Point{100, 60} * (base.swing() - 0.5));
        nextFrame(base.platform());
    };
    compare(state, drag, fullScreenBlit(), 8);
}

void BasePinchInBlits(benchmark::State& state) {
    Base base;
    const auto spread = [&](TouchPhase phase, double reach) {
        base.touch(phase, 0, contentCentre - Point{reach, reach});
        base.touch(phase, 1, contentCentre + Point{reach, reach});
    };
    spread(TouchPhase::began, 60);
    const auto pinch = [&] {
        spread(TouchPhase::moved, 40 + 70 * base.swing());
        nextFrame(base.platform());
    };
    compare(state, pinch, fullScreenBlit(), 20);
}

BENCHMARK(BaseDragInBlits)->Iterations(120);
BENCHMARK(BasePinchInBlits)->Iterations(120);

} // namespace
} // namespace vantrel::bench
