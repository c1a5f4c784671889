#include "journeys/CellSteps.h"
#include "journeys/FortressSteps.h"
#include "journeys/Tour.h"

namespace vantrel {
namespace {

constexpr Millis minuteMs = 60 * 1000;

/// The galaxy fortress's war, its alliance fleets and garrison, and the holder's titles with both ways
/// of giving one.
const TourLeg fortress("fortress", "frontier", [](Tour& tour) {
    const Lang& lang = tour.lang();
    openStarMap(tour);
    // Points are scored by the minute; by then one fleet of the alliance has arrived and others are on their
    // way.
    tour.wait(9 * minuteMs);
    openItem(tour, place::fortress);
    tour.press(lang.word_status);
    tour.see("war");
    tour.press(lang.phrase_fortress_force);
    tour.see("garrison");
    if (tour.seesImage("res/ui/small_close.png"))
        tour.pressImage("res/ui/small_close.png");
    else
        tour.press(lang.word_ok);
    tour.pressImage("res/ui/alliance_view_close.png");

    // The first war ends after 25 minutes; the player's alliance then holds the fortress.
    tour.wait(18 * minuteMs);
    openItem(tour, place::fortress);
    tour.press(lang.word_manage);
    tour.see("titles");
    grantTitle(tour, 108);
    tour.see("members");
    tour.pressImage("res/ui/small_close.png");
    grantTitle(tour, 203);
    tour.see("search");
});

} // namespace
} // namespace vantrel
