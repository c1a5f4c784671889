/*
 * Plays server answers about fleets, joint attacks and movements into the request methods, then
 * checks the stored routes, ships and movements and the calls made to two recording screens. The
 * clock is frozen at 1000, and the expected end times of movements are worked out against that
 * moment. Where several answers follow one another in a test, the later ones meet the state that
 * the earlier ones left.
 */
#include "model/answers/AnswerTest.h"
#include "model/screens/IFleetRouteView.h"
#include "model/screens/IFleetView.h"

namespace vantrel {
namespace {

// Both screens are recorders attached by the constructor before any request goes out. The wizard
// keeps the order of its calls, and the route list keeps one flag for each joint attack page it is
// told to show.
struct FleetAnswers : AnswerTest {
    struct : IFleetView {
        std::vector<std::string> calls;
        void showNextStepPage() override { calls.push_back("next"); }
        void sendFleetSuccess() override { calls.push_back("sent"); }
        void sendFleetFail() override { calls.push_back("failed"); }
    } wizard;
    struct : IFleetRouteView {
        bool waits = false;
        std::vector<bool> pagesAsCreator;
        // Stands for the button that waits for the invitations: a test sets the flag, and this
        // call is the one thing in the fixture that clears it.
        void cancelInvitationCall() override { waits = false; }
        void showACSStatus(const AcsStatus&, bool isCreator, std::optional<Id>) override {
            pagesAsCreator.push_back(isCreator);
        }
    } routeList;

