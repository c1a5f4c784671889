#include "journeys/CellSteps.h"
#include "journeys/Tour.h"

namespace vantrel {
namespace {

/// Every kind of object on the star map, with its detail panel.
const TourLeg starItems("staritems", "frontier", [](Tour& tour) {
    openStarMap(tour);
    for (const auto& [at, name] : {std::pair{place::home, "own-planet"},
                                   {place::lyra, "ally-planet"},
                                   {place::draven, "enemy-planet"},
                                   {place::free, "free-slot"},
                                   {place::pirates, "pirates"},
                                   {place::mine, "mine"},
                                   {place::ownOutpost, "own-outpost"},
                                   {place::contested, "contested-outpost"},
                                   {place::abandoning, "abandoning-outpost"},
                                   {place::fort, "fort"},
                                   {place::nebula, "nebula"},
                                   {place::fortress, "fortress"}}) {
        openItem(tour, at);
        tour.see(name);
    }
});

/// What the panels open besides missions: the bookmark editor, the explore tips and the fortress's pages.
const TourLeg starPages("starpages", "frontier", [](Tour& tour) {
    const Lang& lang = tour.lang();
    openStarMap(tour);
    openItem(tour, place::free);
    tour.pressImage("res/ui/item_ops_bookmark_btn.png");
    tour.see("bookmark-editor");
    tour.press(lang.word_edit);
    tour.see("bookmark-name");
    tour.pressImage("res/ui/bookmark_close.png");

    openItem(tour, place::nebula);
    tour.press(lang.word_tips);
    tour.see("explore-tips");
    tour.pressImage("res/ui/small_close.png");

    openItem(tour, place::fortress);
    tour.press(lang.word_tips);
    tour.see("fortress-tips");
    // The way to the titles stands at the end of the text.
    for (int flick = 0; flick < 3; ++flick)
        tour.drag({400, 330}, {400, 130});
    tour.press(lang.word_titles);
    tour.see("fortress-titles");
    tour.pressImage("res/ui/small_close.png");

    // The first war lasts 25 minutes, and the peace after it five; the history shows in peace.
    tour.wait(26 * 60 * 1000);
    openItem(tour, place::fortress);
    tour.see("fortress-in-peace");
    tour.press(lang.word_history);
    tour.see("fortress-history");
    tour.pressImage("res/ui/small_close.png");
});

} // namespace
} // namespace vantrel
