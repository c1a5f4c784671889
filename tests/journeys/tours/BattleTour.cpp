/*
 * Replays two battles from the mail list, one watched and then skipped, the other skipped at once
 * to reach its items.
 */
#include "journeys/Tour.h"
#include "util/SystemInfo.h"

namespace vantrel {
namespace {

// The mail list must already be open, so the leg presses back before the next replay.
void replayMail(Tour& tour, int row) {
    tour.openMail(row);
    tour.pressImage("res/ui/battle_replay.png");
}

const TourLeg battle("battle", "veteran", [](Tour& tour) {
    tour.pressImage(ui::mailButton);
    replayMail(tour, 0);
    tour.wait(8000);
    tour.see("fight");
    tour.pressImage("res/ui/warscene_skip.png");
    // The panel fades in.
    tour.wait(500);
    tour.see("result");
    tour.pressImage("res/ui/warscene_ok.png");
    tour.pressImage(ui::backButton);

    replayMail(tour, 2);
    tour.pressImage("res/ui/warscene_skip.png");
    tour.pressImage("res/store_item/silver_key.png");
    tour.see("items");
});

} // namespace
} // namespace vantrel
