/*
 * Runs the store page from the request for its items to the buying and using of them. Asking the
 * server raises a waiting flag; show lowers it, drops what an earlier page left and builds the
 * tabs, whose callback draws a page when it finds it empty. A row's button opens the amount bar,
 * and confirming there sends the request. The refresh methods then rewrite figures in place or
 * clear the inventory page so that it is drawn anew. Counts owned live in ownedCounts, apart from
 * the rows, because rows come and go with scrolling.
 */
#include "view/economy/store/StoreView.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "util/LangType.h"
#include "util/SystemInfo.h"
#include "view/kit/Captions.h"
#include "view/kit/TutorialProgress.h"

namespace vantrel {
namespace {

constexpr int useItemTask = TutorialProgress::useItemTask;
constexpr int tutorialItemId = 3000001;

constexpr double titleWidth = 220;
constexpr double tabsX = 655;
constexpr Size tabSize{132, 38};
/// Beneath the inventory tab there is room only at its far end, past the buttons of the rows.
constexpr double tabArrowAlong = 0.95;

constexpr double listX = 158, listWidth = 626, listMargin = 9;
constexpr double rowHeight = 90;
constexpr Point actionAt{550, 0};
/// What the tutorial's arrow needs between the count and the button.
constexpr double arrowRoom = 74;
constexpr TextStyle emptyStyle = type::light(22, COLOR_LIGHT_BLUE);
constexpr double emptyWidth = 610;

constexpr double columnX = 85, columnMargin = 12;
constexpr Size categorySize{126, 60};
constexpr TextStyle idleCategory = type::medium(17, {140, 156, 170});
constexpr TextStyle currentCategory = idleCategory.sized(idleCategory.size + 4).colored(COLOR_LIGHT_BLUE);
constexpr double categoryWidth = 100;
constexpr Color separator = COLOR_CYAN.withAlpha(70), highlight = COLOR_CYAN.withAlpha(42);
constexpr double markerWidth = 3;

/// From the foot of the column.
constexpr Point ownLabelOffset{0, -62}, darkMatterOffset{-42, -33};
constexpr TextStyle ownLabel = type::light(15, COLOR_LIGHT_BLUE);

const std::string& labelOf(const Lang& lang, StoreCategory category) {
    switch (category) {
    case StoreCategory::recommended: return lang.word_store_star;
    case StoreCategory::speedUp: return lang.word_store_accel;
    case StoreCategory::resources: return lang.word_store_res;
    case StoreCategory::functions: return lang.word_store_func;
    case StoreCategory::officers: return lang.word_store_officer;
    case StoreCategory::all: break;
    }
    return lang.word_store_all;
}

Group addCategoryCell(const Group& page, const std::string& label, Point at, bool isCurrent) {
    const Group cell = page.addGroup(at);
    const Rect area = Rect::around({}, categorySize);
    const Shape plate = cell.addRect(area, highlight);
    plate.setVisible(isCurrent);
    // The plate of an idle category is hidden but still has to take touches, so that the whole
    // cell of 126 by 60 can be tapped and not just its label.
    plate.setHitTestable(true);
    if (isCurrent)
        cell.addRect(Rect{area.x, area.y, markerWidth, area.height}, COLOR_LIGHT_BLUE);
    cell.addLine({{area.x, area.bottom()}, {area.right(), area.bottom()}}, separator);
    DisplayUtil::addFittedText(cell, label, {}, isCurrent ? currentCategory : idleCategory, categoryWidth);
    return cell;
}

} // namespace

void StoreView::getStoreItem() {
    // Raised before the request goes out, so that isNeedToShow already says yes when the answer
    // comes.
    isWaitingForItems = true;
    user.getStoreItem();
}

void StoreView::show() {
    isWaitingForItems = false;
    lastTimeMyItemCategory = StoreCategory::recommended;
    // Closing doubles as the clean-up before a new page. It has to run before the tabs are built,
    // since drawing them fills ownedCounts and sellingButtons again.
    closeButtonCallback();

    const Panel panel = kit.loadUnchangeablePart(parent, {.title = lang.phrase_space_store,
                                                          .closeStyle = CloseStyle::LABELLED_CLOSE_STYLE,
                                                          .onCornerButton = [this] { closeButtonCallback(); },
                                                          .topBar = "res/ui/store_top_bg.png"});
    DisplayUtil::shortenText(panel.title, titleWidth);
    layer = panel.layer;
    body = panel.body;
    tabview = kit.tabView(
        layer, TabView::row({lang.word_selling, lang.word_inventory}, {tabsX, panel.headY}, tabSize),
        [this](int tab, const Group& page) { tabCallback(static_cast<Tab>(tab), page); });
    // The arrow is placed from the tab view's own button, so it is asked for here, once tabview
    // has been assigned.
    showTabHint(selling);
}

void StoreView::closeButtonCallback() {
    layer.remove();
    rec_item_id.reset();
    ownedCounts.clear();
    sellingButtons.clear();
    game.screens.usingItemView->refreshDarkMatter();
}

void StoreView::tabCallback(Tab tab, const Group& page) {
    // An open amount bar belongs to an item of the tab being left.
    adjustBar.destroy();
    showTabHint(tab);
    // An empty page is the mark of a tab not drawn yet. Clearing a page is therefore all it takes
    // to have it redrawn on the next visit.
    if (page.childCount() == 0)
        drawTab(tab, page);
}

void StoreView::showTabHint(Tab tab) {
    constexpr HintKey key = HintKey::TUTORIAL_6_USE_ITEM_STORE_TAB_HINT;
    if (tab == selling && tabview && TutorialProgress(playerData).isOpen(useItemTask))
        kit.hintView.show(layer, key, tabArrowTarget());
    else
        kit.hintView.hide(key);
}

// Points from below at 95 % of the inventory tab's width and hands over the bounds of the purchase
// buttons as areas to keep clear.
ArrowTarget StoreView::tabArrowTarget() const {
    ArrowTarget target{.box = tabview.tabButton(inventory).layer().bounds(),
                       .side = Side::below,
                       .along = tabArrowAlong,
                       .within = systemInfo.actualArea()};
    for (const Button& button : sellingButtons)
        target.keepClear.push_back(button.layer().bounds());
    return target;
}

void StoreView::drawTab(Tab tab, const Group& page) {
    // The inventory has no recommended category and shows all items instead. Only the local copy
    // changes, so the selling tab can still open on recommended.
    StoreCategory category = lastTimeMyItemCategory;
    if (tab == inventory && category == StoreCategory::recommended)
        category = StoreCategory::all;
    drawCategories(tab, page, category);
    drawDarkMatter(tab, page);
    drawRows(tab, page, category);
}

void StoreView::drawRows(Tab tab, const Group& page, StoreCategory category) {
    const Rect area{listX, body.y + listMargin, listWidth, body.height - 2 * listMargin};
    std::vector<StoreItem> items;
    int topRow = 0;
    for (const StoreItem& item : tab == selling ? playerData.sellingItem : playerData.holdItem) {
        if (!isInCategory(item, category))
            continue;
        // Read before the item is added, the size is the row the item will get: as the fourth
        // match it gets row 3, and the list scrolls to 3 * 90 = 270. With no item chosen, or one
        // outside this category, the list starts at the top.
        if (item.id == rec_item_id)
            topRow = static_cast<int>(items.size());
        // Has to be filled before the list is made, because drawRow reads the count from here.
        if (tab == selling)
            ownedCounts[item.id].count = StoreRow::num(item);
        items.push_back(item);
    }
    if (items.empty())
        DisplayUtil::addFittedText(page, lang.sentence_no_item_in_tab, area.centre(), emptyStyle, emptyWidth);
    // Counted before the items are moved into the list; drawRow needs it to recognise the last
    // row.
    const int rowCount = static_cast<int>(items.size());
    const ItemList list(kit, page, area, rowHeight, std::move(items),
                        [this, tab, category, rowCount](const Group& row, const StoreItem& item, int index,
                                                        const ScrollView& view) {
                            drawRow(tab, row, view, item, category, index == rowCount - 1);
                        });
    list.view.scrollTo(topRow * rowHeight);
}

void StoreView::drawRow(Tab tab, const Group& row, const ScrollView& list, const StoreItem& item,
                        StoreCategory category, bool isLast) {
    const bool isGuided =
        TutorialProgress(playerData).isOpen(useItemTask) && playerData.getTutorialHintStatus();
    // The helper borrows the locals and is used only within this call, while the button's callback
    // outlives it and so keeps its own copy of the item.
    const auto addAction = [&](const std::string& verb, double size) {
        return kit
            .button(row, purchaseButton.labelled(type::medium(size)), actionAt, verb,
                    [this, tab, item, category] { operationBtnCallback(tab, item, category); })
            .setDraggableLayer(list);
    };
    if (tab == selling) {
        // The figure comes from ownedCounts and not from the item, which is the list's copy from
        // when the tab was drawn. A row that scrolls back after a purchase thus shows the new
        // count. The reference stays good, as entries of a std::map do not move.
        Owned& owned = ownedCounts[item.id];
        owned.shown = StoreRow::drawOnSale(kit, row, item, owned.count);
        // Only the buttons in view can stand in the way of the arrow.
        std::erase_if(sellingButtons, [](const Button& button) { return !button.layer(); });
        sellingButtons.push_back(addAction(lang.word_purchase, 18));
        return;
    }
    // While the tutorial guides the player, every held row drawn makes room, so the tags stay in
    // line although the arrow appears at the last row alone.
    StoreRow::drawHeld(kit, row, item, isGuided ? arrowRoom : 0);
    const Button use = addAction(lang.word_use, kit.languageIs(LangType::deDE) ? 20 : 23);
    // One arrow for the key, at the last row.
    if (isGuided && isLast)
        kit.hintView.show(row, HintKey::TUTORIAL_6_USE_ITEM_STORE_ROW_HINT,
                          {.box = use.layer().bounds(), .side = Side::left});
}

void StoreView::drawCategories(Tab tab, const Group& page, StoreCategory current) {
    using enum StoreCategory;
    // Cells are placed by their centres, hence the half height: with the body's top at 100 the
    // first lies at 100 + 12 + 30 = 142 and the next at 202.
    Point at{columnX, body.y + columnMargin + categorySize.height / 2};
    for (const StoreCategory category :
         {tab == selling ? recommended : all, speedUp, resources, functions, officers}) {
        const Group cell = addCategoryCell(page, labelOf(lang, category), at, category == current);
        // The choice is made as the finger goes down; returning true for the other phases too
        // keeps the rest of the touch from passing on.
        cell.onTouch([this, tab, page, category](const TouchEvent& touch) {
            if (touch.phase == TouchPhase::began)
                chooseCategory(tab, page, category);
            return true;
        });
        at.y += categorySize.height;
    }
}

void StoreView::drawDarkMatter(Tab tab, const Group& page) {
    const Point foot{columnX, body.bottom()};
    DisplayUtil::addFittedText(page, withColon(lang, lang.word_own), foot + ownLabelOffset, ownLabel,
                               categoryWidth);
    // Each tab has its own count, and a redraw replaces the entry, so a refresh reaches the text
    // now on the page.
    dmNum[tab] = DarkMatterCount(game, page, foot + darkMatterOffset);
}

// The category is stored first because drawTab reads it, and the page is cleared so that the new
// rows do not land on the old. The other tab, if already drawn, keeps its old category until its
// page is cleared.
void StoreView::chooseCategory(Tab tab, const Group& page, StoreCategory category) {
    adjustBar.destroy();
    lastTimeMyItemCategory = category;
    page.clear();
    drawTab(tab, page);
}

void StoreView::operationBtnCallback(Tab tab, const StoreItem& item, StoreCategory category) {
    adjustBar.destroy();
    if (item.id == 0)
        return;
    if (tab == selling)
        askToBuy(item, category);
    else
        askToUse(item);
}

void StoreView::askToBuy(const StoreItem& item, StoreCategory category) {
    const std::int64_t most = purchaseBound(playerData.planetInfo.darkmatter, StoreRow::price(item));
    adjustBar.show(layer, askItemAmount(lang, lang.word_purchase, item, most,
                                        [this, id = item.id, category](std::int64_t count) {
                                            // Remembered on confirmation, not when the bar opens,
                                            // so that a cancelled purchase leaves both values
                                            // alone. The category is that of the row bought from,
                                            // which can differ from the shared one after a choice
                                            // made in the other tab.
                                            lastBoughtId = id;
                                            lastTimeMyItemCategory = category;
                                            user.buyItem(id, count);
                                        }));
}

void StoreView::askToUse(const StoreItem& item) {
    // Set as soon as the bar opens. When the inventory is redrawn after the use, drawRows scrolls
    // back to this item.
    rec_item_id = item.id;
    AdjustBarOptions options =
        askItemAmount(lang, lang.word_use, item, item.num,
                      [this, id = item.id](std::int64_t count) { user.useItemInStore(id, count); });
    options.isHintOk = item.id == tutorialItemId && TutorialProgress(playerData).isOpen(useItemTask);
    adjustBar.show(layer, std::move(options));
}

void StoreView::refreshSellingTabItemNum(const std::string& count) {
    // The answer brings a figure without an item, so it goes to the one whose purchase was
    // confirmed last.
    ownedCounts[lastBoughtId].set(count);
}

void StoreView::Owned::set(const std::string& figure) {
    // The text is gone once its row leaves the view; the stored count is what the row is drawn
    // from when it returns.
    count = figure;
    shown.set(figure);
}

void StoreView::refreshAfterPurchase() {
    // What was bought changes the holdings, and the emptied page is drawn from them when the tab
    // is next opened.
    tabview.view(inventory).clear();
    for (const auto& [tab, count] : dmNum)
        count.refresh(game);
}

void StoreView::refreshInventory() {
    // Goes through everything on sale, not just the category on view.
    for (const StoreItem& item : playerData.sellingItem)
        ownedCounts[item.id].set(StoreRow::num(item));
    dmNum[selling].refresh(game);
    // Before the first visit there may be no page, and nothing to redraw. Going through
    // tabCallback rather than drawTab also closes the amount bar and hides the arrow to the tab.
    if (const Group page = tabview.view(inventory)) {
        page.clear();
        tabCallback(inventory, page);
    }
}

} // namespace vantrel
