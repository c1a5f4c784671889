#include "journeys/CellSteps.h"
#include "journeys/Tour.h"

namespace vantrel {
namespace {

constexpr Millis slideTime = 600;

/// The fleets seen on the star map, and the two side panels through their states.
const TourLeg vision("vision", "frontier", [](Tour& tour) {
    openStarMap(tour);
    tour.see("fleet-paths");

    tour.pressImage("res/ui/fleet_tip_icon.png");
    tour.see("routes-half");
    tour.pressImage("res/ui/fleet_tip_icon.png");
    tour.see("routes-full");
    const FleetRoute& route =
        required(tour.playerData().routes.empty() ? nullptr : &tour.playerData().routes[0]);
    tour.press(route.targetName);
    tour.wait(slideTime);
    tour.see("route-fleet");

    tour.pressImage("res/ui/fleet_tip_enemy.png");
    tour.see("enemies-half");
    tour.pressImage("res/ui/fleet_tip_enemy.png");
    tour.see("enemies-full");
    tour.pressImage("res/ui/fleet_tip_enemy.png");

    // Later, where the patrols stay together.
    tour.wait(60'000);
    tour.drag({500, 300}, {300, 200});
    tour.wait(1'500);
    tour.see("staying-fleets");
});

} // namespace
} // namespace vantrel
