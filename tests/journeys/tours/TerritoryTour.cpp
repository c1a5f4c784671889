#include "journeys/CellSteps.h"
#include "journeys/Tour.h"
#include "model/data/Lang.h"
#include "model/storage/AccountCache.h"
#include "view/territory/TerritoryRules.h"
#include "view/territory/TerritoryView.h"

namespace vantrel {
namespace {

constexpr Millis answerTime = 1500;

TerritoryView& mapOf(Tour& tour) {
    return dynamic_cast<TerritoryView&>(*tour.game().screens.territoryView);
}

bool isOpen(Tour& tour, SystemCoord at) {
    const TerritoryView& map = mapOf(tour);
    return map.detail().isOpen() && map.detail().lastTimeSelectTerritory() == at;
}

void tapCell(Tour& tour, SystemCoord at) {
    tour.tap(mapOf(tour).territoriesLayer().localToContent(territory::placeOf(at)));
    tour.wait(1100);
}

/// A refresh of the cells around a fleet in sight closes the open detail, so a tap may open or close it.
void openCell(Tour& tour, SystemCoord at) {
    for (int tries = 0; tries < 2 && !isOpen(tour, at); ++tries)
        tapCell(tour, at);
}

void closeCell(Tour& tour, SystemCoord at) {
    if (isOpen(tour, at))
        tapCell(tour, at);
}

/// The territory map: its window with the detail of the star map's centre, the other kinds of cell, a
/// mission from one, the minimap, the fortress's guide, the bookmark editor and the list of fleets in sight.
const TourLeg territories("territories", "frontier", [](Tour& tour) {
    const Lang& lang = tour.lang();
    openStarMap(tour);
    tour.pressImage("res/ui/switch_mode_btn_territory.png");
    tour.wait(answerTime);
    tour.see("home");
    tour.pressImage("res/ui/item_ops_bookmark_btn.png");
    tour.see("bookmark");
    tour.pressImage("res/ui/bookmark_close.png");

    closeCell(tour, {56, 196});
    tour.see("window");
    for (const auto& [at, name] : {std::pair{SystemCoord{54, 196}, "nebula"},
                                   {{55, 197}, "enemy-fort"},
                                   {{57, 197}, "contested"},
                                   {{56, 194}, "free"}}) {
        openCell(tour, at);
        tour.see(name);
        closeCell(tour, at);
    }
    openCell(tour, {56, 194});
    tour.press(lang.word_occupy);
    if (tour.sees(lang.word_skip))
        tour.press(lang.word_skip);
    tour.see("mission");
    // Back to the choice of a flagship, and out.
    tour.press(lang.word_back);
    tour.pressImage("res/ui/starview_top_close.png");
    closeCell(tour, {56, 194});

    const Rect screen = tour.platform().device.visibleArea();
    tour.tap({screen.right() - 70, screen.y + 46});
    tour.wait(600);
    tour.see("minimap");
    tour.tap({screen.x + 8, screen.y + 8});
    // The fortress lies under the bottom bar on some screens: the map goes there, and its detail opens.
    tour.game().screens.territoryView->jumpToCoords(58, 200, 0);
    tour.wait(answerTime);
    tour.see("fortress");
    tour.press(lang.word_tips);
    tour.see("fortress-tips");
});

/// The map in each colour schema, and with none of its marks; the player sets them on another device.
const TourLeg territoryLooks("territoryLooks", "frontier", [](Tour& tour) {
    openStarMap(tour);
    tour.pressImage("res/ui/switch_mode_btn_territory.png");
    tour.wait(answerTime);
    const auto reopen = [&tour] {
        tour.pressImage("res/ui/switch_mode_btn_star.png");
        tour.wait(answerTime);
        tour.pressImage("res/ui/switch_mode_btn_territory.png");
        tour.wait(answerTime);
    };
    for (const char* schema : {"alliance", "activity", "level", "passable"}) {
        tour.game().accountCache.setTerritorySchema(schema);
        reopen();
        tour.see(schema);
    }
    tour.game().accountCache.setTerritoryMark(
        {.fleets = false, .resource = false, .pirate = false, .warfare = false});
    reopen();
    tour.see("no-marks");
});

} // namespace
} // namespace vantrel
