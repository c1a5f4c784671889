/*
 * Fills two popups with rows of ships: those present on the planet, and those that a radar of a
 * given level detects. Both open the shared content view through `openList` and add rows with
 * `addRow`; the ship overview then writes a count into each row. The lists are built once from the
 * state at the time of the call and do not follow later changes.
 */
#include "view/economy/building/Overviews.h"

#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "model/state/PlayerData.h"
#include "view/kit/Captions.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

using namespace UnitID;

struct Detection {
    int radarLevel;
    int ship;
};

// Each ship stands with the lowest radar level that detects it. The order here is the order of the
// rows. A radar of level 11 lists twelve ships, and one of level 12 all fourteen.
constexpr Detection detections[] = {
    {1, LIGHT_FIGHTER}, {2, SPY_PROBE},   {3, COLONY_SHIP}, {4, SMALL_CARGO}, {5, RECYCLER_SHIP},
    {6, HEAVY_FIGHTER}, {7, LARGE_CARGO}, {8, CRUISER},     {9, BATTLESHIP},  {10, DREADNOUGHT},
    {11, BOMBER},       {11, DESTROYER},  {12, DEATH_STAR}, {12, GUARDIAN},
};

constexpr double listMarginX = 10, listMarginY = 3;
constexpr ScrollOptions scrolling{.padding = 8, .friction = 0.9, .showBar = false};
// Rows are 50 high, so 10 stays free between them.
constexpr double rowPitch = 60;
constexpr Rect rowArea{5, 0, 505, 50};
constexpr Point pictureAt{42, 25}, nameAt{78, 25}, countAt{494, 25};
constexpr Size pictureSize{48, 48};
constexpr TextStyle nameStyle = type::medium(18, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle countStyle = type::medium(18, COLOR_LIGHT_BLUE, anchor::right);
// The name may reach 78 + 250 = 328 and the count may start at 494 - 155 = 339, so the two cannot
// meet.
constexpr double nameWidth = 250, countWidth = 155;
constexpr TextStyle emptyStyle = type::body(20, COLOR_LIGHT_CYAN);

ScrollView openList(Kit& kit, const Group& parent, std::string_view title) {
    const Group overviewLayer = kit.contentView.show(title, parent);
    const Rect frame = kit.contentView.listArea();
    // The margins come off both sides. A frame 530 wide leaves 510, which is just where the right
    // edge of `rowArea` lies.
    return overviewLayer.addScrollView(
        Rect::around(frame.centre(), {frame.width - 2 * listMarginX, frame.height - 2 * listMarginY}),
        scrolling);
}

Group addRow(const Game& game, const ScrollView& list, int unitId) {
    const Group row = list.addRow(rowPitch);
    row.addImage("res/ui/shipoverview_row_bg.png", rowArea);
    row.addImage(game.playerData.getShipImgSrc(unitId), pictureAt, pictureSize);
    DisplayUtil::addFittedText(row, game.lang.unit(unitId).name, nameAt, nameStyle, nameWidth);
    return row;
}

} // namespace

void showShipOverview(Kit& kit, const Group& parent) {
    const Game& game = kit.game;
    const ScrollView list = openList(kit, parent, game.lang.word_ship_overview);
    // Civil ships come first, then warships, then defences.
    for (const UnitList* units : {&game.units.civilShip, &game.units.battleShip, &game.units.defenseUnit}) {
        for (const UnitEntry& entry : *units) {
            // Units without a record and units with none available get no row.
            if (const UnitRecord* unit = game.playerData.getItemInfo(entry.id); unit && unit->available > 0)
                DisplayUtil::addFittedText(
                    addRow(game, list, entry.id),
                    labelled(game.lang, game.lang.word_num, std::to_string(unit->available)), countAt,
                    countStyle, countWidth);
        }
    }
    // No row was added. The sentence goes on the popup's own layer, not into the list, so that it
    // stands still in the middle of the list's area.
    if (list.content().childCount() == 0)
        DisplayUtil::addFittedText(kit.contentView.layer, game.lang.sentence_no_ships_on_planet,
                                   kit.contentView.listArea().centre(), emptyStyle, rowArea.width);
}

void showRadarOverview(Kit& kit, const Group& parent, int radarLevel) {
    const ScrollView list = openList(kit, parent, kit.game.lang.phrase_detectable_ships);
    for (const Detection& detection : detections)
        if (detection.radarLevel <= radarLevel)
            addRow(kit.game, list, detection.ship);
}

} // namespace vantrel
