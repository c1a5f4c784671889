/*
 * Drives the mailbox through presses on pictures and texts, then checks what the screen shows,
 * what the player's data holds and which requests went out. The shared fixture starts noting
 * requests before it opens the mailbox, so counts in the tests include that opening fetch. Some
 * tests use mail that came from the server; others plant a single made-up mail in the player's
 * data and open it, to feed the report pages chosen JSON. While a flag is set, answers are
 * spoiled, which plays the part of a failed request.
 */
#include <gmock/gmock.h>

#include "journeys/Journey.h"
#include "model/net/NetHandler.h"
#include "model/net/User.h"
#include "model/screens/IMailView.h"
#include "model/screens/IWarScene.h"
#include "model/state/MailTypes.h"

namespace vantrel {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* nextPage = "res/ui/mail_view_next.png";
constexpr const char* deleteButton = "res/ui/mail_view_delete.png";
constexpr const char* webButton = "res/ui/battle_detail.png";
constexpr const char* replayButton = "res/ui/battle_replay.png";

// Tests change copies, as in Json(battle).set(...), and leave this one as it is. Numbers come both
// plain and as strings (losts is "7" for one side, 79 for the other), and some have fractions, so
// a report built from it exercises both forms and the dropping of fractions.
const Json battle = *Json::parse(R"({
    "attacker": {"name": "Ada", "koords": [1, 234, 5], "units": 120, "losts": "7", "tech": [10, 20, 30]},
    "defender": {"name": "Bo", "koords": [2, 3, 4, 3], "units": 80, "losts": 79, "tech": [40, 50, 60]},
    "koords": [2, 3, 4, 5], "result": "w", "steal": [900.9, 800, 700], "debris": [1500.7, 20.2],
    "honor": "-3", "url": "report.php?id=5"})");

/// A veteran in the mailbox, whose requests are noted.
struct Mail : testing::Test, Journey {
    Mail() : Journey("veteran") {
        // The filter must be in place before the mailbox opens, or the first getMessages2 would be
        // missing from the notes. A request is noted even when its answer is garbled.
        platform().http.setFilter([this](const HttpRequest& request, HttpResponse& response) {
            requests.push_back(request.url + " " + request.body);
            if (isGarbling)
                response.body = "<html>";
        });
        pressImage(ui::mailButton);
    }
    // The filter holds `this` and writes to `requests`, which is destroyed before the Journey
    // base. Emptying it here keeps a late request from reaching a dead list.
    ~Mail() override { platform().http.setFilter({}); }

    IMailView& view() { return *game().screens.mailView.operator->(); }
    void confirm(std::string_view picture) {
        pressImage(picture);
        press(lang().word_ok);
    }
    /// Opens a mail that the server never sent, in place of the one open.
    void open(MailRecord mail) {
        // Going back first puts the list on the screen, where openMail can find its row.
        if (seesImage(ui::backButton))
            pressImage(ui::backButton);
        mail.id = 9000;
        // The planted mail becomes the whole list, so it is sure to be at index 0 once the mailbox
        // is redrawn.
        playerData().messages = {mail};
        view().refreshMailBox(1);
        openMail(0);
    }
    void openBattle(const Json& report) {
        open({.type = SystemMailTypes::battleReport, .text = report.dump()});
    }
    // The notes that contain `mode` anywhere in the address or the body, in the order they were
    // sent. It filters a copy, so one test can ask several times and the counts add up over its
    // whole length.
    std::vector<std::string> sent(std::string_view mode) const {
        std::vector<std::string> found = requests;
        std::erase_if(found,
                      [mode](const std::string& request) { return request.find(mode) == request.npos; });
        return found;
    }
    // Each wanted string must equal a whole text on the screen; other texts may be there too. A
    // failure prints all the texts, since the bare result would not tell what was shown.
    auto seesAll(std::initializer_list<std::string> wanted) {
        return testing::AssertionResult(testing::Value(texts(), IsSupersetOf(wanted)))
               << testing::PrintToString(texts());
    }

