/*
 * Turns a player's moves in the fleet wizard into touches on images and captions. The steps check
 * little themselves, so each needs its page to be open already.
 */
#include "journeys/FleetSteps.h"

#include <algorithm>

namespace vantrel {

void openWizard(Journey& player, const MissionTarget& target) {
    player.game().screens.fleetView->setMissionInfo(target);
    player.game().screens.fleetView->show();
}

bool wizardIsOpen(Journey& player) {
    return player.seesImage("res/ui/fleet_title_bg.png");
}

void setBar(Journey& player, std::int64_t value) {
    player.pressImage("res/ui/num_bg.png");
    player.dial(value);
    player.press(player.lang().word_ok);
}

void tapShip(Journey& player, int shipId) {
    const std::string name = player.lang().unit(shipId).name;
    // The first drag pulls the list back by 450, and three steps of 150 cover that way again, with
    // a look after each.
    for (const double lift : {-450, 150, 150, 150}) {
        player.drag({300, 260}, {300, 260 - lift});
        player.wait(600);
        if (player.sees(name))
            break;
    }
    player.press(name);
}

void chooseShips(Journey& player, const UnitCounts& ships) {
    for (const auto& [id, count] : ships) {
        tapShip(player, id);
        setBar(player, count);
    }
}

void tapCargo(Journey& player, int resourceId) {
    const std::vector<SeenObject> texts = player.look().texts;
    // Searches from the end, so the last text wins if the resource's name is on screen more than
    // once.
    const auto caption = std::ranges::find(texts.rbegin(), texts.rend(), player.lang().ResName(resourceId),
                                           &SeenObject::content);
    ASSERT_NE(caption, texts.rend());
    player.tap(caption->bounds.centre() + Point{0, 30});
    player.wait(400);
}

void openRoutes(Journey& player) {
    player.pressImage("res/ui/ship_tip_icon.png");
}

} // namespace vantrel
