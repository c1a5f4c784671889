#include "journeys/Journey.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IFleetRouteView.h"
#include "model/screens/IGalaxyView.h"
#include "model/screens/IInfoView.h"
#include "model/screens/IPlanetView.h"
#include "model/screens/IProductionView.h"
#include "model/screens/ISettingView.h"
#include "model/screens/IStoreView.h"
#include "model/screens/ITaskView.h"

namespace vantrel {
namespace {

constexpr int rounds = 200;

struct Leaks : testing::Test, Journey {
    Leaks() : Journey("veteran") {}

    /// Does `round` many times, and expects as many nodes and timers afterwards as after the first few.
    void expectNoGrowth(const std::function<void(int)>& round, int warmUp) {
        const auto countsAfter = [&](int times) {
            for (int i = 0; i < times; ++i)
                round(i);
            // Toasts fade, and the robots set a timer now and then.
            std::size_t fewestTimers = platform().timers.count();
            for (int second = 0; second < 8; ++second) {
                wait(1000);
                fewestTimers = std::min(fewestTimers, platform().timers.count());
            }
            return std::pair(platform().stage.nodeCount(), fewestTimers);
        };
        const auto before = countsAfter(warmUp);
        EXPECT_EQ(countsAfter(rounds), before);
    }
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

} // namespace
} // namespace vantrel
