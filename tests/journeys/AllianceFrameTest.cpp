/*
 * Checks the frame around the alliance pages: how it opens, steps back, closes and behaves when an
 * answer arrives from elsewhere. The label phrase_mail_all serves throughout as the sign of the
 * home page, so its presence or absence tells whether the home was drawn. Further tests cover a
 * first answer that cannot be used, and a logout or ended session while several layers are open.
 */
#include "journeys/AllianceSteps.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/ISettingView.h"
#include "platform/NativeViews.h"
#include "view/alliance/AllianceView.h"

namespace vantrel {
namespace {

TEST(AllianceFrame, StepsBackThroughItsPagesAndClosesFromTheHome) {
    AllianceJourney leader("veteran");
    const Lang& lang = leader.lang();
    leader.openAlliance();
    EXPECT_TRUE(leader.shows(lang.phrase_mail_all));
    // The home carries the close picture, and a page above it carries the back picture instead.
    // The checks below follow that change in both directions.
    EXPECT_TRUE(leader.seesImage(allianceUi::close));

    leader.press(lang.word_members);
    EXPECT_TRUE(leader.shows(lang.word_alliance + " " + lang.word_members));
    EXPECT_TRUE(leader.seesImage(allianceUi::back));
    leader.pressImage(allianceUi::back);
    EXPECT_TRUE(leader.shows(lang.phrase_mail_all));
    EXPECT_TRUE(leader.seesImage(allianceUi::close));
    EXPECT_TRUE(leader.shows(lang.word_alliance));

    leader.pressImage(allianceUi::close);
    EXPECT_FALSE(leader.view().isShown());
    EXPECT_FALSE(leader.sees(lang.phrase_mail_all));
}

TEST(AllianceFrame, OpensFromTheHudAndFromTheAllianceBase) {
    AllianceJourney leader("veteran");
    const Lang& lang = leader.lang();
    leader.pressImage("res/ui/operation_view_alliance.png");
    EXPECT_TRUE(leader.shows(lang.phrase_mail_all));
    leader.pressImage(allianceUi::close);

    leader.enterPlanet("Forge");
    // The second way in leads through a building on a planet, after the screen opened from the HUD
    // has been closed.
    leader.openBuilding(UnitID::ALLIANCE_BASE);
    EXPECT_TRUE(leader.view().isShown());
    EXPECT_TRUE(leader.shows(lang.phrase_mail_all));
}

TEST(AllianceFrame, AnAnswerRedrawsTheMembersOnTheirTabAndTheStorageAlone) {
    AllianceJourney leader("frontier");
    const Lang& lang = leader.lang();
    leader.openAlliance();
    leader.press(lang.word_members);
    leader.press(lang.word_applications);
    leader.answerFromOutside();
    // The time last online belongs to the tab of members. Its absence shows that the redrawn page
    // stayed on the applications, where it was left.
    EXPECT_FALSE(leader.sees(lang.phrase_last_online));
    EXPECT_TRUE(leader.shows(lang.word_alliance + " " + lang.word_members));

    leader.pressImage(allianceUi::back);
    leader.press(lang.word_storehouse);
    leader.answerFromOutside();
    EXPECT_TRUE(leader.shows(lang.phrase_alliance_resource));
    EXPECT_TRUE(leader.shows(lang.phrase_alliance_resource_logs));
    // Redrawing the storage must not bring the home back over or beside it.
    EXPECT_FALSE(leader.sees(lang.phrase_mail_all));
}

TEST(AllianceFrame, AnAnswerLeavesTheActivityLogAndAPanelBeingTypedInAsTheyAre) {
    AllianceJourney leader("veteran");
    const Lang& lang = leader.lang();
    leader.openAlliance();
    leader.press(lang.word_intelligence);
    leader.answerFromOutside();
    EXPECT_TRUE(leader.shows(lang.phrase_battle_brief));
    EXPECT_FALSE(leader.sees(lang.phrase_mail_all));
    // Back from the log leads home, not out of the screen.
    leader.pressImage(allianceUi::back);
    EXPECT_TRUE(leader.view().isShown());
    EXPECT_TRUE(leader.shows(lang.phrase_mail_all));

    // The test opens a bare panel of its own and fills a field, so the check holds for a panel the
    // screen knows nothing about.
    const Group panel = leader.screen().openPanel();
    const TextField slogan = panel.addTextField({200, 200, 400, 40}, {});
    slogan.setText("Hold the gate");
    leader.answerFromOutside();
    EXPECT_TRUE(leader.screen().isPanelOpen());
    EXPECT_EQ(slogan.text(), "Hold the gate");
    // The last child is drawn on top. The panel must still be last among its siblings after the
    // answer, or the home would cover the field being typed in.
    const std::vector<Node> stack = panel.parent().children();
    EXPECT_TRUE(stack.back() == panel) << "the home was drawn over the panel";
}

TEST(AllianceFrame, WithoutAFirstAnswerShowsItsFrameAloneAndCloses) {
    AllianceJourney player("veteran");
    // An answer that arrives while the screen is closed must not open it.
    player.answerFromOutside();
    EXPECT_FALSE(player.view().isShown());

    // Set before opening, so that the very first answer for the screen is the spoilt one. The
    // frame must still offer its close picture, although there is no alliance to draw.
    player.spoiling = "page=alliance";
    player.openAlliance();
    EXPECT_FALSE(player.sees(player.lang().phrase_mail_all));
    player.pressImage(allianceUi::close);
    EXPECT_FALSE(player.view().isShown());
}

} // namespace
} // namespace vantrel

