/*
 * Finds alliances by a typed text and lists them, with a button on each row that opens the
 * alliance's page. The rows are drawn from `playerData.alliance_list`: a search merely sends the
 * request, and afterAnswer() fills the list again from what lies there then. The first draw() also
 * starts a search of its own.
 */
#include "view/alliance/SearchAlliance.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/alliance/AllianceInfo.h"
#include "view/alliance/AllianceLayout.h"
#include "view/alliance/AllianceView.h"
#include "view/alliance/CreateAlliance.h"

namespace vantrel {
namespace {

constexpr Color typedColor{91, 199, 237};
constexpr TextStyle fieldStyle = type::body(18, typedColor, anchor::left);
constexpr TextStyle cellStyle = type::light(17, {191, 242, 255});
constexpr double boxHeight = 40, searchWidth = 130;
constexpr double rowHeight = 36;
constexpr ButtonStyle infoButton = button::wide.sized({96, 30}).labelled(type::medium(14));

constexpr Column columns[] = {
    {&Lang::word_inrank_rank, 70, 110},
    {&Lang::word_name, 300, 300},
    {&Lang::word_members, 530, 120},
    {&Lang::word_info, 660, 110},
};

} // namespace

void SearchAlliance::draw() {
    const AllianceLayout layout(screen.body());
    const Rect list = layout.wide(64, false);
    // The field leaves room for the button and a gap of 12. In a list 700 wide it takes 558, and
    // the button lies from 570 to 700.
    const Rect box{list.x, layout.body.y + 12, list.width - searchWidth - 12, boxHeight};
    // The callback reaches the field through the member, because it is made before textField()
    // returns the handle.
    searchAllianceInputField = kit.textField(
        page, box, {.placeholder = lang.sentence_click_edit, .style = fieldStyle, .hasBackground = true}, 0,
        [this](InputPhase phase) {
            if (phase == InputPhase::editing)
                keepWithin(searchAllianceInputField, CreateAlliance::maxAllianceNameLength);
            else if (phase == InputPhase::ended &&
                     !StringUtil::isValidString(searchAllianceInputField.text()))
                searchAllianceInputField.setText("");
        });
    kit.button(page, button::dialog.sized({searchWidth, boxHeight}),
               {list.right() - searchWidth / 2, box.centre().y}, lang.word_search,
               [this] { searchButtonCallback(); });

    drawListPanel(page, list);
    // The panel reaches 4 below the list; the rows stop above its rim.
    const Rect rows{list.x, list.y, list.width, list.height + 4 - panelRim};
    // Has to exist before displaySearchResult(), which empties it and adds the rows.
    searchAllianceListview = addColumnList(page, rows, lang, columns);
    displaySearchResult();
    if (!isSearchedOnce) {
        // Set at the first drawing, so a later draw() shows the list as last found and sends
        // nothing.
        isSearchedOnce = true;
        playerData.showWaitingCursor();
        user.searchAlly("");
    }
}

AnswerRedraw SearchAlliance::afterAnswer() {
    displaySearchResult();
    return AnswerRedraw::nothing;
}

void SearchAlliance::displaySearchResult() {
    searchAllianceListview.clear();
    const double width = screen.body().width - 28;
    for (const AllianceListEntry& entry : playerData.alliance_list) {
        const Group row = searchAllianceListview.addRow(rowHeight);
        drawRowPlate(row, width, rowHeight);
        const double y = rowHeight / 2;
        // An alliance without a rank shows a dash.
        DisplayUtil::addFittedText(row, entry.rank ? std::to_string(*entry.rank) : "-", {columns[0].x, y},
                                   cellStyle, columns[0].width);
        DisplayUtil::addOneLine(row, entry.name, {columns[1].x, y}, cellStyle, columns[1].width);
        DisplayUtil::addFittedText(row, std::to_string(entry.members), {columns[2].x, y}, cellStyle,
                                   columns[2].width);
        // The handler holds a copy of the entry, as the next answer may replace the list that the
        // loop's reference points into.
        kit.button(row, infoButton, {columns[3].x, y}, lang.word_info,
                   [this, entry] { screen.open<AllianceInfo>(entry); })
            .setDraggableLayer(searchAllianceListview);
    }
}

void SearchAlliance::searchButtonCallback() {
    // Input ends before the field is read, since its callback empties an invalid text at that
    // point. The check below sends nothing for such a text in either case.
    kit.autoFitKeyboard.endInput();
    const std::string text = searchAllianceInputField.text();
    if (!StringUtil::isValidString(text))
        return;
    playerData.showWaitingCursor();
    user.searchAlly(text);
}

} // namespace vantrel
