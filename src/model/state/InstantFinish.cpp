/*
 * Finishing orders early for dark matter starts here: a price becomes a notice, and the player's
 * answer becomes a request through `game.user`. `showNeededDM` stores the kind of order in
 * `instant_kind`, which `instantBuildAnything` reads later, so the price has to be shown first.
 * `instantFinishByDM` goes by a unit id instead and leaves that field alone.
 */
#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/Notice.h"
#include "model/state/PlayerData.h"

namespace vantrel {

void PlayerData::showNeededDM(const DarkMatterPrice& price, int kind) {
    const Lang& lang = game.lang;
    instant_kind = kind;
    // With a table the cost depends on the time chosen, so the balance is not checked on this
    // path.
    if (const auto* steps = std::get_if<SpeedUpPriceTable>(&price)) {
        return showNotice({.title = lang.word_notice,
                           .text = lang.sentence_plz_choose_accelerate_time,
                           .style = NoticeStyle::STYLE_PART_SPEEDUP,
                           .content = *steps});
    }
    const std::int64_t amount = std::get<std::int64_t>(price);
    if (!checkDarkMatter(amount))
        return;
    showNotice(lang.word_notice, fillIn(lang.sentence_finish_now_cost_named, amount),
               NoticeStyle::STYLE_YESNO, [this] { instantBuildAnything(); });
}

bool PlayerData::checkDarkMatter(std::int64_t price) {
    // Holding exactly the price is enough: 500 covers 500. When it falls short, the notice is
    // already up by the time false is returned, so a caller only has to stop.
    if (planetInfo.darkmatter >= static_cast<double>(price))
        return true;
    const Lang& lang = game.lang;
    showNotice(lang.word_sorry, fillIn(lang.sentence_darkmatter_needed_named, price),
               NoticeStyle::STYLE_YESNO, [this] { showStore(); });
    return false;
}

void PlayerData::instantBuildAnything(int minutes) {
    showWaitingCursor();
    if (instant_kind == UnitID::SHIPYARD)
        game.user.instantBuildFleet(minutes);
    else if (instant_kind == UnitID::RESEARCH_LAB)
        game.user.instantResearch(minutes);
    else
        game.user.instantBuilding(minutes);
}

void PlayerData::instantFinishByDM(int unitId) {
    // Both upper bounds are exclusive, so `MAX_BUILD_ID` itself is neither a building nor a
    // research.
    const bool isBuilding = unitId > 0 && unitId < MAX_BUILD_ID;
    const bool isResearch = unitId > MAX_BUILD_ID && unitId < MAX_TECH_ID;
    // With nothing sent, no answer would ever lift the cursor.
    if (!isBuilding && !isResearch)
        return;
    showWaitingCursor();
    if (isBuilding)
        game.user.instantBuilding2(unitId);
    else
        game.user.instantResearch2(unitId);
}

} // namespace vantrel
