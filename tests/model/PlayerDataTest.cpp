/*
 * Checks what the player's data does between the server's answers: countdowns, production, queue
 * lookups, the mail flags, the way back through the views and the notifications. The tests fill
 * the fields directly and then call the trace methods, by hand or through the main timer. Counting
 * the requests shows when the data asks the server for news, and above all that it doesn't ask
 * again and again. Small views attached to the game's screens record what gets opened.
 */
#include <gmock/gmock.h>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/screens/IAllianceDepotView.h"
#include "model/screens/IBuildingView.h"
#include "model/screens/IProductionView.h"
#include "model/services/Notification.h"
#include "model/state/PlayerData.h"
#include "support/TestGame.h"

namespace vantrel {
namespace {

using namespace UnitID;
using testing::ElementsAre;

struct PlayerDataTest : testing::Test, TestGame {
    PlayerData& data = game.playerData;

    // Takes a pointer to a member, so one loop can drive whichever trace method a test is about,
    // one call per tick.
    void repeat(int ticks, void (PlayerData::*callback)()) {
        while (ticks-- > 0)
            (data.*callback)();
    }
};

TEST_F(PlayerDataTest, OrdersLoseOneSecondATickAndAskWhileOverdue) {
    data.buildings = {{.type_id = WARP_GATE, .left_time = 10}, {.type_id = SHIPYARD, .left_time = 2}};
    // The shipyard is queued twice and 99 matches no building. Two ticks take the warp gate from
    // 10 to 8, although two callbacks run in each, and the shipyard to 0, which is not yet
    // overdue. The next two ticks bring one request apiece.
    data.buildQueue = {{WARP_GATE}, {SHIPYARD}, {SHIPYARD}, {99}};
    data.fleets = {{.type_id = CRUISER, .left_time = 9}, {.type_id = BOMBER, .left_time = 9}};
    data.fleetsBuildQueue = {{CRUISER}, {BOMBER}};
    data.addTimerCallback([this] { data.traceTeleportTime(); });
    data.addTimerCallback([this] { data.traceBuildQueueByTimer(); });
    data.startMainTimer();

    platform.advance(2000);
    EXPECT_EQ(data.buildings[0].left_time, 8);
    EXPECT_EQ(data.fleets[0].left_time, 7);
    // The bomber is second in its queue, so its time stands still while the cruiser's runs.
    EXPECT_EQ(data.fleets[1].left_time, 9);
    EXPECT_TRUE(requests.empty());
    platform.advance(2000);
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(PlayerDataTest, AnOverdueRouteAsksThreeTimesUntilItIsSeenRunning) {
    // Replaces the route as an answer would and lets three ticks pass, so the count of questions
    // has to outlive the route object.
    const auto refreshWith = [this](Seconds reachtime) {
        data.routes.assign(1, {});
        data.routes[0].reachtime = reachtime;
        repeat(3, &PlayerData::traceFleetRouteTime);
    };
    // Fifteen ticks over five refreshes give three requests in all. A route that comes with 0
    // instead of -1 opens the way for another one.
    for (int refresh = 0; refresh < 5; ++refresh)
        refreshWith(-1);
    EXPECT_EQ(requests.size(), 3u);
    refreshWith(0);
    EXPECT_EQ(requests.size(), 4u);
}

TEST_F(PlayerDataTest, TheDepotIsRefreshedOnceForAnArrivalButNotForAReturnItMissed) {
    struct : IAllianceDepotView {
        bool open = false;
        int shows = 0;
        bool isShowing() const override { return open; }
        void show(int) override { ++shows; }
    } depot;
    game.screens.allianceDepotView.attach(depot);
    data.allianceDeploys = {{.id = 1, .reachtime = 1},
                            {.id = 2, .state = FleetState::returning, .backtime = 1}};
    // Both times run out while the depot is closed. Once it opens, the arrival still causes one
    // refresh; the return causes none.
    repeat(3, &PlayerData::traceDeployFleetTime);
    depot.open = true;
    repeat(3, &PlayerData::traceDeployFleetTime);
    EXPECT_EQ(depot.shows, 1);
}

TEST_F(PlayerDataTest, ItemsAndRepairsGoByTheClock) {
    const Seconds end = platform.clock.now() + 5;
    data.activeItem = {{.end_time = end}, {}};
    // The first repair ended 55 seconds ago, yet nothing is asked while the second still runs.
    // After five seconds the clock equals the end, which counts as finished: one request for the
    // item and one for the repairs.
    data.repairQueue = {{1, end - 60}, {2, end}};
    for (const bool running : {true, false}) {
        data.traceActiveItemLeftTime();
        data.traceRepairQueue();
        EXPECT_EQ(data.hasShipInRepair, running);
        EXPECT_EQ(requests.size(), running ? 0u : 2u);
        platform.clock.advance(5000);
    }
}

TEST_F(PlayerDataTest, AnEndThatTheAnswersKeepBringingIsAskedAboutOnce) {
    // A server whose clock is behind this device's still counts these as running, and so each of its
    // answers brings the same ends back.
    const Seconds now = platform.clock.now();
    data.activeItem = {{.end_time = now}, {.end_time = now - 1}, {}};
    data.repairQueue = {{1, now - 60}, {2, now}};
    const auto asked = [this] {
        int items = 0, planet = 0;
        for (const HttpRequest& request : requests) {
            // The endings tell the two questions apart: an address that goes on with a module
            // doesn't end in "page=buildings", so none is counted twice.
            items += request.url.ends_with("page=buildings&module=512");
            planet += request.url.ends_with("page=buildings");
        }
        return std::pair{items, planet};
    };
    for (int tick = 0; tick < 5; ++tick) {
        data.traceActiveItemLeftTime();
        data.traceRepairQueue();
        platform.clock.advance(1000);
    }
    EXPECT_EQ(asked(), std::pair(1, 1)) << "one question for both items, and one for the repairs";

    // The clock has moved on five seconds by now, so this end is already past and is asked about
    // on the next call.
    data.activeItem->push_back({.end_time = now + 1});
    data.repairQueue.push_back({3, now + 1});
    data.traceActiveItemLeftTime();
    data.traceRepairQueue();
    EXPECT_EQ(asked(), std::pair(2, 2)) << "a later end has its own question";
}

TEST_F(PlayerDataTest, MinesProduceBetweenAnswers) {
    // Metal goes 97, 99, 101 and stops, since the limit is checked before adding and not after.
    // Deuterium falls from 4 to 0 and stays there, although it began above its maximum of 1.
    data.planetInfo = {.metal = 95, .deuterium = 4, .metal_max = 100, .crystal_max = 100, .deuterium_max = 1};
    data.buildings = {
        {.type_id = METAL_MINE, .level = 1, .prod_info = ProdInfo{.prod_per_sec = 2}},
        {.type_id = CRYSTAL_MINE, .level = 1, .prod_info = ProdInfo{.timer = 2}},
        {.type_id = DEUTERIUM_MINE, .level = 1, .prod_info = ProdInfo{.factor = -1, .prod_per_sec = 1}},
        {.type_id = SHIPYARD, .cost_overflow = {3, 10, 0}},
    };
    repeat(6, &PlayerData::localCompute);
    EXPECT_EQ(data.planetInfo.metal, 101);
    EXPECT_EQ(data.planetInfo.crystal, 2);
    EXPECT_EQ(data.planetInfo.deuterium, 0);
    // What is lacking shrinks by the production and stops at 0: metal from 3 to 0, crystal from 10
    // to 8. Deuterium is being used up, so its lack grows by 1 a tick to 6.
    EXPECT_EQ(data.buildings[3].cost_overflow, (ResourceCost{0, 8, 6}));
}

TEST_F(PlayerDataTest, QueueLookups) {
    // With 31 left at 10 a unit, four units remain, because the started one counts. The bomber's
    // zeros must not break the division; once it leads the queue, one unit is left. Positions
    // count from 1.
    data.fleetsBuildQueue = {{CRUISER, 15, 10, 31}, {BOMBER, 2, 0, 0}};
    data.alliance_researchQueue = {{ACS_CAP, 4}};
    EXPECT_EQ(data.itemInFleetBuildQueue()->unitsLeft, 4);
    EXPECT_EQ(data.infoInItemBuildQueue(BOMBER)->position, 2);
    EXPECT_EQ(data.infoInItemBuildQueue(ACS_CAP)->amount, 4);
    EXPECT_FALSE(data.infoInItemBuildQueue(ENERGY_TECH));
    data.fleetsBuildQueue.erase(data.fleetsBuildQueue.begin());
    EXPECT_EQ(data.itemInFleetBuildQueue()->unitsLeft, 1);
}

TEST_F(PlayerDataTest, MarkedMailIsNeverNew) {
    // The unread mail is of type 204 and the other one has been read, so neither is new. The
    // unread type 5 then raises the system flag alone.
    data.messages = {{.unread = true, .type = 204}, {.unread = false, .type = 1}};
    EXPECT_FALSE(data.checkLocalNewMail());
    data.messages.push_back({.unread = true, .type = 5});
    EXPECT_TRUE(data.checkLocalNewMail());
    EXPECT_TRUE(data.isNewSystemMailExist);
    EXPECT_FALSE(data.isNewUserMailExist);
}

TEST_F(PlayerDataTest, TheViewStackLeadsBackTheWayItCame) {
    struct : IBuildingView, IProductionView {
        std::vector<std::vector<int>> opened;
        void showMe(int id) override { opened.push_back({id}); }
        void show(int id, int slot, int tab, int unit) override { opened.push_back({id, slot, tab, unit}); }
    } panels;
    game.screens.buildingView.attach(panels);
    game.screens.productionView.attach(panels);
    data.addIntoViewStack({ViewStackEntry::Kind::buildingView, SHIPYARD});
    data.addIntoViewStack({ViewStackEntry::Kind::itemView, SHIPYARD, CRUISER, 2, 7});
    // The last entry comes back first, with its fields in the order that show takes them. The
    // third call finds the stack empty and opens nothing.
    repeat(3, &PlayerData::popFromViewStack);
    EXPECT_THAT(panels.opened, ElementsAre(ElementsAre(SHIPYARD, 7, 2, CRUISER), ElementsAre(SHIPYARD)));
}

TEST_F(PlayerDataTest, NotificationsNameWhatWillBeFinished) {
    // Tearing down level 3 ends at level 2, which is what the text must name. The mine has no time
    // running and gets no notification, so two are scheduled.
    data.buildings = {{.type_id = SHIPYARD, .level = 3, .left_time = 120, .destroy = true},
                      {.type_id = METAL_MINE}};
    data.buildQueue = {{SHIPYARD}, {METAL_MINE}};
    data.fleets = {{.type_id = CRUISER, .left_time = 30}};
    data.fleetsBuildQueue = {{CRUISER, 15, 10, 30}};
    game.notification.init();
    game.notification.setNotification();

    const auto scheduled = platform.notifier.scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].delay, 120);
    EXPECT_THAT(scheduled[0].text, testing::HasSubstr(game.lang.word_level + "2 "));
    EXPECT_THAT(scheduled[1].text, testing::HasSubstr(" 15 " + game.lang.unit(CRUISER).name));
}

} // namespace
} // namespace vantrel
