/*
 * Shows an alliance's battle logs in two tabs, one with brief entries and one with reports that
 * members shared. `draw` builds the tabs, and opening one for the first time requests its first
 * page. `showBrief` and `showShared` then replace that tab's layer with the page they are given,
 * turning each entry into `Cells` before drawing it. Deleting a shared report takes two steps:
 * `deleteSharedMail` remembers the row and asks the player, and `afterDeleteMailSuccess` covers
 * the remembered row.
 */
#include "view/alliance/ActivityLog.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/IMailView.h"
#include "model/state/PlayerData.h"
#include "model/state/Reports.h"
#include "util/Utf8.h"
#include "view/alliance/AllianceLayout.h"
#include "view/alliance/AllianceView.h"
#include "view/kit/Places.h"

namespace vantrel {
namespace {

constexpr Size tabSize{260, 36};
constexpr double listTop = 52;
constexpr double rowHeight = 44;
constexpr TextStyle cellStyle = type::light(15, {191, 242, 255});
constexpr TextStyle emptyStyle = type::light(22, COLOR_LIGHT_BLUE);
constexpr Size rowButton{56, 32};
constexpr std::string_view deleteRowMask = "res/ui/delete_row_mask.png";
/// A shared row ends in its detail and delete buttons, which the result must stay clear of.
constexpr double detailX = 652, deleteX = 714;
// The column is centred on `sharedResultX`, so its width is twice the distance to the right limit.
// That limit is 652 - 28 - 4 = 620, which makes the column 80 wide and ends it 4 short of the
// detail button.
constexpr double sharedResultX = 580, sharedResultRight = detailX - rowButton.width / 2 - 4;

constexpr Column briefColumns[] = {
    {&Lang::word_time, 90, 160},
    {&Lang::word_attacker, 280, 210},
    {&Lang::word_defender, 500, 210},
    {&Lang::word_result, 680, 130},
};
constexpr Column sharedColumns[] = {
    {&Lang::word_time, 80, 150},
    {&Lang::phrase_alliance_battle_from, 250, 180},
    {&Lang::phrase_alliance_battle_to, 440, 180},
    {&Lang::word_result, sharedResultX, 2 * (sharedResultRight - sharedResultX)},
};

enum class Outcome { win, lose, draw, unknown };

Color colorOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::win: return COLOR_GREEN;
    case Outcome::lose: return COLOR_RED;
    case Outcome::draw: return COLOR_YELLOW;
    case Outcome::unknown: break;
    }
    return cellStyle.color;
}

const std::string& wordOf(const Lang& lang, Outcome outcome) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string unknown = "-";
    switch (outcome) {
    case Outcome::win: return lang.phrase_ally_win;
    case Outcome::lose: return lang.phrase_ally_lose;
    case Outcome::draw: return lang.phrase_battle_draw;
    case Outcome::unknown: break;
    }
    return unknown;
}

/// Seen from the alliance, whose member fought on the side that `ally_role` names.
Outcome briefOutcome(const BattleLogEntry& entry) {
    if (entry.ally_role != 0 && entry.ally_role != 1)
        return Outcome::unknown;
    // A missing `win` differs from both 0 and 1 and so counts as a draw, which also makes it
    // certain that the dereference below has a value.
    if (entry.win != 0 && entry.win != 1)
        return Outcome::draw;
    // `win` is 1 when the attacker won, and `ally_role` is 1 when the member attacked. Equal
    // values therefore mean victory: with both at 0, the member defended and the attacker lost.
    return (*entry.win == 1) == (entry.ally_role == 1) ? Outcome::win : Outcome::lose;
}

std::string side(std::string_view name, int galaxy, int system, int planet) {
    return shortName(name) + " " + coordsText(galaxy, system, planet);
}

std::string side(const BattleReportSide& fighter) {
    // Without coordinates the name stands alone.
    if (!fighter.koords)
        return shortName(fighter.name);
    const auto& [galaxy, system, planet] = *fighter.koords;
    return side(fighter.name, galaxy, system, planet);
}

/// What a row of either log says under its four columns, with the colours of the last three.
struct Cells {
    std::string time, from, to, result;
    Color fromColor = cellStyle.color, toColor = cellStyle.color, resultColor = cellStyle.color;
};

Cells briefCells(const Lang& lang, const BattleLogEntry& entry) {
    const Outcome outcome = briefOutcome(entry);
    // Only an unknown role takes the colours away. A draw still shows the member's side green and
    // the other red, because these two colours tell the sides apart and not who won.
    const bool known = outcome != Outcome::unknown;
    const Color ally = known ? COLOR_GREEN : cellStyle.color;
    const Color foe = known ? COLOR_RED : cellStyle.color;
    const bool memberAttacked = entry.ally_role == 1;
    return {
        .time = entry.time,
        .from =
            side(entry.attacker_name, entry.attacker_galaxy, entry.attacker_system, entry.attacker_planet),
        .to = side(entry.defender_name, entry.defender_galaxy, entry.defender_system, entry.defender_planet),
        .result = wordOf(lang, outcome),
        .fromColor = memberAttacked ? ally : foe,
        .toColor = memberAttacked ? foe : ally,
        .resultColor = colorOf(outcome)};
}

