/*
 * Shows building panels, the research and shipyard production screens, and the unit pages. The
 * legs use enterPlanet() to reach planets whose state brings out other panels. Some states are
 * made by writing to the player data just before the view is opened, so that the view shows the
 * changed values. Where popups stack in the production leg, each has its own close press.
 */
#include "journeys/Tour.h"
#include "model/data/UnitID.h"
#include "model/screens/IBuildingView.h"
#include "model/screens/IInfoView.h"
#include "model/screens/IProductionView.h"

namespace vantrel {
namespace {

using namespace UnitID;

// Opens the panel by building id rather than by a tap on the base, which is why consecutive calls
// follow each other with no close press between them.
void seePanel(Tour& tour, int buildingId, const std::string& name) {
    tour.game().screens.buildingView->showMe(buildingId);
    tour.see(name);
}

const TourLeg buildings("buildings", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    seePanel(tour, METAL_MINE, "mine");
    tour.press(lang.word_degrade);
    tour.see("demolish");
    tour.press(lang.word_cancel);
    seePanel(tour, CRYSTAL_STORAGE, "queued");
    tour.press(lang.word_instant);
    tour.see("price");
    tour.back();
    seePanel(tour, FUSION_REACTOR, "reactor");
    BuildingRecord& plant = required(tour.playerData().getBuildInfo(SOLAR_PLANT));
    // The plant is held by reference, so the cap changes in the record itself: at level 20 it
    // becomes 20, and the panel opened next has no higher level to offer.
    plant.maxLevel = plant.level;
    seePanel(tour, SOLAR_PLANT, "highest");
    seePanel(tour, MISSILE_SILO, "silo");
    seePanel(tour, DETECT_RADAR, "radar");
    tour.pressImage(ui::overviewButton);
    tour.see("detectable");
    seePanel(tour, SHIPYARD, "shipyard");
    tour.pressImage(ui::overviewButton);
    tour.see("ships");
    tour.pressImage(ui::closeButton);
    tour.press(lang.word_close);
    tour.openBuilding(ALLIANCE_DEPOT);
    tour.see("depot");
    tour.press(lang.word_close);

    tour.enterPlanet("Forge");
    seePanel(tour, HEADQUARTER, "headquarters");
    seePanel(tour, SHIPYARD, "order");
    seePanel(tour, NANITE_FACTORY, "nanites");
    tour.enterPlanet("Farpoint");
    seePanel(tour, SHIPYARD, "short");
    seePanel(tour, METAL_MINE, "starved");
    tour.press(lang.word_upgrade);
    tour.see("refused");
    tour.back();
    tour.enterPlanet("Selene");
    required(tour.playerData().getBuildInfo(WARP_GATE)).left_time = 1500;
    seePanel(tour, WARP_GATE, "gate");
});

const TourLeg production("production", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.openBuilding(RESEARCH_LAB);
    tour.press(lang.word_research);
    tour.press(lang.phrase_advance_tech);
    tour.see("research");
    tour.press(lang.word_research);
    tour.drag({400, 300}, {400, 240});
    tour.see("researching");
    tour.press(lang.word_research);
    tour.see("waiting");
    tour.pressImage("res/ui/red_cancel.png");
    tour.see("cancel");
    tour.back();
    tour.press(lang.word_close);
    tour.see("lab");
    tour.press(lang.word_close);

    tour.game().screens.productionView->show(SHIPYARD, 0, 2, GUARDIAN);
    tour.see("license");
    tour.press(lang.word_close);

    tour.enterPlanet("Forge");
    tour.openBuilding(SHIPYARD);
    tour.press(lang.word_build);
    tour.see("civil");
    tour.press(lang.word_build);
    tour.see("amount");
    tour.press(lang.phrase_battle_ships);
    tour.see("warships");
    tour.press(lang.word_defense);
    tour.see("defences");
    tour.press(lang.word_close);
    tour.press(lang.word_close);

    tour.enterPlanet("Farpoint");
    tour.openSlot(7);
    tour.see("slot");
    tour.press(lang.word_close);
    // The slot is opened again because the close press above dismissed it.
    tour.openSlot(7);
    tour.press(lang.phrase_basic_building);
    tour.see("facilities");
});

const TourLeg info("info", "veteran", [](Tour& tour) {
    const auto& pages = tour.game().screens.infoView;
    tour.enterPlanet("Forge");
    pages->showMe(DEATH_STAR);
    tour.see("tree");
    pages->showUnit(CRUISER);
    tour.see("ship");
    pages->showUnit(METAL_MINE);
    tour.see("building");
    pages->showPlanetIntro();
    tour.see("planets");
    // Replaces the whole list with one technology, whose second buff row has an empty middle
    // value, so the effects page is shown with a gap as well as with full cells. It has to be set
    // before showUnit() opens the page.
    tour.playerData().alliance_researches = {
        {.type_id = FORTRESS_HP,
         .buff = {{tour.lang().word_armor, "+10%", "+15%"}, {tour.lang().word_shield, {}, "+5%"}}}};
    pages->showUnit(FORTRESS_HP);
    tour.see("effects");
    tour.pressImage(ui::backButton);
});

} // namespace
} // namespace vantrel
