/*
 * Fills the shared content panel with the items that suit one context and sends the player's
 * choice to the server. The work has two halves: show opens the panel and asks for the store's
 * items, and FillWithContent draws the rows once they are there. What a row says and does follows
 * from its Deal, worked out from the context and the number held, so texts, buttons and requests
 * agree. Both buttons of a row end in send.
 */
#include "view/economy/picker/UsingItemView.h"

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IStoreView.h"
#include "model/state/PlayerData.h"
#include "util/LangType.h"
#include "view/economy/items/ItemRules.h"
#include "view/kit/Captions.h"
#include "view/kit/TutorialProgress.h"

namespace vantrel {
namespace {

/// From the top-right corner of the list's frame.
constexpr Point darkMatterOffset{-126, -35};
constexpr Point boostAt{110, 0};
constexpr Size boostSize{34, 34};

constexpr double listInset = 8;
constexpr double rowHeight = 95;

/// Where a row's lines lie. A running cool-down takes the place between them.
struct Lines {
    // Offsets from the row's middle, negative above it.
    double name;
    double detail;
};
// With a cool-down the outer lines move from 16 to 26 away from the middle, which makes room for
// the countdown at -10.
constexpr Lines twoLines{-16, 16}, threeLines{-26, 26};
constexpr Point coolDownAt{ItemList::textX, -10};
constexpr double textWidth = 170;
constexpr TextStyle nameStyle = type::medium(20, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle ownedStyle = type::light(17, COLOR_LIGHT_BLUE, anchor::left);
constexpr TextStyle priceStyle = type::medium(18, COLOR_YELLOW, anchor::left);
constexpr Size priceIconSize{26, 26};
constexpr double priceIndent = 31;

constexpr Point multiAt{330, 0}, oneAt{446, 0};
constexpr ButtonStyle multiButton{.picture = priceTag,
                                  .size = {90, 42},
                                  .label = type::medium(19, COLOR_YELLOW),
                                  .soundType = SoundName::purchaseSound};

} // namespace

// The context and target are stored before the request, as the drawing and the later sending read
// them from the members.
void UsingItemView::show(UsingItemContext context, std::optional<Id> targetId) {
    itemType = context;
    build_id = targetId;
    layer = kit.contentView.show(lang.phrase_using_item, parent);
    // Set before the request goes out, so that isNeedToShow already holds when the answer comes.
    isWaitingForItems = true;
    user.getStoreItem();
}

void UsingItemView::close() {
    // While the layer lives, the shared panel is ours.
    if (layer)
        kit.contentView.close();
}

// In these three contexts the picker sells without using, even when the player already holds the
// item.
UsingItemView::Mode UsingItemView::checkMode(UsingItemContext context) {
    using enum UsingItemContext;
    const bool buyOnly = context == MOVE_PLANET_SPECIFIED || context == GOLDEN_KEY || context == SILVER_KEY;
    return buyOnly ? Mode::mode_buy : Mode::mode_default;
}

// In the default mode an item held 3 times is used, and one held 0 times is bought and used in one
// step.
UsingItemView::Deal UsingItemView::dealFor(const StoreItem& item) const {
    if (checkMode(itemType) == Mode::mode_buy)
        return Deal::buy;
    return item.num > 0 ? Deal::use : Deal::buyAndUse;
}

const std::string& UsingItemView::verbOf(Deal deal) const {
    return deal == Deal::buy   ? lang.word_purchase
           : deal == Deal::use ? lang.word_use
                               : lang.phrase_buy_and_use;
}

void UsingItemView::FillWithContent() {
    // Ends the wait, so isNeedToShow stays false until show is called again.
    isWaitingForItems = false;
    const Rect frame = kit.contentView.listArea();
    drawDarkMatter(frame);

    // The list starts 8 in from the left and 4 from the top, and is 8 narrower and 8 lower than
    // the frame, so it ends flush at the right and 4 short of the bottom.
    const Rect area{frame.x + listInset, frame.y + listInset / 2, frame.width - listInset,
                    frame.height - listInset};
    const ItemList list(
        kit, layer, area, rowHeight, getTargetItems(playerData, itemType),
        [this](const Group& row, const StoreItem& item, int index, const ScrollView& view) {
            drawTexts(row, item);
            const Button one = drawButtons(row, item, view);
            // Above the first row the list would cut it off; the amount stands beside it.
            if (index == 0 && wantsTutorialArrow())
                kit.hintView.show(
                    view.content(), HintKey::TUTORIAL_USINGITEMVIEW_ONEBTN_HINT,
                    {.box = one.layer().bounds(), .side = Side::below, .orElse = {Side::right}});
        });
}

// The count is kept in a member so that refreshDarkMatter can update it without drawing the list
// again.
void UsingItemView::drawDarkMatter(Rect listArea) {
    dmNumText = DarkMatterCount(game, layer, Point{listArea.right(), listArea.y} + darkMatterOffset);
    dmNumText.layer.addImage(button::boost.picture, boostAt, boostSize);
    // The tap is set on the group, so icon, amount and boost picture all lead to the store.
    dmNumText.layer.onTap([this] { game.screens.storeView->getStoreItem(); });
}

void UsingItemView::drawTexts(const Group& row, const StoreItem& item) {
    const Lines lines = item.cd > 0 ? threeLines : twoLines;
    DisplayUtil::addFittedText(row, item.name, {ItemList::textX, lines.name}, nameStyle, textWidth);
    if (item.cd > 0)
        kit.countDowns.show(row, item.cd, coolDownAt, CountDownStyle::STORE_ITEM_STYLE,
                            {.maxWidth = textWidth});

    const Point at{ItemList::textX, lines.detail};
    // A row whose item will be used tells the number held; a row that costs dark matter tells the
    // price.
    if (dealFor(item) == Deal::use) {
        DisplayUtil::addFittedText(row, labelled(lang, lang.word_own, std::to_string(item.num)), at,
                                   ownedStyle, textWidth);
        return;
    }
    row.addImage(darkMatterIcon, at, priceIconSize, anchor::left);
    // The price is optional: without one, only the icon is drawn.
    if (item.current_price)
        DisplayUtil::addFittedText(row, std::to_string(*item.current_price), at + Point{priceIndent, 0},
                                   priceStyle, textWidth - priceIndent);
}

// The callbacks copy the item, since the reference is only promised for this call. The button
// returned is the one the tutorial arrow points at.
Button UsingItemView::drawButtons(const Group& row, const StoreItem& item, const ScrollView& list) {
    const Deal deal = dealFor(item);
    kit.button(row, multiButton, multiAt, "X 1", [this, item] { multiBtnCallback(item); })
        .setDraggableLayer(list);
    return kit
        .button(row, purchaseButton.labelled(type::medium(actionLabelSize(deal))), oneAt, verbOf(deal),
                [this, item] { oneBtnCallback(item); })
        .setDraggableLayer(list);
}

// Russian and German get a fixed 16, other languages a size from the kit; a plain purchase is 2
// smaller, so 14 in German.
double UsingItemView::actionLabelSize(Deal deal) const {
    const bool hasLongWords = kit.languageIs(LangType::ruRU) || kit.languageIs(LangType::deDE);
    return (hasLongWords ? 16 : kit.sizeFor(20, 14)) - (deal == Deal::buy ? 2 : 0);
}

// All three must hold: the defence task is open, the picker was opened to finish ships at once,
// and a rocket launcher is in the queue.
bool UsingItemView::wantsTutorialArrow() const {
    return TutorialProgress(playerData).isOpen(HintView::TUTORIAL_DEFENSE_ID) &&
           itemType == UsingItemContext::INSTANT_SHIPS_CONSTRUCT &&
           playerData.infoInItemBuildQueue(UnitID::ROCKET_LAUNCHER);
}

// The upper limit is the number held when the item is used, and otherwise what purchaseBound makes
// of the player's dark matter and the price.
void UsingItemView::multiBtnCallback(const StoreItem& item) {
    const Deal deal = dealFor(item);
    const std::int64_t most =
        deal == Deal::use ? item.num : purchaseBound(playerData.planetInfo.darkmatter, item.current_price);
    // The copy captured here is the one the limit came from, so send arrives at the same deal even
    // if the player's stock changes while the bar is open.
    adjustBar.show(layer, askItemAmount(lang, verbOf(deal), item, most,
                                        [this, item](std::int64_t count) { send(item, count); }));
}

// A plain purchase needs neither context nor target. The other two deals share one request, whose
// flag says whether the item must be bought first.
void UsingItemView::send(const StoreItem& item, std::int64_t count) {
    if (const Deal deal = dealFor(item); deal == Deal::buy)
        user.buyItemOutStore(item.id, count);
    else
        user.useItemOutStore(item.id, count, itemType, deal == Deal::buyAndUse, build_id);
}

} // namespace vantrel
