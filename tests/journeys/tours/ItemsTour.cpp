/*
 * Covers the store and inventory, the item picker, the tutorial arrows around items, the luck
 * boxes and ship repair. Views are opened either by presses or directly through game().screens,
 * and a short wait often follows the direct calls. The store and arrows legs empty or thin out
 * holdItem while they run, so that the next page shows a chosen state.
 */
#include "journeys/Tour.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/ILuckBoxView.h"
#include "model/screens/IRepairShipView.h"
#include "model/screens/IUsingItemView.h"

namespace vantrel {
namespace {

const TourLeg store("store", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.press(lang.word_store);
    tour.see("featured");
    tour.press(lang.word_store_func);
    tour.see("special");
    tour.pressImage("res/store_item/planet_shifter.png");
    tour.see("item");
    tour.pressImage(ui::backButton);
    tour.press(lang.word_purchase);
    tour.see("amount");
    tour.press(lang.word_inventory);
    tour.press(lang.word_store_all);
    tour.see("inventory");
    // The end point lies far above the screen: 1900 of travel in one drag brings up the lower part
    // of the inventory.
    tour.drag({400, 400}, {400, -1500});
    tour.wait(1000);
    tour.see("collectibles");
    // Done while the store is open; the press on another tab then draws from the empty list.
    tour.playerData().holdItem.clear();
    tour.press(lang.word_store_officer);
    tour.see("empty");
});

const TourLeg picker("picker", "veteran", [](Tour& tour) {
    const auto& view = tour.game().screens.usingItemView;
    view->show(UsingItemContext::ADD_RES);
    tour.wait(100);
    tour.see("resources");
    tour.press("X 1");
    tour.see("amount");
    view->show(UsingItemContext::GOLDEN_KEY);
    tour.wait(100);
    tour.see("key");
});

const TourLeg arrows("item_arrows", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    PlayerData& data = tour.playerData();
    data.setTutorialHintStatus(true);
    data.current_task_info = {.id = 6};
    tour.press(lang.word_store);
    tour.see("tab");
    // With one item id left, the use button pressed below can only belong to that item.
    std::erase_if(data.holdItem, [](const StoreItem& item) { return item.id != 3000001; });
    tour.press(lang.word_inventory);
    tour.see("row");
    tour.press(lang.word_use);
    tour.see("amount");
    tour.press(lang.word_close);

    tour.game().user.buildFleet(UnitID::ROCKET_LAUNCHER, 500);
    tour.wait(100);
    data.current_task_info = {.id = 7};
    tour.game().screens.usingItemView->show(UsingItemContext::INSTANT_SHIPS_CONSTRUCT);
    tour.wait(100);
    // Both must be present, the arrow image and the hint text. A failed EXPECT_TRUE is recorded
    // without stopping the leg, so the checkpoint after it is still reached.
    EXPECT_TRUE(tour.seesImage(ui::tutorialArrow) && tour.sees(lang.phrase_using_item));
    tour.see("picker");
});

const TourLeg luck("luck", "veteran", [](Tour& tour) {
    tour.game().screens.luckBoxView->show();
    tour.see("boxes");
    tour.pressImage(ui::overviewButton);
    tour.pressImage("res/officer/621.png");
    tour.see("chances");
    tour.pressImage("res/ui/outpost_troops_close.png");
    tour.pressImage("res/ui/golden_ok.png");
    tour.see("prizes");
    tour.pressImage("res/ui/box_ok.png");
    tour.see("cooling");
});

const TourLeg repair("repair", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.openBuilding(UnitID::SHIPYARD);
    tour.press(lang.word_func_repair);
    tour.pressImage("res/ui/mail_view_next.png");
    tour.pressImage("res/ui/repair_btn.png");
    tour.see("cost");
    tour.press(lang.word_ok);
    tour.see("running");
    tour.pressImage("res/ui/mail_view_prev.png");
    tour.see("waiting");
    const Seconds now = tour.platform().clock.now();
    // Both groups get the current second as their time limit, one for its end and one for its
    // expiry, so after the 2000 ms wait below both lie about two seconds in the past.
    tour.game().screens.repairShipView->fillContent(
        {.current_slot = 1,
         .max_slot = 2,
         .list = {{.id = 1, .ship_type = UnitID::CRUISER, .status = RepairGroup::repairing, .end_ts = now},
                  {.id = 2, .ship_type = UnitID::BOMBER, .invalid_ts = now, .ship_num = 9}}});
    tour.wait(2000);
    tour.see("ended");
    tour.pressImage("res/ui/resource_building_info.png");
    tour.see("about");
    tour.enterPlanet("Farpoint");
    tour.game().user.getDamageShips(1);
    tour.wait(100);
    tour.see("empty");
});

} // namespace
} // namespace vantrel
