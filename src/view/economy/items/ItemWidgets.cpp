#include "view/economy/items/ItemWidgets.h"

#include <algorithm>

#include "model/screens/IInfoView.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

constexpr Size iconSize{30, 30};
constexpr Point amountAt{18, 0};
constexpr TextStyle amountStyle = type::medium(18, COLOR_LIGHT_CYAN, anchor::left);
constexpr double amountWidth = 72;
constexpr int amountDigits = 4;

constexpr double rowGap = 6;
constexpr double scrollBarRoom = 8;
constexpr Point pictureAt{46, 0};
constexpr ItemPictureStyle pictureStyle{.side = 70, .soundType = SoundName::infoSound};

} // namespace

DarkMatterCount::DarkMatterCount(const Game& game, const Group& parent, Point at)
    : layer(parent.addGroup(at)), amount(layer.addText("", amountAt, amountStyle)) {
    layer.addImage(darkMatterIcon, {}, iconSize);
    refresh(game);
}

void DarkMatterCount::refresh(const Game& game) const {
    const std::string held = StringUtil::shortenNumber(game.playerData.planetInfo.darkmatter, amountDigits);
    DisplayUtil::setFittedText(amount, "X " + held, amountStyle, amountWidth);
}

ItemList::ItemList(Kit& kit, const Group& parent, Rect area, double rowHeight)
    : view(parent.addScrollView(area)), kit(kit), rowSize(area.width - scrollBarRoom, rowHeight) {}

Group ItemList::addRow(const StoreItem& item) {
    const Group row = view.addRow(rowSize.height).addGroup({0, rowSize.height / 2});
    row.addImage("res/ui/listview_row_bg.png", {}, Size{rowSize.width, rowSize.height - rowGap},
                 anchor::left);
    const auto onClickItemButton = [&game = kit.game, item] {
        game.screens.infoView->showItem({item.name, itemPicture(game, item.icon_src), item.dscp});
    };
    addItemButton(kit, row, item.icon_src, pictureAt, pictureStyle, onClickItemButton, &picDownloadQueue)
        .setDraggableLayer(view);
    return row;
}

void ItemList::fetchPictures() const {
    kit.game.imageFetcher.fetch(picDownloadQueue);
}

AdjustBarOptions askItemAmount(const std::string& verb, const StoreItem& item, std::int64_t most,
                               NumberCallback onOk) {
    return {.title = verb + " " + item.name,
            .min = 1,
            .max = std::max<std::int64_t>(most, 1),
            .value = 1,
            .onOk = std::move(onOk)};
}

} // namespace vantrel
