/*
 * Checks rules behind the base's head-up display: when a stock warns, how much energy satellites
 * give, which foot button a tutorial arrow points at, and which chat channel is polled. Apart from
 * the chat test, each one fills in player or planet data and asks a function for its result. The
 * chat test starts a real poll and counts requests as time passes.
 */
#include <gtest/gtest.h>

#include "model/data/UnitID.h"
#include "model/state/PlayerData.h"
#include "support/TestGame.h"
#include "view/base/hud/PlanetOverview.h"
#include "view/base/hud/TitleBars.h"
#include "view/base/hud/TutorialArrows.h"
#include "view/kit/ChatPoll.h"

namespace vantrel {
namespace {

using enum FootIndex;

struct HudRules : TestGame, testing::Test {
    PlayerData& player = game.playerData;
};

TEST_F(HudRules, AStockWarnsAtItsCapOrBelowZero) {
    struct Case {
        int id;
        double stock, shown;
        bool warns;
    };
    // Metal, crystal and deuterium warn once they reach these caps, and a negative metal stock is
    // shown as 0 without a warning. Energy works the other way, keeping its -1 and warning below
    // zero. Dark matter warns from a million, though no cap is set for it here.
    PlanetInfo planet{.metal_max = 1000, .crystal_max = 2000, .deuterium_max = 3000};
    for (const Case& c : {Case{UnitID::METAL, 1000, 1000, true},
                          {UnitID::METAL, -5, 0, false},
                          {UnitID::CRY, 1999, 1999, false},
                          {UnitID::DEU, 2999, 2999, false},
                          {UnitID::DEU, 3000, 3000, true},
                          {UnitID::ENERGY, -1, -1, true},
                          {UnitID::DARK_MATTER, 999'999, 999'999, false},
                          {UnitID::DARK_MATTER, 1e6, 1e6, true}}) {
        planet.set(c.id, c.stock);
        EXPECT_EQ(getResValue(planet, c.id).value, c.shown) << c.id;
        EXPECT_EQ(getResValue(planet, c.id).isWarning(), c.warns) << c.id << " at " << c.stock;
    }
}

TEST_F(HudRules, SatellitesMakeWhatThePlantsDoNot) {
    player.planetInfo.energy = 100;
    player.buildings = {{.type_id = UnitID::SOLAR_PLANT, .pos_index = 2, .info_energy = {500.9}},
                        {.type_id = UnitID::FUSION_REACTOR, .pos_index = 0, .info_energy = {70}},
                        {.type_id = UnitID::METAL_MINE, .pos_index = 3, .info_energy = {-420.5}},
                        {.type_id = UnitID::DETECT_RADAR, .pos_index = 4, .info_energy = {-30}}};
    // The satellites' share is what remains of the balance: 100 left over plus 420.5 and 30 used,
    // less 500 from the solar plant, whose 500.9 loses its fraction. The reactor at pos_index 0 is
    // not counted; its 70 would turn 50.5 into -19.5.
    EXPECT_EQ(getSolarSatalliteEnergyNum(player), 50.5);
}

TEST_F(HudRules, TheArrowFindsTheButtonOfEachTask) {
    struct Case {
        int task;
        bool flagshipMode;
        std::optional<FootIndex> button;
        std::map<int, TaskTodo> todos;
    };
    player.researches = {{.type_id = UnitID::EXPEDITION_TECH, .level = 1}};
    for (const Case& c : {Case{12, false, GALAXY_IDX},
                          {13, true, GALAXY_IDX},
                          {14, true, {}},
                          {15, false, PLANET_IDX},
                          {17, false, GALAXY_IDX},
                          {17, true, SHIP_IDX},
                          {18, false, GALAXY_IDX},
                          {18, true, {}},
                          {18, true, CREW_IDX, {{1012, {TaskTodo::open}}}},
                          {18, true, SHIP_IDX, {{1012, {TaskTodo::done}}, {1013, {TaskTodo::open}}}},
                          {19, false, {}},
                          {20, true, GALAXY_IDX}}) {
        player.flagship_mode = c.flagshipMode;
        player.current_task_info = {.id = c.task, .todos = c.todos};
        EXPECT_EQ(footButtonForTask(player), c.button) << c.task << ", flagships " << c.flagshipMode;
    }

    player.current_task_info = {.id = 12, .task_status = 1};
    EXPECT_FALSE(footButtonForTask(player));
    // A fresh record drops the status set above, so the spy route alone is what hides the arrow
    // for task 12.
    player.current_task_info = {.id = 12};
    player.routes.emplace_back().mission = UnitID::mission::SPY;
    EXPECT_FALSE(footButtonForTask(player));
}

TEST_F(HudRules, OnlyAPositiveChannelMeansTheAlliance) {
    game.accountCache.setLastChatChannelID(-3);
    const Timer poll = startChatPoll(game);
    platform.advance(2 * LOAD_CHAT_MSG_INTERVAL);
    // Three requests in two intervals, because the poll asks once at the start and then at each
    // interval.
    EXPECT_EQ(countRequests("chat_type=brisol&lastID=0&channelID=-3"), 3);

    player.lastChatRequestChannelID = 7;
    platform.advance(LOAD_CHAT_MSG_INTERVAL);
    EXPECT_EQ(requests.size(), 3u) << "without an alliance there is nothing to ask";
    // While an application waits, the alliance's record is the one applied to.
    player.alliance_info = {.id = 7};
    player.isWaitingApply = true;
    platform.advance(LOAD_CHAT_MSG_INTERVAL);
    EXPECT_EQ(requests.size(), 3u) << "the alliance applied to is not the player's";
    player.isWaitingApply = false;
    player.isNoAlliance = false;
    platform.advance(LOAD_CHAT_MSG_INTERVAL);
    // The poll kept running through the intervals in which it had nothing to ask, so it needs no
    // restart once the player is in the alliance.
    EXPECT_EQ(countRequests("chat_type=brisol_ally&channelID=7"), 1);
}

} // namespace
} // namespace vantrel
