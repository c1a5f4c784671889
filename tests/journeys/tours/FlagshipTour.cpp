/*
 * Tours the flagship cards with deploying, skills and crew assignment, and in a second leg the
 * officers and recruiting. The first leg scrolls away from the docked flagship and back again,
 * since the crew steps start from its card.
 */
#include "journeys/Tour.h"

namespace vantrel {
namespace {

const TourLeg flagships("flagships", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    // The names are the server's, in the player's language; the first type is docked at home.
    const std::string docked = required(tour.playerData().flagships.factory.data()).name;
    tour.press(lang.word_flagship_short);
    tour.see("cards");
    tour.pressImage("res/ui/resource_building_info.png");
    tour.see("about");
    tour.pressImage(ui::backButton);
    tour.press(lang.word_deploy);
    tour.see("deploy");
    tour.press(lang.word_cancel);
    tour.drag({600, 250}, {100, 250});
    tour.wait(1500);
    tour.press("A");
    tour.see("skill");

    // Moves 600 to the right after 500 to the left, so the return covers the whole way out.
    tour.drag({100, 250}, {700, 250});
    tour.wait(1500);
    tour.pressInRow(docked, lang.word_manage);
    tour.see("manage");
    tour.pressImage("res/ui/slot_lock.png");
    tour.see("locked");
    tour.wait(1500);
    // Changing the crew is what makes the back press that follows ask about unsaved changes.
    tour.pressImage("res/officer/621.png");
    tour.pressImage("res/ui/back_button.png");
    tour.see("unsaved");
    tour.press(lang.word_ok);
    tour.press(lang.word_manage);
    tour.see("no-crew");
});

const TourLeg crews("crews", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.press(lang.word_crews);
    tour.see("grid");
    tour.pressImage("res/officer/622.png");
    tour.see("officer");
    tour.pressImage("res/ui/outpost_troops_close.png");
    tour.pressImage("res/officer/626.png");
    tour.see("recruit");
});

} // namespace
} // namespace vantrel
