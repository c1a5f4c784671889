/*
 * Sends requests under the player's session and does the first checks on their answers. The other
 * post and postWaiting overloads all lead to the first post, which adds the session's ids and
 * hands the request to NetHandler. postWaiting raises the waiting cursor and nothing here lowers
 * it but accept, so a handler of such a request has to call accept or hide the cursor itself.
 */
#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/net/NetHandler.h"
#include "model/net/User.h"
#include "model/net/User/Fields.h"
#include "model/screens/IToolsView.h"
#include "model/state/PlayerData.h"

namespace vantrel {

namespace {

constexpr Millis successToastTime = 1500;

} // namespace

void User::post(const std::string& endpoint, RequestParams fields, RequestCallback onAnswer,
                Action onGiveUp) {
    // Read at the time of sending, so a request posted after a new login carries the new ids.
    fields.set("bsl_id", id).set("sess_id", sess_id);
    game.netHandler.request(endpoint, fields, std::move(onAnswer), std::move(onGiveUp));
}

void User::post(const std::string& endpoint, RequestParams fields, Handler handler) {
    // The callback holds a plain `this`, so the User must outlive the request.
    post(endpoint, std::move(fields), std::bind_front(handler, this));
}

void User::postWaiting(const std::string& endpoint, RequestParams fields, RequestCallback onAnswer,
                       Action onGiveUp) {
    game.playerData.showWaitingCursor();
    post(endpoint, std::move(fields), std::move(onAnswer), std::move(onGiveUp));
}

void User::postWaiting(const std::string& endpoint, RequestParams fields, Handler handler) {
    postWaiting(endpoint, std::move(fields), std::bind_front(handler, this));
}

bool User::passes(const Json& answer) {
    // handlerResponseError does more than test: it may log, show a notice or renew the session. It
    // gives 1 for a status other than "error", 0 for an error and -1 for an absent answer.
    return answer.isTable() && handlerResponseError(answer) == 1;
}

bool User::accept(const Json& answer) {
    // Lowered before the check, because an expired session makes passes start a new login, which
    // raises the cursor again.
    game.playerData.hideWaitingCursor();
    return passes(answer);
}

// When this returns true the player has already been told, so the caller need only stop.
bool User::refused(const Json& block) {
    if (!hasStatus(block, "error"))
        return false;
    showSorry(block["err_msg"].textOr());
    return true;
}

void User::showSorry(const std::string& text) {
    game.playerData.showNotice(game.lang.word_sorry, text);
}

void User::showSuccess(const std::string& text) {
    game.screens.toolsView->showToastMsg(text, {.delay = successToastTime});
}

void User::takeDarkMatter(const Json& amount) {
    take(amount, game.playerData.planetInfo.darkmatter);
}

} // namespace vantrel
