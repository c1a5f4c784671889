/*
 * Reads through the mailbox as a veteran, from battle and spy reports to the marked mail and a
 * letter that is answered, then opens the mail composer and shared reports directly. Rows are
 * opened by index, so each report is left with back before the next is opened from the list.
 */
#include "journeys/Tour.h"
#include "model/screens/IMailView.h"
#include "util/SystemInfo.h"

namespace vantrel {
namespace {

const TourLeg mailbox("mail", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.pressImage(ui::mailButton);
    tour.see("mailbox");
    tour.openMail(0);
    tour.see("battle");
    tour.press("buff");
    tour.see("buffs");
    tour.pressImage("res/ui/outpost_troops_close.png");
    tour.pressImage(ui::backButton);
    tour.openMail(1);
    tour.see("spy");
    tour.pressImage(ui::backButton);
    tour.openMail(2);
    tour.pressImage("res/store_item/silver_key.png");
    tour.see("items");
    tour.pressImage(ui::backButton);
    tour.openMail(3);
    tour.see("defeat");
    tour.pressImage("res/ui/mail_view_share.png");
    tour.see("share-question");
    tour.press(lang.word_cancel);
    tour.pressImage("res/ui/battle_detail.png");
    tour.see("web-page");
    // One press leaves the web page, the other the report behind it.
    tour.pressImage(ui::backButton);
    tour.pressImage(ui::backButton);
    tour.press(lang.phrase_marked_mail);
    tour.see("marked");
    tour.pressImage("res/ui/mail_view_delete.png");
    tour.see("delete-question");
    tour.press(lang.word_ok);
    tour.see("empty");
    tour.press(lang.phrase_user_mail);
    tour.openMail(0);
    tour.see("letter");
    tour.press(lang.word_reply);
    tour.see("reply");
    // Field 1 takes the message; its text has a line break and three scripts.
    tour.fill(1, "Hold the line.\nДержитесь. 坚持住");
    // A tablet's lift takes the subject line half off the screen, as it should.
    if (!tour.game().systemInfo.isIpad)
        tour.see("writing");
    tour.press(lang.word_done);
    tour.see("written");
    tour.game().screens.mailView->composeMail(
        {.badGuyName = "Draven", .badText = "[Draven]: Your colonies will burn before the week is out."});
    tour.see("report");
    tour.game().screens.mailView->composeMail({.isAllianceBoardMsg = true});
    tour.see("note");
    tour.pressImage(ui::backButton);

    // A copy, not a reference, so the shared reports are built without touching the player's own
    // mail.
    const MailRecord spy = tour.playerData().messages.at(1);
    // The real spy data is altered to an empty tech entry and a plain 0 for the fleet, to show a
    // report with little in it.
    tour.game().screens.mailView->showSharedMailDetail(
        {.name = "Lyra", .time = spy.time, .spy_data = Json(spy.spy_data).set("tech", {}).set("fleet", 0)},
        tour.platform().stage.root());
    tour.see("shared");
    // The word "damaged" is not JSON, so the view has no readable detail to show.
    tour.game().screens.mailView->showSharedMailDetail(
        {.type = 1, .name = "Lyra", .time = spy.time, .mail_detail = "damaged"},
        tour.platform().stage.root());
    tour.see("broken");
});

} // namespace
} // namespace vantrel
