/*
 * Loads, sends, marks and deletes the player's messages, and fetches battle reports and
 * translations for the mail view. Requests go to one messages page whose mode names the operation.
 * Deleting and marking a whole category share handleMailResponse, which goes by the action named
 * in the answer and not by the request that was sent. Message lists and totals live in
 * game.playerData and are updated before the mail view is told to redraw.
 */
#include "model/Game.h"
#include "model/net/User.h"
#include "model/net/User/Fields.h"
#include "model/screens/IAllianceView.h"
#include "model/screens/IAutoHideInputArea.h"
#include "model/screens/IMailView.h"
#include "model/screens/INoticeView.h"
#include "model/state/PlayerData.h"
#include "util/Guards.h"

namespace vantrel {

namespace {

std::string mailEndpoint(const std::string& mode) {
    return "game.php?page=messages&mode=" + mode;
}

MailRecord mailRecord(const Json& json) {
    MailRecord mail;
    take(json["id"], mail.id);
    take(json["from"], mail.from);
    take(json["sender"], mail.sender);
    take(json["subject"], mail.subject);
    take(json["unread"], mail.unread);
    take(json["type"], mail.type);
    take(json["text"], mail.text);
    take(json["time"], mail.time);
    // The spy data is kept as raw JSON, unlike the other fields, which are read into typed
    // members.
    mail.spy_data = json["spy_data"];
    return mail;
}

/// The total of the category that a mail action has emptied, if it is such an action.
int* emptiedTotal(std::string_view action, ServerState& state) {
    // The result points into the given state, so the caller can reset the total in place. For
    // "delsysmail" it is sys_mail_total; "delmail" removes a single message and gives nullptr.
    if (action == "delsysmail")
        return &state.sys_mail_total;
    if (action == "delusermail")
        return &state.user_mail_total;
    if (action == "delmarkedmail")
        return &state.marked_mail_total;
    return nullptr;
}

} // namespace

// Takes the whole answer block, not its result, because refused has to look at the block itself. A
// refused or malformed block leaves the stored messages and totals as they were.
void User::parseMailInfo(const Json& block) {
    const Json& result = block["result"];
    if (refused(block) || !result.isTable())
        return;
    PlayerData& data = game.playerData;
    // The list is replaced, not extended, so data.messages holds just the messages of the latest
    // answer.
    data.messages = listOf(result["MessageList"], mailRecord);
    take(result["sys_total"], data.sys_mail_total);
    take(result["user_total"], data.user_mail_total);
    take(result["marked_total"], data.marked_mail_total);
    take(result["per_page"], data.per_page_mail);
}

void User::fetchMoreMail(int category, int systemPage, int userPage, int markedPage) {
    // Pages count from 1 on this side and from 0 in the request: system page 3 is sent as 2.
    const RequestParams fields{{"messcat", category},
                               {"syspage", systemPage - 1},
                               {"userpage", userPage - 1},
                               {"markedpage", markedPage - 1}};
    // The lambda captures the page numbers by value, since the answer arrives after this call has
    // returned. They are the uncorrected ones, counted from 1, which setPages receives.
    postWaiting(mailEndpoint("getMessages2"), fields, [=, this](const Json& answer) {
        fetchMailResponse(answer, systemPage, userPage, markedPage);
    });
}

void User::fetchMailResponse(const Json& answer, int systemPage, int userPage, int markedPage) {
    if (!accept(answer) || !isOk(answer))
        return;
    // The new messages must be stored and the pages set before refreshMailBox, or the box would be
    // redrawn from the old state.
    parseMailInfo(answer);
    game.screens.mailView->setPages(systemPage, userPage, markedPage);
    game.screens.mailView->refreshMailBox();
}

// Sends a text the player has typed and brings the input area back if the server does not confirm
// it. The handler runs first, so a notice that it raises is already showing when isShowing is
// asked.
void User::postDraft(const std::string& endpoint, RequestParams fields, Handler handler) {
    postWaiting(endpoint, std::move(fields), [this, handler](const Json& answer) {
        (this->*handler)(answer);
        // A notice brings the fields back itself when it closes, and they must not draw over it.
        if (!isOk(answer) && !game.screens.noticeView->isShowing())
            game.screens.autoHideInputArea->show();
    });
}

void User::sendMail(Id recipientId, const std::optional<std::string>& subject, const std::string& text) {
    postDraft(mailEndpoint("send"), {{"subject", orNull(subject)}, {"text", text}, {"id", recipientId}},
              &User::sendMailResponse);
}

void User::sendMailResponse(const Json& answer) {
    if (!accept(answer) || !isOk(answer))
        return;
    game.screens.mailView->closeComposeMail();
    // The message board is requested again only while it is open, so that it can show what was
    // just sent.
    if (game.screens.allianceView->isMsgBoardShowing())
        getAllianceMsgBoard();
}

void User::markAllMailRead(int category) {
    postWaiting(mailEndpoint("markAllMailRead"), {{"messcat", category}}, &User::handleMailResponse);
}

// Shares its mode with delMailById; the field sent, messcat or mail_id, tells the server whether a
// category or one message is meant.
void User::delMail(int category) {
    postWaiting(mailEndpoint("DelMessages2"), {{"messcat", category}}, &User::handleMailResponse);
}

void User::delMailById(Id mailId) {
    postWaiting(mailEndpoint("DelMessages2"), {{"mail_id", mailId}}, &User::handleMailResponse);
}

void User::handleMailResponse(const Json& answer) {
    if (!accept(answer) || !isOk(answer))
        return;
    const auto& view = game.screens.mailView;
    const std::string action = answer["result"]["action"].textOr();
    // For "delusermail" the user total becomes 0 and the view drops its mail, while the other two
    // totals stay. The total is reset before the view is called.
    if (int* total = emptiedTotal(action, game.playerData)) {
        *total = 0;
        view->deleteAllMail();
    } else if (action == "delmail") {
        view->deleteCurrentMail();
    } else if (action == "markuser" || action == "marksys") {
        // The action is passed on because the view has to tell user mail from system mail.
        view->markAllAsRead(action);
    } else {
        // An action not named above, or a missing one, still redraws the mailbox.
        view->refreshMailBox();
    }
}

void User::setMailStatus(Id mailId, int status) {
    // The flag is raised before the request leaves and lowered in loadSetMailStatusResponse. The
    // failure callback calls that same method with an empty Json, so a lost request cannot leave
    // the flag set.
    game.playerData.isSettingMailStatus = true;
    post(mailEndpoint("setMessageState"), {{"mail_id", mailId}, {"status", status}},
         std::bind_front(&User::loadSetMailStatusResponse, this), [this] { loadSetMailStatusResponse({}); });
}

void User::loadSetMailStatusResponse(const Json& answer) {
    game.playerData.isSettingMailStatus = false;
    passes(answer);
}

// The empty callback means that nothing here reacts to the answer, in contrast to setMailStatus.
void User::markMail(Id mailId, int status, const std::string& reportId) {
    post(mailEndpoint("markMessage"), {{"mail_id", mailId}, {"status", status}, {"rid", reportId}},
         RequestCallback());
}

// A path that is not a battle report link is dropped without a request or a message.
void User::loadBattleRoundsData(const std::string& path) {
    if (isBattleReportLink(path))
        postWaiting(path, {{"mode", 1}}, &User::loadBattleRoundDataResponse);
}

void User::loadBattleRoundDataResponse(const Json& answer) {
    if (accept(answer) && isOk(answer))
        game.screens.mailView->showWarScene(answer);
}

void User::sendNormalTransRequest(const std::string& text) {
    post("game.php?page=translate", {{"text", text}}, &User::getNormalTransResponse);
}

void User::getNormalTransResponse(const Json& answer) {
    // The text is read first, but passes is the first operand of the condition, so it also runs
    // for an answer without a text.
    if (const auto text = answer["text"].text(); passes(answer) && text)
        game.screens.mailView->showTranslation(*text);
}

} // namespace vantrel
