/*
 * Drives the depot screen of an alliance by pressing its labels and pictures, then checks what is
 * shown and which requests were sent. The fixture opens the depot before each of its tests; the
 * test of an arriving fleet opens it itself and lets time pass. The last test calls the countdown
 * function directly, without touching the screen.
 */
#include <algorithm>

#include "journeys/AllianceSteps.h"
#include "model/data/Lang.h"
#include "model/screens/IAllianceDepotView.h"
#include "model/screens/IFleetView.h"
#include "model/state/PlayerData.h"
#include "view/alliance/AllianceDepotView.h"

namespace vantrel {
namespace {

constexpr std::string_view sendBackButton = "res/ui/vision_fleet_back_btn.png";

/// The leader of an alliance at its depot.
struct Depot : testing::Test, AllianceJourney {
    Depot() : AllianceJourney("frontier") {
        openAlliance();
        press(lang().phrase_acs_title);
    }
};

TEST_F(Depot, JoinsAnInvitationThroughTheFleetWizard) {
    ASSERT_TRUE(game().screens.allianceDepotView->isShowing());
    ASSERT_FALSE(playerData().acsInvitations.empty());
    // Held as a copy, so the check does not depend on the list staying as it was.
    const AcsInvitation invitation = playerData().acsInvitations.front();
    EXPECT_TRUE(shows(invitation.creator));
    press(lang().word_join);
    // On the big map the wizard asks first for a flagship to lead the fleet.
    EXPECT_TRUE(shows(lang().phase_choose_flagship)) << "no fleet wizard";
    // The depot stays under the wizard.
    EXPECT_TRUE(game().screens.allianceDepotView->isShowing());
}

TEST_F(Depot, SendsAStationedFleetBackAndReopensOnItsTab) {
    press(lang().phrase_fleets_deploy);
    const auto& deploys = playerData().allianceDeploys;
    ASSERT_FALSE(deploys.empty());
    // Opening the depot may already have asked for this list, so the later check counts from here:
    // exactly one more request must follow the order.
    const std::size_t asked = sent("getacs").size();
    pressImage(sendBackButton);
    EXPECT_TRUE(shows(lang().sentence_sure_to_send_back));
    press(lang().word_ok);
    EXPECT_EQ(sent("getacs").size(), asked + 1);
    // Drawn anew from the answer, on the tab of the fleets.
    EXPECT_TRUE(shows(lang().phrase_deploy_planet));
    EXPECT_TRUE(game().screens.allianceDepotView->isShowing());
}

TEST(AllianceDepot, AFleetArrivingWhileOpenBringsBackTheFleetsTab) {
    AllianceJourney leader("frontier");
    const Lang& lang = leader.lang();
    leader.openAlliance();
    leader.press(lang.phrase_acs_title);
    // The test needs a fleet that is still on its way; one already stationed would bring no
    // arrival.
    const auto approaching =
        std::ranges::find(leader.playerData().allianceDeploys, FleetState::outbound, &AllianceDeploy::state);
    ASSERT_NE(approaching, leader.playerData().allianceDeploys.end());
    // The key to join belongs to the invitations, so the depot starts on that tab and the arrival
    // has to change it.
    ASSERT_TRUE(leader.shows(lang.word_join));
    // Goes two seconds past the arrival: a reach time of 30 seconds gives (30 + 2) * 1000 = 32000
    // milliseconds.
    leader.wait(static_cast<Millis>(approaching->reachtime.value_or(0) + 2) * 1000);
    EXPECT_TRUE(leader.shows(lang.phrase_deploy_planet));
}

TEST(AllianceDepot, AStationedFleetShowsItsStateOrNothing) {
    AllianceJourney player("newcomer");
    const Lang& lang = player.lang();
    struct Case {
        int state;
        const std::string* status;
        std::optional<Seconds> time;
    };
    // State 0 counts to the reach time, 30; states 1 and 2 count to the return time, 50. A state
    // outside 0 to 2 gives neither a word nor a time.
    for (const Case& c : {Case{0, &lang.word_approaching, 30},
                          {1, &lang.word_retrun, 50},
                          {2, &lang.word_staying, 50},
                          {3, nullptr, std::nullopt},
                          {-1, nullptr, std::nullopt}}) {
        const DeployCountdown shown =
            deployCountdown(lang, AllianceDeploy{.state = c.state, .reachtime = 30, .backtime = 50});
        // Pointers are compared, so the function has to point at the texts of the very Lang it was
        // given, not at copies.
        EXPECT_EQ(shown.status, c.status) << c.state;
        EXPECT_EQ(shown.time, c.time) << c.state;
    }
}

} // namespace
} // namespace vantrel
