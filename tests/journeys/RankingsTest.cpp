/*
 * Drives the rankings screen, its popups and the players' records, and checks both what is shown
 * and which lists the game requests. A filter on the HTTP traffic notes each request for a list
 * and the last mail sent, and can alter an answer before the game reads it. The tests set the
 * filter's flags first and then open the screen, as an answer is changed only when it passes
 * through. Each test has a player of its own, so nothing carries over between them.
 */
#include <algorithm>
#include <regex>
#include <utility>

#include "journeys/Journey.h"
#include "model/screens/IAchievementView.h"
#include "model/screens/IAllianceView.h"
#include "model/screens/IRankView.h"
#include "model/state/RankRecords.h"
#include "util/StringUtil.h"

namespace vantrel {
namespace {

constexpr std::string_view mailButton = "res/ui/alliance_mail_btn.png";
constexpr std::string_view ownRow = "res/ui/rank_view_highlight_row_bg2.png";
// The first point is tapped to choose a line of the open chat, the second to close a popup.
constexpr Point aChatLine{200, 300}, outsidePopup{400, 60};

/// A player at the rankings, with the lists that the screen asked for as "who/type".
struct Rankings : Journey, testing::Test {
    // The default scenario lets the fixture be built without arguments, as TEST_F needs. The
    // journey starts before this body runs, so what it requests on the way is not in the list.
    explicit Rankings(std::string scenario = "veteran") : Journey(std::move(scenario)) {
        platform().http.setFilter([this](const HttpRequest& request, HttpResponse& response) {
            // The two numbers are taken from the request's body: "who=1&type=8" is noted as "1/8".
            // The expression is compiled once for all requests.
            static const std::regex fields("who=(\\d+)&type=(\\d+)");
            std::smatch found;
            if (request.url.ends_with("page=statistics") && std::regex_search(request.body, found, fields)) {
                asked.push_back(found[1].str() + "/" + found[2].str());
                // exchange() reads the flag and clears it in one step, so exactly one list is
                // refused and a second try succeeds.
                if (std::exchange(refuseNext, false))
                    response.body = R"({"status": "error", "err_code": 9999, "err_msg": "Busy"})";
                // Blanks the name in the server's own answer and leaves its other fields as they
                // are.
                if (unnamedEvent)
                    response.body = std::regex_replace(
                        response.body, std::regex(R"("event_name":\s*"[^"]*")"), R"("event_name": "")");
            } else if (request.url.ends_with("mode=send")) {
                lastMail = request.body;
            }
        });
    }

    // A failed ASSERT leaves only this function, so the calling test still runs on.
    void open() {
        press(lang().word_rank);
        ASSERT_TRUE(shows(lang().phrase_top_player));
    }
    // The mail composer is recognised by its two native text fields.
    bool composerHasItsFields() { return look().fields.size() == 2; }
    // The space after the word keeps a text that is only the word itself from counting as a
    // record.
    bool recordsShow() {
        const std::string line = lang().word_ranking + " ";
        return std::ranges::any_of(texts(),
                                   [&line](const std::string& text) { return text.starts_with(line); });
    }

    std::vector<std::string> asked;
    std::string lastMail;
    bool refuseNext = false;
    bool unnamedEvent = false;
};

/// Without an alliance, and with the first task's dialog over the base, which the screens open above.
struct NewcomerRankings : Rankings {
    NewcomerRankings() : Rankings("newcomer") {}

    // Hides the inherited open(), since the task's dialog covers the button that it would press.
    // The view is shown directly and given half a second to load.
    void open() {
        game().screens.rankView->show();
        wait(500);
    }
};

TEST_F(Rankings, AsksEachListOnceForItsTabAndCategory) {
    open();
    EXPECT_EQ(asked, (std::vector<std::string>{"1/1"}));
    press(lang().phrase_my_rank);
    press(lang().word_military);
    press(lang().phrase_top_player);
    press(lang().phrase_my_rank);
    press(lang().word_military);
    // My rank asks for 3/1, the military category for 3/8 and the top players for 1/8. The last
    // two presses ask for nothing, because 3/8 is already loaded and military is already chosen.
    EXPECT_EQ(asked, (std::vector<std::string>{"1/1", "3/1", "3/8", "1/8"}));

    // The category switch empties the other tabs' lists too.
    press(lang().word_honor);
    press(lang().phrase_top_alliance);
    EXPECT_EQ(asked.back(), "2/7");
    EXPECT_TRUE(shows("[SW]Starwardens"));
    press(lang().word_close);
    open();
    // Closing forgets the chosen tab and category, so the screen starts again with the first list
    // and asks for it anew.
    EXPECT_EQ(asked.back(), "1/1");
}

TEST_F(Rankings, AFailedListIsAskedAgainWhenItsTabIsOpenedAgain) {
    refuseNext = true;
    open();
    EXPECT_TRUE(shows("Busy"));
    press(lang().word_ok);
    EXPECT_FALSE(sees("Aurelius"));
    press(lang().phrase_top_player);
    // Pressing the tab that is already open does not ask again; the player has to leave it and
    // come back.
    EXPECT_EQ(asked.size(), 1u);
    press(lang().phrase_top_alliance);
    press(lang().phrase_top_player);
    EXPECT_EQ(asked, (std::vector<std::string>{"1/1", "2/1", "1/1"}));
    EXPECT_TRUE(shows("Aurelius"));
}

TEST_F(Rankings, ShowsNoMarksOfHonourWhereTheServerKeepsNone) {
    open();
    EXPECT_TRUE(seesImage("res/ui/lord.png"));
    press(lang().word_close);
    // Changed while the screen is closed, so the next opening builds its rows with the new
    // setting.
    playerData().enableHonor = false;
    open();
    EXPECT_FALSE(seesImage("res/ui/lord.png"));
}

TEST_F(Rankings, ScrollsTheListAndShowsThePlayersOwnPlace) {
    open();
    // Place 12 lies below the visible rows at first, so finding it later proves that the list
    // moved.
    EXPECT_FALSE(sees("12"));
    for (int pull = 0; pull < 2; ++pull)
        drag({480, 400}, {480, 160});
    // Lets the list come to rest before it is read.
    wait(1500);
    EXPECT_TRUE(shows("12"));

    press(lang().phrase_my_rank);
    EXPECT_TRUE(shows(playerData().current_user_name));
    EXPECT_TRUE(seesImage(ownRow));
    press(lang().phrase_top_alliance);
    // The veteran leads the Starwardens.
    EXPECT_TRUE(seesImage(ownRow));
}

TEST_F(Rankings, WritesMailFromAPlayersPopupAndIsToldOfNoAlliance) {
    open();
    press(lang().word_honor);
    press("Lyra");
    EXPECT_TRUE(shows(lang().word_player + ": Lyra"));
    EXPECT_TRUE(shows(lang().word_alliance + ": Starwardens"));
    pressImage(mailButton);
    ASSERT_TRUE(composerHasItsFields());
    fill(1, "Rally at dawn");
    press(lang().word_send);
    // The recipient is sent by number, and 103 is Lyra's.
    EXPECT_NE(lastMail.find("id=103"), std::string::npos) << lastMail;
    EXPECT_FALSE(composerHasItsFields());
    // The pop-up stayed open behind the composer; a touch outside its buttons closes it.
    EXPECT_TRUE(shows(lang().word_player + ": Lyra"));
    tap(outsidePopup);
    EXPECT_FALSE(sees(lang().word_player + ": Lyra"));

    press(lang().word_total);
    press("Aurelius");
    // Aurelius has no alliance, so the popup says so, and the button to apply answers with a
    // message.
    EXPECT_TRUE(shows(lang().word_alliance + ": " + lang().phrase_no_alliance));
    press(lang().phrase_apple_this_alliance);
    EXPECT_TRUE(shows(lang().sentence_player_not_belong_alliance));
    press(lang().word_ok);
    press(lang().word_close);
}

TEST_F(NewcomerRankings, AppliesToAnAllianceFromItsPopup) {
    open();
    press(lang().phrase_top_alliance);
    press("[SW]Starwardens");
    EXPECT_TRUE(shows(lang().word_alliance + ": [SW]Starwardens"));
    press(lang().phrase_apple_this_alliance);
    // The first press sends the application. The second finds it waiting and only tells the player
    // so.
    EXPECT_TRUE(playerData().isWaitingApply);
    press(lang().phrase_apple_this_alliance);
    EXPECT_TRUE(shows(lang().sentence_already_apply));
    press(lang().word_ok);

    tap(outsidePopup);
    press(lang().word_close);
    game().screens.allianceView->show();
    wait(500);
    // The alliance screen offers to withdraw the application, which shows that it knows of it too.
    EXPECT_TRUE(shows(lang().word_cancel_apply));
}

// Records hide the native fields while they are open; closing them brings the fields back, so that
// mail written next can be seen.
TEST_F(Rankings, OpensRecordsFromAPopupAndFromAChatLineAndWritesMailAfterwards) {
    open();
    press("Aurelius");
    press(lang().word_achievement);
    EXPECT_TRUE(recordsShow());
    pressImage(ui::closeButton);
    EXPECT_FALSE(recordsShow());
    pressImage(mailButton);
    EXPECT_TRUE(composerHasItsFields());
    // The layers are closed from the top down: first the composer, then the popup behind it, then
    // the rankings.
    pressImage(ui::backButton);
    tap(outsidePopup);
    press(lang().word_close);

    pressImage(ui::chatStrip);
    tap(aChatLine);
    press(lang().word_achievement);
    EXPECT_TRUE(recordsShow());
    // Here the records were opened over the chat, and its native field must be gone while they are
    // shown.
    EXPECT_TRUE(look().fields.empty());
    pressImage(ui::closeButton);
    press(lang().word_mail);
    EXPECT_TRUE(composerHasItsFields());
}

TEST_F(Rankings, RecordsShowPlacesBadgesAndWhatIsMissing) {
    // The entries leave out fields on purpose of the checks below: the third has no group and
    // shows the words for "not available", and those without points show 0.
    game().screens.achievementView->show({
        {.TS = 300, .match_group_id = "7", .match_points = "1234567", .match_rank_in_group = 1},
        {.TS = 200, .match_group_id = "7", .match_rank_in_group = 2},
        {.TS = 100, .match_points = "40", .match_rank_in_group = 3},
        {.TS = 50, .match_group_id = "2", .match_rank_in_group = 11},
        {.TS = 40, .match_group_id = "2", .match_rank_in_group = 22},
    });
    wait(500);
    const Lang& words = lang();
    EXPECT_TRUE(shows(words.word_ranking + " 1st  " + words.word_group + " 7"));
    EXPECT_TRUE(shows(words.word_ranking + " 2nd  " + words.word_group + " 7"));
    EXPECT_TRUE(shows(words.word_ranking + " 3rd  " + words.word_group + " " + words.phrase_not_available));
    EXPECT_TRUE(shows(words.word_points + ": " + StringUtil::shortenNumber(1234567)));
    EXPECT_TRUE(shows(words.word_points + ": 0"));
    EXPECT_TRUE(seesImage("res/ui/rank_1_badge.png"));
    EXPECT_TRUE(seesImage("res/ui/rank_3_badge.png"));
    // The last two records lie below the visible part until the list is pulled up.
    drag({400, 380}, {400, 120});
    wait(1500);
    EXPECT_TRUE(shows(words.word_ranking + " 11th  " + words.word_group + " 2"));
    EXPECT_TRUE(shows(words.word_ranking + " 22th  " + words.word_group + " 2"));

    game().screens.achievementView->show({});
    wait(500);
    EXPECT_TRUE(shows(words.sentence_player_no_achievement));
}

TEST_F(Rankings, AnEventWithoutANameBringsNeitherItsLineNorItsTournamentButtons) {
    // Set before opening, because the name is blanked as the answer arrives and not on the screen.
    unnamedEvent = true;
    open();
    press(lang().word_event);
    EXPECT_EQ(asked.back(), "1/6");
    EXPECT_FALSE(sees(lang().word_tournament + " OFF"));
    EXPECT_FALSE(sees(lang().phrase_exit_tournament));
    EXPECT_FALSE(sees("Star Cup")) << "the running event's line";
}

TEST_F(Rankings, SignsUpForATournamentPlaysAndLeavesIt) {
    open();
    press(lang().word_event);
    const std::string off = lang().word_tournament + " OFF";
    EXPECT_TRUE(shows(off));
    EXPECT_FALSE(sees(lang().phrase_exit_tournament));
    press(off);
    EXPECT_TRUE(shows(lang().sentence_sure_join_pre_match));
    press(lang().word_ok);
    EXPECT_TRUE(shows(lang().word_tournament + " ON"));

    // The sign-up closes and the match begins.
    wait(125'000);
    // Going to another category and back makes the screen ask for the event's list again and so
    // learn that the match has begun.
    press(lang().word_total);
    press(lang().word_event);
    EXPECT_FALSE(sees(lang().word_tournament + " ON"));
    press(lang().phrase_exit_tournament);
    EXPECT_TRUE(shows(lang().sentence_sure_exit_tournament));
    press(lang().word_ok);
    EXPECT_FALSE(sees(lang().phrase_exit_tournament));
    EXPECT_EQ(asked.back(), "1/1");
    // The three requests are the opening, the visit to the totals after the wait, and the return
    // to them on leaving the tournament.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "1/1"), 3);

    // The next sign-up is open.
    press(lang().word_event);
    EXPECT_TRUE(shows(off));
}

} // namespace
} // namespace vantrel
