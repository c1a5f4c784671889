/*
 * Brings a game to the star map and makes an action that drags it with one finger.
 */
#include "BigMaps.h"

#include "Bench.h"
#include "drive/Driver.h"

namespace vantrel::bench {

void openStarMap(Driver& player) {
    player.wait(3500);
    player.tapImage("res/ui/galaxy_icon_actived.png");
    player.wait(2000);
}

Action dragFrames(Driver& player, Point grip) {
    player.platform().stage.touch(TouchPhase::began, 0, grip);
    // The action holds a reference to the player, who has to outlive it.
    return [&player, grip, frame = 0]() mutable {
        ++frame;
        player.platform().stage.touch(TouchPhase::moved, 0,
                                      grip + Point{20 + 7 * (frame % 30), 10 - frame % 20});
        nextFrame(player.platform());
    };
}

} // namespace vantrel::bench
