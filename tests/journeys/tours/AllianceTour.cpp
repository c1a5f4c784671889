#include "journeys/Tour.h"
#include "model/screens/IAllianceView.h"

namespace vantrel {
namespace {

constexpr std::string_view backButton = ui::backButton;

const TourLeg allianceNewcomer("alliance-newcomer", "newcomer", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.game().screens.allianceView->show();
    tour.see("founding");
    tour.press(lang.word_create);
    tour.fill(0, "Орден 星际 Zari");
    tour.submit();
    tour.see("founding-name");
    tour.pressImage(backButton);
    tour.press(lang.word_search);
    tour.see("search");
    tour.pressInRow("Starwardens", lang.word_info);
    tour.see("alliance");
    tour.press(lang.word_apply);
    tour.see("applied");
});

const TourLeg allianceLeader("alliance-leader", "frontier", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.game().screens.allianceView->show();
    tour.see("home");
    tour.press(lang.word_storage);
    tour.see("storage");
    tour.pressImage(backButton);
    tour.press(lang.word_members);
    tour.see("members");
    tour.pressImage("res/ui/alliance_kick_btn.png");
    tour.see("kick-question");
    tour.press(lang.word_cancel);
    tour.press(lang.word_applications);
    tour.see("applications");
    tour.pressImage(backButton);
    tour.press(lang.word_intelligence);
    tour.see("battles");
    tour.press(lang.phrase_battle_shared);
    tour.see("shared");
    tour.pressImage("res/ui/mail_view_delete.png");
    tour.press(lang.word_ok);
    tour.see("shared-deleted");
    tour.pressImage(backButton);
    tour.press(lang.word_dismiss);
    tour.see("disband-question");
});

} // namespace
} // namespace vantrel