Cells sharedCells(const Lang& lang, const SharedReportEntry& entry) {
    // An entry that is neither a spy nor a battle report keeps these defaults: the sharer's name,
    // no target and a dash, all in the plain colour.
    Cells cells{.time = entry.time, .from = entry.name, .result = "-"};
    if (entry.isSpyReport()) {
        cells.to = coordsText(entry.galaxy, entry.system, entry.planet);
        cells.result = lang.word_spy;
        cells.fromColor = COLOR_GREEN;
        cells.toColor = COLOR_RED;
    } else if (entry.isBattleReport()) {
        // The fighters are known only from the stored mail text, so it is parsed for each battle
        // row as the page is drawn.
        const BattleReport report = BattleReport::parse(entry.mail_detail);
        cells.from = side(report.attacker);
        cells.to = side(report.defender);
        // "r" names the defender as winner and "a" the attacker; anything else is a draw. The
        // pointer refers into the local `report` and must not leave this branch.
        const std::string* winner = report.result == "r"   ? &report.defender.name
                                    : report.result == "a" ? &report.attacker.name
                                                           : nullptr;
        // Judged from the sharer's view by full names, not the shortened ones in the cells. If the
        // result is "r" and the sharer defended, the row shows a win with the right-hand side in
        // green.
        const Outcome outcome = !winner                 ? Outcome::draw
                                : *winner == entry.name ? Outcome::win
                                                        : Outcome::lose;
        cells.result = wordOf(lang, outcome);
        cells.resultColor = colorOf(outcome);
        // The sharer's own side is green, whichever it was.
        if (entry.name == report.defender.name) {
            // A sharer whose name matches neither fighter leaves both sides in the plain colour.
            cells.fromColor = COLOR_RED;
            cells.toColor = COLOR_GREEN;
        } else if (entry.name == report.attacker.name) {
            cells.fromColor = COLOR_GREEN;
            cells.toColor = COLOR_RED;
        }
    }
    return cells;
}

// The fixed extent of four ties the columns to the four texts below, which are paired with them by
// position. The pairs hold references to the strings in `cells`, so nothing is copied.
void drawCells(const Group& row, std::span<const Column, 4> columns, const Cells& cells) {
    const double y = rowHeight / 2;
    const std::pair<const std::string&, Color> shown[] = {{cells.time, cellStyle.color},
                                                          {cells.from, cells.fromColor},
                                                          {cells.to, cells.toColor},
                                                          {cells.result, cells.resultColor}};
    for (std::size_t i = 0; i < columns.size(); ++i)
        DisplayUtil::addFittedText(row, shown[i].first, {columns[i].x, y}, cellStyle.colored(shown[i].second),
                                   columns[i].width);
}

} // namespace

std::string shortName(std::string_view name, std::size_t maxBytes) {
    // The limit counts bytes, so a name in a non-Latin script shows fewer characters, but none is
    // cut in half.
    return std::string(utf8::truncated(name, maxBytes));
}

// Stays empty until `showBrief` has run once.
std::string ActivityLog::title() const {
    return hasBriefPage ? lang.phrase_alliance_intel_title : std::string();
}

void ActivityLog::draw() {
    // Kept for `drawSharedRow`, which decides by it who gets a delete button.
    role = playerData.alliance_iamowner;
    // Cleared before the tab view is built, because its callback reads these flags; each new
    // opening thus fetches both logs afresh.
    isBriefFilled = isSharedFilled = false;
    const AllianceLayout layout(screen.body());
    const Rect list = layout.wide(listTop);
    drawListPanel(page, list);
    activityTabview = kit.tabView(
        page,
        TabView::row({lang.phrase_battle_brief, lang.phrase_battle_shared}, layout.tabsCentre(), tabSize),
        [this](int index, const Group& tab) { battleTabCallback(index, tab); });
}

// Tab indexes start at 1. The flag is set in the same step that tests it, and `&&` keeps a tab
// that was not opened from being marked as filled.
void ActivityLog::battleTabCallback(int index, const Group&) {
    // Each tab asks once per opening; its paging buttons ask for the others.
    if (index == 1 && !std::exchange(isBriefFilled, true))
        user.getBriefBattleLog(1);
    else if (index == 2 && !std::exchange(isSharedFilled, true))
        user.getSharedBattleLog(1);
}

namespace {

/// The head of a list, the list itself and the paging line under it, or `word_empty` alone.
std::optional<ScrollView> drawPageFrame(Kit& kit, const Group& layer, Rect list, int current, int total,
                                        bool isEmpty, std::span<const Column> columns,
                                        std::function<void(int page)> ask, double footY) {
    const Lang& lang = kit.game.lang;
    // An empty result tells the caller that there is no list to put rows into. The paging line and
    // its buttons are left out as well.
    if (isEmpty) {
        DisplayUtil::addFittedText(layer, lang.word_empty, list.centre(), emptyStyle, list.width);
        return std::nullopt;
    }
    const Point foot{list.centre().x, footY};
    drawPageLine(layer, lang, foot, current, total);
    // The handler runs after this function has returned, so it holds copies of the page numbers
    // and of `ask`. When `pageAfter` finds no page in that direction, the press sends nothing.
    drawPageButtons(kit, layer, foot, [current, total, ask](int step) {
        if (const std::optional<int> next = pageAfter(current, total, step))
            ask(*next);
    });
    return addColumnList(layer, list, lang, columns);
}

} // namespace

