/*
 * Shows the alliance's notes page by page and opens a single note in full. Drawing the board sets
 * up the fixed parts and asks the server for page 1; the notes appear when `showMsgBoardList`
 * receives a page. That method also stores the page numbers from which the paging buttons and the
 * refresh work. A tap on a row opens `BoardNoteDetail` with a copy of the note and the player's
 * rights to it. Writing and editing go through the mail screen's composer, and deletion from
 * either view goes through the same question.
 */
#include "view/alliance/MessageBoard.h"

#include <memory>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/IMailView.h"
#include "model/state/PlayerData.h"
#include "util/LangType.h"
#include "util/StringUtil.h"
#include "view/alliance/AllianceLayout.h"
#include "view/alliance/AllianceView.h"
#include "view/kit/Captions.h"

namespace vantrel {
namespace {

constexpr double listTop = 52;
constexpr double rowHeight = 56;
constexpr TextStyle lineStyle = type::light(15, {191, 242, 255}, anchor::left);
constexpr TextStyle subjectStyle = type::medium(16, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle timeStyle = type::light(14, COLOR_LIGHT_BLUE, anchor::right);
constexpr TextStyle emptyStyle = type::light(22, COLOR_LIGHT_BLUE);
constexpr TextStyle bodyStyle = type::body(16, {191, 242, 255}, anchor::topLeft);

constexpr ButtonStyle newNoteButton = button::wide.sized({170, 37});
constexpr double newNoteSize = 16, newNoteSizeInRussian = 14;
constexpr Size rowButton{56, 32};
constexpr Size noteIcon{40, 40};
// Horizontal places within a row, of which the note in full reuses several. Times end at 660, and
// the delete button, centred at 712 and 56 wide, begins at 684.
constexpr double iconX = 34, textX = 66, lineWidth = 480, timeX = 660, deleteX = 712;
constexpr std::string_view noteIconSrc = "res/ui/alliance_note_icon.png";
constexpr std::string_view deleteSrc = "res/ui/mail_view_delete.png";
constexpr std::string_view editSrc = "res/ui/edit_alliance_note.png";
constexpr ButtonStyle detailButton{.size = {56, 36}};
/// Where the text of a note in full wraps.
constexpr double detailTextWidth = 718;

} // namespace

// Shared by the list and the note in full. The id is copied but `kit` is held by reference, so the
// kit must still exist when the player answers.
void confirmNoteDeletion(Kit& kit, Id noteId) {
    kit.noticeView.ask(kit.game.lang.sentence_sure_to_delete_note,
                       [&kit, noteId] { kit.game.user.deleteBoardMsg(noteId); });
}

std::string MessageBoard::title() const {
    return lang.phrase_alliance_notes_title;
}

void MessageBoard::draw() {
    role = playerData.alliance_iamowner;
    // Until the first answer arrives the board counts as page 1 of 1, which also discards the
    // numbers of an earlier draw.
    totalPageNum = currentPageNum = 1;
    user.getAllianceMsgBoard(1);

    const AllianceLayout layout(screen.body());
    const Rect list = layout.wide(listTop);
    drawListPanel(page, list);
    // A copy, as the constant cannot be changed; the label is set smaller in Russian, 14 instead
    // of 16, on a button of the same size.
    ButtonStyle style = newNoteButton;
    style.label.size = kit.languageIs(LangType::ruRU) ? newNoteSizeInRussian : newNoteSize;
    kit.button(page, style, {layout.body.right() - 14 - style.size.width / 2, layout.tabsCentre().y},
               lang.phrase_new_note,
               [this] { game.screens.mailView->composeMail({.isAllianceBoardMsg = true}); });

    // A step with no page to go to sends nothing. `currentPageNum` is not changed here but by the
    // answer, so two quick taps both count from the page still shown and ask for the same one.
    drawPageButtons(kit, page, {list.centre().x, layout.footY()}, [this](int step) {
        if (const std::optional<int> next = pageAfter(currentPageNum, totalPageNum, step))
            user.getAllianceMsgBoard(*next);
    });
}

// Replaces only what depends on the page: the page line and the rows, or the word for empty. The
// panel and the buttons from `draw` stay, so they must not be added to this layer.
void MessageBoard::showMsgBoardList(const AlliancePage<BoardNote>& shown) {
    // The old layer goes first; otherwise the new rows and page line would be drawn over those of
    // the previous page.
    msgBoardChangeableLayer.remove();
    totalPageNum = shown.totalPageNum;
    currentPageNum = shown.currentPageNum;
    msgBoardChangeableLayer = page.addGroup();
    const Group& layer = msgBoardChangeableLayer;
    const AllianceLayout layout(screen.body());
    const Rect list = layout.wide(listTop);
    drawPageLine(layer, lang, {list.centre().x, layout.footY()}, currentPageNum, totalPageNum);
    if (shown.entries.empty()) {
        DisplayUtil::addFittedText(layer, lang.word_empty, list.centre(), emptyStyle, list.width);
        return;
    }
    // Rows are drawn as they come into view, from a copy: the next answer replaces the page.
    const auto notes = std::make_shared<const std::vector<BoardNote>>(shown.entries);
    addRowTable(
        layer, inside(list, 2),
        {.scroll = {.showBar = false}, .rowCount = static_cast<int>(notes->size()), .rowExtent = rowHeight},
        [this, notes](const Group& row, int index, const TableView& view) {
            drawRow(row, view, (*notes)[static_cast<std::size_t>(index)]);
        });
}

void MessageBoard::drawRow(const Group& row, const ScrollView& list, const BoardNote& note) {
    // The table lies 2 inside the list on every side, so a row is 4 narrower than the list. This
    // must change together with the `inside(list, 2)` above.
    const double width = AllianceLayout(screen.body()).wide(listTop).width - 4;
    const bool isOwn = note.bsl_id == user.id;
    // Authors may delete their own notes, and those who lead the alliance may delete any. `role`
    // is the one read at the last `draw`.
    const bool mayDelete = isOwn || leads(role);
    const double y = rowHeight / 2;
    // The row's plate is itself the button that opens the note, so it is added before the icon,
    // the texts and the delete button that lie on it. The lambda keeps a copy of the note, since
    // the page it came from may be replaced.
    kit.pictureButton(
           row, isOwn ? alliancePicture::ownRow : alliancePicture::row,
           ButtonStyle{.size = {width - 8, rowHeight - 4}}, {width / 2, y},
           [this, note, isOwn, mayDelete] { screen.open<BoardNoteDetail>(note, isOwn, mayDelete); })
        .setDraggableLayer(list);
    row.addImage(noteIconSrc, {iconX, y}, noteIcon);
    DisplayUtil::addOneLine(row, labelled(lang, lang.word_subject, note.subject), {textX, y - 11},
                            subjectStyle, lineWidth);
    DisplayUtil::addOneLine(row, labelled(lang, lang.word_from, note.name), {textX, y + 12}, lineStyle,
                            lineWidth);
    DisplayUtil::addFittedText(row, note.time, {timeX, y}, timeStyle, 150);
    if (mayDelete)
        kit.pictureButton(row, deleteSrc, ButtonStyle{.size = rowButton}, {deleteX, y},
                          [this, id = note.id] { confirmNoteDeletion(kit, id); })
            .setDraggableLayer(list);
}

// Asks again for the page that the last answer reported, so the player stays where he was instead
// of returning to page 1.
void MessageBoard::refreshCurrentMsgBoardPage() {
    user.getAllianceMsgBoard(currentPageNum);
}

std::string BoardNoteDetail::title() const {
    return lang.phrase_alliance_notes_title;
}

void BoardNoteDetail::draw() {
    const AllianceLayout layout(screen.body());
    const Rect area = layout.wide(listTop - 40, false);
    page.addImage(alliancePicture::panel, area);
    // The formatted strings serve both for display and as the starting text of the composer when
    // the note is edited.
    const std::string subject = StringUtil::formatHtmlString(note.subject);
    const std::string text = StringUtil::formatHtmlString(note.text);
    const double headY = area.y + 30;
    page.addImage(noteIconSrc, {area.x + iconX, headY}, noteIcon);
    DisplayUtil::addOneLine(page, labelled(lang, lang.word_subject, subject), {area.x + textX, headY - 11},
                            subjectStyle, lineWidth);
    DisplayUtil::addOneLine(page, labelled(lang, lang.word_from, note.name), {area.x + textX, headY + 12},
                            lineStyle, lineWidth - 100);
    DisplayUtil::addFittedText(page, note.time, {area.x + timeX - 80, headY + 12}, timeStyle, 150);

    // The head takes the top of the panel and the text the rest: from 64 below the panel's top to
    // 10 above its bottom, centred across.
    const Rect textArea{area.x + (area.width - detailTextWidth) / 2, headY + 34, detailTextWidth,
                        area.bottom() - headY - 44};
    const ScrollView scroll = page.addScrollView(textArea, {.showBar = false});
    const Text body = scroll.content().addText(text, {0, 0}, bodyStyle.wrapped(detailTextWidth));
    // The height is known only once the text is wrapped to its width, so the scroll range is set
    // last; a long note could not be scrolled to its end without it.
    scroll.setContentExtent(body.neededHeight());

    // Buttons are placed from the right edge inwards. Delete, if shown, takes the place 36 from
    // the edge and pushes edit to 100; without it, edit stands at 36.
    double x = area.right() - 36;
    if (enableDelete) {
        kit.pictureButton(page, deleteSrc, detailButton, {x, headY},
                          [this, id = note.id] { confirmNoteDeletion(kit, id); });
        x -= 64;
    }
    if (enableEdit)
        kit.pictureButton(page, editSrc, detailButton, {x, headY}, [this, subject, text, id = note.id] {
            // A note with id 0 does not open the composer. For others the id goes along as
            // `messageID`, which the new-note button on the board leaves out.
            if (id == 0)
                return;
            game.screens.mailView->composeMail(
                {.subject = subject, .body = text, .isAllianceBoardMsg = true, .messageID = id});
        });
}

} // namespace vantrel
