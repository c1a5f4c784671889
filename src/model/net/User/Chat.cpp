/*
 * Polls and sends chat lines for the world and alliance rooms and asks for translations of single
 * lines. Polls and sent lines both end in loadChatResponse, which first takes the marks for the
 * display and then passes on the new messages. worldChannel holds the world channel last asked
 * for, and an answer for another one loses its messages. Translations go their own way, straight
 * to the chat view.
 */
#include "model/Game.h"
#include "model/net/User.h"
#include "model/net/User/Fields.h"
#include "model/screens/IChatView.h"
#include "model/state/PlayerData.h"

namespace vantrel {

namespace {

constexpr char worldChat[] = "chat/?chat_type=brisol";
constexpr char allianceChat[] = "chat/?chat_type=brisol_ally";

std::string channelQuery(Id channelId) {
    return "&channelID=" + std::to_string(channelId);
}

int translationChannel(ChatKind kind) {
    // Used both for the request and for checking its answer, so the two cannot drift apart.
    return kind == ChatKind::world ? 1 : 2;
}

// username and text stay optional, so a missing one differs from an empty one.
ChatMessage chatMessage(const Json& json) {
    return {.id = json["id"].integerOr(0),
            .user_id = json["user_id"].integerOr(0),
            .username = json["username"].text(),
            .text = json["text"].text(),
            .channelID = json["channelID"].integerOr(0),
            .isKing = isSet(json["isKing"])};
}

/// Every chat answer also brings the marks of the heads-up display.
void takeMarks(const Json& answer, PlayerData& data) {
    // While this flag is set, isNewMailExist is left alone. Otherwise the server's count decides,
    // and without one the local mail is checked.
    if (!data.isSettingMailStatus) {
        if (answer["has_new_mail"].present())
            data.isNewMailExist = answer["has_new_mail"].numberOr(0) > 0;
        else
            data.checkLocalNewMail();
    }
    // A missing beingAttack turns the alarm off, while the counts below keep their value when they
    // are missing.
    data.radarAlarm = isSet(answer["beingAttack"]);
    take(answer["allies_apply_num"], data.alignAllianceRequest);
    take(answer["join_alliance_request"], data.joinAllianceRequest);
    take(answer["acs_invitation"], data.acsInvitation);
    take(answer["ally_new_log"], data.allyNewLog);
    data.hasPromotion = isSet(answer["has_promotion"]);
}

} // namespace

void User::getChatMsg(std::int64_t lastId, ChatKind kind, Id channelId) {
    // Set by polls of either kind; sending a line leaves it unchanged.
    game.playerData.lastChatRequestChannelID = channelId;
    if (kind == ChatKind::world)
        worldChannel = channelId;
    const std::string last = "&lastID=" + std::to_string(lastId);
    const std::string channel = channelQuery(channelId);
    // A poll runs in the background, so it touches neither the waiting cursor nor the room's input.
    post(kind == ChatKind::world ? worldChat + last + channel : allianceChat + channel + last, {},
         [=, this](const Json& answer) {
             if (passes(answer))
                 loadChatResponse(answer, kind, channelId);
         });
}

void User::sendChatMsg(ChatKind kind, std::int64_t lastId, Id channelId, const std::string& text) {
    if (kind == ChatKind::world)
        worldChannel = channelId;
    // The view must learn the fate of the sent line in every case, so settleSentWord is called for
    // a refusal too, and by the second callback. It comes before the new lines are loaded.
    const auto onAnswer = [=, this](const Json& answer) {
        const bool delivered = accept(answer);
        game.screens.chatView->settleSentWord(delivered);
        if (delivered)
            loadChatResponse(answer, kind, channelId);
    };
    postWaiting((kind == ChatKind::world ? worldChat : allianceChat) + channelQuery(channelId),
                {{"text", text}, {"lastID", lastId}}, onAnswer,
                [this] { game.screens.chatView->settleSentWord(false); });
}

void User::loadChatResponse(const Json& answer, ChatKind kind, Id channelId) {
    PlayerData& data = game.playerData;
    takeMarks(answer, data);
    // The player may have changed channel while the request was under way. After a switch from 3
    // to 5, a late answer for 3 still brings its marks but no messages. Alliance chat has no such
    // check.
    if (kind == ChatKind::world && channelId != worldChannel)
        return;
    auto messages = listOf(answer["result"], chatMessage);
    // Lines of blocked players are removed before the view sees them; if none are left, the view
    // is not notified.
    std::erase_if(messages, [&](const ChatMessage& message) {
        return AccountCache::checkChatBlockPlayerExist(data.getChatBlockList(), message.user_id);
    });
    if (!messages.empty())
        data.notifyChatView(messages);
}

void User::sendTransRequest(ChatKind kind, int index, std::int64_t messageId, const std::string& text) {
    // The messageId is kept in the lambda and not sent, so the translation can be matched to its
    // line even if the index has moved.
    post("game.php?page=translate", {{"ch", translationChannel(kind)}, {"idx", index}, {"text", text}},
         [=, this](const Json& answer) { getTransResponse(answer, kind, messageId); });
}

/// The answer names the line by its index, which new lines may have shifted by now.
void User::getTransResponse(const Json& answer, ChatKind kind, std::int64_t messageId) {
    const auto translation = answer["text"].text();
    // The channel must match the kind asked for: a world request expects 1, so an answer with 2 or
    // with no channel is dropped.
    if (passes(answer) && translation && answer["channel"].toInt() == translationChannel(kind))
        game.screens.chatView->showTranslation(kind, messageId, *translation);
}

} // namespace vantrel
