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

/// Every kind that has a toy stands on both sides, and loses units in every round. In the
/// last one the defender loses all.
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
    snapshots.back().defender.clear();
    return battleRounds(snapshots);
}

/// As in play, the replay lies over its report, the mailbox and the base. The report's own replay
/// opens first, and the largest battle takes its place.
void reachFirstRound(Driver& player) {
    player.wait(splashTime);
    player.tapImage("res/ui/mail_op_btn.png");
    player.tap(newestMail);
    player.tapImage("res/ui/battle_replay.png");
    player.platform().random.seed(1);
    player.game().screens.mailView->showWarScene(largestBattle());
    player.wait(WarScene::startFireDelay);
}

void BattleFrameInBlits(benchmark::State& state) {
    Driver player({.scenario = "veteran", .device = largeScreen()});
    reachFirstRound(player);
    compare(
        state, [&] { nextFrame(player.platform()); }, fullScreenBlit(), 12);
    if (!player.seesImage("res/ui/warscene_skip.png"))
        state.SkipWithError("the battle was not running");
}

/// The busiest second: a whole fleet blows up at once while the result panel fades in over it.
void BattleFinaleFrameInBlits(benchmark::State& state) {
    Driver player({.scenario = "veteran", .device = largeScreen()});
    reachFirstRound(player);
    compare(
        state, [&] { nextFrame(player.platform()); }, fullScreenBlit(), 12,
        [&] { player.tapImage("res/ui/warscene_skip.png"); });
    if (!player.seesImage("res/ui/warscene_ok.png"))
        state.SkipWithError("the battle did not end");
}

BENCHMARK(BattleFrameInBlits)->Iterations(600);
BENCHMARK(BattleFinaleFrameInBlits)->Iterations(30);

} // namespace
} // namespace vantrel::bench
