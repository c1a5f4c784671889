/*
 * Shows one page of damaged ship groups with the repair slots in use. show only requests page 1;
 * the screen is drawn when fillContent gets a page, and the page buttons request others in the
 * same way. The row last acted on is remembered by id in optID_, through which later results find
 * it. Between pages the slot count is kept locally: repairStarted adds one and trackItemsData
 * takes it off when a repair ends.
 */
#include "view/economy/repair/RepairShipView.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/IInfoView.h"
#include "model/screens/IUsingItemView.h"
#include "platform/Platform.h"
#include "util/SystemInfo.h"
#include "view/kit/Captions.h"

namespace vantrel {
namespace {

using State = RepairRow::State;

constexpr Rect listArea{21, 104, 758, 324};
constexpr TextStyle emptyStyle = type::light(22, COLOR_LIGHT_BLUE);
constexpr double emptyWidth = 524;

constexpr double headerDrop = 24;
constexpr Size headerSize{750, 34};
constexpr TextStyle headerStyle = type::medium(17, COLOR_LIGHT_BLUE);

struct Column {
    std::string Lang::*title;
    double x;
    double width;
};
// Titles are pointers to members of Lang, so the table can be constexpr and the text is read from
// lang at drawing. x counts from the list's left edge: 570 lands at 21 + 570 = 591.
constexpr Column columns[] = {
    {&Lang::word_repair_item, RepairRow::nameX, 190},
    {&Lang::word_status, RepairRow::stateX, 256},
    {&Lang::word_num, RepairRow::numTextX, 74},
    {&Lang::word_option, RepairRow::optBtnX, 102},
};

constexpr double footRise = 23;
constexpr double pageX = 400, pageButtonGap = 112, pageWidth = 150;
constexpr TextStyle pageStyle = type::medium(17, COLOR_LIGHT_CYAN);
constexpr ButtonStyle pageButton{.size = {56, 33}};
constexpr double slotX = 686, slotWidth = 130, boostX = listArea.x + RepairRow::optBtnX;
constexpr TextStyle slotStyle = pageStyle.anchored(anchor::right);
constexpr ButtonStyle boostButton = button::boost.sized({34, 34});

} // namespace

void RepairShipView::show() {
    user.getDamageShips(1);
}

// The old rows go with the old layer; left in rowsDetail, they would still be tracked and could be
// found by id. optID_ is kept, so a result can still reach its row on the new page.
void RepairShipView::fillContent(const RepairPage& page) {
    layer.remove();
    rowsDetail.clear();
    const Panel panel = kit.loadUnchangeablePart(
        parent, {.title = lang.phrase_fleet_repair,
                 .closeStyle = CloseStyle::BACK_STYLE,
                 .closeCallback = [this] { closeCallback(); },
                 .onInfoButton = [this] { game.screens.infoView->showRepairIntro(); }});
    layer = panel.layer;
    showTop(panel.body.y + headerDrop);
    showBottom(page, panel.body.bottom() - footRise);
    if (page.list.empty())
        DisplayUtil::addFittedText(layer, lang.sentence_no_item_repair, listArea.centre(), emptyStyle,
                                   emptyWidth);
    else
        showListview(page.list);
}

void RepairShipView::showTop(double y) {
    layer.addImage("res/ui/repair_row_title_bg.png", {listArea.centre().x, y}, headerSize);
    for (const Column& column : columns)
        DisplayUtil::addFittedText(layer, lang.*column.title, {listArea.x + column.x, y}, headerStyle,
                                   column.width);
}

void RepairShipView::showBottom(const RepairPage& page, double y) {
    // Raised to at least 1, so a page reported as 0 of 0 reads as 1 of 1 with both buttons
    // disabled.
    const int current = std::max(page.current_page, 1);
    const int last = std::max(page.max_page, 1);
    DisplayUtil::addFittedText(layer, shareText(lang, lang.word_page, current, last), {pageX, y}, pageStyle,
                               pageWidth);
    const auto addPageButton = [&](const char* picture, int step, bool enabled) {
        kit.pictureButton(layer, picture, pageButton, {pageX + step * pageButtonGap, y},
                          [this, current, step] { user.getDamageShips(current + step); })
            .setEnabled(enabled);
    };
    addPageButton("res/ui/mail_view_prev.png", -1, current > 1);
    addPageButton("res/ui/mail_view_next.png", 1, current < last);

    currentSlotNum = page.current_slot;
    maxSlotNum = page.max_slot;
    slotText = layer.addText("", {slotX, y}, slotStyle);
    showSlots();
    kit.button(layer, boostButton, {boostX, y},
               [this] { game.screens.usingItemView->show(UsingItemContext::BOOST_REPAIR); });
}

void RepairShipView::showListview(const std::vector<RepairGroup>& list) {
    const ScrollView view = layer.addScrollView(systemInfo.stretched(listArea), {.showBar = false});
    const RepairRow::Actions actions{
        .repair = [this](const RepairGroup& group) { repairBtnCallback(group); },
        .speedUp = [this](const RepairGroup& group) { speedUpBtnCallback(group); }};
    for (const RepairGroup& group : list)
        rowsDetail.emplace_back(kit, view, group, actions);
}

void RepairShipView::showSlots() {
    DisplayUtil::setFittedText(slotText, shareText(lang, lang.word_slots, currentSlotNum, maxSlotNum),
                               slotStyle, slotWidth);
}

// optID_ is set within start, so opening the notice alone does not change the target. start copies
// the id, since the group reference may not outlive this call.
void RepairShipView::repairBtnCallback(const RepairGroup& group) {
    const auto start = [this, id = group.id] {
        optID_ = id;
        user.repairShip(id);
    };
    kit.noticeView.show({lang.phrase_fleet_repair, lang.sentence_this_op_cost, NoticeStyle::STYLE_REPAIR_SHIP,
                         start, RichCostTable{{group.metal, group.cry, group.deu}, group.total_time}});
}

// The item view is told only the context, so the row it concerns has to be remembered here
// beforehand.
void RepairShipView::speedUpBtnCallback(const RepairGroup& group) {
    optID_ = group.id;
    game.screens.usingItemView->show(UsingItemContext::INSTANT_REPAIR);
}

void RepairShipView::repairStarted(Seconds end_ts) {
    ++currentSlotNum;
    showSlots();
    updateRow(end_ts);
}

// Without an end time the repair ends now: the row still enters the repairing state, and the next
// trackItemsData finds the time reached, completes it and gives the slot back. Completing it
// directly would skip that count.
void RepairShipView::updateRow(std::optional<Seconds> end_ts) {
    const auto row = std::ranges::find(rowsDetail, optID_, &RepairRow::id);
    // A completed row has given its slot back. A server whose clock lags may still list it.
    if (row != rowsDetail.end() && row->state() != State::completed)
        row->repairUntil(end_ts.value_or(game.platform.clock.now()));
}

bool RepairShipView::isOptRowRepairing() const {
    const auto row = std::ranges::find(rowsDetail, optID_, &RepairRow::id);
    return row != rowsDetail.end() && row->state() == State::repairing;
}

// track returns nothing, so the states before and after are compared. A row that expires was
// waiting and held no slot, so the number stays.
void RepairShipView::trackItemsData() {
    for (RepairRow& row : rowsDetail) {
        const State before = row.state();
        row.track();
        if (before == State::repairing && row.state() == State::completed) {
            --currentSlotNum;
            showSlots();
        }
    }
}

void RepairShipView::closeCallback() {
    reset();
    user.getBuildings();
}

// With no rows and no target left, a later result finds no row to update.
void RepairShipView::reset() {
    optID_.reset();
    rowsDetail.clear();
}

} // namespace vantrel
