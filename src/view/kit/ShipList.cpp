/*
 * Builds a scrolling list with one row per entry of `ships`, in the map's own order, and returns
 * its handle; an empty map gives an empty list.
 */
#include "view/kit/ShipList.h"

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/state/PlayerData.h"
#include "view/kit/Captions.h"
#include "view/kit/DisplayUtil.h"
#include "view/kit/Styles.h"

namespace vantrel {
namespace {

constexpr double listPadding = 5, rowPitch = 55;
constexpr Size rowSize{515, 50};

// From a row's middle.
constexpr Point shipAt{-218, 0}, nameAt{-180, 0}, countAt{240, 0};
// Taller than the 50 of the row's background, so a picture stands out by 3 above and below it.
constexpr Size shipSize{56, 56};
constexpr TextStyle nameStyle = type::medium(18, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle countStyle = type::light(18, COLOR_WHITE, anchor::right);
// The name spans -180 to 60 and the count 70 to 240, so full-width texts stay 10 apart.
constexpr double nameWidth = 240, countWidth = 170;

} // namespace

ScrollView addShipList(const Game& game, const Group& parent, Rect area, const UnitCounts& ships,
                       Color countColor) {
    const ScrollView list = parent.addScrollView(area, {.padding = listPadding});
    for (const auto& [id, count] : ships) {
        // The group sits at the row's middle, from which the offsets above are measured.
        const Group row = list.addRow(rowPitch).addGroup({area.width / 2, rowPitch / 2});
        row.addImage("res/ui/shipoverview_row_bg.png", {}, rowSize);
        // A type without a picture still gets its name and count.
        if (const std::string picture = game.playerData.getShipImgSrc(id); !picture.empty())
            row.tryImage(picture, shipAt, shipSize);
        DisplayUtil::addFittedText(row, game.lang.unit(id).name, nameAt, nameStyle, nameWidth);
        DisplayUtil::addFittedText(row, labelled(game.lang, game.lang.word_num, std::to_string(count)),
                                   countAt, countStyle.colored(countColor), countWidth);
    }
    return list;
}

} // namespace vantrel
