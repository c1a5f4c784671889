/*
 * Checks the tip strips, the resource overview, the announcements and the rename dialog of a
 * veteran's base. The tips and overview legs change the player data directly, each time before
 * pressing the icons that show it; the other two press through what is already there.
 */
#include "journeys/Tour.h"
#include "model/data/UnitID.h"

namespace vantrel {
namespace {

const TourLeg tips("tips", "veteran", [](Tour& tour) {
    PlayerData& player = tour.playerData();
    player.shield_left_time = 200'000;
    player.researchBuildQueue = {{UnitID::HYPERSPACE_DRIVE, 7, 100'000}};
    // The queue entry and the item each hold their own time left, so both are set, and to the same
    // value.
    required(player.getItemInfo(UnitID::HYPERSPACE_DRIVE)).left_time = 100'000;
    // The figures agree with each other: 1200 times 80 is 96'000, the same time left as the item
    // below gets.
    player.fleetsBuildQueue = {{UnitID::HEAVY_FIGHTER, 1200, 80, 96'000}};
    required(player.getItemInfo(UnitID::HEAVY_FIGHTER)).left_time = 96'000;
    tour.wait(1000);
    for (const char* icon :
         {"res/ui/shield.png", "res/ui/research_tip_icon.png", "res/ui/build_tip_icon.png"})
        tour.pressImage(icon);
    tour.see("strips");
    tour.pressImage("res/store_item/navigator.png");
    tour.see("title");
});

const TourLeg overview("overview", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.pressImage("res/ui/title_bar_1.png");
    tour.see("plants");
    tour.drag({400, 420}, {400, 130});
    tour.see("mines");
    tour.press(lang.word_buffs);
    tour.see("buffs");
    tour.press(lang.word_active_items);
    tour.see("items");
    tour.pressImage(ui::closeButton);

    tour.playerData().buffInfo.clear();
    // A pos_index of 0 makes the building count as absent in the overview, though its record still
    // exists.
    required(tour.playerData().getBuildInfo(UnitID::FUSION_REACTOR)).pos_index = 0;
    tour.pressImage("res/ui/title_bar_1.png");
    tour.see("absent-building");
    tour.press(lang.word_buffs);
    tour.see("empty");
});

const TourLeg announcements("announcements", "veteran", [](Tour& tour) {
    tour.pressImage("res/ui/event_icon.png");
    tour.see("events");
    tour.press(tour.playerData().gameEvents.at(1).title);
    tour.see("event");
    tour.pressImage(ui::closeButton);
    tour.pressImage(ui::closeButton);
    tour.pressImage("res/ui/news_icon.png");
    tour.see("news");
    tour.press(tour.lang().phrase_read_later);
    tour.pressImage("res/ui/gift_icon.png");
    tour.see("rate");
});

const TourLeg details("details", "veteran", [](Tour& tour) {
    tour.pressImage("res/ui/title_bar_2.png");
    tour.pressImage("res/ui/settingview_rename_button.png");
    tour.see("rename");
    // Twenty letters, a name that is meant to be refused.
    tour.type(std::string(20, 'x'));
    tour.press(tour.lang().word_ok);
    tour.see("refused");
});

} // namespace
} // namespace vantrel
