/*
 * Covers mail and chat: answers are fed to the request methods, and recording screens keep the
 * calls that come out, in order. The mail tests check that pages, deletions and drafts react to
 * the right answer. The chat tests check which lines are shown, how a poll differs from a sent
 * message, and how marks beside the lines reach the player data. Requests that overlap are part of
 * several tests, so the order in which they are sent matters.
 */
#include "model/answers/AnswerTest.h"
#include "model/screens/IAutoHideInputArea.h"
#include "model/screens/IChatView.h"
#include "model/screens/IMailView.h"

namespace vantrel {
namespace {

struct MailAnswers : AnswerTest {
    // Every call lands in one list as text, so a test can check order and absence together. Of the
    // page numbers just the first is kept, the one that the tests turn.
    struct : IMailView {
        std::vector<std::string> calls;
        void setPages(int system, int, int) override { calls.push_back("page " + std::to_string(system)); }
        void refreshMailBox(std::optional<int>) override { calls.push_back("redraw"); }
        void deleteAllMail() override { calls.push_back("delete all"); }
        void deleteCurrentMail() override { calls.push_back("delete one"); }
        void markAllAsRead(const std::string& action) override { calls.push_back(action); }
        void closeComposeMail() override { calls.push_back("close draft"); }
    } mailbox;

    MailAnswers() { game.screens.mailView.attach(mailbox); }
};

TEST_F(MailAnswers, ThePageTurnsOnlyWhenItHasArrived) {
    // This answer is not JSON, so page 3 never shows up among the calls. The page is set after a
    // good answer and before the redraw.
    exchange([&] { user.fetchMoreMail(101, 3); }, "<html>");
    exchange([&] { user.fetchMoreMail(101, 2); },
             ok(R"({"MessageList":[{"id":"7","type":"204","spy_data":{"a":1}}],"user_total":"11"})"));
    EXPECT_THAT(mailbox.calls, ElementsAre("page 2", "redraw"));
    EXPECT_EQ(data.messages.at(0).type, 204);
    EXPECT_EQ(data.messages.at(0).spy_data["a"].toInt(), 1);
    EXPECT_EQ(data.user_mail_total, 11);
}

TEST_F(MailAnswers, TheServerNamesTheActionItTook) {
    data.sys_mail_total = data.user_mail_total = 5;
    // The same request is sent four times, so the screen's reaction depends on the action named in
    // the answer. A mark is passed on by its name, and an unknown action just redraws.
    for (const std::string action : {"delusermail", "delmail", "marksys", "other"})
        exchange([&] { user.delMail(); }, ok(R"({"action":")" + action + "\"}"));
    EXPECT_THAT(mailbox.calls, ElementsAre("delete all", "delete one", "marksys", "redraw"));
    // Both totals started at 5; the users' mail is emptied and the system's mail keeps its count.
    EXPECT_EQ(data.user_mail_total, 0);
    EXPECT_EQ(data.sys_mail_total, 5);
}

TEST_F(MailAnswers, ADraftOutlivesFailuresAndOtherAnswers) {
    struct : IAutoHideInputArea {
        bool shown = false;
        void show() override { shown = true; }
    } fields;
    game.screens.autoHideInputArea.attach(fields);

    // Neither a broken answer nor an alliance answer with another code may close the draft, since
    // the text would be lost. The code "ally_mail_sent" is what closes it.
    exchange([&] { user.sendAllyMail("s", "t"); }, "<html>");
    exchange([&] { user.updateAllyInfo(); }, ok(R"({"code":"ally_shows"})"));
    EXPECT_TRUE(fields.shown);
    EXPECT_TRUE(mailbox.calls.empty());
    exchange([&] { user.sendAllyMail("s", "t"); }, ok(R"({"code":"ally_mail_sent"})"));
    EXPECT_THAT(mailbox.calls, ElementsAre("close draft"));
}

struct ChatAnswers : AnswerTest {
    struct : IChatView {
        std::vector<std::int64_t> lines;
        std::vector<bool> deliveries;
        std::map<std::int64_t, std::string> translations;
        // The room counts as open in every chat test. Lines and deliveries pile up over the
        // answers of a test, so the expected lists cover the whole test.
        bool isShowing() const override { return true; }
        void loadLatestMsg(const std::vector<ChatMessage>& messages) override {
            for (const ChatMessage& message : messages)
                lines.push_back(message.id);
        }
        void settleSentWord(bool delivered) override { deliveries.push_back(delivered); }
        void showTranslation(ChatKind, std::int64_t id, const std::string& text) override {
            translations[id] = text;
        }
    } room;

