/*
 * Talks in the chat room as a player: sending, switching channels, translating, reporting,
 * mentioning and blocking, and reading the strip on the base. The fixture's filter notes chat
 * requests and the last mail sent, and can put a forged answer in place of the real one. Messages
 * from others are either handed directly to the room or the strip, or arrive as a forged answer at
 * the next poll. Tests that wait rely on the room asking for news every five seconds.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "journeys/Journey.h"
#include "model/net/NetHandler.h"
#include "model/net/User.h"
#include "model/screens/IChatBar.h"
#include "model/screens/IChatView.h"

namespace vantrel {
namespace {

using testing::HasSubstr;

constexpr std::string_view channelButton = "res/ui/switch_channel.png";
constexpr std::string_view translateMark = "res/ui/trans_actived.png";
constexpr Point outside{20, 240};

ChatMessage message(std::int64_t id, std::string name, std::string text) {
    return {.id = id, .user_id = 500, .username = std::move(name), .text = std::move(text)};
}

struct Chat : Journey, testing::Test {
    Chat() : Journey("veteran") {
        platform().http.setFilter([this](const HttpRequest& request, HttpResponse& response) {
            if (const auto query = request.url.find("chat_type="); query != std::string::npos) {
                asked.push_back(request.url.substr(query));
                // A forged answer serves every chat request, sending as well as polling, for as
                // long as it is set.
                response.body = forgedAnswer.value_or(response.body);
            } else if (request.url.ends_with("mode=send")) {
                lastMail = request.body;
            }
        });
    }

    IChatView& room() { return *game().screens.chatView; }
    // at() throws when no field is open, so a missing input fails the test instead of reading past
    // the list.
    std::string input() { return look().fields.at(0).content; }
    std::string ownLine(const std::string& text) { return "[Vega1001]: " + text; }

    void say(const std::string& text) {
        fill(0, text);
        press(lang().word_send);
    }

    std::vector<std::string> asked;
    std::string lastMail;
    std::optional<std::string> forgedAnswer;
};

TEST_F(Chat, EachChannelKeepsItsOwnTalkAndTheChoiceOutlivesARestart) {
    pressImage(ui::chatStrip);
    EXPECT_TRUE(shows("(G)"));
    say("你好，指挥官");
    EXPECT_TRUE(shows(ownLine("你好，指挥官")));
    EXPECT_EQ(input(), "");

    pressImage(channelButton);
    press("Русский");
    EXPECT_EQ(asked.back(), "chat_type=brisol&lastID=0&channelID=-2");
    EXPECT_FALSE(sees(ownLine("你好，指挥官")));
    say("Всем привет");

    press("Alliance");
    EXPECT_FALSE(sees(ownLine("Всем привет")));
    EXPECT_FALSE(seesImage(channelButton));
    say("Rally at 1:12");
    EXPECT_TRUE(shows(ownLine("Rally at 1:12")));
    asked.clear();
    wait(10'000);
    // Ten seconds hold two polls. The list was cleared after the sending, so only they are
    // counted, and the last must ask for the alliance's talk.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked.back().starts_with("chat_type=brisol_ally"));

    press(lang().word_close);
    EXPECT_EQ(room().lastAllianceChatID(), 0);
    wait(40'000);
    EXPECT_TRUE(shows("Rally at 1:12"));

    // The restart brings back the Russian channel although the alliance tab was the last one open.
    relaunch();
    EXPECT_TRUE(shows("Всем привет"));
    pressImage(ui::chatStrip);
    EXPECT_TRUE(shows("[Русский]"));
    EXPECT_TRUE(shows(ownLine("Всем привет")));
}

TEST_F(Chat, WithoutAnAllianceItsTabCannotBeChosen) {
    playerData().isNoAlliance = true;
    pressImage(ui::chatStrip);
    press("Alliance");
    EXPECT_TRUE(seesImage(channelButton));
}

TEST_F(Chat, TheInputIsLimitedAndSurvivesAFailedSend) {
    pressImage(ui::chatStrip);
    asked.clear();
    say("   ");
    EXPECT_TRUE(asked.empty());

    playerData().current_user_name = "0123456789";
    // The letter added below takes two bytes in UTF-8, which would make 91. It must be dropped
    // whole, since keeping one of its bytes would leave a broken character.
    const std::string fitting(89, 'x');
    fill(0, fitting + "я");
    EXPECT_EQ(input(), fitting);

    forgedAnswer = R"({"status": "error", "err_code": 9999, "err_msg": "Muted"})";
    press(lang().word_send);
    press(lang().word_ok);
    EXPECT_EQ(input(), fitting);
}

TEST_F(Chat, TheListKeepsTheNewestTwentyLinesEachOnce) {
    pressImage(ui::chatStrip);
    std::vector<ChatMessage> messages;
    // Makes 25 messages, newest first, so index 0 is 9025 and index 1 is 9024. Loading them twice
    // must not double a line, and of the 25 only 9006 to 9025 remain.
    for (int id = 9025; id > 9000; --id)
        messages.push_back(message(id, "Ann", std::to_string(id)));
    messages[0].username = "root";
    messages[1].isKing = true;
    room().loadLatestMsg(messages);
    room().loadLatestMsg(messages);
    EXPECT_EQ(std::ranges::count(texts(), "9025"), 1);
    EXPECT_TRUE(shows("[Emperor Ann]: 9024"));
    press("9025");
    EXPECT_FALSE(sees(lang().word_mention));

    // Straight down, as with a mouse.
    for (int pull = 0; pull < 2; ++pull)
        drag({300, 140}, {300, 400});
    wait(1000);
    EXPECT_TRUE(shows("[Ann]: 9006"));
    EXPECT_FALSE(sees("[Ann]: 9005"));
    // A slip of 30 points still counts as a tap on the line, unlike the long pulls above, which
    // scroll.
    drag({300, 200}, {302, 230});
    EXPECT_TRUE(shows(lang().word_mention));
}

TEST_F(Chat, LateAnswersTouchNeitherAnotherChannelNorAnotherLine) {
    pressImage(ui::chatStrip);
    say("global");
    const std::int64_t said = room().lastWorldChatID();
    pressImage(translateMark);
    EXPECT_TRUE(shows(ownLine("[en] global")));

    // The translation is asked for the player's own line, and a newer line comes in before the
    // answer. It must be matched by id, not put on the newest line.
    game().user.sendTransRequest(ChatKind::world, 1, said, "late");
    room().loadLatestMsg({message(said + 1, "Ann", "newer")});
    wait(100);
    EXPECT_TRUE(shows(ownLine("[en] late")));
    EXPECT_TRUE(shows("[Ann]: newer"));

    pressImage(channelButton);
    // The old channel is asked just before the switch, so its answer arrives when another channel
    // is open and must be dropped.
    game().user.getChatMsg(0, ChatKind::world, 0);
    press("Deutsch");
    EXPECT_TRUE(shows("(De)"));
    EXPECT_FALSE(sees(ownLine("global")));
}

TEST_F(Chat, ALineLeadsToAReportAMailAndAMention) {
    pressImage(ui::chatStrip);
    fill(0, "Hi ");
    room().loadLatestMsg({message(9000, "Ann", "rude")});
    press("[Ann]: rude");
    EXPECT_TRUE(look().fields.empty());

    press(lang().word_report);
    ASSERT_EQ(look().fields.size(), 1u);
    say("Insults");
    const std::string report = "Bad guy id is 500.  \" [Ann]: rude \"  Reason: Insults.";
    // The mail's body is URL-encoded, so the expected report is encoded in the same way before it
    // is searched for.
    EXPECT_THAT(lastMail, HasSubstr(NetHandler::urlencode(report)));
    EXPECT_TRUE(look().fields.empty());

    // The server knows no such player, and refuses.
    pressImage("res/ui/chat_mail.png");
    EXPECT_TRUE(shows("To: Ann"));
    fill(1, "Stop it");
    press(lang().word_send);
    EXPECT_THAT(lastMail, HasSubstr("&id=500"));
    press(lang().word_ok);
    ASSERT_EQ(look().fields.size(), 2u);
    EXPECT_EQ(look().fields[1].content, "Stop it");
    pressImage(ui::backButton);

    press(lang().word_mention);
    // The text begun before the menu opened has outlived the report and the refused mail, and the
    // mention is added to its end.
    EXPECT_EQ(input(), "Hi @Ann");
}

TEST_F(Chat, ABlockedPlayerIsSilentUntilUnblocked) {
    pressImage(ui::chatStrip);
    room().loadLatestMsg({message(9000, "Ann", "first")});
    press("[Ann]: first");
    // The second attempt meets a player who is blocked already and must only bring the notice that
    // says so.
    for (int attempt = 0; attempt < 2; ++attempt) {
        pressImage("res/ui/chat_block.png");
        press(lang().word_ok);
    }
    EXPECT_TRUE(showsPart(lang().sentence_blocked_already));
    EXPECT_TRUE(look().fields.empty());
    tap(outside);

    forgedAnswer = R"({"status": "ok",
        "result": [{"id": 9001, "user_id": 500, "username": "Ann", "text": "second", "channelID": 0}]})";
    wait(5000);
    EXPECT_TRUE(shows("[Ann]: first"));
    EXPECT_FALSE(sees("[Ann]: second"));

    press(lang().phrase_block_list);
    pressImage("res/ui/delete_account.png");
    press(lang().word_ok);
    EXPECT_TRUE(shows(lang().sentence_blocklist_tips));
    pressImage(ui::closeButton);
    // The forged answer is still set, so the next poll brings message 9001 again. It can show now
    // only if it was not counted as received while its sender was blocked.
    wait(5000);
    EXPECT_TRUE(shows("[Ann]: second"));
    EXPECT_EQ(look().fields.size(), 1u);
}

TEST_F(Chat, TheStripShowsTheBeginningOfTheNewestWholeMessage) {
    const auto hear = [this](const char* name, const char* text) {
        game().screens.chatBar->loadLatestMsg({message(1, name, text)});
    };
    hear("Ann", "exactly 22 bytes long.");
    EXPECT_TRUE(shows("exactly 22 bytes long."));
    hear("Ann", "1двенадцатьбукв");
    // The digit and ten Cyrillic letters make 21 bytes, and the next letter would end at byte 23.
    // The cut therefore falls before it, while the text of exactly 22 bytes above stays whole.
    EXPECT_TRUE(shows("1двенадцать ..."));
    hear("", "nameless");
    // A message without a sender's name is ignored, so the strip keeps the one before it.
    EXPECT_TRUE(shows("Ann: "));
    hear("root", "Maintenance");
    EXPECT_TRUE(shows("Maintenance"));
    EXPECT_FALSE(sees("root: "));
}

} // namespace
} // namespace vantrel
