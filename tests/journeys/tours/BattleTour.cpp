#include "journeys/Tour.h"
#include "util/SystemInfo.h"

namespace vantrel {
namespace {

void replayMail(Tour& tour, int row) {
    tour.tap({400, 141 + 54 * row + tour.game().systemInfo.offsetY});
    tour.pressImage("res/ui/battle_replay.png");
}

const TourLeg battle("battle", "veteran", [](Tour& tour) {
    tour.pressImage("res/ui/mail_op_btn.png");
    replayMail(tour, 0);
    tour.wait(8000);
    tour.see("fight");
    tour.pressImage("res/ui/warscene_skip.png");
    tour.see("result");
    tour.pressImage("res/ui/warscene_ok.png");
    tour.pressImage("res/ui/back_button.png");

    replayMail(tour, 2);
    tour.pressImage("res/ui/warscene_skip.png");
    tour.pressImage("res/store_item/silver_key.png");
    tour.see("items");
});

} // namespace
} // namespace vantrel