    FleetAnswers() {
        game.screens.fleetView.attach(wizard);
        game.screens.fleetRouteView.attach(routeList);
    }
    // Takes the value of visionInfo as JSON, with its movements under "general" and, where given,
    // their troops under "detail".
    void seeVision(const std::string& block) {
        exchange([&] { user.getVisionInfo(); }, ok(R"({"visionInfo":)" + block + "}"));
    }
};

TEST_F(FleetAnswers, ADispatchOnTheBigMapAddsARouteAndItsVision) {
    data.big_map_mode = true;
    data.current_user_name = "Ann";
    // Flagship 3 stands in both lists, available first and factory second, while flagship 2 is in
    // the factory alone. The dispatch below names id 3 with state 1, so both copies of 3 must
    // change and 2 must keep its 0.
    data.flagships = {{{.id = 3}}, {{.id = 2}, {.id = 3}}};
    exchange([&] { user.do_fleetMission_step1({}); },
             ok(R"({"token":123,"maxspeed":"5000","consumption":"12"})"));
    EXPECT_EQ(data.missionInfo.token, "123");
    EXPECT_EQ(data.missionInfo.speed, 5000);
    EXPECT_FALSE(data.missionInfo.max_stay_time);

    // The answer mixes text and numbers, and the time 60.5 is cut to 60. No alliance is known for
    // the player, so the movement shows "N/A". It is on its first leg, with fleet_mess 0, and so
    // ends at arrive_ts, 1060.
    exchange([&] { user.do_fleetMission_step3({}); },
             ok(R"({"id":"9","mission":"1","from":"1:2:3","destination":"3:120:8",
        "FleetList":{"204":2},"reachtime":60.5,"fs_state":1,"fs_id":"3","path":[[1,2],["3","120"]],
        "fleet_mess":"0","start_ts":1000,"arrive_ts":1060,"back_ts":1120})"));
    EXPECT_THAT(wizard.calls, ElementsAre("next", "sent"));
    EXPECT_EQ(data.routes.at(0).endPlanet, 8);
    EXPECT_EQ(data.routes.at(0).reachtime, 60);
    EXPECT_EQ(data.flagships.available[0].status, 1);
    EXPECT_THAT(data.flagships.factory,
                ElementsAre(Field(&FlagshipRecord::status, 0), Field(&FlagshipRecord::status, 1)));
    const VisionEntry& own = data.visionInfo.at(0);
    EXPECT_EQ(own.player, "Ann");
    EXPECT_EQ(own.alliance, "N/A");
    EXPECT_EQ(own.endCoords, (SystemCoord{3, 120}));
    EXPECT_EQ(own.directionEndTS, 1060);
}

TEST_F(FleetAnswers, ARefusedDispatchClosesTheWizardOnceItIsRead) {
    exchange([&] { user.do_fleetMission_step3({}); },
             R"({"status":"error","err_code":5,"err_msg":"No fuel."})");
    // Until the player confirms the notice the wizard hears nothing, so the error can still be
    // read; the confirmation then brings the failure call.
    EXPECT_TRUE(wizard.calls.empty() && data.routes.empty());
    notices.confirm();
    EXPECT_THAT(wizard.calls, ElementsAre("failed"));
}

TEST_F(FleetAnswers, ATeleportAndAPirateBattleTakeTheirToll) {
    data.buildings = {{.type_id = 43, .level = 1}};
    data.fleets = {{.type_id = 204, .available = 10}, {.type_id = 205, .available = 1}};
    exchange([&] { user.do_teleportMisson({}); }, ok(R"({"left_time":"600"})"));
    // This answer has no envelope, just the losses. Type 204 goes from 10 to 10 - 3 = 7. Type 205
    // has 1 ship and loses 2, which stops at 0 and does not go negative. Type 999 is not owned and
    // adds no record.
    exchange([&] { user.sendSandBoxFleet({}); }, R"({"lost":{"204":"3","205":2,"999":1}})");
    EXPECT_EQ(data.buildings[0].left_time, 600);
    EXPECT_THAT(data.fleets, ElementsAre(Field(&UnitRecord::available, 7), Field(&UnitRecord::available, 0)));
}

TEST_F(FleetAnswers, OneEndpointServesTheCreatorAndTheMemberOfAJointAttack) {
    data.routes.emplace_back().id = 5;
    // Both answers are queued before either request is sent, so the two requests are under way
    // together and each must still be shown in its own role. The invitation that follows is
    // answered with an empty list and adds no third page.
    willAnswer(ok(R"({"fleetID":"5"})"));
    willAnswer(ok(R"({"fleetID":6,"invitedUsers":[]})"));
    user.createACS(5);
    user.getAcsInfoAsNormalPlayer(6);
    platform.settle();
    exchange([&] { user.acsInvite(5, "Bo"); }, ok("[]"));

    EXPECT_THAT(routeList.pagesAsCreator, ElementsAre(true, false));
    EXPECT_TRUE(data.routes[0].isCreator);
}

TEST_F(FleetAnswers, TheInvitationsButtonStopsWaitingWhenItsRequestFails) {
    routeList.waits = true;
    exchange([&] { user.getAcsInvitations(); }, R"({"status":"error"})");
    EXPECT_FALSE(routeList.waits);
    // Set again because the first failure cleared it. The button must be freed both by an error
    // answer and by a request that gives up after its last attempt.
    routeList.waits = true;
    neverAnswered([&] { user.getAcsInvitations(); });
    EXPECT_FALSE(routeList.waits);

    exchange([&] { user.getAcsInvitations(); },
             ok(R"({"attack":[{"id":"4"}],"defend":[{"state":"2","backtime":"30"}],
                                                       "used_slots":"1","allydepot_status":"1"})"));
    // "attack" fills the invitations and "defend" the deployments. The deployment has no
    // reachtime, which stays without a value and does not become 0.
    EXPECT_EQ(data.acsInvitations.at(0).id, 4);
    EXPECT_EQ(data.allianceDeploys.at(0).backtime, 30);
    EXPECT_FALSE(data.allianceDeploys.at(0).reachtime);
    EXPECT_EQ(data.enableAllianceDeploy, true);

    // The answer before left one invitation in the list, so an empty list here shows that it was
    // cleared and not merely left alone.
    exchange([&] { user.getAcsInvitations(); }, ok(R"({"attack":{"4":{"id":4}}})"));
    EXPECT_TRUE(data.acsInvitations.empty()) << "an object is no list";
}

TEST_F(FleetAnswers, EachLegOfAMovementEndsAtItsOwnTime) {
    seeVision(R"({"detail":[{"fleet_id":"2","troops":{"204":"5"}}],"general":{
        "a":{"fleet_id":1,"player":"A","fleet_mess":0,"start_ts":900,"arrive_ts":1000,"back_ts":1100},
        "b":{"fleet_id":2,"player":"B","fleet_mess":"1","start_ts":800,"arrive_ts":900,"back_ts":"1050"},
        "c":{"fleet_id":3,"player":"C","fleet_mess":2,"start_ts":900,"arrive_ts":960,"back_ts":1200},
        "d":{"fleet_id":4,"player":"D","fleet_mess":7,"start_ts":900,"arrive_ts":1100,"back_ts":1300},
        "e":{"fleet_id":5,"fleet_mess":0,"start_ts":900,"arrive_ts":1100,"back_ts":1300}}})");
    const auto endsAt = [](Seconds time) { return Field(&VisionEntry::directionEndTS, time); };
    // The first leg ends at this very second, which is over: its refresh would bring it back at once.
    ASSERT_THAT(data.visionInfo, ElementsAre(endsAt(now + 3), endsAt(1050), endsAt(1140)));
    EXPECT_TRUE(data.visionInfo[0].troops.empty());
    EXPECT_EQ(data.visionInfo[1].troops, (UnitCounts{{204, 5}}));
}

TEST_F(FleetAnswers, AStaleMovementIsShownThreeTimes) {
    const std::string stale =
        R"({"general":[{"player":"A","fleet_mess":0,"start_ts":1,"arrive_ts":2,"back_ts":3}]})";
    // The movement ended at 3 and the clock stands at 1000, so each showing ends at 1003. Without
    // a limit, an answer that keeps bringing it would keep it on screen for good; the fourth
    // identical one is dropped.
    for (int showing = 0; showing < 3; ++showing) {
        seeVision(stale);
        EXPECT_EQ(data.visionInfo.at(0).directionEndTS, now + 3);
    }
    seeVision(stale);
    EXPECT_TRUE(data.visionInfo.empty());
}

} // namespace
} // namespace vantrel