void ActivityLog::showBrief(const AlliancePage<BattleLogEntry>& shown) {
    // The previous page goes first, or the new rows would be drawn on top of it.
    briefLayer.remove();
    briefLayer = activityTabview.view(1).addGroup();
    // Has to be set before the head is refreshed, since `title` depends on it.
    hasBriefPage = true;
    screen.refreshHead();
    const AllianceLayout layout(screen.body());
    const std::optional<ScrollView> list = drawPageFrame(
        kit, briefLayer, layout.wide(listTop), shown.currentPageNum, shown.totalPageNum,
        shown.entries.empty(), briefColumns, [this](int number) { user.getBriefBattleLog(number); },
        layout.footY());
    if (!list)
        return;
    const double width = layout.wide(listTop).width;
    for (const BattleLogEntry& entry : shown.entries) {
        const Group row = list->addRow(rowHeight);
        drawRowPlate(row, width, rowHeight);
        drawCells(row, briefColumns, briefCells(lang, entry));
    }
}

void ActivityLog::showShared(const AlliancePage<SharedReportEntry>& shown) {
    sharedLayer.remove();
    sharedLayer = activityTabview.view(2).addGroup();
    // The remembered row belonged to the layer just removed. Forgetting it makes a deletion that
    // is confirmed after this redraw leave the new rows alone.
    activityLogDeleteTarget = {};
    const AllianceLayout layout(screen.body());
    const std::optional<ScrollView> list = drawPageFrame(
        kit, sharedLayer, layout.wide(listTop), shown.currentPageNum, shown.totalPageNum,
        shown.entries.empty(), sharedColumns, [this](int number) { user.getSharedBattleLog(number); },
        layout.footY());
    if (!list)
        return;
    for (const SharedReportEntry& entry : shown.entries)
        drawSharedRow(list->addRow(rowHeight), *list, entry);
}

void ActivityLog::drawSharedRow(const Group& row, const ScrollView& list, const SharedReportEntry& entry) {
    const double width = AllianceLayout(screen.body()).wide(listTop).width;
    drawRowPlate(row, width, rowHeight);
    drawCells(row, sharedColumns, sharedCells(lang, entry));

    const double y = rowHeight / 2;
    // The handler captures `entry` by value, because the button can be pressed long after the page
    // passed to `showShared` is gone.
    const Button detail =
        kit.pictureButton(
               row, "res/ui/battle_detail.png", ButtonStyle{.size = rowButton}, {detailX, y},
               [this, entry] { game.screens.mailView->showSharedMailDetail(entry, screen.layer()); })
            .setDraggableLayer(list);
    // Leaders may delete any report, other members only those that carry their own id in `bsl_id`.
    const bool mayDelete = leads(role) || entry.bsl_id == user.id;
    if (!mayDelete)
        return;
    DeleteTarget target{.id = entry.id, .row = row, .detailBtn = detail};
    // Created without a handler, because the handler needs a `target` that already contains this
    // button. It is attached below, once the copy it captures is complete.
    target.deleteBtn = kit.pictureButton(row, "res/ui/mail_view_delete.png", ButtonStyle{.size = rowButton},
                                         {deleteX, y}, {})
                           .setDraggableLayer(list);
    target.deleteBtn.onRelease([this, target] { deleteSharedMail(target); });
}

void ActivityLog::deleteSharedMail(const DeleteTarget& target) {
    // Remembered before the question is put, since the request carries only the id and the row has
    // to be found again on success. A later press on another row replaces it.
    activityLogDeleteTarget = target;
    kit.noticeView.ask(lang.sentence_sure_to_delete_intell,
                       [this, id = target.id] { user.deleteSharedMail(id); });
}

void ActivityLog::afterDeleteMailSuccess() {
    const DeleteTarget& target = activityLogDeleteTarget;
    // Nothing is remembered once the list has been redrawn or the row already covered, and then
    // there is nothing to mark.
    if (!target.row)
        return;
    // Both handlers are taken away, so that a deleted report can be neither opened nor deleted
    // again. The row itself stays in place until the page is next drawn.
    target.detailBtn.onRelease({});
    target.deleteBtn.onRelease({});
    // Covers the row and takes its touches, yet lets a drag that starts on it scroll the list.
    const Rect area{4, 2, AllianceLayout(screen.body()).wide(listTop).width - 8, rowHeight - 4};
    const Image cover = target.row.addImage(deleteRowMask, area);
    cover.onTap([] {});
    // Must come last: `target` is a reference to this very member, so resetting it earlier would
    // lose the row and its buttons.
    activityLogDeleteTarget = {};
}

} // namespace vantrel
