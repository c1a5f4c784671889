#include "journeys/Tour.h"
#include "model/screens/IMailView.h"
#include "util/SystemInfo.h"

namespace vantrel {
namespace {

const char* const backButton = "res/ui/back_button.png";

/// Rows count from 0.
void openRow(Tour& tour, int row) {
    tour.tap({400, 141 + 54 * row + tour.game().systemInfo.offsetY});
}

const TourLeg mailbox("mail", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.pressImage("res/ui/mail_op_btn.png");
    tour.see("mailbox");
    openRow(tour, 0);
    tour.see("battle");
    tour.press("buff");
    tour.see("buffs");
    tour.pressImage("res/ui/outpost_troops_close.png");
    tour.pressImage(backButton);
    openRow(tour, 1);
    tour.see("spy");
    tour.pressImage(backButton);
    openRow(tour, 2);
    tour.pressImage("res/store_item/silver_key.png");
    tour.see("items");
    tour.pressImage(backButton);
    openRow(tour, 3);
    tour.see("defeat");
    tour.pressImage(backButton);
    tour.press(lang.phrase_marked_mail);
    tour.see("marked");
    tour.press(lang.phrase_user_mail);
    openRow(tour, 0);
    tour.see("letter");
    tour.press(lang.word_reply);
    tour.see("reply");
    tour.fill(1, "Hold the line.\nДержитесь. 坚持住");
    tour.press(lang.word_done);
    tour.see("written");
    tour.game().screens.mailView->composeMail(
        {.badGuyName = "Draven", .badText = "[Draven]: Your colonies will burn before the week is out."});
    tour.see("report");

    const MailRecord spy = tour.playerData().messages.at(1);
    tour.game().screens.mailView->showSharedMailDetail(
        {.name = "Lyra", .time = spy.time, .spy_data = Json(spy.spy_data).set("tech", {}).set("fleet", 0)},
        tour.platform().stage.root());
    tour.see("shared");
});

} // namespace
} // namespace vantrel
