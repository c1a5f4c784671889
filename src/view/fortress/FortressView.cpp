/*
 * Runs the page for the fortress war: alliances and points on the left, allied fleets on the
 * right, under a line with the time left. showBattle opens the page, sets a timer for the end of
 * the war and starts asking the server for news at a fixed period. Answers come back through
 * refresh, which stores them and redraws only the left half; the right half is redrawn from the
 * stored data when one of its buttons is pressed. All groups and timers hang on one layer, and an
 * empty layer means that the page is closed.
 */
#include "view/fortress/FortressView.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/IFleetRouteView.h"
#include "model/screens/IToolsView.h"
#include "platform/Platform.h"
#include "view/fortress/FortressLayout.h"
#include "view/fortress/WarTable.h"
#include "view/kit/Captions.h"

namespace vantrel {
namespace {

using enum CountDownStyle;
using namespace fortress;

constexpr Millis refreshPeriod = 3000;
constexpr Millis endToastTime = 1500;
constexpr double tableRowHeight = 40, listRowHeight = 42, forceButtonRise = 30;
constexpr TextStyle headValueStyle = type::medium(16, COLOR_ORANGE, anchor::left);
constexpr TextStyle cellStyle = type::light(16, COLOR_LIGHT_CYAN);
constexpr TextStyle nameStyle = cellStyle.anchored(anchor::left);
constexpr TextStyle emptyStyle = type::light(17, COLOR_LIGHT_BLUE).wrapped(300);
constexpr TextStyle moreStyle = type::medium(18, COLOR_LIGHT_CYAN);
constexpr Size markSize{24, 24};
constexpr double markedStatusWidth = 60, statusWidth = 104, markGap = 6;
constexpr ButtonStyle forceButton{
    button::wide.picture, button::wide.size, type::medium(15, COLOR_LIGHT_CYAN), {}, 135};
constexpr ButtonStyle infoButton = button::overview.sized({34, 34});

/// The three columns of the table, as fractions of its width: name (its left edge), points, status.
constexpr double nameAt = .04, pointAt = .55, statusAt = .82;
constexpr double nameWidth = .42;
/// The three of the fleet list: sender (its left edge), arrival, detail.
constexpr double fromAt = .05, etaAt = .55, detailAt = .86;

// The first match wins, so the player's own alliance is green even when it leads or holds the
// fortress. Its mark is chosen separately in showLeftPart and still appears.
Color rowColor(const WarRow& row) {
    if (row.own)
        return COLOR_GREEN;
    if (row.topScorer)
        return COLOR_RED;
    return row.holder ? COLOR_YELLOW : COLOR_LIGHT_CYAN;
}

} // namespace

// Closes an open page before looking at the end time, so news of a finished war also takes down
// the page already on screen. The order of the last three calls matters: the first sets layer and
// body, which the second draws on, and the refresh timer needs that layer too.
void FortressView::showBattle(const FortressWarInfo& info) {
    if (!parent)
        return;
    if (layer)
        closeButtonCallback();
    const Seconds left = info.end_ts - game.platform.clock.now();
    if (left <= 0) {
        // A war that is already over opens nothing, so no refresh chain can start behind a closed page.
        game.screens.toolsView->showToastMsg(lang.sentence_battle_end, {.delay = endToastTime});
        return;
    }
    showUnchangeablePart();
    showChangeablePart(info);
    startAutoRefresh();
}

void FortressView::showUnchangeablePart() {
    const Panel panel = kit.loadUnchangeablePart(
        parent, {.title = lang.phrase_galaxy_fortress, .closeCallback = [this] { closeButtonCallback(); }});
    layer = panel.layer;
    body = panel.body;
}

// Fills the head line, arms the timer that ends the page, and draws both halves. An end time ten
// days off is cut to seven, for the count-down and the timer alike.
void FortressView::showChangeablePart(const FortressWarInfo& info) {
    const Seconds left = std::min(info.end_ts - game.platform.clock.now(), longestWait);
    const double y = body.y + headDrop;
    const Text status = DisplayUtil::addFittedText(layer, labelled(lang, lang.word_status, ""),
                                                   {body.x + halfGap, y}, headStyle, 120);
    // Starts where the label ended, since the label's width depends on the language.
    DisplayUtil::addFittedText(layer, lang.phrase_at_war, {status.bounds().right(), y}, headValueStyle, 200);
    const Rect right = rightHalf(body);
    const Text remaining = DisplayUtil::addFittedText(
        layer, labelled(lang, lang.phrase_time_remaining_fortress, ""), {right.x, y}, headStyle, 230);
    kit.countDowns.show(layer, left, {remaining.bounds().right(), y + 9}, FORTRESS_WAR_STYLE);

    closeFortressViewTimer.cancel();
    // The time left is in seconds and the timer takes milliseconds: 90 seconds become 90000.
    closeFortressViewTimer = layer.after(1000 * left, [this] { endOfWar(); });
    showLeftPart(info);
    showRightPart(info);
}

// Stores the data before drawing, because showForces and the detail buttons read it later. The
// group is rebuilt whole, so nothing of the previous table remains; with no alliances only the
// frame and the column heads are left.
void FortressView::showLeftPart(const FortressWarInfo& info) {
    fortressData = info;
    leftPartLayer.remove();
    leftPartLayer = layer.addGroup();
    const Rect area = leftHalf(body);
    const Rect rows = columnFrame(leftPartLayer, area);
    const double headY = area.y + columnHeadHeight / 2;
    DisplayUtil::addFittedText(leftPartLayer, lang.word_alliance,
                               {area.x + area.width * (nameAt + nameWidth / 2), headY}, columnStyle,
                               area.width * nameWidth);
    DisplayUtil::addFittedText(leftPartLayer, lang.word_points, {area.x + area.width * pointAt, headY},
                               columnStyle, area.width * .24);
    DisplayUtil::addFittedText(leftPartLayer, lang.word_status, {area.x + area.width * statusAt, headY},
                               columnStyle, statusWidth);
    if (info.war_alliances.empty())
        return;

    const WarTable table = warTable(info.war_alliances);
    double y = rows.y + tableRowHeight / 2;
    for (const WarRow& row : table.rows) {
        const TextStyle style = cellStyle.colored(rowColor(row));
        DisplayUtil::addFittedText(leftPartLayer, row.name, {area.x + area.width * nameAt, y},
                                   style.anchored(anchor::left), area.width * nameWidth);
        DisplayUtil::addFittedText(leftPartLayer, pointText(row.point), {area.x + area.width * pointAt, y},
                                   style, area.width * .24);
        const std::string& state = row.holder ? lang.word_occupied : lang.phrase_at_war;
        const Point statusPoint{area.x + area.width * statusAt, y};
        // An alliance that both leads and holds the fortress gets the mark for points, not the one
        // for occupation.
        const char* mark = row.topScorer ? "res/ui/max_point_mark.png"
                           : row.holder  ? "res/ui/occupy_mark.png"
                                         : nullptr;
        // With a mark the text moves 12 to the right and may be only 60 wide. The mark's centre
        // then lies 18 left of the text's actual left edge, which leaves a gap of 6 between them.
        if (mark) {
            const Text text = DisplayUtil::addFittedText(
                leftPartLayer, state, statusPoint + Point{markSize.width / 2, 0}, style, markedStatusWidth);
            leftPartLayer.addImage(mark, {text.bounds().x - markGap - markSize.width / 2, y}, markSize);
        } else {
            DisplayUtil::addFittedText(leftPartLayer, state, statusPoint, style, statusWidth);
        }
        y += tableRowHeight;
    }
    // By now y is the centre of the row after the last one. With rows 40 high, the dots stand 10
    // below the last row's bottom edge.
    if (table.cut)
        leftPartLayer.addText("...", {area.centre().x, y - tableRowHeight / 4}, moreStyle);
}

void FortressView::showRightPart(const FortressWarInfo& info) {
    rightPartLayer.remove();
    rightPartLayer = layer.addGroup();
    const Rect area = rightHalf(body);
    // Leaves 32 free above for the heading and 60 below, in the middle of which the force button
    // stands.
    const Rect framed{area.x, area.y + columnHeadHeight, area.width,
                      area.height - columnHeadHeight - 2 * forceButtonRise};
    DisplayUtil::addFittedText(rightPartLayer, lang.phrase_alliance_fleet_status,
                               {area.centre().x, area.y + columnHeadHeight / 2}, columnStyle.sized(17),
                               area.width);
    const Rect rows = columnFrame(rightPartLayer, framed);
    const double headY = framed.y + columnHeadHeight / 2;
    DisplayUtil::addFittedText(rightPartLayer, lang.word_from, {framed.x + framed.width * fromAt, headY},
                               columnStyle.anchored(anchor::left), framed.width * .4);
    rightPartLayer.addText("ETA", {framed.x + framed.width * etaAt, headY}, columnStyle);
    DisplayUtil::addFittedText(rightPartLayer, lang.word_detail, {framed.x + framed.width * detailAt, headY},
                               columnStyle, framed.width * .24);
    allyArmyListview = rightPartLayer.addScrollView(rows, {.showBar = false});
    kit.button(rightPartLayer, forceButton, {area.centre().x, area.bottom() - forceButtonRise},
               lang.phrase_fortress_force, [this] { showForces(); });

    // The button for the forces is already in place here, so it is offered even when the list is
    // empty.
    if (info.ally_fleets.empty()) {
        rightPartLayer.addText(lang.sentence_no_alliance_fleet, rows.centre(),
                               emptyStyle.wrapped(rows.width - 20).aligned(Align::centre));
        return;
    }
    const Seconds now = game.platform.clock.now();
    const double width = rows.width;
    for (const WarFleet& fleet : info.ally_fleets) {
        const Group row = allyArmyListview.addRow(listRowHeight);
        const double y = listRowHeight / 2;
        DisplayUtil::addFittedText(row, fleet.name, {width * fromAt, y}, nameStyle, width * .4);
        // A fleet due at this very second or earlier counts as arrived. A longer wait is shown as
        // seven days at most.
        if (const Seconds eta = fleet.arrival_ts - now; eta > 0)
            kit.countDowns.show(row, std::min(eta, longestWait), {width * etaAt, y}, FORTRESS_ETA_STYLE);
        else
            DisplayUtil::addFittedText(row, lang.word_arrived, {width * etaAt, y},
                                       cellStyle.colored(COLOR_GREEN), width * .3);
        kit.button(row, infoButton, {width * detailAt, y},
                   [this, ships = fleet.detail] {
                       // Refreshing leaves this half as it was, so pressing a detail button also
                       // brings the list up to the last stored answer. The ships shown are those
                       // the row had when it was drawn.
                       if (fortressData)
                           showRightPart(*fortressData);
                       showShips(ships);
                   })
            .setDraggableLayer(allyArmyListview);
    }
}

// Only one list of ships is open at a time: the former one is removed before the new group is
// added.
void FortressView::showShips(const UnitCounts& ships) {
    shipsLayer.remove();
    shipsLayer = layer.addGroup();
    game.screens.fleetRouteView->showFleetListBtnCallback(ships, shipsLayer);
}

// Brings the fleet list up to date, then asks for the forces that have arrived by the present time
// rather than by the last answer. If there are none, a notice takes the place of the list of
// ships.
void FortressView::showForces() {
    if (!fortressData)
        return;
    showRightPart(*fortressData);
    if (const auto forces = arrivedForces(fortressData->ally_fleets, game.platform.clock.now()))
        showShips(*forces);
    else
        kit.noticeView.show({lang.word_notice, lang.sentence_no_fleet_fortress});
}

// An answer can arrive after the page was closed; it is then dropped, without being stored.
void FortressView::refresh(const FortressWarInfo& info) {
    if (!layer)
        return;
    showLeftPart(info);
    // The left half has just been added anew, so an open list of ships has to be lifted above it
    // again.
    shipsLayer.toFront();
}

// Ends any running chain first, so that two never ask side by side. The first request goes out at
// once and the next after three seconds.
void FortressView::startAutoRefresh() {
    stopAutoRefresh();
    // Each step asks once, whether or not the last answer has come.
    user.refreshFortressData();
    refreshTimer = layer.every(refreshPeriod, [this] { user.refreshFortressData(); });
}

void FortressView::stopAutoRefresh() {
    refreshTimer.cancel();
    refreshTimer = {};
}

void FortressView::endOfWar() {
    closeButtonCallback();
    game.screens.toolsView->showToastMsg(lang.sentence_battle_end, {.delay = endToastTime});
}

// Serves the corner button, the end of the war, a new showBattle and reset, so it also runs when
// no page is open. Removing the layer takes its child groups with it, and their handles are then
// emptied. An empty layer is what isShowing and refresh test. The stored data stays; only reset
// drops it.
void FortressView::closeButtonCallback() {
    closeFortressViewTimer.cancel();
    stopAutoRefresh();
    layer.remove();
    layer = {};
    leftPartLayer = {};
    rightPartLayer = {};
    allyArmyListview = {};
    shipsLayer = {};
}

void FortressView::reset() {
    closeButtonCallback();
    fortressData.reset();
    titles.close();
}

} // namespace vantrel
