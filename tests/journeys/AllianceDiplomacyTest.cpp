/*
 * Plays the diplomacy page of an alliance: accepting a request, marking an enemy and taking the
 * mark away, odd answers, and the refusal of a plain member. The fixture opens the page as the
 * leader, and tests change what the server answers through spoiling and spoilt. Checks compare
 * three places that must agree: the requests sent, the lists held by the page and the texts and
 * pictures on screen.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "journeys/AllianceSteps.h"
#include "model/state/PlayerData.h"
#include "view/alliance/AllianceView.h"
#include "view/alliance/DiplomacyPage.h"

namespace vantrel {
namespace {

constexpr std::string_view approveButton = "res/ui/alliance_apply_approve.png";
constexpr std::string_view warButton = "res/ui/war_icon.png";

/// The leader of an alliance on its diplomacy page.
struct Diplomacy : testing::Test, AllianceJourney {
    Diplomacy() : AllianceJourney("frontier") {
        openAlliance();
        press(lang().word_diplomacy);
    }

    // Reads the live lists of the page, not a copy, so a size needed for comparison has to be
    // saved before the action that changes it. It needs an open diplomacy page, which the first
    // test asserts before calling it.
    const AllianceRelations& relations() { return screen().top<DiplomacyPage>()->relations(); }

    // Looks for both counts as written on the page: two allies where five are allowed must read
    // "2/5". The limits come from the page's own data, so only the current numbers are passed in.
    bool showsCounts(std::size_t allies, std::size_t enemies) {
        return sees(std::to_string(allies) + "/" + std::to_string(relations().max_ally_num)) &&
               sees(std::to_string(enemies) + "/" + std::to_string(relations().max_enemy_num));
    }
};

TEST_F(Diplomacy, AcceptsTheAllianceThatAsked) {
    ASSERT_TRUE(screen().top<DiplomacyPage>());
    EXPECT_TRUE(shows(lang().phrase_alliance_relation));
    const std::size_t allies = relations().ally.size(), enemies = relations().enemy.size();
    // Exactly one request is needed: once it is accepted the pending tab must be empty and the
    // new-request picture gone.
    ASSERT_EQ(relations().ally_request.size(), 1u);
    // Copied because accepting takes the request out of the list, while the name is still needed
    // to find the new ally.
    const std::string asking = relations().ally_request[0].name;
    EXPECT_EQ(playerData().alignAllianceRequest, 1);
    EXPECT_TRUE(seesImage(AllianceView::newMemberIconSrc));

    press(lang().word_pending);
    pressImage(approveButton);
    EXPECT_TRUE(showsPart(asking));
    // The approve picture only opens a question that names the alliance; the request goes out
    // after OK.
    EXPECT_TRUE(sent("status=4").empty());
    press(lang().word_ok);
    EXPECT_EQ(sent("status=4").size(), 1u);
    EXPECT_TRUE(shows(lang().sentence_no_item_in_tab));
    EXPECT_FALSE(seesImage(AllianceView::newMemberIconSrc));
    EXPECT_EQ(playerData().alignAllianceRequest, 0);
    EXPECT_TRUE(showsCounts(allies + 1, enemies));
    press(lang().word_amity);
    EXPECT_TRUE(shows(asking));
    // Nothing was asked again: the page changed its own lists.
    EXPECT_EQ(sent("mode=relation").size(), 1u);
}

TEST_F(Diplomacy, SearchesAndMarksAnEnemyAndUnmarksIt) {
    const std::size_t enemies = relations().enemy.size();
    press(lang().phrase_search_alliance);
    // The panel searches once by itself, with no name.
    ASSERT_EQ(sent("searchAlliance").size(), 1u);
    fill(0, "Quasar");
    press(lang().word_search);
    // The last request is the one to look at, as the first was the panel's own search without a
    // name.
    EXPECT_THAT(sent("searchAlliance").back(), testing::HasSubstr("name=Quasar"));
    ASSERT_TRUE(sees("Quasar Guild"));
    pressImage(warButton);
    press(lang().word_ok);
    EXPECT_EQ(sent("status=1").size(), 1u);
    EXPECT_EQ(relations().enemy.size(), enemies + 1);
    // A new enemy goes to the end of the list, which is why the last entry is checked.
    EXPECT_EQ(relations().enemy.back().name, "Quasar Guild");

    // Marked, the row's peace key is covered and its war key takes the mark away.
    EXPECT_TRUE(seesImage("res/ui/peace_war_mask.png"));
    pressImage(warButton);
    press(lang().word_ok);
    EXPECT_EQ(sent("edit=relation&status=0").size(), 1u);
    EXPECT_EQ(relations().enemy.size(), enemies);
}

TEST_F(Diplomacy, AFoundAllianceInAStateOfNoMeaningOffersNothing) {
    // Replaces the answer to the search with two rows that differ in their state: 7, which has no
    // meaning here, and 0, a plain alliance.
    spoiling = "searchAlliance";
    spoilt = R"({"status":"ok","result":[)"
             R"({"id":"77","name":"Odd Ones","ceo":"Ark","rank":"3","state":"7"},)"
             R"({"id":"78","name":"Plain Ones","ceo":"Bel","rank":"4","state":"0"}]})";
    const auto count = [this](std::string_view path) {
        const std::vector<SeenObject> images = look().images;
        return std::ranges::count(images, std::string(path), &SeenObject::content);
    };
    // The page under the panel may show the same picture, so the count is taken before the search.
    // Of the two rows found, only the one in state 0 may add to it.
    const auto before = count(warButton);
    press(lang().phrase_search_alliance);
    ASSERT_TRUE(sees("Odd Ones"));
    ASSERT_TRUE(sees("Plain Ones"));
    // Only the plain row has its two keys, and nothing is masked.
    EXPECT_EQ(count(warButton), before + 1);
    EXPECT_EQ(count("res/ui/peace_war_mask.png"), 0);
}

TEST_F(Diplomacy, PointsAndMembersStandAsTheServerWritesThem) {
    spoiling = "mode=relation";
    // The points come once as a text and once as a bare number, and one member count is no number
    // at all. Each must reach the screen unchanged, without rounding, grouping or a fall back to
    // zero.
    spoilt =
        R"({"status":"ok","result":{"max_ally_num":5,"max_enemy_num":5,"ally":[)"
        R"({"id":"61","name":"Far Reach","ceo":"Oro","point":"1234567.5","rank":"2","member_num":"12"},)"
        R"({"id":"62","name":"Near Reach","ceo":"Ula","point":98765,"rank":"9","member_num":"about 40"}]}})";
    // The page was already filled when the fixture opened it. Leaving and entering again makes it
    // ask anew and get the answer set above.
    pressImage(allianceUi::back);
    press(lang().word_diplomacy);
    ASSERT_TRUE(sees("Far Reach"));
    EXPECT_TRUE(sees("1234567.5"));
    EXPECT_TRUE(sees("98765"));
    EXPECT_TRUE(sees("12"));
    EXPECT_TRUE(sees("about 40"));
}

TEST_F(Diplomacy, AnAnswerLeavesThePageAndBackLeadsHome) {
    answerFromOutside();
    EXPECT_TRUE(shows(lang().phrase_alliance_relation));
    // This label stands on the home page, so its absence shows that the answer did not draw the
    // home over the diplomacy page.
    EXPECT_FALSE(sees(lang().phrase_mail_all));
    pressImage(allianceUi::back);
    EXPECT_TRUE(shows(lang().phrase_mail_all));
    EXPECT_TRUE(seesImage(allianceUi::close));
}

TEST(AllianceDiplomacy, APlainMemberIsRefusedEveryChange) {
    AllianceJourney member("frontier");
    const Lang& lang = member.lang();
    member.openAlliance();
    member.press(lang.word_diplomacy);
    // The role changes only in the player's data, after the page was drawn. The keys are still
    // there to press, so the refusal has to come from a check made at the press.
    member.playerData().alliance_iamowner = AllianceRole::member;
    member.press(lang.word_pending);
    member.pressImage(approveButton);
    EXPECT_TRUE(member.shows(lang.sentence_ceo_only));
    member.press(lang.word_ok);
    member.press(lang.phrase_search_alliance);
    member.fill(0, "Quasar");
    member.press(lang.word_search);
    member.pressImage(warButton);
    EXPECT_TRUE(member.shows(lang.sentence_ceo_only));
    member.press(lang.word_ok);
    // Covers both attempts, the approval and the war mark: neither may reach the server.
    EXPECT_TRUE(member.sent("edit=relation").empty());
}

} // namespace
} // namespace vantrel
