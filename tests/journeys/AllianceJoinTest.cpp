/*
 * Follows a player without an alliance from the founding page along two ways: searching for an
 * alliance to apply to, or founding one in two steps. The fixture opens the screen, and its
 * helpers lead to a found alliance or to the second step of founding. The tests check that going
 * back keeps or drops the right state, that requests carry the right fields, and that a failed
 * founding returns its input fields.
 */
#include "journeys/AllianceSteps.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "util/Utf8.h"

namespace vantrel {
namespace {

/// A player without an alliance, at the founding page.
struct Newcomer : testing::Test, AllianceJourney {
    Newcomer() : AllianceJourney("newcomer") { openAlliance(); }

    // Opening the search already lists alliances without a name being typed, so the row can be
    // pressed at once.
    void searchAndOpen(std::string_view alliance) {
        press(lang().word_search);
        pressInRow(alliance, lang().word_info);
    }
    // Fills only the first field, the name. The second is left as it is, which matters for the tag
    // sent when founding.
    void toSecondStep(const std::string& name) {
        press(lang().word_create);
        fill(0, name);
    }
    // The second step is recognised by its two input fields; the first step has none.
    bool fieldsShow() { return look().fields.size() == 2; }
};

TEST_F(Newcomer, SearchesOnceAndFindsTheListAsItWasBehindAnAlliance) {
    press(lang().word_search);
    EXPECT_EQ(sent("mode=search").size(), 1u);
    fill(0, "Star");
    pressInRow("Starwardens", lang().word_info);
    // The tag in brackets right before the name, where the list showed the name alone.
    EXPECT_TRUE(shows("[SW]Starwardens"));
    EXPECT_TRUE(seesImage(allianceUi::back));

    pressImage(allianceUi::back);
    // Coming back from the alliance shows the kept list, so no second search goes out and the
    // typed text is still in its field. Leaving for the founding page drops it, and the next visit
    // searches again, making two.
    EXPECT_EQ(sent("mode=search").size(), 1u);
    ASSERT_EQ(look().fields.size(), 1u);
    EXPECT_EQ(look().fields[0].content, "Star");
    pressImage(allianceUi::back);
    EXPECT_TRUE(shows(lang().phrase_create_conditions));
    press(lang().word_search);
    EXPECT_EQ(sent("mode=search").size(), 2u);
}

TEST_F(Newcomer, AppliesWaitsAndWithdraws) {
    searchAndOpen("Starwardens");
    press(lang().word_apply);
    EXPECT_TRUE(shows(lang().word_cancel_apply));
    // The alliance applied to is now the top page.
    pressImage(allianceUi::close);
    EXPECT_FALSE(view().isShown());
    openAlliance();
    EXPECT_TRUE(shows(lang().word_cancel_apply));

    press(lang().word_cancel_apply);
    ASSERT_EQ(sent("bcancel=1").size(), 1u);
    // The withdrawal names no alliance; the request carries only the mark for cancelling.
    EXPECT_EQ(sent("bcancel=1")[0].find("allyid"), std::string::npos);
    EXPECT_TRUE(shows(lang().phrase_create_conditions));
}

TEST_F(Newcomer, IsToldOnceOfAFullAllianceAndStaysOnItsPage) {
    searchAndOpen("Starwardens");
    spoiling = "mode=apply";
    // The refusal comes inside an answer whose status is ok, so it has to be recognised by its
    // code.
    spoilt = R"({"status":"ok","result":{"code":"ally_apply_full"}})";
    press(lang().word_apply);
    EXPECT_TRUE(shows(lang().sentence_alliance_full));
    press(lang().word_ok);
    // One OK must be enough: a second copy of the notice would still be seen here.
    EXPECT_FALSE(sees(lang().sentence_alliance_full));
    EXPECT_TRUE(shows(lang().word_apply));
}

// The field takes 20 bytes, and a Cyrillic letter needs two. The kept part has nine letters and a
// space, 9 * 2 + 1 = 19 bytes; the next letter would make 21, so it is left out whole rather than
// split.
TEST_F(Newcomer, FoundsAnAllianceUnderANameCutToWholeLetters) {
    const double metal = playerData().planetInfo.metal;
    toSecondStep("Орден Звёздной Зари");
    const std::string kept = look().fields[0].content;
    EXPECT_EQ(kept, "Орден Звёз");
    // Cutting the kept name again at the same limit must change nothing.
    EXPECT_EQ(std::string(utf8::truncated(kept, 20)), kept);

    press(lang().word_create);
    ASSERT_EQ(sent("mode=make").size(), 1u);
    const std::string request = sent("mode=make")[0];
    EXPECT_NE(request.find("aslogan=&"), std::string::npos) << request;
    // Takes the value between the name with its equals sign and the next ampersand, still encoded
    // as sent. A field at the end of the request yields all the rest.
    const auto field = [&request](std::string_view name) {
        const auto from = request.find(std::string(name) + "=") + name.size() + 1;
        return request.substr(from, request.find('&', from) - from);
    };
    // Only the name was typed, so the tag has to go out with the same text.
    EXPECT_EQ(field("aname"), field("atag"));
    EXPECT_TRUE(shows(lang().phrase_mail_all));
    EXPECT_DOUBLE_EQ(playerData().planetInfo.metal, metal - playerData().alliance_cost);
}

TEST_F(Newcomer, GetsTheFoundingFieldsBackWhateverStopsTheFounding) {
    struct Failure {
        const char* what;
        std::string answer;
        // Whether a message appears that has to be dismissed before the fields can be used.
        bool notice;
    };
    const Failure failures[] = {
        {"refused", R"({"status":"error","err_code":79})", true},
        {"unreadable", "<html>", false},
    };
    // The second step is entered once only. Each further attempt presses the key the failure
    // before it has to give back.
    toSecondStep("Gatekeepers");
    for (const Failure& failure : failures) {
        spoiling = "mode=make";
        spoilt = failure.answer;
        press(lang().word_create);
        if (failure.notice)
            press(lang().word_ok);
        EXPECT_TRUE(fieldsShow()) << failure.what;
    }

    killServer();
    press(lang().word_create);
    // With the server gone no answer comes, so the wait has to outlast the game's own patience
    // before the notice can be dismissed.
    wait(15'000);
    press(lang().word_ok);
    EXPECT_TRUE(fieldsShow()) << "lost";
    startServer();
}

TEST_F(Newcomer, SeesTheThreeCostsOfFoundingSideBySide) {
    // The cost is shortened as on the page, so that the texts can be compared whole.
    const std::string cost = StringUtil::shortenNumber(playerData().alliance_cost, 6);
    std::vector<double> places;
    for (const SeenObject& text : look().texts)
        if (text.content == cost)
            places.push_back(text.shown.centre().x);
    // All three costs are the same amount, so the text must be found exactly three times before
    // the distances between them are measured.
    ASSERT_EQ(places.size(), 3u);
    EXPECT_NEAR(places[1] - places[0], 140, 0.5);
    EXPECT_NEAR(places[2] - places[1], 140, 0.5);
}

TEST_F(Newcomer, BackFromTheSecondStepLeadsToTheFirstAndThenOut) {
    toSecondStep("Gatekeepers");
    EXPECT_TRUE(seesImage(allianceUi::back));
    pressImage(allianceUi::back);
    EXPECT_TRUE(shows(lang().phrase_create_conditions));
    // The first step must not keep the input fields of the second.
    EXPECT_TRUE(look().fields.empty());
    pressImage(allianceUi::close);
    EXPECT_FALSE(view().isShown());
}

} // namespace
} // namespace vantrel