    std::vector<std::string> requests;
    bool isGarbling = false;
};

// The counts follow the fetches: one from opening, none for turning back from page 1, one garbled,
// and two for going from page 1 to 3. The last three of the five turns ask for nothing, which
// makes four.
TEST_F(Mail, PagesTurnOnlyWithinRangeAndOnSuccess) {
    pressImage("res/ui/mail_view_prev.png");
    EXPECT_EQ(sent("getMessages2").size(), 1u);
    isGarbling = true;
    pressImage(nextPage);
    EXPECT_TRUE(shows("Page: 1/3"));
    isGarbling = false;
    for (int turn = 0; turn < 5; ++turn)
        pressImage(nextPage);
    EXPECT_TRUE(shows("Page: 3/3"));
    EXPECT_EQ(sent("getMessages2").size(), 4u);

    // Pressed with no mail open, this empties the whole tab and not just page 3. The players'
    // letters in the other tab must survive it.
    confirm(deleteButton);
    EXPECT_TRUE(seesAll({"Page: 1/1", lang().sentence_no_mail}));
    press(lang().phrase_user_mail);
    EXPECT_FALSE(sees(lang().sentence_no_mail));
}

// The refresh of a planet also renews the mail in the player's data. While page 2 is open, that
// must not swap the newest page in under the reader; with the mailbox closed, it must.
TEST_F(Mail, APlanetRefreshLeavesALaterPageInPlace) {
    const Id newest = playerData().messages.at(0).id;
    const auto holdsNewestAfterRefresh = [&] {
        game().user.getBuildings();
        wait(100);
        // Gives a result instead of asserting, so that the same check can be expected to fail
        // first and to hold later.
        return testing::Value(playerData().messages, Contains(testing::Field(&MailRecord::id, newest)));
    };
    pressImage(nextPage);
    EXPECT_FALSE(holdsNewestAfterRefresh());
    press(lang().word_close);
    EXPECT_TRUE(holdsNewestAfterRefresh());
}

TEST_F(Mail, APageThatIsGoneFallsBackToTheLastOne) {
    // Page 9 does not exist, and the view is expected to land on page 3 of 3.
    game().user.fetchMoreMail(MailCategory::system, 9, 1, 1);
    wait(100);
    EXPECT_TRUE(shows("Page: 3/3"));
    // The total is read once, before the first deletion lowers it. With 33 mails, for instance,
    // three go and 30 are left, which fill two pages. Row 0 is opened anew each time because the
    // rest move up.
    for (int left = playerData().sys_mail_total - 30; left > 0; --left) {
        openMail(0);
        confirm(deleteButton);
    }
    EXPECT_TRUE(shows("Page: 2/2"));
    EXPECT_FALSE(sees(lang().sentence_no_mail));
}

TEST_F(Mail, ReadingIsSentOnceAndClearsTheTabsIcon) {
    for (int visit = 0; visit < 2; ++visit) {
        openMail(0);
        pressImage(ui::backButton);
    }
    // The second visit finds the mail read already and must not report it again.
    EXPECT_EQ(sent("setMessageState").size(), 1u);
    EXPECT_FALSE(playerData().messages.at(0).unread);

    for (const std::string& tab : {lang().phrase_system_mail, lang().phrase_user_mail}) {
        // On the second turn the icon is still there, because the other tab's unread mail keeps it
        // up. It may go only after both tabs are read.
        EXPECT_TRUE(seesImage("res/ui/new_mail_icon.png"));
        press(tab);
        press(lang().phrase_mark_all_read);
        press(lang().word_ok);
        EXPECT_FALSE(seesImage("res/ui/unread_mail_bg.png"));
    }
    EXPECT_FALSE(seesImage("res/ui/new_mail_icon.png"));
}

