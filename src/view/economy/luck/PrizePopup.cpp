/*
 * Draws a prize with its count, for any view that needs one, and a scrolling grid of prizes with
 * their chances. The grid is built from the same prize button, to which it adds the chance below
 * and a tooltip on tap. The tooltip is a single one held by the kit's toolsView, so the popup also
 * arranges for it to vanish on a scroll or a touch.
 */
#include "view/economy/luck/PrizePopup.h"

#include "model/state/ItemRecords.h"
#include "util/SystemInfo.h"
#include "view/kit/Dialog.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

constexpr Size countPlate{56, 20};
constexpr double countDrop = 2;
constexpr TextStyle countStyle = type::medium(14);
constexpr double countWidth = 44;

constexpr DialogStyle popupStyle{.frame = "res/ui/config_bg.png",
                                 .size = {520, 400},
                                 .titleY = 76,
                                 .closeX = 622,
                                 .closeButton = button::cross};

constexpr int columns = 5;
constexpr Size cellSize{80, 100};
// Five columns of 80 make the grid 400 wide; a change to either constant moves the width along.
constexpr Rect gridArea{200, 108, columns* cellSize.width, 314};
constexpr double gridPadding = 8;
constexpr double pictureY = 34;
constexpr ItemPictureStyle pictureStyle{.side = 65, .shardInset = 15};
constexpr Point chanceAt{0, 54};
constexpr TextStyle chanceStyle = type::medium(14, COLOR_YELLOW);
constexpr Point tooltipAt{0, -48};

void drawCell(Kit& kit, const Group& popup, const ScrollView& grid, const Group& cell,
              const LuckBoxChance& chance) {
    // The tooltip lies on the popup, since the grid would cut it off.
    const auto showName = [&kit, popup, cell, name = chance.prize.name] {
        cell.toFront();
        // The point goes from the cell through global coordinates to the popup at the moment of
        // the tap, so the scroll position is accounted for.
        kit.toolsView.ShowTooltip(popup, popup.contentToLocal(cell.localToContent(tooltipAt)), name);
    };
    addPrize(kit, cell, chance.prize, pictureStyle, showName).setDraggableLayer(grid);
    DisplayUtil::addFittedText(cell, chance.p + "%", chanceAt, chanceStyle, pictureStyle.side);
}

} // namespace

// Returns the picture so that the caller can tie its drags to the scroll view around it.
Button addPrize(Kit& kit, const Group& cell, const DropItem& prize, ItemPictureStyle style,
                Action onRelease) {
    const Button picture = addItemButton(kit, cell, prize.img, {}, style, std::move(onRelease));
    // The plate follows the picture's size: a side of 80 puts it at 42, a side of 65 at 34.5.
    const Point countAt{0, style.side / 2 + countDrop};
    cell.addImage("res/ui/lv_bg.png", countAt, countPlate);
    DisplayUtil::addFittedText(cell, "x" + (prize.num > 0 ? std::to_string(prize.num) : "itemNum"), countAt,
                               countStyle, countWidth);
    return picture;
}

void showPrizePopup(Kit& kit, const Group& parent, std::string_view title,
                    const std::vector<LuckBoxChance>& chances) {
    const Group popup = addDialog(kit, parent, popupStyle, title);

    const ScrollView grid = popup.addScrollView(gridArea, {.padding = gridPadding, .showBar = false});
    Group row;
    int column = 0;
    for (const LuckBoxChance& chance : chances) {
        // A prize without a picture is passed over before the column moves on, so it leaves no
        // gap.
        if (chance.prize.img.empty())
            continue;
        // Seven drawn prizes give a row of five and a row of two; no row is begun unless a cell
        // follows.
        if (column == 0)
            row = grid.addRow(cellSize.height);
        drawCell(kit, popup, grid, row.addGroup({(column + 0.5) * cellSize.width, pictureY}), chance);
        column = (column + 1) % columns;
    }
    // The tooltip does not move with the grid, so a scroll would leave it over the wrong prize.
    grid.onScroll([&kit] { kit.toolsView.destroyTooltip(); });
    kit.toolsView.dropTooltipOnTouch(popup, kit.game.systemInfo.actualArea());
}

} // namespace vantrel
