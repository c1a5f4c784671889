/*
 * Measures the player's base while it is dragged, pinched and refreshed. The benchmarks hand
 * closures to `compare`; each one makes a single change and then draws one frame. Dragging and
 * pinching are counted in full-screen blits, but a refresh is counted in pinch frames of a second
 * game, so a change in the cost of pinching shifts the refresh ratio too.
 */
#include "Bench.h"
#include "drive/Driver.h"
#include "model/Game.h"
#include "model/net/User.h"

namespace vantrel::bench {
namespace {

constexpr Millis splashTime = 3500;

/// The veteran's full base, with its animations and the display around it.
struct Base : Driver {
    Base() : Driver({.scenario = "veteran", .device = largeScreen()}) { wait(splashTime); }

    void touch(TouchPhase phase, int finger, Point point) { platform().stage.touch(phase, finger, point); }

    /// Goes from 0 to 1 and back, a step for each call.
    double swing() {
        // The first call gives 14/15, the 15th gives 0 and the 30th gives 1, after which the
        // values repeat.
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

/// The base with two fingers on it.
struct PinchedBase : Base {
    PinchedBase() { spread(TouchPhase::began, 60); }

    void spread(TouchPhase phase, double reach) {
        touch(phase, 0, contentCentre - Point{reach, reach});
        touch(phase, 1, contentCentre + Point{reach, reach});
    }

    void pinchOneFrame() {
        // The reach runs from 40 to 110, so the two fingers never meet.
        spread(TouchPhase::moved, 40 + 70 * swing());
        nextFrame(platform());
    }
};

void BasePinchInBlits(benchmark::State& state) {
    PinchedBase base;
    compare(
        state, [&] { base.pinchOneFrame(); }, fullScreenBlit(), 20);
}

/// From the bytes of the answer to the redrawn screen.
void BaseRefreshInPinchFrames(benchmark::State& state) {
    Base base;
    Http& http = base.platform().http;
    HttpResponse planet;
    // Keeps the last answer, which the responder below then gives to every later buildings
    // request; any other request gets an empty response.
    http.setFilter([&](const HttpRequest&, HttpResponse& answer) { planet = answer; });
    base.game().user.getBuildings();
    base.platform().settle();
    http.setFilter({});
    http.setResponder([&](const HttpRequest& request) {
        return request.url.find("page=buildings") != std::string::npos ? planet : HttpResponse{};
    });

    const auto refresh = [&] {
        base.game().user.getBuildings();
        nextFrame(base.platform());
    };
    PinchedBase pinched;
    compare(
        state, refresh, [&] { pinched.pinchOneFrame(); }, 1);
}

BENCHMARK(BaseDragInBlits)->Iterations(120);
BENCHMARK(BasePinchInBlits)->Iterations(120);
BENCHMARK(BaseRefreshInPinchFrames)->Iterations(120);

} // namespace
} // namespace vantrel::bench
