/*
 * Looks at a star system slot by slot, then at bookmarks and the universe, and in a second leg at
 * the radar's fleets. The radar leg ends by passing an empty argument to the view to get its form
 * without fleets.
 */
#include "journeys/GalaxySteps.h"
#include "journeys/Tour.h"
#include "model/screens/IDetectRadarFleetView.h"

namespace vantrel {
namespace {

using namespace slot;

const TourLeg galaxy("galaxy", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    openGalaxy(tour);
    tour.see("system");
    // Taken by reference, so the records in the player data change, not copies.
    for (GalaxyNpc& npc : tour.playerData().npcs)
        npc.attack_left_time = 4000;
    actOn(tour, unclaimed, "move_planet_icon");
    tour.see("move");
    tour.back();
    // The element type is deduced from the first entry, so it alone is spelt std::pair; with bare
    // braces throughout there would be nothing to deduce it from.
    for (const auto& [id, name] : {std::pair{korvath, "rival"},
                                   {home, "own"},
                                   {lyra, "ally"},
                                   {unclaimed, "free"},
                                   {draven, "enemy"},
                                   {pirates, "pirates"},
                                   {nebula, "nebula"}}) {
        aimAt(tour, id);
        tour.see(name);
    }
    tour.pressImage("res/ui/explore_tips_icon.png");
    tour.see("tips");
    tour.tap({400, 240});

    tour.press(lang.word_bookmark);
    tour.press(lang.phrase_add_bookmark);
    tour.see("bookmark-name");
    tour.press(lang.word_ok);
    tour.see("bookmarks");
    tour.pressImage("res/ui/radar.png");
    tour.see("universe");
});

const TourLeg radar("radar", "veteran", [](Tour& tour) {
    tour.wait(1000);
    tour.pressImage("res/ui/radar_tip_icon.png");
    tour.see("fleets");
    tour.pressImage("res/ui/shipoverview_row_bg.png");
    tour.see("ships");
    tour.game().screens.detectRadarFleetView->show({});
    tour.see("none");
});

} // namespace
} // namespace vantrel
