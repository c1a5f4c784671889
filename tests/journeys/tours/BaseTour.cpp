/*
 * Steps through the opening tasks of a newcomer, then through a veteran's daily tasks, planet list
 * and moon. The tasks leg relies on what the start already shows, while the base leg opens its two
 * views by calling their show functions directly.
 */
#include "journeys/Tour.h"
#include "model/screens/IPlanetView.h"
#include "model/screens/ITaskView.h"

namespace vantrel {
namespace {

const TourLeg tasks("tasks", "newcomer", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.see("introduction");
    tour.press(lang.phrase_next_step);
    tour.see("todos");
    tour.press(lang.phrase_next_step);
    tour.see("completion");
    tour.press(lang.word_ok);
    tour.press(lang.phrase_next_step);
    tour.see("open-todos");
    tour.press(lang.word_proceed);
    tour.see("empty-base");
});

const TourLeg base("base", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.see("planet");
    tour.game().screens.taskView->showDailyTask();
    tour.see("daily");
    tour.press(lang.phrase_war_lord);
    tour.see("daily-detail");
    tour.pressImage(ui::backButton);
    tour.pressImage(ui::closeButton);

    tour.game().screens.planetView->show();
    tour.see("planets");
    tour.pressImage("res/ui/planet_operation_icon.png");
    tour.see("operations");
    tour.press(lang.word_abandon_planet);
    tour.see("abandon");
    // Going back leaves the abandon question unconfirmed, so the planet is still there for the
    // move.
    tour.back();
    tour.pressImage("res/ui/planet_operation_icon.png");
    tour.press(fillIn(lang.phrase_move_planet_way, lang.word_move_planet, lang.word_specified));
    tour.see("move");
    tour.pressImage("res/ui/num_bg.png");
    tour.see("number-pad");
    tour.pressImage(ui::closeButton);
    tour.back();
    // Only y follows the device: a visible area starting at y = -20 gives a tap at (590, 8), one
    // starting at 0 gives (590, 28).
    tour.tap({590, tour.platform().device.visibleArea().y + 28});
    tour.wait(400);
    tour.see("moons");
    tour.press(lang.word_enter);
    tour.see("moon");
});

} // namespace
} // namespace vantrel
