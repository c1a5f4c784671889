/*
 * Drives the galaxy map by touches, keys and buttons, then checks what the stage shows or what the
 * player's data holds. The fixture's tests start with the map open at the home system and reach
 * its slots through aimAt and actOn. Many write straight into playerData first, so that a rule
 * applies, and let the screen judge the next press. The radar test uses no fixture: it logs in by
 * itself and starts from the base.
 */
#include <algorithm>

#include "journeys/FleetSteps.h"
#include "journeys/GalaxySteps.h"
#include "model/data/UnitID.h"
#include "model/screens/IDetectRadarFleetView.h"
#include "model/screens/IGalaxyView.h"

namespace vantrel {
namespace {

using namespace slot;

class Galaxy : public testing::Test, public Journey {
protected:
    Galaxy() : Journey("veteran") { openGalaxy(*this); }

    // Empty once the map has been left, as after entering a planet, so tests also use it to tell
    // whether the map is open.
    std::optional<SystemCoord> shownSystem() { return game().screens.galaxyView->currentSystem(); }

    // A refusal means two things: the reason shows and no wizard has opened. The closing back()
    // leaves the message, so that calls can follow one another.
    void expectRefusal(int slot, const std::string& icon, const std::string& reason) {
        actOn(*this, slot, icon);
        EXPECT_TRUE(shows(reason));
        EXPECT_FALSE(wizardIsOpen(*this));
        back();
    }

    // The position must have an entry in playerData().planets: the search result is dereferenced
    // as it is.
    GalaxyPlanet& planet(int position) {
        return *std::ranges::find(playerData().planets, position, &GalaxyPlanet::pos);
    }

