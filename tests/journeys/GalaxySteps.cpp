/*
 * Reaches a slot of the galaxy strip by wheel and tap, with waits that let slides and dialogs
 * settle.
 */
#include "journeys/GalaxySteps.h"

#include <algorithm>

#include "model/screens/IGalaxyView.h"
#include "view/galaxy/Slots.h"

namespace vantrel {

void openGalaxy(Journey& player) {
    player.pressImage("res/ui/galaxy_icon_actived.png");
    player.wait(800);
}

void aimAt(Journey& player, int slotId) {
    const Slot* slot = std::ranges::find(g_planets, slotId, &Slot::id);
    ASSERT_NE(slot, std::end(g_planets));
    // A fresh strip has no dialog that could cover the slot.
    if (player.seesImage("res/ui/line.png"))
        player.game().screens.galaxyView->show();
    // A slot past x 720 is reached from the strip's far end, 480 further on: one at 800 is tapped
    // at 320.
    const bool isFar = slot->at.x > 720;
    player.wheel({400, 240}, isFar ? -1 : 1);
    player.wait(1100);
    player.tap(slot->at - Point{isFar ? 480 : 0, 0});
    player.wait(600);
}

void actOn(Journey& player, int slotId, const std::string& icon) {
    aimAt(player, slotId);
    player.pressImage("res/ui/" + icon + ".png");
}

} // namespace vantrel
