#include "journeys/CellSteps.h"
#include "journeys/Tour.h"
#include "model/data/Lang.h"
#include "view/territory/TerritoryRules.h"
#include "view/territory/TerritoryView.h"

namespace vantrel {
namespace {

constexpr Millis answerTime = 1500;

void tapCell(Tour& tour, SystemCoord at) {
    auto& map = dynamic_cast<TerritoryView&>(*tour.game().screens.territoryView);
    tour.tap(map.territoriesLayer().localToContent(territory::placeOf(at)));
    tour.wait(1100);
}

/// The territory map: its window with the detail of the star map's centre, the other kinds of cell,
/// the fortress's guide, the bookmark editor and the list of fleets in sight.
const TourLeg territories("territories", "frontier", [](Tour& tour) {
    const Lang& lang = tour.lang();
    openStarMap(tour);
    tour.pressImage("res/ui/switch_mode_btn_territory.png");
    tour.wait(answerTime);
    tour.see("home");
    tour.pressImage("res/ui/item_ops_bookmark_btn.png");
    tour.see("bookmark");
    tour.pressImage("res/ui/bookmark_close.png");

    tapCell(tour, {4, 196});
    tour.see("window");
    tapCell(tour, {2, 196});
    tour.see("nebula");
    tapCell(tour, {2, 196});
    tapCell(tour, {3, 197});
    tour.see("enemy-fort");
    tapCell(tour, {3, 197});
    tapCell(tour, {5, 197});
    tour.see("contested");
    tapCell(tour, {5, 197});
    // The fortress lies under the bottom bar on some screens: the map goes there, and its detail opens.
    tour.game().screens.territoryView->jumpToCoords(6, 200, 0);
    tour.wait(answerTime);
    tour.see("fortress");
    tour.press(lang.word_tips);
    tour.see("fortress-tips");
});

} // namespace
} // namespace vantrel
