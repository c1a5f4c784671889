/*
 * Fetches the alliance's battle log, shared reports and message board, and changes their entries.
 * Requests for a list pass the page as group, those for a single entry pass its id as mid. The
 * answer methods act only once accept has let the answer through. Lists are parsed into pages and
 * go straight to the alliance view; nothing is stored in PlayerData here, so going to another page
 * means another request.
 */
#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/net/User/AllianceParsers.h"
#include "model/net/User/Fields.h"
#include "model/screens/IAllianceView.h"
#include "model/screens/IMailView.h"

namespace vantrel {

void User::getBriefBattleLog(int page) {
    postWaiting(allianceEndpoint("&mode=battleLog"), {{"group", page}}, &User::loadBriefBattleLog);
}

void User::loadBriefBattleLog(const Json& answer) {
    if (accept(answer))
        game.screens.allianceView->showBrief(battleLogPage(answer["result"]));
}

void User::getSharedBattleLog(int page) {
    postWaiting(allianceEndpoint("&mode=intelligence"), {{"group", page}}, &User::loadSharedBattleLog);
}

void User::loadSharedBattleLog(const Json& answer) {
    if (accept(answer))
        game.screens.allianceView->showShared(sharedReportPage(answer["result"]));
}

void User::deleteSharedMail(Id entryId) {
    postWaiting(allianceEndpoint("&mode=admin&edit=intelligence"), {{"mid", entryId}},
                &User::loadDeleteSharedMail);
}

void User::loadDeleteSharedMail(const Json& answer) {
    // The view gets neither the entry's id nor a new list, so it has to know itself which entry
    // was deleted.
    if (accept(answer))
        game.screens.allianceView->afterDeleteMailSuccess();
}

void User::shareMailToAlly(Id mailId) {
    postWaiting(allianceEndpoint("&mode=share"), {{"mid", mailId}}, &User::handleShareMailToAlly);
}

void User::handleShareMailToAlly(const Json& answer) {
    if (accept(answer))
        showSuccess(game.lang.phrase_shared_succeed);
}

void User::getAllianceMsgBoard(int page) {
    postWaiting(allianceEndpoint("&mode=messageBoard&"), {{"group", page}}, &User::loadGetAllianceMsgBoard);
}

void User::loadGetAllianceMsgBoard(const Json& answer) {
    if (accept(answer))
        game.screens.allianceView->showMsgBoardList(boardPage(answer["result"]));
}

void User::sendAllianceBoardMsg(const std::optional<std::string>& subject, const std::string& text) {
    // A new note goes through the messages page and its answer to sendMailResponse, while editing
    // and deleting use the alliance endpoint.
    postDraft("game.php?page=messages&mode=send&type=300", {{"subject", orNull(subject)}, {"text", text}},
              &User::sendMailResponse);
}

void User::editAllianceBoardMsg(Id noteId, const std::optional<std::string>& subject,
                                const std::string& text) {
    // On this endpoint action=2 edits the note named by mid, and action=1 in deleteBoardMsg
    // deletes it.
    postDraft(allianceEndpoint("&mode=messageBoard&action=2"),
              {{"mid", noteId}, {"subject", orNull(subject)}, {"text", text}},
              &User::editAllianceBoardMsgResponse);
}

void User::editAllianceBoardMsgResponse(const Json& answer) {
    // A refused edit returns before the windows close, so the player's text stays on screen.
    if (!accept(answer) || !isOk(answer))
        return;
    game.screens.mailView->closeComposeMail();
    game.screens.allianceView->closeBoardMsgDetail();
    // Called without a page, so the list is loaded at the default one. A deletion refreshes the
    // page in view instead.
    getAllianceMsgBoard();
}

void User::deleteBoardMsg(Id noteId) {
    postWaiting(allianceEndpoint("&mode=messageBoard&action=1"), {{"mid", noteId}},
                &User::loadDeleteBoardMsg);
}

void User::loadDeleteBoardMsg(const Json& answer) {
    if (!accept(answer))
        return;
    game.screens.allianceView->closeBoardMsgDetail();
    game.screens.allianceView->refreshCurrentMsgBoardPage();
}

} // namespace vantrel