TEST_F(Mail, AMarkIsSentOnLeavingAndSurvivesARefresh) {
    const Id id = playerData().messages.at(0).id;
    openMail(0);
    pressImage("res/ui/mail_view_unmarked.png");
    pressImage("res/ui/mail_view_marked.png");
    pressImage(ui::backButton);
    // Marking and unmarking again before leaving cancel out, so nothing is sent.
    EXPECT_TRUE(sent("markMessage").empty());

    openMail(0);
    pressImage("res/ui/mail_view_unmarked.png");
    // A refresh while the mail is open brings the server's state, which does not know of the mark
    // yet. The mark must outlast it and go out on leaving, once.
    game().user.getBuildings();
    wait(100);
    pressImage(ui::backButton);
    EXPECT_THAT(sent("markMessage"), testing::ElementsAre(HasSubstr("status=1&rid=" + std::to_string(id))));

    press(lang().phrase_marked_mail);
    openMail(0);
    EXPECT_TRUE(shows("buff"));
    confirm("res/ui/mail_view_share.png");
    EXPECT_TRUE(shows(lang().phrase_shared_succeed));
    // Unmarking and then deleting sends the deletion alone: the number of markMessage requests
    // stays at one.
    pressImage("res/ui/mail_view_marked.png");
    confirm(deleteButton);
    EXPECT_TRUE(shows(lang().phrase_mark_all_read));
    EXPECT_THAT(playerData().messages, Not(Contains(testing::Field(&MailRecord::id, id))));
    EXPECT_EQ(sent("markMessage").size(), 1u);
}

TEST_F(Mail, ALetterIsTranslatedAndAnswered) {
    press(lang().phrase_user_mail);
    openMail(1);
    // The letter's own words are the last text drawn, so they are what the translation has to
    // replace.
    const std::string foreign = texts().back();
    pressImage("res/ui/trans_actived.png");
    EXPECT_FALSE(sees(foreign));
    pressImage(ui::backButton);
    openMail(0);
    // Stands for an answer that comes late, after the reader has moved on to another letter.
    view().showTranslation("Of the other letter");
    EXPECT_FALSE(sees("Of the other letter"));

    // Back from the reply leaves the letter as it was.
    press(lang().word_reply);
    fill(1, "Draft");
    pressImage(ui::backButton);
    EXPECT_TRUE(look().fields.empty());
    EXPECT_TRUE(shows(lang().word_reply));
    EXPECT_TRUE(sent("mode=send").empty());

    press(lang().word_reply);
    // Field 0 is the subject and field 1 the body. A body of nothing but spaces counts as empty
    // and is not sent.
    fill(1, "  ");
    press(lang().word_send);
    EXPECT_TRUE(sent("mode=send").empty());

    fill(1, "Agreed");
    isGarbling = true;
    press(lang().word_send);
    // After a garbled answer the composer stays open with both fields, and the draft is still in
    // it: the second press sends "Agreed" without typing it again.
    ASSERT_EQ(look().fields.size(), 2u);
    isGarbling = false;
    press(lang().word_send);
    EXPECT_THAT(sent("mode=send").back(), testing::AllOf(HasSubstr("subject=Re"), HasSubstr("Agreed")));
    EXPECT_TRUE(look().fields.empty());
    EXPECT_TRUE(shows(lang().word_reply));
}

