/*
 * Leads a newcomer through the settings and then the start screens, from sign-up and language to
 * logging out, the account list and the deletion of the account. The steps form one chain: each
 * press relies on the screen that the step before it left open, so a step can't be moved alone.
 */
#include "journeys/Tour.h"
#include "model/screens/ISettingView.h"

namespace vantrel {
namespace {

const TourLeg settings("settings", "newcomer", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.game().screens.settingView->show();
    tour.see("main");
    tour.press(lang.phrase_sign_up);
    tour.press(lang.word_ok);
    tour.see("sign-up");
    tour.press(lang.word_cancel);
    tour.press(lang.word_language);
    tour.see("language");
    tour.tap({20, 300});
    tour.press("ReadMe");
    tour.see("agreement");
    tour.press(lang.phrase_I_agree);

    // The sign-up form was cancelled above, so the registered state is set by hand and the view is
    // shown with the success code.
    tour.playerData().reg_status = 1;
    tour.game().screens.settingView->show(SettingResultCode::REGISTER_SUCCESS);
    tour.see("registered");
    tour.wait(4000);
    tour.pressImage("res/ui/settingview_rename_button.png");
    tour.see("rename");
    tour.press(lang.word_cancel);

    tour.press(lang.word_logout);
    tour.see("start");
    tour.press(lang.phrase_new_game);
    tour.see("servers");
    tour.pressImage(ui::closeButton);
    tour.press(lang.word_continue);
    tour.see("accounts");
    tour.press(lang.phrase_add_account);
    tour.see("add-account");
    tour.pressImage(ui::backButton);
    tour.press(lang.phrase_cannot_login);
    tour.see("lost-password");
    tour.pressImage(ui::closeButton);
    tour.pressImage("res/ui/delete_account.png");
    tour.see("delete");
    tour.press(lang.word_ok);
    tour.see("no-accounts");
});

} // namespace
} // namespace vantrel