    ChatAnswers() { game.screens.chatView.attach(room); }
    // Takes the whole answer without wrapping it, because the marks stand beside the result and
    // not inside it.
    void poll(const std::string& answer) {
        exchange([&] { user.getChatMsg(0, ChatKind::world, 0); }, answer);
    }
};

TEST_F(ChatAnswers, BringTheMarksAndNoBlockedPlayersLines) {
    game.accountCache.addChatBlockList(8, "Pest");
    data.radarAlarm = true;
    data.acsInvitation = 2;
    poll(R"({"has_new_mail":"3","beingAttack":0,"ally_new_log":"1","has_promotion":1,
             "result":[{"id":"12","user_id":"8"},{"id":11,"user_id":9}]})");
    EXPECT_THAT(room.lines, ElementsAre(11));
    EXPECT_TRUE(data.isNewMailExist && data.hasPromotion && !data.radarAlarm);
    EXPECT_EQ(data.allyNewLog, 1);
    EXPECT_EQ(data.acsInvitation, 2);
}

TEST_F(ChatAnswers, TheMailMarkRestsOnlyWhileAMailIsBeingMarked) {
    // The first attempt to mark the mail fails and the request waits to be repeated, so it is
    // still under way when the poll reports new mail. That report is ignored.
    willFail();
    user.setMailStatus(3);
    poll(R"({"has_new_mail":1})");
    EXPECT_FALSE(data.isNewMailExist);

    // Two more failures use up the three attempts. The request is then over, and the next poll's
    // mark counts again.
    willFail(2);
    platform.advance(retryTime);
    poll(R"({"has_new_mail":1})");
    EXPECT_TRUE(data.isNewMailExist);
}

TEST_F(ChatAnswers, OnlyASendTouchesTheInputAndTheCursor) {
    // A cursor left waiting by something else must survive a poll.
    data.showWaitingCursor();
    poll(ok("[]"));
    EXPECT_TRUE(tools.isWaiting);

    const auto send = [&] { user.sendChatMsg(ChatKind::world, 0, 0, "hi"); };
    exchange(send, ok(R"([{"id":1}])"));
    exchange(send, R"({"status":"error"})");
    neverAnswered(send);
    // A good answer, an error and a request that gives up each settle the sent text exactly once.
    // The poll before them adds no entry.
    EXPECT_THAT(room.deliveries, ElementsAre(true, false, false));
    EXPECT_THAT(room.lines, ElementsAre(1));
}

TEST_F(ChatAnswers, ALateAnswerForThePreviousChannelIsDropped) {
    for (const char* lines : {R"([{"id":1}])", R"([{"id":2}])", R"([{"id":3}])"})
        willAnswer(ok(lines));
    user.getChatMsg(0, ChatKind::world, 0);
    user.getChatMsg(0, ChatKind::world, -2);
    user.getChatMsg(0, ChatKind::alliance, 4);
    platform.settle();
    EXPECT_THAT(room.lines, ElementsAre(2, 3));
}

TEST_F(ChatAnswers, ATranslationGoesToTheMessageItWasAskedFor) {
    // The answer names channel "1", which fits the world chat, so the text goes to message 900,
    // the id given with the request. The second answer names channel 3 for a world request and is
    // ignored, so message 901 gets nothing.
    exchange([&] { user.sendTransRequest(ChatKind::world, 3, 900, "Hallo"); },
             R"({"idx":3,"channel":"1","text":"Hello"})");
    exchange([&] { user.sendTransRequest(ChatKind::world, 4, 901, "Hallo"); },
             R"({"idx":4,"channel":3,"text":"Hello"})");
    EXPECT_THAT(room.translations, ElementsAre(testing::Pair(900, "Hello")));
}

} // namespace
} // namespace vantrel