TEST_F(Mail, TheComposerSendsEachKindOfMessage) {
    // The index of the body depends on the form: it is 1 below a subject field, but 0 when a
    // player is reported, where there is no subject.
    const auto send = [this](std::size_t bodyField) {
        fill(bodyField, "Why");
        press(lang().word_send);
        view().closeComposeMail();
        tapText(lang().word_ok);
        return sent("Why").back();
    };
    // The closing "&" pins the end of the value, so a longer one does not match.
    const auto field = [](const std::string& name, const std::string& value) {
        return HasSubstr(name + "=" + NetHandler::urlencode(value) + "&");
    };
    // Without anyone to write to, no composer opens.
    view().composeMail({});
    EXPECT_FALSE(sees(lang().word_send));

    view().composeMail({.toName = "Support", .toId = 1});
    EXPECT_THAT(send(1), Not(HasSubstr("subject")));

    view().composeMail({.toName = "Support", .toId = 1});
    fill(0, " ");
    EXPECT_THAT(send(1), field("subject", lang().phrase_no_subject));

    view().composeMail({.toName = "All", .isAllyMail = true});
    // The last letter takes two bytes in UTF-8, 71 in all. It has to be dropped whole: half of it
    // would show up after the 69 letters and break the match.
    fill(0, std::string(69, 'a') + "я");
    EXPECT_THAT(send(1), testing::AllOf(HasSubstr("circular"), field("subject", std::string(69, 'a'))));

    view().composeMail({.subject = "Plan", .isAllianceBoardMsg = true, .messageID = 8});
    EXPECT_THAT(send(1), testing::AllOf(field("mid", "8"), field("subject", "Plan")));

    view().composeMail({.badGuyName = "Bo", .badGuyId = 77, .badText = "Boo"});
    EXPECT_THAT(send(0), field("text", "Bad guy id is 77.  \" Boo \"  Reason: Why."));
}

TEST_F(Mail, ABattleLeadsToItsPageAndItsReplay) {
    openMail(2);
    pressImage(webButton);
    ASSERT_EQ(look().pages.size(), 1u);
    // The session is added to the link when the page opens; it is not part of the report.
    EXPECT_THAT(look().pages[0].content, testing::EndsWith("&sess_id=" + game().user.sess_id));
    EXPECT_FALSE(seesImage(replayButton));
    pressImage(ui::backButton);
    EXPECT_TRUE(look().pages.empty());

    pressImage(replayButton);
    pressImage("res/ui/warscene_skip.png");
    wait(3000);
    EXPECT_TRUE(seesAll({"5/5", "WINNER : VEGA1001", "Pirates losses", "Drop Items:"}));
    pressImage("res/ui/warscene_ok.png");

    pressImage("res/store_item/silver_key.png");
    EXPECT_TRUE(shows("Silver Key"));
    // A tap elsewhere puts the item's description away.
    tap({400, 200});
    EXPECT_FALSE(sees("Silver Key"));
}

TEST_F(Mail, ABattleReportShowsItsFiguresAndBuffs) {
    openBattle(battle);
    // Fractions are cut off, not rounded: 900.9 gives 900 and 1500.7 gives 1500.
    EXPECT_TRUE(seesAll({"Battlefield: [2.3.4] Fortress", "[1.234.5]", "Winner : Draw", "7", "60%",
                         "Honor lost: ", "-3", "900", "1500", "20"}));

    // With an "items" list, even an empty one, the prizes take the place of the plunder, so 900 is
    // gone. Troops may come as a list or as an object. The unknown unit 777 goes by its number,
    // and 0.07 reads as +7%.
    openBattle(Json(battle).set("items", Json::array()).set("ship_buff_info", *Json::parse(R"({"att": [
        {"fs_type": 0, "name": "Hulk", "troops": []},
        {"fs_type": 305, "name": "Dawn", "troops": {"777": {"shield": 0.07}}}]})")));
    EXPECT_TRUE(shows("Items won:"));
    EXPECT_FALSE(sees("900"));
    press("buff");
    EXPECT_TRUE(seesAll({"Attacker", "Hulk", "No buff.", "Dawn", "777 Shield", "+7%"}));
    EXPECT_FALSE(sees("Defender"));
}

