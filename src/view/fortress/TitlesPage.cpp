/*
 * Shows the fortress holder's page of titles, where the alliance's owner can grant those still
 * free. Pressing a row's grant button opens a dialog listing alliance members or search results,
 * depending on the title's id; a tap on a player leads to a notice, and its confirmation sends the
 * request. The server's word that it succeeded carries no details, so pending remembers the row,
 * player and title from dialog to answer. showTitleAssigned then changes that one row in place,
 * and assignedPlayers keeps further dialogs from offering the same player again.
 */
#include "view/fortress/TitlesPage.h"

#include <algorithm>

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "model/net/User.h"
#include "model/screens/IInfoView.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/StringUtil.h"
#include "view/fortress/FortressLayout.h"
#include "view/kit/Captions.h"
#include "view/kit/Dialog.h"

namespace vantrel {
namespace {

using enum CountDownStyle;
using namespace fortress;

/// Titles up to this go to members of the holder alliance; those above it to any player.
constexpr int highestAllianceTitle = 200;
/// The search text and the player's own name together stay within this, in bytes.
constexpr std::size_t searchBytes = 100;
constexpr double rowHeight = 46;
constexpr TextStyle nameStyle = type::light(15, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle holderStyle = type::light(15, COLOR_LIGHT_CYAN);
constexpr TextStyle soonStyle = type::light(20, COLOR_LIGHT_BLUE);
constexpr Color titledColor{255, 246, 160};
constexpr Size iconSize{38, 38};
constexpr double iconX = 28, titleX = 56, titleWidth = 124;
constexpr double holderAt = .68, holderWidth = .3, grantAt = .87;
constexpr ButtonStyle grantButton = button::wide.sized({80, 32}).labelled(type::medium(13, COLOR_LIGHT_CYAN));

constexpr DialogStyle assignDialog{.size = {520, 360}, .titleY = 92, .titleWidth = 360, .closeX = 618};
constexpr Rect dialogList{170, 118, 460, 244};
constexpr Rect searchBox{170, 118, 320, 40};
constexpr ButtonStyle searchButton = button::dialog.sized({126, 40}).labelled(type::medium(17));
constexpr double searchGap = 12, dialogRowHeight = 38, keyboardLift = 0;
constexpr TextStyle fieldStyle = type::body(18, {91, 199, 237}, anchor::left);
constexpr TextStyle playerStyle = type::light(17, COLOR_LIGHT_CYAN);
constexpr TextStyle noMatchStyle = type::light(17, COLOR_LIGHT_BLUE);

std::string iconOf(int titleId) {
    std::string icon = TitleIcons(titleId);
    return icon.empty() ? "res/ui/title_example.png" : icon;
}

} // namespace

TitlesPage::TitlesPage(Kit& kit)
    : kit(kit), game(kit.game), lang(game.lang), playerData(game.playerData), user(game.user) {}

// Closing first drops the former page together with its timer, its dialog and any assignment still
// waiting for an answer.
void TitlesPage::show(const Group& parent, const FortressManageInfo& info) {
    close();
    const Panel panel = kit.loadUnchangeablePart(
        parent, {.title = lang.phrase_fortress_manage, .closeCallback = [this] { close(); }});
    layer = panel.layer;
    body = panel.body;
    drawHead(info);
    drawTitleList(info.titles);
    const Rect right = rightHalf(body);
    layer.addImage("res/ui/title_list_row.png", right);
    layer.addText("Coming soon...", right.centre(), soonStyle);
}

void TitlesPage::drawHead(const FortressManageInfo& info) {
    const double y = body.y + headDrop;
    const Text status = DisplayUtil::addFittedText(layer, labelled(lang, lang.word_status, ""),
                                                   {body.x + halfGap, y}, headStyle, 120);
    // Any state other than 1 is shown as occupied.
    const bool atWar = info.state == 1;
    DisplayUtil::addFittedText(layer, atWar ? lang.phrase_at_war : lang.word_occupied,
                               {status.bounds().right(), y},
                               headStyle.colored(atWar ? COLOR_ORANGE : COLOR_GREEN), 96);
    const double rightX = body.centre().x + halfGap / 2;
    const Text remaining = DisplayUtil::addFittedText(
        layer, labelled(lang, lang.phrase_time_remaining_fortress, ""), {rightX, y}, headStyle, 160);
    const Seconds left = info.end_ts - game.platform.clock.now();
    // The display is kept between zero and seven days, whatever the server sent. The timer below
    // is stricter and is set only when the time was within that range to begin with.
    kit.countDowns.show(layer, std::clamp<Seconds>(left, 0, longestWait), {remaining.bounds().right(), y + 9},
                        FORTRESS_MANAGE_STYLE);
    // A period that has already ended would ask again without pause for as long as the server sends
    // that time; such a page stays until it is closed.
    if (left > 0 && left <= longestWait) {
        // At the end of the period the page closes and asks for new data; it opens again only
        // through another call of show.
        closeTimer = layer.after(1000 * left, [this] {
            close();
            user.getFortressManageData();
        });
    }
}

// Builds the list and, with it, the two records the dialog relies on: who holds which title, and
// which rows are free. freeRows has one entry for each title, in the same order, and must have its
// full size before drawTitleRow writes to it by index. Rows with a holder keep an empty entry.
void TitlesPage::drawTitleList(const std::vector<FortressTitle>& titles) {
    const Rect area = leftHalf(body);
    const Rect rows = columnFrame(layer, area);
    const double headY = area.y + columnHeadHeight / 2;
    DisplayUtil::addFittedText(layer, lang.word_titles, {area.x + titleX + titleWidth / 2, headY},
                               columnStyle, titleWidth + iconSize.width);
    DisplayUtil::addFittedText(layer, lang.word_assignment, {area.x + area.width * holderAt, headY},
                               columnStyle, area.width * holderWidth);
    const ScrollView list = layer.addScrollView(rows, {.showBar = false});
    assignedPlayers.clear();
    freeRows.assign(titles.size(), std::nullopt);
    for (std::size_t row = 0; row < titles.size(); ++row)
        drawTitleRow(titles[row], row, list);
}

void TitlesPage::drawTitleRow(const FortressTitle& title, std::size_t rowIndex, const ScrollView& list) {
    const Group row = list.addRow(rowHeight);
    const double y = rowHeight / 2, width = list.width();
    const TitleDscpPayload page{iconOf(title.id), title.title_name, title.dscp};
    kit.pictureButton(row, page.imgSrc, ButtonStyle{"", iconSize}, {iconX, y},
                      [this, page] { game.screens.infoView->showTitle(page); })
        .setNoActiveImg()
        .setDraggableLayer(list);
    DisplayUtil::addFittedText(row, title.title_name, {titleX, y}, nameStyle, titleWidth);
    const Point holderPoint{width * holderAt, y};
    if (!title.user_name.empty()) {
        DisplayUtil::addFittedText(row, title.user_name, holderPoint, holderStyle, width * holderWidth);
        assignedPlayers.push_back({title.user_name, title.title_name});
        return;
    }
    // Stands a little left of the column's centre to leave room for the button: in a list 400
    // wide, the text is at 248 and the button at 348.
    const Text text = DisplayUtil::addFittedText(row, "N/A", {width * (holderAt - .06), y},
                                                 holderStyle.colored(COLOR_GREEN), width * .16);
    const Button button = kit.button(row, grantButton, {width * grantAt, y}, lang.word_grant,
                                     [this, rowIndex, title] { openAssignDialog(rowIndex, title); });
    // Other members see the button, but disabled.
    button.setDraggableLayer(list).setEnabled(playerData.alliance_iamowner == AllianceRole::owner);
    // Keeps what showTitleAssigned needs to replace the text and button by the holder's name: both
    // handles, and the place and width for the name.
    freeRows[rowIndex] = FreeRow{text, button, holderPoint, width * holderWidth};
}

// Gives the name alone for a player without a title, and "title <=> name" for one who has it.
std::string TitlesPage::holderText(const std::string& name) const {
    const auto held = std::ranges::find(assignedPlayers, name, &Holder::playerName);
    return held == assignedPlayers.end() ? name : held->titleName + " <=> " + name;
}

// Holders are matched by name, because the list of titles is recorded here by user name and not by
// id.
bool TitlesPage::holdsTitle(const std::string& name) const {
    return std::ranges::find(assignedPlayers, name, &Holder::playerName) != assignedPlayers.end();
}

// Starts a new pending record with only the row; its names stay empty until a player is chosen,
// and showTitleAssigned ignores it until then. The title must be stored after closeAssignDialog,
// which clears it. An id of 200 lists the alliance's members, 201 opens the search.
void TitlesPage::openAssignDialog(std::size_t rowIndex, const FortressTitle& title) {
    pending = PendingTitle{.row = rowIndex};
    if (!layer)
        return;
    closeAssignDialog();
    assigning = title;
    assignLayer = addDialog(kit, layer, assignDialog, lang.phrase_select_target_player);
    if (title.id > highestAllianceTitle)
        drawSearch(dialogList);
    else
        drawMembersList(title, dialogList);
}

// The members come from the player's data, so this list is complete at once and needs no answer
// from the server.
void TitlesPage::drawMembersList(const FortressTitle& title, Rect area) {
    const ScrollView list = assignLayer.addScrollView(area, {.showBar = false});
    for (const AllianceMember& member : playerData.alliance_members) {
        const Group row = list.addRow(dialogRowHeight);
        row.addImage("res/ui/title_list_row.png", Rect{2, 2, area.width - 4, dialogRowHeight - 4});
        drawPlayerRow(row, area.width, title, member.id, member.name);
    }
}

// Draws one row for either list. A player who already holds a title appears with it, in another
// colour, and the row does not react to a tap.
void TitlesPage::drawPlayerRow(const Group& row, double width, const FortressTitle& title, Id uid,
                               const std::string& name) {
    const bool titled = holdsTitle(name);
    DisplayUtil::addFittedText(row, holderText(name), {width / 2, dialogRowHeight / 2},
                               playerStyle.colored(titled ? titledColor : playerStyle.color), width - 20);
    // A player holds one title at most.
    if (!titled)
        row.onTap([this, title, uid, name] { choosePlayer(title, uid, name); });
}

void TitlesPage::drawSearch(Rect area) {
    // The box takes what the button and the gap leave: 460 - 126 - 12 = 322. The results below get
    // a height of 244 - 40 - 12 = 192.
    const Rect box{area.x, area.y, area.width - searchButton.size.width - searchGap, searchBox.height};
    searchField =
        kit.textField(assignLayer, box,
                      {.placeholder = lang.sentence_click_edit, .style = fieldStyle, .hasBackground = true},
                      keyboardLift, [this](InputPhase phase) {
                          // The member is read when the handler runs, as the field it refers to is
                          // still being made when the handler is created.
                          const TextField& field = searchField;
                          if (phase == InputPhase::editing) {
                              // A name of 12 bytes leaves 88 for the text. The comparison comes
                              // first because the sizes are unsigned, and subtracting a longer
                              // name would wrap round to a huge limit.
                              const std::size_t own = playerData.current_user_name.size();
                              keepWithin(field, own < searchBytes ? searchBytes - own : 0);
                          } else if ((phase == InputPhase::ended || phase == InputPhase::submitted) &&
                                     !StringUtil::isValidString(field.text())) {
                              field.setText("");
                          }
                      });
    kit.button(assignLayer, searchButton, {area.right() - searchButton.size.width / 2, box.centre().y},
               lang.word_search, [this] { searchButtonCallback(); });
    const Rect results{area.x, box.bottom() + searchGap, area.width, area.height - box.height - searchGap};
    assignLayer.addImage("res/ui/title_list_row.png", results);
    searchList = assignLayer.addScrollView(results, {.showBar = false});
    // An empty search goes out as soon as the dialog opens; its answer arrives through
    // refreshSearchList.
    user.searchPlayerNameInAlliance("");
}

// Ends the input before reading the field. Text that fails the first check leads to an empty
// search, so it never reaches the nickname check and its message. Text that fails the second sends
// no request and leaves the present results standing.
void TitlesPage::searchButtonCallback() {
    kit.autoFitKeyboard.endInput();
    const std::string text = searchField.text();
    if (!StringUtil::isValidString(text))
        return user.searchPlayerNameInAlliance("");
    if (!StringUtil::isValidNickname(text))
        return kit.toolsView.showToastMsg(lang.sentence_only_alphanum_nickname);
    user.searchPlayerNameInAlliance(text);
}

// Handles that closeAssignDialog has emptied make a late answer fall through here. The same holds
// while the list of members is open, as that one does not set searchList.
void TitlesPage::refreshSearchList(const std::vector<FoundPlayer>& players) {
    // The list is open exactly while a title is being assigned.
    if (!searchList || !assigning)
        return;
    searchList.clear();
    const double width = searchList.width();
    if (players.empty()) {
        // The message gets a row of double height, 76, and stands at its middle, 38.
        const Group row = searchList.addRow(dialogRowHeight * 2);
        DisplayUtil::addFittedText(row, lang.sentence_no_matching_player, {width / 2, dialogRowHeight},
                                   noMatchStyle, 300);
        return;
    }
    for (const FoundPlayer& player : players)
        drawPlayerRow(searchList.addRow(dialogRowHeight), width, *assigning, player.userid, player.username);
}

// Records the names before the player confirms, since the later answer will not repeat them.
// Choosing someone else after a Cancel simply overwrites them.
void TitlesPage::choosePlayer(const FortressTitle& title, Id uid, const std::string& name) {
    if (pending) {
        pending->playerName = name;
        pending->titleName = title.title_name;
    }
    // The notice hides the search field while it is open, and shows it again on Cancel.
    kit.noticeView.show({lang.word_notice,
                         lang.sentence_sure_to_assign_title + "\n\n" + title.title_name + " ==> " + name,
                         NoticeStyle::STYLE_YESNO, [this, uid, id = title.id] {
                             closeAssignDialog();
                             user.assignTitle({.uid = uid, .titleId = id});
                         }});
}

// Completes the pending assignment on screen without loading the titles again. Nothing happens
// when the page has closed or no player was chosen.
void TitlesPage::showTitleAssigned() {
    if (!layer || !pending || pending->playerName.empty())
        return;
    // Taking the record out empties pending, so a second answer cannot fill the same row twice.
    const PendingTitle done = *std::exchange(pending, std::nullopt);
    // From here on holdsTitle is true for this player, and the next dialog will not offer the
    // name.
    assignedPlayers.push_back({done.playerName, done.titleName});
    if (done.row >= freeRows.size() || !freeRows[done.row])
        return;
    const FreeRow& row = *freeRows[done.row];
    row.button.destroy();
    // The row is reached through the text, so its group has to be fetched before the text is
    // removed.
    const Group holder = row.text.parent();
    row.text.remove();
    DisplayUtil::addFittedText(holder, done.playerName, row.holderAt, holderStyle, row.holderWidth);
    // The row is no longer free; this also lets go of the handles of the removed text and button.
    freeRows[done.row].reset();
}

// Leaves pending alone, because the dialog closes on confirmation, before the answer that needs
// the record has come. Emptying searchList and assigning is what makes refreshSearchList ignore
// later results.
void TitlesPage::closeAssignDialog() {
    assignLayer.remove();
    assignLayer = {};
    searchField = {};
    searchList = {};
    assigning.reset();
}

// Also runs when no page is open, as show calls it first. assignedPlayers is not cleared here but
// when the next list is drawn.
void TitlesPage::close() {
    closeAssignDialog();
    closeTimer.cancel();
    layer.remove();
    layer = {};
    freeRows.clear();
    pending.reset();
}

} // namespace vantrel
