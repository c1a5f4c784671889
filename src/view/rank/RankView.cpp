/*
 * Draws the ranking screen and turns its touches into requests. Opening builds the frame, the
 * category column and the tabs; a tab without a list sends a request, and refresh() later draws
 * the answer into whichever tab is then current. The drawn lists double as the record of what has
 * been fetched, so removing them is what makes a tab ask again. Categories and tabs are numbered
 * from 1, while the arrays behind them start at 0. The foot and the pop-ups are drawn from player
 * data and row entries, and their buttons pass the player's choice on to the user object.
 */
#include "view/rank/RankView.h"

#include <array>
#include <memory>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/IMailView.h"
#include "model/state/PlayerData.h"
#include "view/kit/Captions.h"
#include "view/kit/Glass.h"

namespace vantrel {
namespace {

// The label is a pointer to a member of Lang, not a text, so it can be looked up again after the
// language changes.
struct CategoryRow {
    std::string Lang::*label;
    int type; ///< What the request asks for.
};
// The order here is the order on screen, and a category's number is its place in it, not its type.
// The second row, research, is category 2 but is requested as type 3.
constexpr CategoryRow categories[] = {
    {&Lang::word_total, 1},    {&Lang::word_research_noun, 3}, {&Lang::word_building, 4},
    {&Lang::word_military, 8}, {&Lang::word_honor, 7},         {&Lang::word_event, 6},
};
// Compared with the category's place in the column, not with its type; the event row has 6 for
// both. Moving that row means changing this number.
constexpr int eventCategory = 6;
constexpr int allianceTab = 2;
constexpr int tournamentEvent = 1;

// Tab n takes entry n - 1, so allianceTab must keep pointing at the alliances' text, and there
// must be tabCount entries.
std::string Lang::*const tabTexts[] = {&Lang::phrase_top_player, &Lang::phrase_top_alliance,
                                       &Lang::phrase_my_rank};

// The category column on the left; the tabs and lists beside it. Offsets are from the body's corner.
constexpr double sideX = 78, sideWidth = 140, firstSideY = 40, sidePitch = 52;
// 48 high at a pitch of 52, so neighbouring touch areas stay 4 apart.
constexpr Size sideHit{150, 48};
constexpr TextStyle sideStyle = type::medium(19, COLOR_WHITE);
constexpr Color selectedColor = COLOR_CYAN, idleColor{128, 140, 152};
constexpr Color ruleColor{63, 159, 214, 90};
// The touch areas of the column end at 78 + 75 = 153 and the dividing line stands at 158, so the
// lists begin clear of both.
constexpr double listLeft = 166, listRightMargin = 10;
constexpr double tabY = 26;
constexpr Size tabSize{180, 40};
// The tabs reach down to 26 + 20 = 46, just above the heads; rows begin at 48 + 32 = 80. The
// foot's tallest button, 40 high and centred 24 above the bottom, reaches 44 and so fits into the
// 50 kept free.
constexpr double headTop = 48, headHeight = 32, footRoom = 50;
constexpr double rowHeight = 40;
constexpr TextStyle headStyle = type::medium(16, COLOR_LIGHT_BLUE);
constexpr TextStyle cellStyle = type::light(17, {191, 242, 255});

struct Column {
    std::string Lang::*title;
    double x; ///< From the list's left edge, to the column's centre.
    double width;
};
constexpr Column rankColumn{&Lang::word_inrank_rank, 60, 100}, nameColumn{&Lang::word_player, 300, 290},
    pointsColumn{&Lang::word_points, 520, 160};

constexpr double honourGap = 20;
constexpr Size honourSize{26, 26};

constexpr double footRise = 24;
constexpr TextStyle eventStyle = type::medium(17, COLOR_ORANGE, anchor::left);
constexpr double eventX = listLeft + 14, eventWidth = 250;
constexpr ButtonStyle switchButton = button::wide.sized({180, 37});
constexpr ButtonStyle exitButton = button::amber.sized({150, 40}).labelled(type::medium(16));
// Measured from the right edge, the switch covers 10 to 190 and the exit button 215 to 365, so
// both can be shown together.
constexpr double switchX = 100, exitX = 290; ///< From the body's right edge.

constexpr Size popupSize{520, 330};
// Five lines, as in the player's pop-up, end at -62 + 4 * 34 = 74, above the buttons' top edge at
// 92. A sixth would run into them.
constexpr double headingY = -118, firstLineY = -62, linePitch = 34, buttonsY = 112;
constexpr TextStyle popupHeading = type::medium(21, COLOR_LIGHT_CYAN);
constexpr TextStyle popupLine = type::light(18, {191, 242, 255}, anchor::left);
constexpr double popupLineX = -200, popupLineWidth = 400, headingWidth = 360;
constexpr ButtonStyle mailButton{"res/ui/alliance_mail_btn.png", {48, 48}};
// The heading reaches 180 from the centre and this button starts at 214 - 24 = 190, so they do not
// touch.
constexpr double mailX = 214;
constexpr ButtonStyle popupButton =
    button::command.sized({200, 40}).labelled(type::medium(16, COLOR_LIGHT_CYAN));

// What the side column and the right margin leave: a body 800 wide gives 800 - 166 - 10 = 624.
double listWidth(Rect body) {
    return body.width - listLeft - listRightMargin;
}

/// A row's plate, within the row.
Rect rowArea(Rect body) {
    return {2, 1, listWidth(body) - 4, rowHeight - 2};
}

/// The alliances' list names its second column after them.
std::array<Column, 3> headColumns(int tabIndex) {
    // A copy, because nameColumn itself also serves the players' lists and rows.
    Column name = nameColumn;
    if (tabIndex == allianceTab)
        name.title = &Lang::word_alliance;
    return {rankColumn, name, pointsColumn};
}

Picture rowPicture(bool own) {
    return own ? "res/ui/rank_view_highlight_row_bg2.png" : "res/ui/rank_view_normal_row_bg2.png";
}

// A tag ABC and a name Star give "[ABC]Star"; without a tag the name stands alone.
std::string shownName(const AllianceRank& entry) {
    return entry.tag.empty() ? entry.name : "[" + entry.tag + "]" + entry.name;
}

} // namespace

// Closing first removes an earlier screen and sets the category and tab back to 1, so the screen
// always opens on the first category.
void RankView::show() {
    closeButtonCallback();
    showUnchangeablePart();
    drawCategoryBtns(layer, lastTimeMyItemCategory);
    std::vector<std::string> labels;
    for (std::string Lang::*text : tabTexts)
        labels.push_back(lang.*text);
    // The tabs are centred over the lists, not over the whole body.
    const double centreX = body.x + listLeft + listWidth(body) / 2;
    tabView = kit.tabView(layer, TabView::row(labels, {centreX, body.y + tabY}, tabSize),
                          [this](int index, const Group& group) { tabCallback(index, group); });
}

// Must run before anything else is drawn: it sets the layer and the body rectangle that the
// column, the tabs and the lists are placed by.
void RankView::showUnchangeablePart() {
    const Panel panel =
        kit.loadUnchangeablePart(parent, {.title = lang.word_rank,
                                          .closeStyle = CloseStyle::LABELLED_CLOSE_STYLE,
                                          .onCornerButton = [this] { closeButtonCallback(); }});
    layer = panel.layer;
    titleText = panel.title;
    body = panel.body;
    layer.addLine({{body.x + listLeft - 8, body.y + 12}, {body.x + listLeft - 8, body.bottom() - 12}},
                  ruleColor);
}

void RankView::drawCategoryBtns(const Group& group, int selected) {
    sideBtns.clear();
    for (int i = 0; i < std::ssize(categories); ++i) {
        const Point at{body.x + sideX, body.y + firstSideY + i * sidePitch};
        const int index = i + 1;
        // An invisible rectangle takes the touch, so the whole 150 by 48 area responds and not
        // just the letters. It has to be made hit-testable for that.
        const Shape hit = group.addRect(at, sideHit, {0, 0, 0, 0});
        hit.setHitTestable(true);
        hit.onTouch([this, index](const TouchEvent& touch) {
            if (touch.phase == TouchPhase::began)
                categoryTouched(index);
            return true;
        });
        // Kept in the order of `categories`, which colourCategories and reloadLang rely on to
        // match a text with its row.
        sideBtns.push_back(
            DisplayUtil::addFittedText(group, lang.*categories[i].label, at, sideStyle, sideWidth));
        // A line follows each category but the last, halfway to the next one.
        if (index < std::ssize(categories))
            group.addLine(
                {at + Point{-sideWidth / 2, sidePitch / 2}, at + Point{sideWidth / 2, sidePitch / 2}},
                ruleColor);
    }
    colourCategories(selected);
}

void RankView::colourCategories(int selected) {
    for (int i = 0; i < std::ssize(sideBtns); ++i)
        sideBtns[i].setColor(i + 1 == selected ? selectedColor : idleColor);
}

// The colours and the foot are renewed even when the current category is pressed again, so the
// foot picks up changed event data. The lists are dropped only on a real change.
void RankView::categoryTouched(int index) {
    colourCategories(index);
    drawEventFoot(index);
    if (index == lastTimeMyItemCategory)
        return;
    // The new category must be stored and the old lists removed before the tabs refresh, because
    // tabCallback reads both to decide whether to ask and for what.
    lastTimeMyItemCategory = index;
    for (Group& list : listviews)
        list.remove();
    tabView.refresh();
}

// Remembers the tab and its group for the answer, which refresh() draws later. With the second
// category open, tab 2 asks for getRanks(2, 3). A tab that already has its list sends nothing.
void RankView::tabCallback(int tabIndex, const Group& group) {
    currentTabIndex = tabIndex;
    currentListviewParent = group;
    if (!listviews[tabIndex - 1])
        user.getRanks(tabIndex, categories[lastTimeMyItemCategory - 1].type);
}

// An answer that comes after the screen was closed draws nothing.
void RankView::refresh() {
    if (isShowing())
        drawListview(currentListviewParent, currentTabIndex);
}

// A tab that has its list is left as it is, so repeated refreshes do not stack lists on each
// other.
void RankView::drawListview(const Group& group, int tabIndex) {
    if (listviews[tabIndex - 1] || !group)
        return;
    const Group drawn = group.addGroup();
    listviews[tabIndex - 1] = drawn;
    drawColumnHeads(drawn, tabIndex);

    // The rows get the height between heads and foot: a body 500 high leaves 500 - 48 - 32 - 50 =
    // 370, a little over nine rows.
    const Rect area{body.x + listLeft, body.y + headTop + headHeight, listWidth(body),
                    body.height - headTop - headHeight - footRoom};
    // Rows are drawn as they come into view, from a copy: the next answer replaces the lists.
    const auto addRows = [&]<class Entry>(std::vector<Entry> list,
                                          void (RankView::*drawRow)(const Group&, const Entry&)) {
        // Shared ownership keeps the copy alive as long as the table's row callback, which runs on
        // after this function has returned.
        const auto entries = std::make_shared<const std::vector<Entry>>(std::move(list));
        drawn.addTableView(area, {.scroll = {.showBar = false},
                                  .rowCount = static_cast<int>(entries->size()),
                                  .rowExtent = rowHeight,
                                  .drawRow = [this, entries, drawRow](Group row, int index) {
                                      (this->*drawRow)(row, (*entries)[static_cast<std::size_t>(index)]);
                                  }});
    };
    // The two lists have different entry types, so each comes with its own row function; both of
    // the other tabs use the players' list. Absent ranks give a table without rows.
    if (tabIndex == allianceTab)
        addRows(playerData.ally_ranks, &RankView::drawAllianceRow);
    else
        addRows(playerData.ranks.value_or(std::vector<PlayerRank>()), &RankView::drawPlayerRow);
}

void RankView::drawColumnHeads(const Group& group, int tabIndex) {
    const Rect band{body.x + listLeft, body.y + headTop, listWidth(body), headHeight};
    group.addImage("res/ui/alliance_list_head.png", band);
    const double y = band.centre().y;
    std::vector<Text>& drawn = heads[tabIndex - 1];
    // Texts of an earlier list in this tab may still be held here; reloadLang must find only the
    // current ones, in column order.
    drawn.clear();
    for (const Column& column : headColumns(tabIndex))
        drawn.push_back(DisplayUtil::addFittedText(group, lang.*column.title, {band.x + column.x, y},
                                                   headStyle, column.width));
}

// The player's own row is recognised by name. The name has to be drawn before the honour mark,
// whose place depends on the drawn width: a name 100 wide puts the mark's centre at 300 - 50 - 20
// = 230.
void RankView::drawPlayerRow(const Group& row, const PlayerRank& entry) {
    row.addImage(rowPicture(entry.name == playerData.current_user_name), rowArea(body));
    const double y = rowHeight / 2;
    DisplayUtil::addFittedText(row, entry.rank, {rankColumn.x, y}, cellStyle, rankColumn.width);
    // The width is cut by two marks, 290 - 52 = 238, to make room beside the centred name.
    const Text name = DisplayUtil::addOneLine(row, entry.name, {nameColumn.x, y}, cellStyle,
                                              nameColumn.width - 2 * honourSize.width);
    DisplayUtil::addFittedText(row, entry.points, {pointsColumn.x, y}, cellStyle, pointsColumn.width);
    // The mark stands just before the name.
    if (playerData.enableHonor && entry.glory != 0)
        row.addImage(entry.glory > 0 ? "res/ui/lord.png" : "res/ui/bandit.png",
                     {nameColumn.x - name.width() / 2 - honourGap, y}, honourSize);
    // The entry is captured by value, so the pop-up does not depend on the list that the row came
    // from.
    row.onTap([this, entry] { showPlayerPopup(entry); });
}

void RankView::drawAllianceRow(const Group& row, const AllianceRank& entry) {
    // alliance_info may be absent, so it is tested before its name is read.
    const bool own =
        !playerData.isNoAlliance && playerData.alliance_info && entry.name == playerData.alliance_info->name;
    row.addImage(rowPicture(own), rowArea(body));
    const double y = rowHeight / 2;
    DisplayUtil::addFittedText(row, entry.rank, {rankColumn.x, y}, cellStyle, rankColumn.width);
    DisplayUtil::addOneLine(row, shownName(entry), {nameColumn.x, y}, cellStyle, nameColumn.width);
    DisplayUtil::addFittedText(row, entry.points, {pointsColumn.x, y}, cellStyle, pointsColumn.width);
    row.onTap([this, entry] { showAlliancePopup(entry); });
}

// The old name goes first, so a redraw cannot put two on top of each other. Outside the event
// category, or without an event name, both buttons go as well.
void RankView::drawEventFoot(int category) {
    eventNameText.remove();
    if (category != eventCategory || playerData.event_name.empty()) {
        hidePreTournamentStateBtn();
        hideTournamentExitBtn();
        return;
    }
    showEventName();
    if (playerData.event_type != tournamentEvent)
        return;
    showPreTournamentStateBtn();
    // Once the tournament has begun there is no sign-up left to switch, only the way out.
    if (!playerData.preMatchState)
        showTournamentExitBtn();
    else
        hideTournamentExitBtn();
}

void RankView::showEventName() {
    eventNameText = DisplayUtil::addOneLine(
        layer, playerData.event_name, {body.x + eventX, body.bottom() - footRise}, eventStyle, eventWidth);
}

// Replaces the switch with one for the present state. With no sign-up state, or with the screen
// closed, the old one is just taken away.
void RankView::showPreTournamentStateBtn() {
    hidePreTournamentStateBtn();
    if (!playerData.preMatchState || !isShowing())
        return;
    const bool wants = *playerData.preMatchState == PlayerData::WANT_JOIN_TOURNAMENT;
    preTournamentStateBtn = kit.button(
        layer, switchButton, {body.right() - switchX, body.bottom() - footRise},
        lang.word_tournament + " " + (wants ? "ON" : "OFF"), [this] { preTournamentStateBtnCallback(); });
    if (wants)
        preTournamentStateBtn.setLabelColor(COLOR_GREEN);
}

void RankView::hidePreTournamentStateBtn() {
    preTournamentStateBtn.destroy();
}

void RankView::showTournamentExitBtn() {
    hideTournamentExitBtn();
    exitTournamentBtn = kit.button(layer, exitButton, {body.right() - exitX, body.bottom() - footRise},
                                   lang.phrase_exit_tournament, [this] { exitTournamentBtnCallback(); });
}

void RankView::hideTournamentExitBtn() {
    exitTournamentBtn.destroy();
}

// An absent state compares unequal to WANT_JOIN_TOURNAMENT and so counts as not signed up.
void RankView::preTournamentStateBtnCallback() {
    const bool wants = playerData.preMatchState == PlayerData::WANT_JOIN_TOURNAMENT;
    const int next = wants ? PlayerData::NOT_WANT_JOIN_TOURNAMENT : PlayerData::WANT_JOIN_TOURNAMENT;
    // Nothing is sent until the player confirms. The new state was settled when the button was
    // pressed, so the request matches the question shown.
    kit.noticeView.show({lang.word_notice,
                         wants ? lang.sentence_sure_quit_pre_match : lang.sentence_sure_join_pre_match,
                         NoticeStyle::STYLE_YESNO, [this, next] { user.changePreTournamentState(next); }});
}

void RankView::exitTournamentBtnCallback() {
    kit.noticeView.show({lang.word_notice, lang.sentence_sure_exit_tournament, NoticeStyle::STYLE_YESNO,
                         [this] { user.exitTournament(); }});
}

// Shared by both pop-ups: removes an open one, then draws the frame, the heading and the lines,
// and leaves the new group in `popup` for the caller's buttons. Those must therefore be added
// after this call.
void RankView::openPopup(const std::string& heading, const std::vector<std::string>& lines) {
    popup.remove();
    popup = kit.modalLayer(layer);
    // The handler holds its own handle, so it closes the pop-up it was made for, whatever the
    // member refers to by then.
    popup.onTap([popup = popup] { popup.remove(); });
    addGlass(popup, picture::dialogFrame, contentCentre, popupSize);
    DisplayUtil::addOneLine(popup, heading, contentCentre + Point{0, headingY}, popupHeading, headingWidth);
    for (std::size_t i = 0; i < lines.size(); ++i)
        DisplayUtil::addOneLine(
            popup, lines[i],
            contentCentre + Point{popupLineX, firstLineY + static_cast<double>(i) * linePitch}, popupLine,
            popupLineWidth);
}

void RankView::showPlayerPopup(const PlayerRank& entry) {
    openPopup(labelled(lang, lang.word_player, entry.name),
              {labelled(lang, lang.word_inrank_rank, entry.rank),
               labelled(lang, lang.word_inrank_win_lost_draw, entry.battle_log),
               labelled(lang, lang.word_points, entry.points),
               labelled(lang, lang.word_alliance, entry.allyname.value_or(lang.phrase_no_alliance))});
    kit.button(popup, mailButton, contentCentre + Point{mailX, headingY}, [this, entry] {
        game.screens.mailView->composeMail({.toName = entry.name, .toId = entry.id});
    });
    // Half a button plus 12: centres at -112 and 112 leave 24 between the two.
    const double buttonX = popupButton.size.width / 2 + 12;
    kit.button(popup, popupButton, contentCentre + Point{-buttonX, buttonsY}, lang.word_achievement,
               [this, id = entry.id] { user.getAchievement(id); });
    kit.button(popup, popupButton, contentCentre + Point{buttonX, buttonsY}, lang.phrase_apple_this_alliance,
               [this, allyid = entry.allyid] {
                   // A player without an alliance still gets the button; pressing it then shows a
                   // notice instead of sending an application.
                   if (allyid)
                       user.sendAllyApply(*allyid);
                   else
                       kit.noticeView.show({lang.word_sorry, lang.sentence_player_not_belong_alliance});
               });
}

void RankView::showAlliancePopup(const AllianceRank& entry) {
    openPopup(labelled(lang, lang.word_alliance, shownName(entry)),
              {labelled(lang, lang.word_inrank_rank, entry.rank),
               labelled(lang, lang.word_members, std::to_string(entry.members)),
               labelled(lang, lang.word_owner, entry.owner), labelled(lang, lang.word_points, entry.points)});
    kit.button(popup, popupButton, contentCentre + Point{0, buttonsY}, lang.phrase_apple_this_alliance,
               [this, id = entry.id] { user.sendAllyApply(id); });
}

// Serves as the close button, as the reset and as the first step of show(). Removing the layer
// takes the drawing away, and the handles are then emptied so that no tab seems to have a list
// when the screen opens again.
void RankView::closeButtonCallback() {
    tabView.destroy();
    tabView = {};
    layer.remove();
    titleText = {};
    eventNameText = {};
    sideBtns.clear();
    for (Group& list : listviews)
        list = {};
    for (std::vector<Text>& texts : heads)
        texts.clear();
    lastTimeMyItemCategory = 1;
    currentTabIndex = 1;
}

// Sets the kept texts anew in place, without asking the server again. Rows stay untouched, as they
// show only names and numbers from the records.
void RankView::reloadLang() {
    if (!isShowing())
        return;
    titleText.setText(lang.word_rank);
    for (int i = 0; i < std::ssize(sideBtns); ++i)
        DisplayUtil::setFittedText(sideBtns[i], lang.*categories[i].label, sideStyle, sideWidth);
    // sideStyle itself is white, so the selected and idle colours are applied again after the
    // texts.
    colourCategories(lastTimeMyItemCategory);
    for (int i = 0; i < tabCount; ++i)
        tabView.tabButton(i + 1).setLabel(lang.*tabTexts[i]);
    for (int tab = 1; tab <= tabCount; ++tab) {
        const std::array<Column, 3> columns = headColumns(tab);
        // A tab not drawn yet has no heads, so its loop does nothing; its texts are looked up when
        // it is drawn.
        for (std::size_t i = 0; i < heads[tab - 1].size() && i < columns.size(); ++i)
            DisplayUtil::setFittedText(heads[tab - 1][i], lang.*columns[i].title, headStyle,
                                       columns[i].width);
    }
}

void RankView::reset() {
    closeButtonCallback();
}

} // namespace vantrel
