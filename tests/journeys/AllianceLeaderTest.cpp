/*
 * Plays what a leader does from the alliance home: claiming the storage, writing to all,
 * disbanding, managing members and applications, and reading the log with its shared reports. Most
 * tests start from a fixture that has the screen open, press a key and compare the requests sent
 * before and after the question is confirmed. Some change the player's data directly and call
 * refresh() to see what the page draws from it. The home itself is also compared between two
 * scenarios, and the log is checked for overlapping texts.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "journeys/AllianceSteps.h"
#include "model/state/PlayerData.h"

namespace vantrel {
namespace {

constexpr std::string_view transferButton = "res/ui/alliance_transfer_btn.png";
constexpr std::string_view promoteButton = "res/ui/alliance_promote_btn.png";
constexpr std::string_view kickButton = "res/ui/alliance_kick_btn.png";
constexpr std::string_view mailButton = "res/ui/alliance_mail_btn.png";

/// The leader of an alliance on the big star map.
struct Leader : testing::Test, AllianceJourney {
    Leader() : AllianceJourney("frontier") { openAlliance(); }

    // Counts how often a picture is on screen at this moment. The cast turns the signed result
    // into the type of the list sizes it is compared with.
    std::size_t count(std::string_view picture) {
        const std::vector<SeenObject> images = look().images;
        return static_cast<std::size_t>(std::ranges::count(images, picture, &SeenObject::content));
    }
};

TEST(AllianceHome, ShowsTheBigMapsFunctionsOnlyThere) {
    // The second value tells whether the scenario is on the big map, and thus whether the extra
    // functions must be there or must be missing.
    for (const auto& [scenario, bigMap] : {std::pair{"frontier", true}, {"veteran", false}}) {
        AllianceJourney leader(scenario);
        const Lang& lang = leader.lang();
        leader.openAlliance();
        for (const std::string* label : {&lang.word_storage, &lang.word_research, &lang.phrase_acs_title})
            EXPECT_EQ(leader.sees(*label), bigMap) << scenario << " " << *label;
        EXPECT_EQ(leader.seesImage("res/ui/alliance_rename_btn.png"), bigMap) << scenario;
        // The alliance's level shows either as the words for the highest level or as a credit bar.
        // One of them is enough on the big map, and off it neither may appear.
        EXPECT_EQ(leader.sees(lang.phrase_max_level) || leader.seesImage("res/ui/alliance_credit_bar.png"),
                  bigMap)
            << scenario;
        EXPECT_TRUE(leader.shows(lang.word_members)) << scenario;
    }
}

// Credit 0 with a need of 0 would be a division of zero by zero, and the bar must then be full.
// With a need of 100 the same credit is 0 of 100, and the filled part is not drawn at all.
TEST_F(Leader, ACreditBarThatNeedsNothingMoreIsFull) {
    AllianceRecord& alliance = playerData().alliance_info.value();
    alliance.is_max_level = false;
    alliance.credit = 0;
    alliance.upgrade_need = 0;
    // The record was changed behind the view's back, so it has to be told to draw again.
    view().refresh();
    EXPECT_TRUE(seesImage("res/ui/alliance_credit_bar.png"));
    alliance.upgrade_need = 100;
    view().refresh();
    EXPECT_FALSE(seesImage("res/ui/alliance_credit_bar.png"));
}

TEST_F(Leader, ClaimsTheStorageIntoTheMainPlanetOnceADay) {
    // The metal and the share are both read before the claim, since the claim changes the player's
    // data.
    const double metal = playerData().planetInfo.metal;
    const double share = playerData().allianceRes.value().claim_metal;
    press(lang().word_storehouse);
    press(lang().word_claim);
    EXPECT_EQ(sent("claimDailyRes").size(), 1u);
    // At least the share must have arrived; metal that comes in from elsewhere meanwhile does not
    // disturb the check.
    EXPECT_GE(playerData().planetInfo.metal, metal + share);
    EXPECT_TRUE(shows(lang().phrase_alliance_resource));
    // Now a count-down stands where the button's word was.
    EXPECT_TRUE(showsPart(lang().word_cd));
    EXPECT_FALSE(sees(lang().word_claim));
}

TEST_F(Leader, WritesACircularToTheWholeAllianceAndComesBackHome) {
    press(lang().phrase_mail_all);
    fill(0, "Muster");
    fill(1, "All fleets home by dusk");
    press(lang().word_send);
    ASSERT_EQ(sent("circular").size(), 1u);
    EXPECT_THAT(sent("circular").back(), testing::HasSubstr("Muster"));
    // The key to send is gone, so the writing page has closed by itself after the circular went
    // out.
    EXPECT_FALSE(sees(lang().word_send));
    EXPECT_TRUE(shows(lang().phrase_mail_all));
}

TEST_F(Leader, DisbandsOnlyOnTheTypedWord) {
    press(lang().word_dismiss);
    fill(0, "nope");
    press(lang().word_ok);
    EXPECT_TRUE(sent("edit=exit").empty());
    // A wrong word leaves the panel open, so it is cancelled and opened again before the right
    // word is typed.
    press(lang().word_cancel);
    press(lang().word_dismiss);
    fill(0, "CONFIRM");
    press(lang().word_ok);
    EXPECT_EQ(sent("edit=exit").size(), 1u);
    // Without an alliance the screen shows the founding page again.
    EXPECT_TRUE(shows(lang().phrase_create_conditions));
}

// The leader's own row has no buttons. With five members of whom one is a senator there are four
// others: one transfer button, three promote buttons and four mail buttons.
TEST_F(Leader, ActsOnEachMemberAsTheRolesAllow) {
    press(lang().word_members);
    const std::size_t others = playerData().alliance_members.size() - 1;
    const auto senators =
        std::ranges::count(playerData().alliance_members, AllianceRole::senator, &AllianceMember::role);
    EXPECT_EQ(count(transferButton), static_cast<std::size_t>(senators));
    EXPECT_EQ(count(promoteButton), others - senators);
    EXPECT_EQ(count(mailButton), others);

    pressImage(promoteButton);
    // The button only asks; the new rank is sent after OK.
    EXPECT_TRUE(sent("newrang=1").empty());
    press(lang().word_ok);
    EXPECT_EQ(sent("newrang=1").size(), 1u);
    // The promoted member's row now offers the transfer, so the page was drawn anew with the new
    // role.
    EXPECT_EQ(count(transferButton), static_cast<std::size_t>(senators + 1));

    // A plain member may only write.
    playerData().alliance_iamowner = AllianceRole::member;
    view().refresh();
    EXPECT_EQ(count(kickButton), 0u);
    EXPECT_EQ(count(mailButton), others);
}

TEST_F(Leader, AcceptsAnApplicationAtOnceAndRefusesOneOnlyAfterYes) {
    press(lang().word_members);
    const std::size_t waiting = playerData().alliance_requests.size();
    // One application is accepted and another refused, so at least two have to be waiting.
    ASSERT_GE(waiting, 2u);
    press(lang().word_applications);
    pressImage("res/ui/alliance_approve_btn.png");
    ASSERT_EQ(sent("edit=requests").size(), 1u);
    EXPECT_NE(sent("edit=requests")[0].find("action=yes"), std::string::npos);
    EXPECT_EQ(playerData().alliance_requests.size(), waiting - 1);
    EXPECT_FALSE(sees(lang().phrase_last_online)) << "not on the applications any more";

    pressImage("res/ui/alliance_deny_btn.png");
    // Still the one request from the approval: refusing opens a question first.
    EXPECT_EQ(sent("edit=requests").size(), 1u);
    press(lang().word_ok);
    EXPECT_EQ(sent("edit=requests").size(), 2u);
}

TEST_F(Leader, PagesTheLogWithinItsRange) {
    press(lang().word_intelligence);
    const std::size_t asked = sent("mode=battleLog").size();
    // Before the first page there is nothing, so the key must not ask the server.
    pressImage("res/ui/mail_view_prev.png");
    EXPECT_EQ(sent("mode=battleLog").size(), asked);
    // Four turns are more than two pages need, so the log has to stop at its last page instead of
    // counting on.
    for (int turn = 0; turn < 4; ++turn)
        pressImage("res/ui/mail_view_next.png");
    const std::size_t pages = sent("mode=battleLog").size();
    EXPECT_GT(pages, asked);
    EXPECT_TRUE(showsPart(": 2/2")) << "the veteran's log has two pages";
    EXPECT_TRUE(shows(lang().word_alliance + " " + lang().word_intelligence));
}

TEST_F(Leader, DeletesASharedReportAndCoversItsRow) {
    press(lang().word_intelligence);
    press(lang().phrase_battle_shared);
    pressImage("res/ui/mail_view_delete.png");
    // The delete key asks first; nothing is sent until OK.
    EXPECT_TRUE(sent("edit=intelligence").empty());
    press(lang().word_ok);
    EXPECT_EQ(sent("edit=intelligence").size(), 1u);
    EXPECT_TRUE(seesImage("res/ui/delete_row_mask.png"));
    // The covered row's buttons no longer act.
    pressImage("res/ui/battle_detail.png");
    EXPECT_FALSE(sees(lang().sentence_alliance_member_shared_report));
}

TEST(AllianceLog, SharedResultsStayClearOfTheRowButtonsInTheLongestLanguage) {
    // Built on the plain Journey because a phone set to Russian is needed, whose longer words take
    // the most room in a row.
    Journey leader({.scenario = "frontier",
                    .device = Device::profile(DeviceShape::phone, OperatingSystem::android, "ru")});
    const Lang& lang = leader.lang();
    leader.game().screens.allianceView->show();
    leader.wait(500);
    leader.press(lang.word_intelligence);
    leader.press(lang.phrase_battle_shared);
    const StageContents seen = leader.look();
    // Starts far beyond any screen, so the smallest left edge of the buttons wins. If it is still
    // this large after the loop, no button was found and the test stops.
    double firstButton = 1e9;
    for (const SeenObject& image : seen.images)
        if (image.content == "res/ui/battle_detail.png")
            firstButton = std::min(firstButton, image.bounds.x);
    ASSERT_LT(firstButton, 1e9);
    for (const std::string* result : {&lang.phrase_ally_lose, &lang.phrase_ally_win, &lang.word_spy}) {
        for (const SeenObject& text : seen.texts) {
            if (text.content == *result) {
                // The right edge of each result text must end before the leftmost button begins.
                EXPECT_LT(text.bounds.right(), firstButton) << text.content;
            }
        }
    }
}

TEST_F(Leader, OpensASharedReportOverTheLogAndComesBackToIt) {
    press(lang().word_intelligence);
    press(lang().phrase_battle_shared);
    // Kept in a variable because the iterator found below points into this list.
    const std::vector<SeenObject> images = look().images;
    const auto first = std::ranges::find(images, "res/ui/battle_detail.png", &SeenObject::content);
    ASSERT_NE(first, images.end());
    tap(first->shown.centre());
    wait(500);
    EXPECT_TRUE(showsPart(lang().sentence_alliance_member_shared_report));
    // The report has the general back picture, not the one of the alliance frame. Pressing it must
    // lead to the log on its shared tab, not to the home.
    pressImage(ui::backButton);
    EXPECT_FALSE(sees(lang().sentence_alliance_member_shared_report));
    EXPECT_TRUE(shows(lang().phrase_battle_shared));
}

} // namespace
} // namespace vantrel
