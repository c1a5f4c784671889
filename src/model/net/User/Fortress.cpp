/*
 * Asks for the fortress war, the titles that can be given out, inbound routes and tournament
 * targets, and passes the parsed answers on without storing them. The war page is opened by
 * getFortressData and kept current by refreshFortressData, whose handler also closes it when the
 * war is over. Titles are managed on the same view, with a player search beside them. Inbound
 * routes and tournament targets bypass the view and go to a callback that the caller supplies.
 */
#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/net/NetHandler.h"
#include "model/net/User.h"
#include "model/net/User/Fields.h"
#include "model/net/User/MapParsers.h"
#include "model/screens/IFortressView.h"
#include "model/state/PlayerData.h"
#include "util/DevUtil.h"

namespace vantrel {

namespace {

constexpr char warPage[] = "game.php?page=galaxy&mode=4";

// Without a given system, the fortress position kept in the server state is used.
std::string fortressQuery(const ServerState& state, std::optional<SystemCoord> at) {
    const auto [galaxy, system] = at.value_or(state.fortressPos);
    return systemQuery(galaxy, system);
}

// A missing state counts as no war, because isSet is off unless the server sets the flag.
bool isAtWar(const Json& result) {
    return isSet(result["state"]);
}

// A player without an id gets 0.
FoundPlayer foundPlayer(const Json& json) {
    return {json["username"].textOr(), json["userid"].integerOr(0)};
}

} // namespace

void User::getFortressData(std::optional<SystemCoord> at) {
    postWaiting(warPage + fortressQuery(game.playerData, at), {}, &User::loadFortressData);
}

// When no war is on, nothing is opened.
void User::loadFortressData(const Json& answer) {
    if (accept(answer) && isAtWar(answer["result"]))
        game.screens.fortressView->showBattle(fortressWarInfo(answer["result"], ownAllianceName()));
}

// Uses post where getFortressData uses postWaiting, so a repeated refresh does not put the player
// into the waiting state.
void User::refreshFortressData(std::optional<SystemCoord> at) {
    post(warPage + fortressQuery(game.playerData, at), {}, &User::refreshFortressDataResponse);
}

void User::refreshFortressDataResponse(const Json& answer) {
    if (!accept(answer))
        return;
    const auto& view = game.screens.fortressView;
    // The chain ends with the page; an answer still on its way then has nothing to close.
    if (!view->isShowing())
        return;
    // The end of the war is noticed here, by the first answer whose state is off: the page closes
    // before the message appears.
    if (!isAtWar(answer["result"])) {
        view->closeButtonCallback();
        showSuccess(game.lang.sentence_battle_end);
    } else {
        view->refresh(fortressWarInfo(answer["result"], ownAllianceName()));
    }
}

// Goes to the net handler directly, because the answer belongs to the caller and not to a method
// of User. On any answer that is not ok the callback is not called, so the caller must not count
// on hearing back. It is called without a test, so it may not be empty.
void User::getFortressInboundRoutes(std::function<void(std::vector<FortressInboundRoute>)> onAnswer) {
    game.netHandler.request("game.php?page=galaxy&mode=6", cookie(),
                            [onAnswer = std::move(onAnswer)](const Json& answer) {
                                if (isOk(answer))
                                    onAnswer(listOf(answer["result"], fortressInboundRoute));
                            });
}

// As with getFortressInboundRoutes the callback may not be empty. Here any table is enough,
// whatever its status; anything else is only logged, and the callback is left out.
void User::getTournamentTargets(std::function<void(std::vector<TournamentTarget>)> onAnswer) {
    // The server answers for the whole universe whichever system is named.
    game.netHandler.request("game.php?page=galaxy&mode=7&galaxy=50&system=100", cookie(),
                            [this, onAnswer = std::move(onAnswer)](const Json& answer) {
                                if (!answer.isTable())
                                    return game.devUtil.LOG("MiniMap:loadTargetsData error");
                                onAnswer(listOf(answer["result"], tournamentTarget));
                            });
}

void User::getFortressManageData(std::optional<SystemCoord> at) {
    postWaiting("game.php?page=galaxy&mode=5" + fortressQuery(game.playerData, at), {},
                &User::loadFortressManageData);
}

// The page opens only if titles are present. A missing end_ts or state becomes 0.
void User::loadFortressManageData(const Json& answer) {
    const Json& result = answer["result"];
    if (!accept(answer) || !result["titles"].present())
        return;
    game.screens.fortressView->showManage({.titles = listOf(result["titles"], fortressTitle),
                                           .end_ts = result["end_ts"].integerOr(0),
                                           .state = result["state"].intOr(0)});
}

void User::assignTitle(const TitleAssignment& choice) {
    postWaiting("game.php?page=alliance&mode=admin&edit=title",
                {{"uid", choice.uid}, {"tid", choice.titleId}}, &User::loadAssignTitleResponse);
}

void User::loadAssignTitleResponse(const Json& answer) {
    if (accept(answer))
        game.screens.fortressView->showTitleAssigned();
}

void User::searchPlayerNameInAlliance(const std::string& text) {
    postWaiting("game.php?page=search&type=playername", {{"searchtext", text}},
                &User::allianceSearchPlayerNamesResponse);
}

void User::allianceSearchPlayerNamesResponse(const Json& answer) {
    // The answer is a bare list, without an envelope.
    game.playerData.hideWaitingCursor();
    // A null answer leaves the names on screen as they are, while an object is not taken for a
    // list of players.
    if (!answer.isNull())
        game.screens.fortressView->refreshSearchList(listOf(onlyList(answer), foundPlayer));
}

} // namespace vantrel