    // The pirates' picture tells how far the strip has slid. The result is 0 when the picture is
    // not on the stage, which is far from the positions the test expects.
    double piratesX() {
        for (const SeenObject& image : look().images)
            if (image.content.ends_with("/pirate.png"))
                return image.bounds.centre().x;
        return 0;
    }
};

// The strip can slide 480 in all, the distance aimAt reckons with. The pirates stand at 678 at its
// start and at 198 at its end, so 678 after the first drag means that a finger moving at one
// constant height has not slid it.
TEST_F(Galaxy, SlidesByDragsAndFlicksButNotByALevelDrag) {
    drag({600, 230}, {400, 230});
    wait(1100);
    EXPECT_NEAR(piratesX(), 678, 0.5);

    const std::string legend = lang().word_green + ": " + lang().word_recommend;
    // The touch is sent phase by phase so that the finger can rest on the glass: the legend shows
    // during the rest and is gone after the lift. The strip follows the finger by 100, from 678 to
    // 578.
    platform().stage.touch(TouchPhase::began, 0, {600, 230});
    platform().stage.touch(TouchPhase::moved, 0, {500, 235});
    wait(400);
    EXPECT_TRUE(shows(legend));
    platform().stage.touch(TouchPhase::ended, 0, {500, 235});
    wait(1100);
    EXPECT_NEAR(piratesX(), 578, 0.5);
    EXPECT_FALSE(sees(legend));

    // The finger moves just 40, yet the strip runs on by 380 to its end.
    drag({560, 230}, {520, 240});
    wait(1100);
    EXPECT_NEAR(piratesX(), 198, 0.5);
}

TEST_F(Galaxy, StepsPagesAndSearches) {
    pressImage("res/ui/next_system_btn.png");
    EXPECT_TRUE(shows("System [1:13]"));

    pressImage("res/ui/radar.png");
    for (int page = 0; page < 4; ++page) {
        pressImage("res/ui/next_4_system.png");
        pressImage("res/ui/next_4_system.png"); // Too early: the pages still slide.
    }
    // By the fourth page the list has run over the edge of the universe: [9:99] shows although the
    // paging began at [1:13].
    EXPECT_TRUE(shows("Coordinates:[9:99]"));
    drag({235, 150}, {135, 150});
    wait(900);
    press("Coordinates:[1:2]");
    EXPECT_EQ(shownSystem(), (SystemCoord{1, 2}));

    pressImage("res/ui/radar.png");
    // Numbers outside the universe are drawn to its nearest edge: galaxy 99 becomes 9 and system 0
    // becomes 1.
    tap({280, 20});
    dial(99);
    tap({420, 20});
    dial(0);
    press(lang().word_search);
    EXPECT_TRUE(shows("System [9:1]"));
    // Stepping back from a galaxy's first system leads to the last one of the galaxy before it.
    pressImage("res/ui/prev_system_btn.png");
    EXPECT_TRUE(shows("System [8:99]"));
}

TEST_F(Galaxy, TheKeyboardsDigitsBackspaceAndEnterWorkTheNumberPad) {
    const auto keys = [this](std::initializer_list<Key> pressed) {
        for (const Key k : pressed)
            EXPECT_TRUE(key(k));
    };
    const auto shown = shownSystem();
    keys({Key::digit4, Key::enter});
    EXPECT_EQ(shownSystem(), shown) << "no pad is open: the keys do nothing";

    pressImage("res/ui/radar.png");
    tap({280, 20});
    // Backspace takes off the last digit: 3, 7, backspace leaves 3, and below 4, 2, 9, backspace
    // leaves 42. Enter closes each pad before the next tap.
    keys({Key::digit3, Key::digit7, Key::backspace, Key::enter});
    tap({420, 20});
    keys({Key::digit4, Key::digit2, Key::digit9, Key::backspace, Key::enter});
    press(lang().word_search);
    EXPECT_TRUE(shows("System [3:42]"));
}

// Five systems at four a page make two pages, so a press of either button swaps them. The first
// button ends on the page with [1:5]; the second must therefore begin with [1:1] again.
TEST_F(Galaxy, PagesRoundAUniverseOfTwoPages) {
    playerData().planetInfo.galaxy_max = 1;
    playerData().planetInfo.system_max = 5;
    pressImage("res/ui/radar.png");
    for (const char* button : {"res/ui/prev_4_system.png", "res/ui/next_4_system.png"}) {
        for (const char* system :
             {"Coordinates:[1:1]", "Coordinates:[1:5]", "Coordinates:[1:1]", "Coordinates:[1:5]"}) {
            pressImage(button);
            wait(500);
            EXPECT_TRUE(shows(system));
        }
    }
}

TEST_F(Galaxy, KeepsBookmarksOverARestart) {
    press(lang().word_bookmark);
    press(lang().phrase_add_bookmark);
    press(lang().word_ok);
    // The map has not moved since the first bookmark, so this would be a duplicate and is refused.
    press(lang().phrase_add_bookmark);
    EXPECT_TRUE(shows(lang().sentence_galaxy_bookmark_exist));
    back();
    pressImage("res/ui/next_system_btn.png");
    press(lang().phrase_add_bookmark);
    fill(0, "Next door");
    press(lang().word_ok);

    relaunch();
    openGalaxy(*this);
    press(lang().word_bookmark);
    press("Next door");
    EXPECT_EQ(shownSystem(), (SystemCoord{1, 13}));
    pressImage("res/ui/delete_account.png");
    press(lang().word_ok);
    EXPECT_FALSE(sees("Next door"));
    EXPECT_TRUE(shows("[1,12]"));
}

TEST_F(Galaxy, RefusesWhatTheRulesForbid) {
    expectRefusal(pip, "attack_icon", lang().sentence_target_tooweak);
    expectRefusal(mirelle, "attack_icon", lang().sentence_no_attack_amity_alliance);
    expectRefusal(draven, "scan_icon", lang().sentence_must_scan_on_moon);

    // A shield does not forbid the attack: it asks for a confirmation first, and then the choice
    // of a flagship follows.
    playerData().shield_left_time = 1000;
    planet(pip).has_moon = true;
    actOn(*this, pip, "attack_icon");
    EXPECT_TRUE(shows(lang().sentence_would_lose_shield));
    press(lang().word_ok);
    EXPECT_TRUE(shows(lang().phase_choose_flagship));
    pressImage("res/ui/starview_top_close.png");

    // Three planets need level 6; moons do not count.
    playerData().getItemInfo(UnitID::EXPEDITION_TECH)->level = 5;
    expectRefusal(unclaimed, "colony_icon", lang().sentence_need_upgrade_expedition);
    // One level more is enough, so the two tries stand on either side of the limit.
    playerData().getItemInfo(UnitID::EXPEDITION_TECH)->level = 6;
    actOn(*this, unclaimed, "colony_icon");
    EXPECT_TRUE(wizardIsOpen(*this));
    press(lang().word_back);

    // These changes stay in force to the end of the test, so each further refusal is provoked with
    // an icon not used before.
    playerData().daily_task_info[2001].progress = 1000;
    expectRefusal(nebula, "explore_icon", lang().sentence_max_exploration);
    playerData().getItemInfo(UnitID::SPY_PROBE)->available = 0;
    expectRefusal(lyra, "spy_icon", lang().sentence_build_probe_first);
    playerData().getBuildInfo(UnitID::SHIPYARD)->level = 0;
    expectRefusal(unclaimed, "move_planet_icon", lang().sentence_build_shipyard_first);
}

TEST_F(Galaxy, CountsACoolDownThroughASuspension) {
    for (GalaxyNpc& npc : playerData().npcs)
        npc.attack_left_time = 50;
    expectRefusal(pirates, "attack_icon", lang().sentence_attack_unavailable);
    // The waits inside actOn have already used up a little of the 50, so the count begins with a
    // 4.
    EXPECT_TRUE(showsPart(lang().phrase_attack_available + "4"));
    suspend();
    // The 100 seconds of suspension outlast the whole count. No frame has counted it down
    // meanwhile, so the text can only vanish if the time away is taken off on return.
    wait(100'000);
    resume();
    wait(1000);
    EXPECT_FALSE(showsPart(lang().phrase_attack_available));
    EXPECT_TRUE(seesImage("res/ui/forbidden.png"));

    // Without an entry for the pirates there is no cool-down left, and the same press now leads to
    // the wizard.
    playerData().npcs.clear();
    aimAt(*this, pirates);
    EXPECT_TRUE(shows(lang().phrase_galaxy_pirate));
    pressImage("res/ui/attack_icon.png");
    EXPECT_TRUE(wizardIsOpen(*this));
}

TEST_F(Galaxy, ScansFromAMoonAndEntersItsPlanet) {
    actOn(*this, home, "enter_icon2");
    EXPECT_FALSE(shownSystem());

    // A scan is refused from a planet, so the test moves to the moon first. Entering the home slot
    // from there leads back to the planet.
    enterPlanet("Selene");
    openGalaxy(*this);
    const double fuel = playerData().planetInfo.deuterium;
    actOn(*this, draven, "scan_icon");
    press(lang().word_ok);
    EXPECT_TRUE(shows(lang().sentence_scan_mail_sent));
    EXPECT_LT(playerData().planetInfo.deuterium, fuel);
    back();

    actOn(*this, home, "enter_icon2");
    EXPECT_FALSE(shownSystem());
    EXPECT_EQ(playerData().planetInfo.name, "Aurelia");
}

TEST_F(Galaxy, WritesToAnOwner) {
    actOn(*this, lyra, "alliance_mail_btn");
    EXPECT_FALSE(look().fields.empty());
}

TEST_F(Galaxy, MovesThePlanetToAFreePosition) {
    press(lang().word_close);
    enterPlanet("Forge");
    openGalaxy(*this);
    // The slot numbers hold for the home system, so the map is sent there whatever system it
    // opened at.
    game().screens.galaxyView->gotoGalaxy(1, 12);
    actOn(*this, unclaimed, "move_planet_icon");
    EXPECT_TRUE(showsPart("[1:12:5]"));
    press(lang().word_ok);
    wait(1000);
    EXPECT_EQ(planet(unclaimed).name, "Forge");
    EXPECT_EQ(shownSystem(), (SystemCoord{1, 12}));
}

TEST_F(Galaxy, PointsTheTutorialAtItsTargetUntilTheTaskIsDone) {
    const auto arrows = [this] {
        // Those of the base lie beneath the map.
        const std::vector<SeenObject> images = look().images;
        const auto map = std::ranges::find(images, "res/ui/galaxy_bg.png", &SeenObject::content);
        return std::ranges::count(map, images.end(), ui::tutorialArrow, &SeenObject::content);
    };
    playerData().routes.clear();
    // Each task has its own target slot, and the arrow shows with status 0 but not with status 1.
    // The task is written before show(), so that the map is drawn with it.
    for (const auto& [task, slot] : {std::pair{12, polluted}, {13, nebula}, {17, polluted}, {18, korvath}}) {
        for (const int status : {0, 1}) {
            playerData().current_task_info = TaskInfo{.id = task, .task_status = status};
            game().screens.galaxyView->show();
            aimAt(*this, slot);
            EXPECT_EQ(arrows(), status == 0 ? 1 : 0) << "task " << task << ": one arrow, that of the popup";
        }
    }
}

TEST(Radar, ListsIncomingFleetsAndTheirShips) {
    Journey player("veteran");
    player.wait(1000);
    player.pressImage("res/ui/radar_tip_icon.png");
    player.press("Aurelia [1:12:3:Moon]");
    // The fleet's ships cover the list. The first close button therefore leads back to the list,
    // where [1:12:6] shows again, and the second one closes the list.
    EXPECT_TRUE(player.showsPart(player.lang().word_num + ": "));
    EXPECT_FALSE(player.sees("[1:12:6]"));
    player.pressImage(ui::closeButton);
    EXPECT_TRUE(player.shows("[1:12:6]"));
    player.pressImage(ui::closeButton);
    EXPECT_FALSE(player.sees(player.lang().phrase_detected_fleets));

    EXPECT_TRUE(player.playerData().radarAlarm);
    // Showing an empty list also puts out the alarm, which the fleets had left on.
    player.game().screens.detectRadarFleetView->show({});
    EXPECT_TRUE(player.shows(player.lang().sentence_no_detected_fleet));
    EXPECT_FALSE(player.playerData().radarAlarm);
}

} // namespace
} // namespace vantrel
