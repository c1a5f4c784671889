#include "journeys/CellSteps.h"
#include "journeys/FleetSteps.h"
#include "journeys/Tour.h"
#include "model/data/UnitID.h"

namespace vantrel {
namespace {

constexpr Millis slideTime = 600;

void openPirate(Tour& tour) {
    // It comes out from under the minimap.
    tour.wait(8'000);
    for (const SeenObject& image : tour.look().images)
        if (image.content == "res/ship/pirate_ship.png") {
            tour.tap(image.bounds.centre());
            break;
        }
    tour.wait(slideTime);
}

void sendFleet(Tour& tour, const UnitCounts& ships) {
    tour.pressImage("res/ui/p_attack_btn.png");
    tour.press(tour.lang().word_skip);
    chooseShips(tour, ships);
    tour.see("ships");
    tour.press(tour.lang().word_send);
    tour.see("confirm");
    tour.press(tour.lang().word_ok);
}

/// A fight against the crossing pirate, fought by the server at once and replayed; then one that it
/// refuses while the pirate regroups, and one that is lost.
const TourLeg sandbox("sandbox", "frontier", [](Tour& tour) {
    using namespace UnitID;
    openStarMap(tour);
    openPirate(tour);
    tour.pressImage("res/ui/p_search_btn.png");
    tour.see("level");
    setBar(tour, 6);
    openPirate(tour);
    tour.see("pirate");

    sendFleet(tour, {{LIGHT_FIGHTER, 400}, {CRUISER, 150}});
    tour.wait(8'000);
    tour.see("fight");
    tour.pressImage("res/ui/warscene_skip.png");
    tour.wait(500);
    tour.see("result");
    tour.pressImage("res/ui/warscene_ok.png");

    openPirate(tour);
    sendFleet(tour, {{CRUISER, 10}});
    tour.see("refused");

    // Once the pirate has regrouped, a lone fighter is lost and nothing is brought home.
    tour.press(tour.lang().word_ok);
    tour.wait(120'000);
    chooseShips(tour, {{CRUISER, 0}, {LIGHT_FIGHTER, 1}});
    tour.press(tour.lang().word_send);
    tour.press(tour.lang().word_ok);
    tour.pressImage("res/ui/warscene_skip.png");
    tour.wait(500);
    tour.see("lost");
});

} // namespace
} // namespace vantrel
