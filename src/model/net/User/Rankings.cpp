/*
 * Asks the server for rankings, achievements and tournament changes, and passes each answer on to
 * PlayerData and the screens. Requests go out through postWaiting, which raises the waiting
 * cursor; each response handler calls accept before anything else, which lowers the cursor and
 * turns a failed answer away. The ranking and the tournament toggle share preMatchState in
 * PlayerData: both write it through takeTournamentWish, and a ranking answer that has no such
 * state empties it.
 */
#include <algorithm>

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/net/User/Fields.h"
#include "model/screens/IAchievementView.h"
#include "model/screens/IRankView.h"
#include "model/screens/IToolsView.h"
#include "model/state/PlayerData.h"

namespace vantrel {

namespace {

constexpr int allianceRanking = 2;
constexpr ToastOptions wishToast{.delay = 2500, .width = 390};

PlayerRank playerRank(const Json& json) {
    PlayerRank player;
    take(json["id"], player.id);
    take(json["rank"], player.rank);
    take(json["name"], player.name);
    take(json["points"], player.points);
    take(json["points_value"], player.points_value);
    take(json["allyname"], player.allyname);
    take(json["allyid"], player.allyid);
    take(json["battle_log"], player.battle_log);
    take(json["fight_points"], player.fight_points);
    take(json["glory"], player.glory);
    return player;
}

AllianceRank allianceRank(const Json& json) {
    // The values are given by position, so their order must follow that of the members of
    // AllianceRank.
    return {json["id"].integerOr(0), json["rank"].textOr(),  json["name"].textOr(),   json["tag"].textOr(),
            json["points"].textOr(), json["owner"].textOr(), json["members"].intOr(0)};
}

AchievementEntry achievementEntry(const Json& json) {
    return {json["TS"].integerOr(0), json["battle_log"].textOr(), json["match_group_id"].textOr(),
            json["match_points"].textOr(), json["match_rank_in_group"].intOr(0)};
}

// Stores the wish only if it is one of the two known constants. Anything else returns false and
// leaves the earlier wish in place.
bool takeTournamentWish(const Json& result, PlayerData& data) {
    const auto wish = result["pre_match_state"].toInt();
    if (wish != PlayerData::NOT_WANT_JOIN_TOURNAMENT && wish != PlayerData::WANT_JOIN_TOURNAMENT)
        return false;
    data.preMatchState = wish;
    return true;
}

} // namespace

void User::getRanks(int who, int kind) {
    postWaiting("game.php?page=statistics", {{"who", who}, {"type", kind}}, &User::loadRankResponse);
}

void User::loadRankResponse(const Json& answer) {
    if (!accept(answer))
        return;
    // A good answer without a result is read as one without a list: the tab shows its heads alone.
    const Json& result = answer["result"];
    PlayerData& data = game.playerData;
    take(result["who"], data.rank_type);
    data.event_name = result["event_name"].textOr();
    data.event_type = result["event_type"].intOr(0);
    // The answer's own `who` decides which list is replaced, not the request. With 2 the alliances
    // are replaced and `ranks` keeps its old content; any other value fills `ranks`.
    if (result["who"].toInt() == allianceRanking)
        data.ally_ranks = listOf(result["RangeList"], allianceRank);
    else
        data.ranks = listOf(result["RangeList"], playerRank);
    // The result of takeTournamentWish is ignored here: an unknown state keeps the earlier wish,
    // and only an absent one clears it.
    if (result["pre_match_state"].present())
        takeTournamentWish(result, data);
    else
        data.preMatchState.reset();
    game.screens.rankView->refresh();
}

void User::getAchievement(Id playerId) {
    postWaiting("game.php?page=match", {{"uid", playerId}}, &User::loadAchievementResponse);
}

void User::loadAchievementResponse(const Json& answer) {
    if (!accept(answer))
        return;
    auto records = listOf(onlyList(answer["result"]), achievementEntry);
    // Largest TS first: 100, 300, 200 become 300, 200, 100. Records with equal TS keep the order
    // they came in, and one without a TS counts as 0.
    std::ranges::stable_sort(records, std::greater{}, &AchievementEntry::TS);
    game.screens.achievementView->show(records);
}

void User::exitTournament() {
    postWaiting("game.php?page=quitMatch", {}, &User::loadExitTournamentResponse);
}

void User::loadExitTournamentResponse(const Json& answer) {
    // accept must stay the first operand, since it also lowers the waiting cursor. Without `quit`
    // in the result the ranking screen is left as it is.
    if (!accept(answer) || !isSet(answer["result"]["quit"]))
        return;
    game.screens.rankView->closeButtonCallback();
    game.screens.rankView->show();
}

// Nothing is stored when the request is sent; the wish changes only once the answer has confirmed
// it.
void User::changePreTournamentState(int state) {
    postWaiting("game.php?page=joinMatch", {{"match", state}}, &User::loadChangePreTournamentStateResponse);
}

void User::loadChangePreTournamentStateResponse(const Json& answer) {
    if (!accept(answer) || !answer["result"].present()) {
        showSorry(game.lang.sentence_change_pre_match_state_failed);
    } else if (takeTournamentWish(answer["result"], game.playerData)) {
        // The condition above has already stored the new wish, so preMatchState is current by the
        // time the button is shown.
        game.screens.toolsView->showToastMsg(game.lang.sentence_change_pre_match_state_success, wishToast);
        game.screens.rankView->showPreTournamentStateBtn();
    }
}

} // namespace vantrel
