#include "Bench.h"
#include "BigMaps.h"
#include "drive/Driver.h"
#include "model/Game.h"
#include "model/screens/ITerritoryView.h"
#include "platform/Platform.h"

namespace vantrel::bench {
namespace {

constexpr SystemCoord home{56, 196};
/// A place of the map where the drag begins; a cell hands a moving finger to the map.
constexpr Point grip{60, 300};

/// The leader of the frontier on the territory map, at home: the window's 165 cells filled, the
/// contested ones throwing sparks.
void openTerritoryMap(Driver& player) {
    openStarMap(player);
    player.tapImage("res/ui/switch_mode_btn_territory.png");
    player.wait(2000);
    // The detail of the star map's centre opened with the map; the drags are of the map alone.
    player.game().screens.territoryView->removeItemDetail();
}

ITerritoryView& territoryView(Driver& player) {
    return *player.game().screens.territoryView;
}

/// The whole window follows a finger that stays within it, so that no cell is made.
void TerritoryMapDragInBlits(benchmark::State& state) {
    Driver player({.scenario = "frontier", .device = largeScreen()});
    openTerritoryMap(player);
    player.platform().stage.touch(TouchPhase::began, 0, grip);
    int frame = 0;
    const auto drag = [&] {
        ++frame;
        player.platform().stage.touch(TouchPhase::moved, 0,
                                      grip + Point{20 + 3 * (frame % 20), 10 - frame % 10});
        nextFrame(player.platform());
    };
    compare(state, drag, fullScreenBlit(), 16);
}

/// From the jump to its finished frame: the map built anew and the territory answer taken into 165 cells.
void TerritoryMapJumpInBlits(benchmark::State& state) {
    Driver player({.scenario = "frontier", .device = largeScreen()});
    openTerritoryMap(player);
    int jumps = 0;
    const auto jump = [&] {
        const SystemCoord to = ++jumps % 2 ? SystemCoord{home.galaxy + 4, home.system + 2} : home;
        territoryView(player).jumpToCoords(to.galaxy, to.system);
        player.platform().settle();
        nextFrame(player.platform());
    };
    compare(state, jump, fullScreenBlit(), 33);
}

/// The frames of the second after a jump, jump included, while every cell's plate and background fade in:
/// 330 pictures at once.
void TerritoryMapFadeInBlits(benchmark::State& state) {
    Driver player({.scenario = "frontier", .device = largeScreen()});
    openTerritoryMap(player);
    constexpr int framesASecond = 30;
    int frame = 0;
    const auto second = [&] {
        if (frame++ % framesASecond == 0) {
            territoryView(player).jumpToCoords(home.galaxy + (frame / framesASecond % 2) * 4, home.system);
            player.platform().settle();
        }
        nextFrame(player.platform());
    };
    compare(state, second, fullScreenBlit(), 12);
}

BENCHMARK(TerritoryMapDragInBlits)->Iterations(120);
BENCHMARK(TerritoryMapJumpInBlits)->Iterations(30);
BENCHMARK(TerritoryMapFadeInBlits)->Iterations(180);

} // namespace
} // namespace vantrel::bench