TEST_F(Mail, BrokenAndHostileReportsAreHarmless) {
    // Text that is no JSON, plunder without figures, and units given as "0". The mail must still
    // open and offer the way back, with the replay disabled.
    for (const Json& broken : {Json("<b>"), Json(battle).set("steal", {}),
                               Json(battle).set("defender", Json(battle["defender"]).set("units", "0"))}) {
        openBattle(broken);
        EXPECT_TRUE(seesImage(ui::backButton));
        EXPECT_TRUE(seesImage("res/ui/disabled_battle_replay.png"));
    }
    // A picture name that leads out of the item folder gets the default picture, and an entry
    // without a picture is left out.
    const Json items = *Json::parse(R"([{"img": "../ui/radar.png", "num": 2}, {"num": 5}])");
    openBattle(Json(battle).set("url", "//evil.example/?id=1").set("items", items));
    EXPECT_TRUE(seesImage("res/store_item/unknown_default.png"));
    EXPECT_FALSE(sees("x5"));
    // Another player's report may name any page of the game server, which would act with our session.
    for (const char* link : {"//evil.example/?id=1", "game.php?page=account&mode=rename&name=evil",
                             "report.php?id=5&page=items&mode=buy&evil=1"}) {
        openBattle(Json(battle).set("url", link));
        pressImage(webButton);
        pressImage(replayButton);
        EXPECT_TRUE(look().pages.empty()) << link;
    }
    // The word is in all of the links above, so this one search covers them.
    EXPECT_TRUE(sent("evil").empty());
}

TEST_F(Mail, ASpyReportTellsTheUnknownFromTheEmpty) {
    // There is no "defense" key, which means unknown, while the empty "tech" means none. Large
    // counts are cut to thousands: 77777 reads 77 K, not 78.
    const Json spy = *Json::parse(R"({"galaxy": 1, "system": "2", "planet": 3, "is_moon": 1, "outpost": 5,
        "fleet": {"204": 12345}, "tech": [], "building": {"1": 9}, "resource": {"901": 77777}})");
    open({.type = SystemMailTypes::spy, .spy_data = spy});
    EXPECT_TRUE(seesAll({"Spy: [1:2:3] Fortress", lang().phrase_defense_unknown, "X 12 K",
                         lang().sentence_no_tech, "Lv 9", "77 K"}));
    open(
        {.type = SystemMailTypes::spy, .spy_data = Json(spy).set("defense", 0).set("fleet", Json::object())});
    EXPECT_TRUE(shows(lang().sentence_no_unit));
    // Without spy data the text itself is shown, with its entities decoded and its tags removed.
    open({.type = SystemMailTypes::spy, .text = "&quot;Lost&quot;<br>"});
    EXPECT_TRUE(shows("\"Lost\""));
    EXPECT_TRUE(seesImage("res/ui/mail_view_share.png"));
}

TEST_F(Mail, ASharedReportStepsBackFromItsPageAndReplaysInTheLayerItWasShownIn) {
    const Group layer = platform().stage.root().addGroup();
    // The id of a mail that came from the server, so the page and the replay ask for a report that
    // exists there.
    const std::string url = "report.php?id=" + std::to_string(playerData().messages.at(0).id);
    const SharedReportEntry entry{
        .type = 201,
        .name = "Lyra",
        .mail_detail = Json(battle).set("items", Json::array()).set("url", url).dump()};
    press(lang().word_close);
    view().showSharedMailDetail(entry, layer);
    EXPECT_TRUE(seesAll({"From: Lyra", "Battlefield: [2.3.4] Moon", "900"}));
    EXPECT_FALSE(seesImage(deleteButton));

    pressImage(webButton);
    ASSERT_EQ(look().pages.size(), 1u);
    // The first step back closes the page and leaves the report; the next one closes the report.
    pressImage(ui::backButton);
    EXPECT_TRUE(look().pages.empty());
    EXPECT_TRUE(seesImage(replayButton));
    pressImage(ui::backButton);
    EXPECT_FALSE(sees("From: Lyra"));

    view().showSharedMailDetail(entry, layer);
    pressImage(replayButton);
    EXPECT_TRUE(game().screens.warScene->isShowing());
    // The replay lives in the layer that the report was given, so removing the layer must end it
    // too.
    layer.remove();
    EXPECT_FALSE(game().screens.warScene->isShowing());
}

} // namespace
} // namespace vantrel
