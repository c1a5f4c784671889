#include "journeys/Journey.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IFleetRouteView.h"
#include "model/screens/IGalaxyView.h"
#include "model/screens/IInfoView.h"
#include "model/screens/IPlanetView.h"
#include "model/screens/IProductionView.h"
#include "model/screens/ISettingView.h"
#include "model/screens/IStarView.h"
#include "model/screens/IStoreView.h"
#include "model/screens/ITaskView.h"
#include "model/screens/ITerritoryView.h"

namespace vantrel {
namespace {

constexpr int rounds = 200;

struct Counts {
    std::size_t nodes = 0;
    std::size_t timers = 0;
    std::size_t emitters = 0;

    bool operator==(const Counts&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Counts& counts) {
        return out << counts.nodes << " nodes, " << counts.timers << " timers, " << counts.emitters
                   << " emitters";
    }
};

struct LeakJourney : Journey {
    using Journey::Journey;

    /// Does `round` many times, and expects as many nodes, timers and emitters afterwards as after the
    /// first few.
    void expectNoGrowth(const std::function<void(int)>& round, int warmUp) {
        const auto countsAfter = [&](int times) {
            for (int i = 0; i < times; ++i)
                round(i);
            // Toasts fade, the robots set a timer now and then, and a map's vision timer outlives it
            // until the next fleet seen ends its leg, on the frontier's next beat of five minutes.
            std::size_t fewestTimers = platform().timers.count();
            for (int second = 0; second < 5 * 60 + 10; ++second) {
                wait(1000);
                fewestTimers = std::min(fewestTimers, platform().timers.count());
            }
            return Counts{platform().stage.nodeCount(), fewestTimers, platform().emitters.count()};
        };
        const Counts before = countsAfter(warmUp);
        EXPECT_EQ(countsAfter(rounds), before);
    }
};

struct Leaks : testing::Test, LeakJourney {
    Leaks() : LeakJourney("veteran") {}
};

TEST_F(Leaks, NoneFromRefreshes) {
    expectNoGrowth(
        [this](int) {
            game().user.getBuildings();
            wait(100);
        },
        1);
}

TEST_F(Leaks, NoneFromOpeningScreens) {
    const Screens& screens = game().screens;
    const Action openers[] = {
        [&] { screens.planetView->show(); },
        [&] { screens.galaxyView->showSpace(); },
        [&] { screens.storeView->getStoreItem(); },
        [&] { screens.settingView->show(); },
        [&] { screens.fleetRouteView->show(); },
        [&] { screens.productionView->show(UnitID::SHIPYARD); },
        [&] { screens.infoView->showUnit(UnitID::CRUISER); },
        [&] { pressImage(ui::mailButton); },
        [&] { pressImage(ui::chatStrip); },
        [&] { openBuilding(UnitID::SHIPYARD); },
    };
    expectNoGrowth(
        [&](int round) {
            const std::size_t onBase = platform().stage.nodeCount();
            openers[round % std::size(openers)]();
            wait(100);
            ASSERT_GT(platform().stage.nodeCount(), onBase) << "screen " << round % std::size(openers);
            // Every one of them closes by its top-left corner.
            tap({55, 26});
            wait(100);
        },
        std::size(openers));
}

TEST_F(Leaks, NoneFromLoggingInAgainOverOpenScreens) {
    expectNoGrowth(
        [this](int round) {
            round % 2 == 0 ? game().screens.galaxyView->showSpace()
                           : game().screens.taskView->showDailyTask();
            game().screens.settingView->logoutButtonCallback();
            game().user.login();
            wait(100);
        },
        2);
}

/// On the frontier, whose two big maps are the largest screens of the game.
struct BigMapLeaks : testing::Test, LeakJourney {
    BigMapLeaks() : LeakJourney("frontier") { wait(3500); }

    IMapHost& starMap() { return *game().screens.starView; }
    IMapHost& territoryMap() { return *game().screens.territoryView; }

    /// Opens the map from the base; jumps on it every third time, far away or to a place whose detail
    /// opens; and leaves it for the base, or every fourth time logs in again over it, after a jump or
    /// not. Twelve rounds hold every kind.
    void visit(IMapHost& map, const Action& open, int round) {
        static constexpr int jumps[][3] = {
            {60, 300, -1}, {57, 197, 3}, {63, 51, -1}, {55, 195, 0}, {56, 196, 0}};
        open();
        wait(200);
        ASSERT_TRUE(map.isShowing()) << "round " << round;
        if (round % 3 == 0) {
            const auto [galaxy, system, position] = jumps[round / 3 % std::size(jumps)];
            map.jumpToCoords(galaxy, system, position < 0 ? std::nullopt : std::optional(position));
            wait(200);
        }
        mostEmitters = std::max(mostEmitters, platform().emitters.count());
        if (round % 4 == 2) {
            game().screens.settingView->logoutButtonCallback();
            game().user.login();
            wait(1000);
        } else {
            pressImage("res/ui/switch_mode_btn_planet.png");
            wait(100);
        }
    }

    std::size_t mostEmitters = 0;
};

TEST_F(BigMapLeaks, NoneFromTheStarMap) {
    expectNoGrowth(
        [this](int round) {
            visit(
                starMap(), [this] { pressImage("res/ui/galaxy_icon_actived.png"); }, round);
        },
        12);
}

// A player comes in through the star map, which the test above opens.
TEST_F(BigMapLeaks, NoneFromTheTerritoryMap) {
    expectNoGrowth(
        [this](int round) {
            visit(
                territoryMap(), [this] { territoryMap().show(); }, round);
        },
        12);
    EXPECT_GT(mostEmitters, 0) << "no contested territory was seen";
}

} // namespace
} // namespace vantrel