namespace vantrel {
namespace {

// Runs the same checks for both ways of losing the session. Notes, an opened subject and an edit
// panel are stacked first, so that closing only the top layer would be noticed.
TEST(AllianceFrame, ALogoutOrAnEndedSessionClosesTheWholeScreen) {
    for (const bool sessionEnds : {false, true}) {
        AllianceJourney leader("frontier");
        const Lang& lang = leader.lang();
        const char* way = sessionEnds ? "error 111" : "logout";
        leader.openAlliance();
        leader.press(lang.word_alliance_notes);
        leader.press(lang.word_subject + ": Fleet meeting tonight");
        leader.screen().showEditInfo();
        ASSERT_TRUE(leader.screen().isPanelOpen());
        if (sessionEnds) {
            // A page's request whose session has ended: the game logs in again by itself.
            leader.spoiling = "mode=messageBoard";
            leader.spoilt = R"({"status":"error","err_code":111,"err_msg":"session"})";
            leader.game().user.getAllianceMsgBoard(2);
        } else {
            leader.game().screens.settingView->logoutButtonCallback();
        }
        // Leaves time for the error to be handled, for the new login and for the screen to go.
        leader.wait(3000);
        // Without this the message board would keep being answered with the ended session after
        // the screen is opened again.
        leader.spoiling.clear();
        EXPECT_FALSE(leader.view().isShown()) << way;
        EXPECT_FALSE(leader.screen().isPanelOpen()) << way;
        EXPECT_FALSE(leader.view().isMsgBoardShowing()) << way;
        // No page may be left behind in the hidden screen, or the next opening could start from it
        // instead of the home.
        EXPECT_FALSE(leader.screen().find<AlliancePane>()) << way;
        EXPECT_FALSE(leader.sees(lang.phrase_edit_slogan)) << way;
        // After a plain logout nobody is logged in, so only the ended session, which logs in again
        // by itself, goes on to open the screen once more.
        if (!sessionEnds)
            continue;
        // Opened again, it starts from its home.
        leader.openAlliance();
        EXPECT_TRUE(leader.shows(lang.phrase_mail_all));
        leader.pressImage(allianceUi::close);
        EXPECT_FALSE(leader.view().isShown());
    }
}

} // namespace
} // namespace vantrel
