/*
 * Sends fleets through the wizard for several missions, then goes through fleet routes and joint
 * attacks. Each openWizard() call states mission and target afresh, so the parts of the wizard leg
 * hang together mainly through the fleet bookmark, which is saved in the first part and used again
 * in the last. The routes leg empties lists in the player data towards its end to show their empty
 * forms.
 */
#include "journeys/FleetSteps.h"
#include "journeys/Tour.h"
#include "model/data/UnitID.h"
#include "model/screens/IFleetRouteView.h"

namespace vantrel {
namespace {

using namespace UnitID;

const TourLeg wizard("wizard", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    openWizard(tour, {.mission = mission::ATTACK, .galaxy = 1, .system = 12, .planet = 1, .hasMoon = true});
    tour.see("flagship");
    tour.press(lang.word_select);
    chooseShips(tour,
                {{SMALL_CARGO, 20}, {LARGE_CARGO, 5}, {SPY_PROBE, 2}, {LIGHT_FIGHTER, 120}, {CRUISER, 30}});
    tapShip(tour, LARGE_CARGO);
    tour.pressImage("res/ui/fs_info.png");
    tour.see("ships");
    tour.press(lang.word_cancel);
    tour.press(lang.phrase_my_fleets);
    tour.see("no-bookmarks");
    tour.press(lang.word_save);
    tour.see("naming");
    // The name is needed again: the last part presses "Vanguard" on a planet with few ships, where
    // the saved fleet cannot be filled.
    tour.fill(0, "Vanguard");
    tour.press(lang.word_ok);
    tour.see("bookmark");
    tour.press(lang.phrase_next_step);
    tour.see("planet-or-moon");
    tour.press("Moon");
    tour.see("attack");

    openWizard(tour, {.mission = mission::TRANSPORT, .galaxy = 1, .system = 13, .planet = 5});
    chooseShips(tour, {{LARGE_CARGO, 12}});
    tour.press(lang.phrase_next_step);
    tapCargo(tour, METAL);
    // The bar acts on the cargo just tapped, so METAL has to be chosen first.
    setBar(tour, 125000);
    tour.see("transport");
    tour.press("100%");
    tour.see("speed");

    openWizard(tour, {.mission = mission::SPY, .galaxy = 1, .system = 12, .planet = 9});
    chooseShips(tour, {{SPY_PROBE, 4}});
    tour.press(lang.phrase_next_step);
    tour.see("spy");

    openWizard(tour, {.mission = mission::EXPLORE, .galaxy = 1, .system = 12, .planet = 8});
    chooseShips(tour, {{SMALL_CARGO, 3}, {RECYCLER_SHIP, 1}});
    tour.press(lang.phrase_next_step);
    tour.see("explore");
    tour.press(lang.word_send);
    tour.drag({400, 350}, {400, 200});
    tour.wait(1500);
    tour.see("sent");

    tour.enterPlanet("Forge");
    // The wizard opens after enterPlanet(), so that the fleet is picked from Forge's ships.
    openWizard(tour, {.mission = mission::DEPLOY, .galaxy = 1, .system = 13, .planet = 5, .hasMoon = true});
    tour.see("few-ships");
    tour.press(lang.phrase_my_fleets);
    tour.press("Vanguard");
    tour.see("shortfall");
    tour.press(lang.word_ok);
    tour.press(lang.phrase_next_step);
    tour.see("own-moon");
});

const TourLeg routes("routes", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    openRoutes(tour);
    tour.wait(1000);
    tour.see("list");
    tour.pressImage("res/ui/inactive_acs_btn_icon.png");
    tour.see("create");
    tour.press(lang.word_ok);
    tour.fill(0, "Lyra");
    tour.press(lang.word_invite);
    tour.see("joint-attack");
    tour.pressImage(ui::overviewButton);
    tour.see("ships");
    tour.pressImage(ui::closeButton);
    tour.pressImage(ui::closeButton);
    tour.press("ACS");
    tour.see("invitations");
    // Cleared before the list is shown again, so that it is built from no invitations.
    tour.playerData().acsInvitations.clear();
    tour.game().screens.fleetRouteView->showAcsInvitationsList();
    tour.see("no-invitations");
    tour.pressImage(ui::closeButton);
    tour.playerData().routes.clear();
    // The routes view is already open here, so refresh() rather than a new opening makes it take
    // up the emptied list.
    tour.game().screens.fleetRouteView->refresh();
    tour.see("empty");
});

} // namespace
} // namespace vantrel
