#include "Bench.h"
#include "drive/Driver.h"
#include "model/Game.h"
#include "model/data/UnitID.h"
#include "model/screens/IMailView.h"
#include "support/BattleRounds.h"
#include "view/battle/WarScene.h"

namespace vantrel::bench {
namespace {

constexpr Millis splashTime = 3500;
constexpr Point newestMail{400, 141};
constexpr int rounds = 7;

/// Every kind that has a toy stands on both sides, and loses units in every round.
Json largestBattle() {
    std::vector<BattleSnapshot> snapshots;
    for (int left = rounds + 1; left > 0; --left) {
        std::vector<UnitsInBattle> fleet;
        for (const auto& [first, last] : {std::pair{UnitID::SMALL_CARGO, UnitID::GUARDIAN},
                                          std::pair{UnitID::ROCKET_LAUNCHER, UnitID::LARGE_SHIELD}})
            for (int id = first; id <= last; ++id)
                fleet.push_back({id, 1000 * left, 5000 * left, 9000 * left});
        snapshots.push_back({fleet, fleet});
    }
    return battleRounds(snapshots);
}

/// As in play, the replay lies over its report, the mailbox and the base. Only frames of the fight count.
void BattleFrameInBlits(benchmark::State& state) {
    Driver player({.scenario = "veteran", .device = largeScreen()});
    player.wait(splashTime);
    player.tapImage("res/ui/mail_op_btn.png");
    player.tap(newestMail);
    player.platform().random.seed(1);
    player.game().screens.mailView->showWarScene(largestBattle());
    player.wait(WarScene::startFireDelay);

    compare(
        state, [&] { nextFrame(player.platform()); }, fullScreenBlit(), 12);
    if (!player.seesImage("res/ui/warscene_skip.png"))
        state.SkipWithError("the battle was not running");
}

BENCHMARK(BattleFrameInBlits)->Iterations(600);

} // namespace
} // namespace vantrel::bench
