/*
 * Walks the alliance screens, from founding and searching as a newcomer to roster, notes,
 * diplomacy, renaming, research and depot. Each TourLeg is a constant built during static
 * initialisation from a leg name, a second string and a lambda that drives the Tour it is given. A
 * leg opens the alliance view itself with show(), then mixes presses with named see() checkpoints,
 * so its steps depend on the screen that the step before left open.
 */
#include "journeys/Tour.h"
#include "model/data/UnitID.h"
#include "model/screens/IAllianceView.h"

namespace vantrel {
namespace {

constexpr std::string_view backButton = ui::backButton;
constexpr Millis toastTime = 2000;

const TourLeg allianceNewcomer("allianceNewcomer", "newcomer", [](Tour& tour) {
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

// The kick is cancelled, while the deletion of the shared battle is confirmed with OK. The disband
// question comes last and is left unanswered, because confirming it would take away the alliance
// that the other steps work on.
const TourLeg allianceLeader("allianceLeader", "frontier", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.game().screens.allianceView->show();
    tour.see("home");
    tour.press(lang.word_storehouse);
    tour.see("storage");
    tour.press(lang.word_claim);
    tour.wait(toastTime);
    tour.see("claimed");
    tour.pressImage(backButton);
    tour.press(lang.phrase_mail_all);
    tour.see("mail-all");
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

const TourLeg allianceBoard("allianceBoard", "frontier", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.game().screens.allianceView->show();
    tour.wait(500);
    tour.press(lang.word_alliance_notes);
    tour.see("board");
    tour.pressImage("res/ui/alliance_note_icon.png");
    tour.see("note");
    tour.pressImage("res/ui/mail_view_delete.png");
    tour.see("delete-question");
    tour.press(lang.word_cancel);
    tour.pressImage(backButton);
    tour.press(lang.phrase_new_note);
    tour.see("new-note");
});

const TourLeg allianceDiplomacy("allianceDiplomacy", "frontier", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.game().screens.allianceView->show();
    tour.wait(500);
    tour.press(lang.word_diplomacy);
    tour.see("allies");
    tour.press(lang.word_pending);
    tour.see("pending");
    // Approving only raises a question, and the Cancel after it leaves the request pending.
    tour.pressImage("res/ui/alliance_apply_approve.png");
    tour.see("accept-question");
    tour.press(lang.word_cancel);
    tour.press(lang.phrase_search_alliance);
    tour.see("search");
    tour.pressImage("res/ui/info_small_icon.png");
    tour.see("instructions");
});

const TourLeg allianceEdits("allianceEdits", "frontier", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.game().screens.allianceView->show();
    tour.wait(500);
    tour.pressImage("res/ui/alliance_rename_btn.png");
    // No text is filled in first, so OK submits the name the dialog opened with. A refusal is the
    // outcome looked for, and Cancel then closes the dialog.
    tour.press(lang.word_ok);
    tour.see("rename-refused");
    tour.press(lang.word_cancel);
    tour.press(lang.phrase_edit_info);
    tour.see("edit-choices");
    tour.press(lang.phrase_edit_slogan);
    tour.see("edit-slogan");
});

const TourLeg allianceResearch("allianceResearch", "frontier", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.game().screens.allianceView->show();
    tour.wait(500);
    tour.press(lang.word_research_noun);
    tour.see("tree");
    tour.pressImage("res/ui/red_cancel.png");
    tour.see("cancel-question");
    tour.press(lang.word_cancel);
    // The label comes from the unit's entry in the tour's language, so the press finds the
    // technology without a fixed text.
    tour.press(lang.unit(UnitID::METAL_VAULT_TECH).name);
    tour.see("offer");
    // The finger moves 450 to the left at the same height, which brings further technologies into
    // view; the second of waiting lets the scrolling come to rest before the next label is looked
    // up.
    tour.drag({600, 150}, {150, 150});
    tour.wait(1000);
    tour.press(lang.unit(UnitID::ALLIANCE_WEAPON_TECH).name);
    tour.see("requirement");
});

const TourLeg allianceDepot("allianceDepot", "frontier", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.game().screens.allianceView->show();
    tour.wait(500);
    tour.press(lang.phrase_acs_title);
    tour.see("invitations");
    tour.press(lang.phrase_fleets_deploy);
    tour.see("stationed");
    tour.pressImage("res/ui/vision_fleet_back_btn.png");
    tour.see("send-back-question");
});

} // namespace
} // namespace vantrel
