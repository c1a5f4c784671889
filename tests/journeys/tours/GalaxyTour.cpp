#include "journeys/GalaxySteps.h"
#include "journeys/Tour.h"
#include "model/screens/IDetectRadarFleetView.h"

namespace vantrel {
namespace {

const TourLeg galaxy("galaxy", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    openGalaxy(tour);
    tour.see("system");
    tour.playerData().npcs.back().attack_left_time = 4000;
    for (const auto& [slot, name] :
         {std::pair{1, "rival"}, {3, "own"}, {4, "ally"}, {5, "free"}, {254, "pirates"}, {255, "nebula"}}) {
        aimAt(tour, slot);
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
