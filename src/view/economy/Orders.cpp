/*
 * Words, times and actions for orders in the build and research queues. The ranges of unit ids
 * decide nearly everything: whether an order counts as a single level or as a batch, and which
 * speed-up items are offered. Requests to the server go through `user`, with the waiting cursor
 * put up first.
 */
#include "view/economy/Orders.h"

#include <algorithm>
#include <cmath>

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IUsingItemView.h"
#include "model/state/PlayerData.h"
#include "util/MathUtil.h"
#include "view/kit/Captions.h"

namespace vantrel::orders {
namespace {

bool isResearch(const UnitRecord& unit) {
    return unit.type_id < MAX_TECH_ID;
}

// With 250 left at 100 a unit, 2.5 is rounded up to 3, as the unit under way still counts. The
// result is at least 1, and a build time of 0 gives 1 instead of a division by zero.
std::int64_t unitsLeft(const UnitRecord& unit) {
    if (unit.build_time <= 0)
        return 1;
    const double left = std::ceil(static_cast<double>(unit.left_time) / static_cast<double>(unit.build_time));
    return std::max<std::int64_t>(MathUtil::getNumIntPart(left), 1);
}

} // namespace

Seconds totalTime(const UnitRecord& unit) {
    // `build_num` counts only for batches: five units of 100 take 500, while a single level takes
    // its `build_time` whatever `build_num` says.
    const double count = isResearch(unit) ? 1 : static_cast<double>(unit.build_num);
    return MathUtil::getNumIntPart(static_cast<double>(unit.build_time) * count);
}

std::string describe(const Lang& lang, const UnitRecord& unit, const QueuedOrder& order) {
    const bool waiting = order.position > 1;
    if (!isResearch(unit))
        return labelled(lang, waiting ? lang.word_in_waiting : lang.word_in_building,
                        std::to_string(unitsLeft(unit)));
    const std::string level = std::to_string(order.amount);
    return waiting ? labelled(lang, lang.word_in_waiting, fillIn(lang.phrase_tech_level, level))
                   : labelled(lang, lang.phrase_next_level, level);
}

void askInstantPrice(Game& game, int id) {
    game.playerData.showWaitingCursor();
    game.user.getNeededDarkMatter(id);
}

// The tests must keep their rising order, as each leaves its lower bound to the one before. The
// last bound is inclusive, and beyond it nothing opens.
void offerSpeedUp(Game& game, int id) {
    using enum UsingItemContext;
    const auto& picker = game.screens.usingItemView;
    if (id < MAX_BUILD_ID)
        picker->show(INSTANT_BUILDING_CONSTRUCT, id);
    else if (id < MAX_TECH_ID)
        picker->show(INSTANT_RESEARCH);
    else if (id < MAX_SHIPS_ID)
        picker->show(INSTANT_SHIPS_CONSTRUCT);
    else if (id <= MAX_FLEET_ID)
        picker->show(game.playerData.flagship_mode ? INSTANT_DEFENSES_CONSTRUCT : INSTANT_SHIPS_CONSTRUCT);
}

// `send` runs only on a yes and long after this call, so the notice owns it, while `game` is held
// by reference and must outlive the notice.
void confirm(Game& game, const std::string& question, Action send) {
    game.playerData.showNotice(game.lang.word_notice, question, NoticeStyle::STYLE_YESNO,
                               [&game, send = std::move(send)] {
                                   game.playerData.showWaitingCursor();
                                   send();
                               });
}

void cancelResearch(Game& game, int techId) {
    confirm(game, game.lang.sentence_cancel_upgrade, [&game, techId] { game.user.cancelResearch(techId); });
}

} // namespace vantrel::orders
