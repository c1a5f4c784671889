/*
 * Walks through the home base as a player sees it: redrawing, panning and zooming the map,
 * building timers, the planet list, a daily mission and the first tasks of a newcomer. The tests
 * on the Base fixture share the "veteran" scenario; the mission dialog test builds its own
 * journey. Several tests write straight into the player data and then call mainView->show(), which
 * draws the new state without a server answer. Others go through taps and refreshes and compare
 * the stage with the data afterwards.
 */
#include <algorithm>

#include "journeys/Journey.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IMainView.h"
#include "model/screens/ITaskView.h"
#include "platform/Unicode.h"
#include "platform/scene/StageCore.h"
#include "util/StringUtil.h"

namespace vantrel {
namespace {

struct Base : testing::Test, Journey {
    Base() : Journey("veteran") {}

    /// The whole map on the screen, worked out from a tile that is always in view.
    Rect map() {
        const auto images = look().images;
        const auto tile =
            std::ranges::find_if(images, [](auto& image) { return image.content.ends_with("map_2.jpg"); });
        // The tile is the middle one of three in the upper of two rows. If it is 512 wide and
        // starts at x = 144, the map starts at -368 and is 1536 wide.
        const Rect& box = tile->bounds;
        return {box.x - box.width, box.y, box.width * 3, box.height * 2};
    }
    const OwnPlanet* planetNamed(const std::string& name) {
        const auto& planets = playerData().my_planets;
        const auto found = std::ranges::find(planets, name, &OwnPlanet::name);
        // Points into my_planets, so it holds only until that list changes; null means that no
        // planet has the name.
        return found == planets.end() ? nullptr : &*found;
    }
    void confirmByTyping() {
        fill(0, "confirm");
        press(lang().word_ok);
    }
};

TEST_F(Base, ARedrawAsksForNoRefreshOfItsOwn) {
    // With the device's clock ahead of the server's, each answer would bring this entry again.
    playerData().repairQueue = {{.id = 1, .end_ts = platform().clock.now() - 1}};
    // The entry ended just before the present time, so the drawing meets a repair that is already
    // over and must still leave no request waiting.
    game().screens.mainView->show();
    EXPECT_EQ(platform().http.pending(), 0u);
}

TEST_F(Base, ARefreshDrawsTheBuildingsAgainOnlyWhenTheyChange) {
    detail::Damage& damage = platform().stage.core().damage;
    // Overlapping areas are counted twice, so the share may exceed 1. A single area half as wide
    // and half as high as the content gives 0.25, which already fails the limit below.
    const auto damagedShare = [&] {
        double damaged = 0;
        for (const Rect& area : damage.take())
            damaged += area.width * area.height;
        return damaged / (contentSize.width * contentSize.height);
    };
    // Takes away the damage of the opening screens, so the next call measures the refresh alone.
    damagedShare();
    game().user.getBuildings();
    wait(100);
    // What moves on the base and the count-downs of the display.
    EXPECT_LT(damagedShare(), 0.25);

    BuildingRecord& mine = *playerData().getBuildInfo(UnitID::METAL_MINE);
    const std::string name = lang().unit(UnitID::METAL_MINE).name + " Lv.";
    EXPECT_TRUE(shows(name + std::to_string(mine.level)));
    // Raised in the data only. A plate that said level 4 must say level 5 after show(), which
    // proves that a real change is not skipped.
    ++mine.level;
    game().screens.mainView->show();
    EXPECT_TRUE(shows(name + std::to_string(mine.level)));
}

TEST_F(Base, TheMapPansAndZoomsWithoutShowingItsEdge) {
    const Rect start = map();
    drag({400, 240}, {430, 220});
    EXPECT_NEAR(map().x, start.x + 30, 0.01);
    // This pull goes further than the map can follow, so it stops with its upper left corner in
    // the corner of the screen.
    drag({200, 150}, {700, 380});
    EXPECT_NEAR(map().x, 0, 0.01);
    EXPECT_NEAR(map().y, 0, 0.01);

    pinch({400, 240}, 4);
    EXPECT_DOUBLE_EQ(map().width, 1536);
    game().user.getBuildings();
    wait(100);
    EXPECT_DOUBLE_EQ(map().width, 1536) << "a refresh keeps the zoom";
    // Zooming out ends at a width of 800, where the left edge must be back at 0 or a strip beside
    // the map would show.
    wheel({400, 240}, -30);
    EXPECT_NEAR(map().width, 800, 0.01);
    EXPECT_NEAR(map().x, 0, 0.01);
}

TEST_F(Base, FingersOnOneSpotLeaveTheMapAlone) {
    const Rect start = map();
    Stage& stage = platform().stage;
    for (const int finger : {1, 2})
        stage.touch(TouchPhase::began, finger, {300, 200});
    // The fingers start with no distance between them and are now 2 apart. A zoom taken as the
    // ratio of the two would divide by zero, so the size must stay as it was.
    stage.touch(TouchPhase::moved, 1, {302, 200});
    EXPECT_EQ(map().size(), start.size());
}

TEST_F(Base, EveryBuildingCanBeTappedButADragOpensNone) {
    drag({440, 330}, {400, 300});
    EXPECT_FALSE(sees(lang().word_close));

    // Loops over a copy, since opening a building may change the list in the player data. Records
    // without a positive pos_index are left out, as they have no place to tap.
    for (const BuildingRecord& building : std::vector(playerData().buildings)) {
        if (building.pos_index > 0 && building.type_id != UnitID::ALLIANCE_BASE) {
            openBuilding(building.type_id);
            EXPECT_TRUE(shows(toUpper(lang().unit(building.type_id).name)));
            press(lang().word_close);
        }
    }
}

// The silo takes over the shipyard's pos_index and the shipyard is left with 0, so the two never
// claim one place.
TEST_F(Base, TheMissileSiloHasOneTimerAndItRuns) {
    // In the middle of the map, in the shipyard's place.
    playerData().getBuildInfo(UnitID::MISSILE_SILO)->pos_index =
        std::exchange(playerData().getBuildInfo(UnitID::SHIPYARD)->pos_index, 0);
    BuildingRecord& silo = *playerData().getBuildInfo(UnitID::MISSILE_SILO);
    silo.left_time = 100;
    silo.upgrade_time = 0;
    playerData().buildQueue = {{UnitID::MISSILE_SILO, 100}};
    game().screens.mainView->show();
    wait(5000);
    EXPECT_TRUE(shows(game().stringUtil.formatTime(95)));
    // A second timer that stood still would go on showing 100 beside the running 95.
    EXPECT_FALSE(sees(game().stringUtil.formatTime(100)));
}

TEST_F(Base, AConstructionTimesPlateFitsEachTextThatItShows) {
    // Finds the plate by the centre of the time drawn on it, and gives nothing when either is
    // absent. The boxes are returned by value because the stage contents are local.
    const auto plateAround = [this](const std::string& time) -> std::optional<std::pair<Rect, Rect>> {
        const StageContents seen = look();
        const auto text = std::ranges::find(seen.texts, time, &SeenObject::content);
        if (text == seen.texts.end())
            return {};
        for (const SeenObject& image : seen.images)
            if (image.content == "res/ui/disabled_alliance_kickout_btn.png" &&
                image.bounds.contains(text->bounds.centre()))
                return std::pair{image.bounds, text->bounds};
        return {};
    };
    // The first text is the shortest, or the longest, that the plate will have to hold.
    for (const Seconds start : {7200, 3601}) {
        playerData().getBuildInfo(UnitID::METAL_MINE)->left_time = start;
        playerData().getBuildInfo(UnitID::METAL_MINE)->upgrade_time = start;
        playerData().buildQueue = {{UnitID::METAL_MINE, start}};
        game().screens.mainView->show();
        // The wait at the end of each round brings the timer to the next value: 7200 is followed
        // by 7199, and 3601 by 3600. The plate must fit both texts without another show().
        for (const Seconds left : {start, start - 1}) {
            const std::string time = game().stringUtil.formatTime(left);
            SCOPED_TRACE(time);
            const auto shown = plateAround(time);
            ASSERT_TRUE(shown);
            const auto& [plate, text] = *shown;
            // A text 60 wide needs a plate from 70 to 90 wide, so one kept from a longer or
            // shorter text is noticed.
            EXPECT_GE(plate.width, text.width + 10);
            EXPECT_LE(plate.width, text.width + 30);
            wait(1000);
        }
    }
}

TEST_F(Base, ThePlayerMovesAndAbandonsAColonyAndEntersAMoon) {
    press(lang().word_planets);
    game().user.getBuildings();
    wait(100);
    ASSERT_TRUE(shows(lang().phrase_my_planets)) << "a refresh leaves the list open";

    pressImage("res/ui/planet_operation_icon.png");
    press(fillIn(lang().phrase_move_planet_way, lang().word_move_planet, lang().word_specified));
    // Each pair is the x of a field and the number dialled there, which together make the [1:12:5]
    // expected below.
    for (const auto& [x, number] : {std::pair{250, 1}, {400, 12}, {550, 5}}) {
        tap({x, 265});
        dial(number);
    }
    press(lang().word_ok);
    press(lang().word_ok);
    EXPECT_TRUE(shows("[1:12:5]"));
    EXPECT_EQ(playerData().planetInfo.planet, 3) << "the current planet stays where it is";

    pressImage("res/ui/planet_operation_icon.png");
    press(fillIn(lang().phrase_move_planet_way, lang().word_move_planet, lang().word_random));
    confirmByTyping();
    EXPECT_FALSE(sees("[1:12:5]"));

    pressImage("res/ui/planet_operation_icon.png");
    press(lang().word_abandon_planet);
    confirmByTyping();
    // The planet must be gone from the data and from the list on the screen alike.
    EXPECT_FALSE(planetNamed("Farpoint") || sees("Farpoint"));

    wait(3000);
    pressImage("res/ui/switch_planets_high_light.png");
    press(lang().word_enter);
    EXPECT_EQ(playerData().planetInfo.name, "Anvil");
    EXPECT_TRUE(seesImage("res/map/moon_map_2.jpg"));
    EXPECT_FALSE(sees(lang().phrase_my_planets));
}

TEST_F(Base, ADailyMissionPaysOnce) {
    // Read once, before both claims. With 100 at first and a reward of 50, the balance must be 150
    // after the first claim and still 150 after the second.
    const double before = playerData().planetInfo.darkmatter;
    for (int claim = 0; claim < 2; ++claim) {
        game().screens.taskView->showDailyTask();
        press(lang().phrase_war_lord);
        press(lang().word_complete_mission);
        EXPECT_EQ(playerData().planetInfo.darkmatter,
                  before + playerData().daily_task_info.at(2000).rewards.at(DARK_MATTER));
    }
}

TEST(MissionDialog, LeadsFromOneTaskToTheNextAndStepsBackAfterARefusal) {
    Journey player("newcomer");
    const Lang& lang = player.lang();
    player.press(lang.phrase_next_step);
    player.press(lang.phrase_next_step);

    // Refuses whatever is sent from here on, until the empty responder below restores the usual
    // answers. The refused task must still be open when the player steps back to it.
    player.platform().http.setResponder([](const HttpRequest&) {
        return HttpResponse{.body = R"({"status":"error","err_code":9999,"err_msg":"Not now"})"};
    });
    player.press(lang.word_ok);
    player.back();
    player.press(lang.phrase_prev_step);
    EXPECT_TRUE(player.showsPart(lang.word_todo));
    player.platform().http.setResponder({});

    player.press(lang.phrase_next_step);
    player.press(lang.word_ok);
    EXPECT_EQ(player.playerData().current_task_info->id, 2);
    EXPECT_EQ(player.platform().analytics.back().name, "fb_mobile_complete_registration");

    player.press(lang.phrase_next_step);
    // Pressing one picture puts the other in its place, so the two presses cancel out and the
    // arrow must return after proceeding.
    player.pressImage("res/ui/check_box.png");
    EXPECT_FALSE(player.seesImage(ui::tutorialArrow));
    player.pressImage("res/ui/uncheck_box.png");
    player.press(lang.word_proceed);
    EXPECT_TRUE(player.seesImage(ui::tutorialArrow)) << "the base points at the crystal field again";
}

} // namespace
} // namespace vantrel
