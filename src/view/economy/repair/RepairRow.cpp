/*
 * Draws one row of the repair list and moves it through its states as time passes. The constructor
 * lays out the fixed parts and enters the state given by the record; after that repairUntil and
 * track change it through enter, which empties stateGroup and draws the new contents. The count in
 * numText lies outside that group and is rewritten on its own. Times are compared with the
 * platform clock.
 */
#include "view/economy/repair/RepairRow.h"

#include <algorithm>
#include <cmath>

#include "model/data/Lang.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/StringUtil.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

constexpr double rowHeight = 55;
constexpr Size panelSize{750, 50};
constexpr Point shipAt{36, 0}, nameAt{68, 0};
constexpr Size shipSize{48, 48};
constexpr TextStyle nameStyle = type::medium(18, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle cellStyle = type::medium(18, COLOR_LIGHT_CYAN);
constexpr double nameWidth = 160, cdWidth = 136, statusWidth = 116, outcomeWidth = 200, numWidth = 74;
constexpr Color paleRed{255, 208, 199}, green{0, 255, 0}, red{255, 0, 0};
constexpr ButtonStyle repairButton{"res/ui/repair_btn.png", {40, 40}};

// Counts the ships still to be repaired, rounded up so that a started ship counts until it is
// done: 10 ships, 600 seconds in all and 90 left give 1.5, shown as 2. The early return caps the
// count at the group's size and, as track passes a positive left, also keeps a total_time of 0 out
// of the division.
double shipsInRepair(const RepairGroup& group, Seconds left) {
    const auto ships = static_cast<double>(group.ship_num);
    if (left >= group.total_time)
        return ships;
    return std::ceil(ships * static_cast<double>(left) / static_cast<double>(group.total_time));
}

} // namespace

RepairRow::RepairRow(Kit& kit, const ScrollView& list, const RepairGroup& group, Actions actions)
    : kit(kit), list(list), group(group), actions(std::move(actions)) {
    const Group row = list.addRow(rowHeight).addGroup({0, rowHeight / 2});
    row.addImage("res/ui/repair_row_normal_bg.png", {list.width() / 2, 0}, panelSize);
    if (const std::string ship = kit.game.playerData.getShipImgSrc(group.ship_type); !ship.empty())
        row.addImage(ship, shipAt, shipSize);
    DisplayUtil::addFittedText(row, kit.game.lang.unit(group.ship_type).name, nameAt, nameStyle, nameWidth);
    numText = row.addText("", {numTextX, 0}, cellStyle);
    showShips(static_cast<double>(group.left_num.value_or(group.ship_num)));

    stateGroup = row.addGroup();
    enter(group.status == RepairGroup::waiting     ? State::waiting
          : group.status == RepairGroup::repairing ? State::repairing
                                                   : State::unknown);
}

// The time is stored first, because enter draws the count-down from group.end_ts.
void RepairRow::repairUntil(Seconds end_ts) {
    group.end_ts = end_ts;
    enter(State::repairing);
}

// At the end time itself a repair is complete, whereas a waiting row is still valid at invalid_ts
// and expires only after it. Rows in the other states are left alone.
void RepairRow::track() {
    if (state_ == State::waiting && group.invalid_ts < now()) {
        enter(State::expired);
    } else if (state_ == State::repairing && group.end_ts > now()) {
        showShips(shipsInRepair(group, group.end_ts - now()));
    } else if (state_ == State::repairing) {
        showShips(0);
        enter(State::completed);
    }
}

void RepairRow::enter(State next) {
    const Lang& lang = kit.game.lang;
    state_ = next;
    stateGroup.clear();
    switch (next) {
    case State::waiting:
        drawRunning(lang.word_waiting, paleRed, group.invalid_ts);
        return drawButton(repairButton, actions.repair);
    case State::repairing:
        drawRunning(lang.word_repairing, green, group.end_ts);
        return drawButton(button::boost, actions.speedUp);
    case State::completed: return drawOutcome(lang.word_completed, green);
    case State::expired: return drawOutcome(lang.word_expired, red);
    case State::unknown: return drawRunning("Unknown", cellStyle.color, now());
    }
}

void RepairRow::drawRunning(const std::string& status, Color color, Seconds until) {
    kit.countDowns.show(stateGroup, std::max<Seconds>(until - now(), 0), {cdTextX, 0},
                        CountDownStyle::REPAIR_SHIP_STYLE, {.maxWidth = cdWidth});
    DisplayUtil::addFittedText(stateGroup, status, {statusTextX, 0}, cellStyle.colored(color), statusWidth);
}

// The callback and the group are captured by value, so a press hands on the record as it was when
// the state was entered and does not depend on the row object's address.
void RepairRow::drawButton(const ButtonStyle& style, const std::function<void(const RepairGroup&)>& action) {
    kit.button(stateGroup, style, {optBtnX, 0}, [action, group = group] { action(group); })
        .setDraggableLayer(list);
}

void RepairRow::drawOutcome(const std::string& status, Color color) {
    DisplayUtil::addFittedText(stateGroup, status, {stateX, 0}, cellStyle.colored(color), outcomeWidth);
}

void RepairRow::showShips(double count) {
    DisplayUtil::setFittedText(numText, StringUtil::shortenNumber(count), cellStyle, numWidth);
}

Seconds RepairRow::now() const {
    return kit.game.platform.clock.now();
}

} // namespace vantrel
