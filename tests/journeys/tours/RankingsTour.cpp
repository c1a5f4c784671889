/*
 * Goes through the rankings of players and alliances, their popups and the tournament, and in a
 * second leg an achievement view without any achievements. Popups opened from a row are closed by
 * a tap beside them before the list is used again.
 */
#include "journeys/Tour.h"
#include "model/screens/IAchievementView.h"

namespace vantrel {
namespace {

constexpr Point outsidePopup{400, 60};
// Distinct from ui::mailButton, which needs its qualifier; this one is pressed from the player
// popup.
constexpr std::string_view mailButton = "res/ui/alliance_mail_btn.png";

const TourLeg rankings("rankings", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.press(lang.word_rank);
    tour.see("players");
    tour.drag({480, 400}, {480, 160});
    tour.wait(1500);
    tour.see("players-scrolled");
    tour.press(lang.phrase_top_alliance);
    tour.see("alliances");
    tour.press("[SW]Starwardens");
    tour.see("alliance-popup");
    tour.tap(outsidePopup);
    tour.press(lang.phrase_my_rank);
    tour.see("own-place");
    tour.press(lang.phrase_top_player);
    tour.press(lang.word_honor);
    tour.see("honour");
    tour.press("Lyra");
    tour.see("player-popup");
    tour.press(lang.word_achievement);
    tour.see("records");
    tour.pressImage(ui::closeButton);
    tour.pressImage(mailButton);
    tour.see("mail");
    tour.pressImage(ui::backButton);
    tour.tap(outsidePopup);

    tour.press(lang.word_event);
    tour.see("event");
    tour.press(lang.word_tournament + " OFF");
    tour.see("sign-up-question");
    tour.press(lang.word_ok);
    tour.see("signed-up");
    tour.wait(125'000);
    // Leaving for another tab and coming back makes the event page show the state after the 125
    // seconds, when the match has begun.
    tour.press(lang.word_total);
    tour.press(lang.word_event);
    tour.see("match-under-way");
    tour.press(lang.phrase_exit_tournament);
    tour.see("leave-question");
});

const TourLeg records("records", "veteran", [](Tour& tour) {
    tour.game().screens.achievementView->show({});
    tour.wait(500);
    tour.see("none");
});

} // namespace
} // namespace vantrel
