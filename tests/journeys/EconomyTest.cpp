/*
 * Plays through the economy of a planet by pressing labels and pictures on the stage, then checks
 * both what is shown and what playerData() holds. The fixture joins GoogleTest with a Journey and
 * adds small helpers for the queue, the speed-up, the instant finish and the tutorial arrow. Many
 * tests write a rare state straight into playerData() and then show or refresh a view, because an
 * edit to the data does not redraw a screen by itself. The steps of a test build on one another: a
 * panel left open or an order left in the queue is where the next press begins. Times in the
 * records are seconds, while wait() takes milliseconds.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "journeys/Journey.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IBuildingView.h"
#include "model/screens/IProductionView.h"
#include "util/StringUtil.h"

namespace vantrel {
namespace {

using namespace UnitID;

// Pressing this on a queued order brings up a question: word_ok drops the order and word_cancel
// keeps it.
constexpr std::string_view cancelIcon = "res/ui/red_cancel.png";
// A press on the switch swaps one of these two pictures for the other, so they serve both as the
// button to press and as proof of its state.
constexpr std::string_view switchOn = "res/ui/switch_on_high_light.png";
constexpr std::string_view switchOff = "res/ui/switch_off_high_light.png";

// GoogleTest constructs a new fixture for each test, so the Journey inside it starts afresh as
// well. Inheriting from Journey lets the test bodies call press, shows, wait and the rest without
// a prefix.
class Economy : public testing::Test, public Journey {
protected:
    // Literal numbers in the tests, such as level 15 as the next one for the mine at Forge, rest
    // on the state in which this journey starts.
    Economy() : Journey("veteran") {}

    // Position 0 is a place in the queue too, so the test is for zero or more; a negative position
    // stands for a building that is not queued.
    bool isQueued(int buildingId) { return playerData().posInBuildQueue(buildingId) >= 0; }
    const std::string& name(int id) { return lang().unit(id).name; }
    std::string levelLine(int level) { return "Level: " + std::to_string(level); }

    // Goes straight to the production view instead of through the building's panel. The tab is an
    // index that must hold the unit's row: in the shipyard SMALL_CARGO is on tab 1 and CRUISER on
    // tab 2, in the lab ENERGY_TECH is on tab 1.
    void showRow(int buildingId, int tab, int unitId) {
        game().screens.productionView->show(buildingId, 0, tab, unitId);
    }

    /// Uses a five-minute speed-up through the picker.
    void speedUp() {
        press(lang().word_speedup);
        pressInRow("Speed-up 5 min", lang().word_use);
        // The text must be gone once the item is used. Callers rely on that and read levels right
        // afterwards, without a wait of their own.
        EXPECT_FALSE(sees(lang().phrase_using_item));
    }

    /// Takes the offer to finish, whether it comes as one price or as a choice of steps.
    void finishAtOnce() {
        press(lang().word_instant);
        // Which label comes second depends on what the first press brought up. The choice of steps
        // carries word_instant again, while the single price is confirmed with OK.
        press(sees(lang().sentence_plz_choose_accelerate_time) ? lang().word_instant : lang().word_ok);
    }

    /// Taps what the topmost tutorial arrow points at.
    void followArrow() {
        // Kept in a local because the iterators below point into it. The search runs from the
        // back, as images drawn later lie on top of earlier ones.
        const std::vector<SeenObject> seen = look().images;
        const auto arrow =
            std::ranges::find(seen.rbegin(), seen.rend(), ui::tutorialArrow, &SeenObject::content);
        // A failed ASSERT returns from this helper alone, so the calling test goes on and fails
        // later at its own checks.
        ASSERT_NE(arrow, seen.rend());
        // Just beyond its tip, whichever way it points.
        const double turn = arrow->rotation * std::numbers::pi / 180;
        // Reaches 6 points past the tip. An arrow of 40 by 60 gives 60 / 2 + 6 = 36. At rotation 0
        // the direction is {0, 1}, straight down since y grows downwards; at 90 degrees it is {-1,
        // 0}, to the left.
        const double reach = std::max(arrow->bounds.width, arrow->bounds.height) / 2 + 6;
        tap(arrow->bounds.centre() + Point{-std::sin(turn), std::cos(turn)} * reach);
    }
};

// One mine goes through upgrade, cancel, instant finish and downgrade on the same open panel, so a
// step that fails upsets those after it.
TEST_F(Economy, UpgradesCancelsAndDemolishes) {
    enterPlanet("Forge");
    openBuilding(METAL_MINE);
    EXPECT_TRUE(shows("METAL MINE"));
    EXPECT_TRUE(shows("Upgrade to level 15"));

    press(lang().word_upgrade);
    // Stops the test if the order was not taken, as the countdown and the cancel icon below need
    // one in progress.
    ASSERT_TRUE(isQueued(METAL_MINE));
    EXPECT_FALSE(sees(lang().word_degrade));
    wait(3000);
    // The panel counts one second more than the record: with left_time at 90 it shows
    // formatTime(91).
    EXPECT_TRUE(shows(game().stringUtil.formatTime(playerData().getBuildInfo(METAL_MINE)->left_time + 1)));

    pressImage(cancelIcon);
    press(lang().word_cancel);
    EXPECT_TRUE(isQueued(METAL_MINE));
    pressImage(cancelIcon);
    press(lang().word_ok);
    EXPECT_FALSE(isQueued(METAL_MINE));

    // The cancelled order left the mine at level 14, so this one aims at 15 again.
    press(lang().word_upgrade);
    finishAtOnce();
    EXPECT_TRUE(shows(levelLine(15)));

    press(lang().word_degrade);
    press(lang().word_ok);
    // Waits for the downgrade to run its course, with two seconds to spare: 30 seconds left become
    // 30 * 1000 + 2000 = 32,000 milliseconds.
    wait(playerData().getBuildInfo(METAL_MINE)->left_time * 1000 + 2000);
    EXPECT_TRUE(shows(levelLine(14)));
    EXPECT_TRUE(shows(lang().word_upgrade));
}

TEST_F(Economy, ASpeedUpGoesToTheBuildingShown) {
    // The storage is already under construction, ahead of the mine. Its time is read before the
    // speed-up, so that one spent on the wrong building would show.
    const Seconds storageLeft = playerData().getBuildInfo(CRYSTAL_STORAGE)->left_time;
    openBuilding(METAL_MINE);
    press(lang().word_upgrade);
    speedUp();
    EXPECT_TRUE(shows(levelLine(21)));
    // A misdirected speed-up would take off 300 seconds. The tolerance of 10 merely covers the
    // time that passes during the presses.
    EXPECT_NEAR(playerData().getBuildInfo(CRYSTAL_STORAGE)->left_time, storageLeft, 10)
        << "first in the queue";
}

TEST_F(Economy, AStorageOffersItsOwnResource) {
    const double crystal = playerData().planetInfo.crystal;
    openBuilding(CRYSTAL_STORAGE);
    pressImage(ui::boostButton);
    EXPECT_FALSE(sees("10K Metal"));
    pressInRow("10K Crystal", lang().word_use);
    // The margin of 500 allows for other small changes to the stock, yet a missing or doubled
    // 10,000 would still fail.
    EXPECT_NEAR(playerData().planetInfo.crystal, crystal + 10'000, 500);
    EXPECT_FALSE(sees(lang().phrase_using_item));
    EXPECT_TRUE(shows("CRYSTAL STORAGE"));
}

TEST_F(Economy, MarksWhatBlocksAnUpgrade) {
    constexpr std::string_view shortage = "res/ui/require_resource_red_panel.png";
    // Refers to the live record, so the writes below are what the panel reads at its next refresh.
    // The erase near the end removes that record, and the reference must not be used after it.
    BuildingRecord& mine = *playerData().getBuildInfo(METAL_MINE);
    const auto& panel = game().screens.buildingView;
    // Holding exactly the price is enough. At a cost of 500, a stock of 500 shows no mark and 499,
    // one less, brings up the red panel.
    playerData().planetInfo.metal = mine.upgrade_cost.metal;
    panel->showMe(METAL_MINE);
    EXPECT_FALSE(seesImage(shortage));

    playerData().planetInfo.metal -= 1;
    mine.maxLevel = mine.level;
    // An entry holds a unit, the level reached and the level needed. 19 of 19 is met, 10 of 12 and
    // 10 of 11 are not, and of these two the panel names the robotics factory's and leaves out the
    // shipyard's.
    mine.require_list = {{SOLAR_PLANT, 19, 19}, {ROBOTICS_FACTORY, 10, 12}, {SHIPYARD, 10, 11}};
    panel->refresh();
    EXPECT_TRUE(seesImage(shortage));
    EXPECT_TRUE(shows(lang().sentence_max_level_reached));
    EXPECT_TRUE(seesImage("res/ui/disabled_resource_building_upgrade.png"));
    EXPECT_FALSE(showsPart("Lv.11 "));

    // The unmet requirement doubles as a link. It opens the panel of the building it names, the
    // first close returns to the mine, and the second one hides the panel.
    press("Lv.12 " + name(ROBOTICS_FACTORY) + " ");
    EXPECT_EQ(panel->buildingID(), ROBOTICS_FACTORY);
    press(lang().word_close);
    EXPECT_TRUE(shows("METAL MINE"));
    press(lang().word_close);
    EXPECT_FALSE(panel->isShown());

    // With no record for the mine the panel must still open and close, just without an upgrade to
    // offer.
    std::erase_if(playerData().buildings, [](const BuildingRecord& b) { return b.type_id == METAL_MINE; });
    panel->showMe(METAL_MINE);
    EXPECT_FALSE(sees(lang().word_upgrade));
    press(lang().word_close);
}

TEST_F(Economy, BuildsOnAFreeSlotAndOffersResourcesWhenShort) {
    enterPlanet("Forge");
    openSlot(2);
    pressInRow(name(DEUTERIUM_MINE), lang().word_build);
    EXPECT_TRUE(isQueued(DEUTERIUM_MINE));
    // The new building must keep the number of the slot that was tapped, not the first free one or
    // its place in the queue.
    EXPECT_EQ(playerData().getBuildInfo(DEUTERIUM_MINE)->pos_index, 2);
    EXPECT_FALSE(sees(lang().phrase_basic_building));

    // The mine here costs more than the planet holds, so the press queues nothing and leads to the
    // offer of resources.
    enterPlanet("Farpoint");
    openBuilding(METAL_MINE);
    press(lang().word_upgrade);
    EXPECT_FALSE(isQueued(METAL_MINE));
    // A round fills up one resource and tries again. After the metal the crystal is still short,
    // which brings the offer back for the second round; after that the order is accepted.
    for (const auto item : {"10K Metal", "10K Crystal"}) {
        press(lang().word_store);
        pressInRow(item, "X 1");
        press(lang().word_max);
        press(lang().word_ok);
        press(lang().word_upgrade);
    }
    EXPECT_TRUE(isQueued(METAL_MINE));
}

TEST_F(Economy, OnlyAnOutrightRefusalBlocksTheUpgradeButton) {
    // The flag has three states. False refuses, while an empty optional says nothing and lets the
    // order through. The refusal is tried first, because the second round leaves the mine in the
    // queue.
    for (const std::optional<bool> enable : {std::optional(false), std::optional<bool>()}) {
        playerData().getBuildInfo(METAL_MINE)->enable = enable;
        openBuilding(METAL_MINE);
        press(lang().word_upgrade);
        // Having a value is enough to mean a refusal here, since true is not among the cases.
        EXPECT_EQ(isQueued(METAL_MINE), !enable.has_value());
        press(lang().word_close);
    }
}

TEST_F(Economy, TheHeadquartersReportsEveryFifthLevel) {
    enterPlanet("Forge");
    // The level that counts is the one held when upgrade is pressed. At 11 nothing is reported; at
    // 10 there are two events, the first named after 10 and not after the 11 being built. Level 10
    // comes last so that its events are still there after the loop.
    for (const auto& [level, events] : {std::pair(11, 0u), std::pair(10, 2u)}) {
        playerData().getBuildInfo(HEADQUARTER)->level = level;
        platform().analytics.clear();
        game().screens.buildingView->showMe(HEADQUARTER);
        press(lang().word_upgrade);
        ASSERT_EQ(platform().analytics.size(), events);
        // Takes the order back, so that the next round finds the upgrade button again.
        pressImage(cancelIcon);
        press(lang().word_ok);
    }
    EXPECT_EQ(platform().analytics.front().name, "HQ_lv10");
}

TEST_F(Economy, AShortageBlocksShipsButNotResearch) {
    // A price far beyond the stock. For the ship, the press on build must not even open the dialog
    // with its OK button.
    playerData().getItemInfo(CRUISER)->cost.crystal = 1e12;
    showRow(SHIPYARD, 2, CRUISER);
    pressInRow(name(CRUISER), lang().word_build);
    EXPECT_FALSE(sees(lang().word_ok));

    UnitRecord& energy = *playerData().getItemInfo(ENERGY_TECH);
    energy.cost.crystal = 1e12;
    // The price stays out of reach in both rounds, so the level limit alone decides. With 0 levels
    // left the row reads Max and the press starts nothing; with 1 left the research starts and
    // offers a speed-up.
    for (const int levelsLeft : {0, 1}) {
        energy.maxLevel = energy.level + levelsLeft;
        showRow(RESEARCH_LAB, 1, ENERGY_TECH);
        EXPECT_EQ(sees("Max " + levelLine(energy.level)), levelsLeft == 0);
        pressInRow(name(ENERGY_TECH), lang().word_research);
        EXPECT_EQ(sees(lang().word_speedup), levelsLeft == 1);
    }
}

TEST_F(Economy, AMoonTakesItsBaseFirst) {
    enterPlanet("Anvil");
    playerData().getBuildInfo(MOON_BASE)->level = 0;
    // Enabled and free of charge, the radar cannot be turned down for its price or its flag, which
    // leaves the moon base at level 0 as the reason.
    playerData().getBuildInfo(ARRAY_RADAR)->enable = true;
    playerData().getBuildInfo(ARRAY_RADAR)->upgrade_cost = {};
    openSlot(4);
    EXPECT_FALSE(sees(lang().sentence_buildings_are_finish)) << "it opens on the first tab with a row";
    pressInRow(name(ARRAY_RADAR), lang().word_build);
    EXPECT_TRUE(shows(lang().sentence_should_build_moonbase_first));
    EXPECT_FALSE(isQueued(ARRAY_RADAR));
}

TEST_F(Economy, ResearchesAndReturnsToTheLab) {
    const int before = playerData().getItemInfo(ENERGY_TECH)->level;
    const std::string target = "Next level: " + std::to_string(before + 1);
    showRow(RESEARCH_LAB, 1, ENERGY_TECH);
    pressInRow(name(ENERGY_TECH), lang().word_research);
    EXPECT_TRUE(shows(target));
    pressImage(cancelIcon);
    press(lang().word_ok);
    EXPECT_FALSE(sees(target));
    pressInRow(name(ENERGY_TECH), lang().word_research);
    press(lang().word_close);

    // Comes to the same running research by way of the lab's own panel. While it runs, that panel
    // shows the research in place of the upgrade button, which returns once the research is
    // finished.
    openBuilding(RESEARCH_LAB);
    press(lang().word_research);
    press(lang().word_close);
    EXPECT_TRUE(shows(target));
    EXPECT_FALSE(sees(lang().word_upgrade));
    finishAtOnce();
    EXPECT_EQ(playerData().getItemInfo(ENERGY_TECH)->level, before + 1);
    EXPECT_TRUE(shows(lang().word_upgrade));

    press(lang().word_research);
    pressInRow(name(ENERGY_TECH), lang().word_research);
    speedUp();
    EXPECT_EQ(playerData().getItemInfo(ENERGY_TECH)->level, before + 2);
    EXPECT_FALSE(sees(lang().word_speedup));
}

TEST_F(Economy, ARefreshRedrawsTheRowsThatItOpens) {
    // What the planet held before: a research it could not yet do, and a ship it could not pay for.
    struct Case {
        int building, tab, unit;
        std::string_view order;
        // Changes the client's data alone, so the next fetch from the server undoes it.
        std::function<void(PlayerData&)> before;
    };
    for (const Case& c : {Case{RESEARCH_LAB, 1, ENERGY_TECH, lang().word_research,
                               [](PlayerData& player) { player.getItemInfo(ENERGY_TECH)->enable = false; }},
                          Case{SHIPYARD, 1, SMALL_CARGO, lang().word_build,
                               [](PlayerData& player) { player.planetInfo.metal = 0; }}}) {
        SCOPED_TRACE(name(c.unit));
        c.before(playerData());
        showRow(c.building, c.tab, c.unit);
        pressInRow(name(c.unit), c.order);
        ASSERT_FALSE(sees(lang().word_max)) << "the row was drawn as the planet was";
        ASSERT_FALSE(playerData().infoInItemBuildQueue(c.unit));

        // Fetches the planet while the screen is open. The row must be redrawn from the answer, or
        // the press that follows would meet the old refusal again.
        game().user.getBuildings();
        wait(100);
        pressInRow(name(c.unit), c.order);
        // A ship asks for a quantity and needs an OK, while a research is ordered by the press
        // itself, so the dialog is confirmed just where it appears.
        if (sees(lang().word_max))
            press(lang().word_ok);
        EXPECT_TRUE(playerData().infoInItemBuildQueue(c.unit));
        press(lang().word_close);
    }
}

TEST_F(Economy, ASecondResearchWaitsItsTurn) {
    const int target = playerData().getItemInfo(ENERGY_TECH)->level + 1;
    // Ordered through the user object, not the screen, so that the lab is already busy when the
    // row for the second research is drawn.
    game().user.upgradeResearch(EXPEDITION_TECH);
    wait(100);
    showRow(RESEARCH_LAB, 1, ENERGY_TECH);
    pressInRow(name(ENERGY_TECH), lang().word_research);
    EXPECT_TRUE(shows("Queued: Level " + std::to_string(target)));
    EXPECT_FALSE(sees(lang().word_speedup));

    // Once the first research has run out, the second one moves up by itself: with a target of 6
    // the text turns from \"Queued: Level 6\" into \"Next level: 6\".
    wait(playerData().getItemInfo(EXPEDITION_TECH)->left_time * 1000 + 2000);
    EXPECT_TRUE(shows("Next level: " + std::to_string(target)));
}

TEST_F(Economy, JumpsThroughARequirementTreeAndComesBack) {
    enterPlanet("Forge");
    // The pairs of levels become the labels pressed below, so {SHIPYARD, 6, 12} is found as
    // \"Level: 6/12\".
    playerData().getItemInfo(DEATH_STAR)->require_list = {
        {SHIPYARD, 6, 12}, {IMPULSE_DRIVE, 2, 3}, {ENERGY_TECH, 3, 3}, {MOON_BASE, 0, 1}, {999, 0, 1}};
    showRow(SHIPYARD, 2, DEATH_STAR);
    pressInRow(name(DEATH_STAR), lang().word_techtree);

    // A requirement that is met leads nowhere and just says so.
    press("Level: 3/3");
    EXPECT_TRUE(shows(lang().sentence_meet_requirement));
    press(lang().word_ok);
    press("Level: 0/1");
    EXPECT_TRUE(shows(fillIn(lang().sentence_build_first_named, name(MOON_BASE))))
        << "it has no record on a planet";
    press(lang().word_ok);

    // The jump to the shipyard is recorded on viewStack. Going back from the info page inside that
    // panel must leave the stack as it was, so that close still returns to the tree.
    press("Level: 6/12");
    pressImage("res/ui/resource_building_info.png");
    pressImage(ui::backButton);
    EXPECT_EQ(playerData().viewStack.size(), 2u) << "a page of text pops nothing";
    press(lang().word_close);

    // An impulse drive is researched, not built, so its requirement leads to the lab's production
    // screen.
    press("Level: 2/3");
    EXPECT_EQ(game().screens.productionView->buildingID(), RESEARCH_LAB);
    pressInRow(name(IMPULSE_DRIVE), lang().word_techtree);
    pressImage(ui::backButton);
    press(lang().word_close);
    EXPECT_TRUE(shows("Level: 6/12"));

    // Leaving the tree returns to the row it was opened from, and the empty stack proves that both
    // jumps were unwound.
    pressImage(ui::backButton);
    EXPECT_EQ(game().screens.productionView->buildingID(), SHIPYARD);
    EXPECT_TRUE(shows(name(DEATH_STAR)));
    EXPECT_EQ(playerData().viewStack.size(), 0u);
}

TEST_F(Economy, OrdersShipsAndDefences) {
    showRow(SHIPYARD, 2, CRUISER);
    pressImage(playerData().getShipImgSrc(CRUISER));
    EXPECT_TRUE(showsPart("Against " + name(LIGHT_FIGHTER) + ": "));
    EXPECT_TRUE(showsPart("Base speed: "));
    pressImage(ui::backButton);

    // With this build time the order raises a second question about how long it will take, hence
    // two presses of OK. The count starts at 1, and two presses of plus make the 3 checked below.
    playerData().getItemInfo(CRUISER)->build_time = 1200;
    pressInRow(name(CRUISER), lang().word_build);
    pressImage("res/ui/plus_button.png");
    pressImage("res/ui/plus_button.png");
    press(lang().word_ok);
    EXPECT_TRUE(showsPart(fillIn(lang().sentence_order_time_named, "")));
    press(lang().word_ok);
    EXPECT_TRUE(shows("Building: 3"));

    press(lang().word_defense);
    pressInRow(name(ROCKET_LAUNCHER), lang().word_build);
    press(lang().word_ok);
    // The cruisers occupy the yard, so the launcher has to wait. Cancelling it must leave their
    // order alone in the queue.
    EXPECT_TRUE(shows("Queued: 1"));
    pressImage(cancelIcon);
    press(lang().word_ok);
    EXPECT_EQ(playerData().fleetsBuildQueue.size(), 1u);

    press(lang().phrase_battle_ships);
    speedUp();
    EXPECT_TRUE(shows("Qty: 183"));
}

TEST_F(Economy, ArrowsLeadFromThePanelToTheTutorialsOrder) {
    struct Case {
        // The taps are the arrows to follow from the building's panel to the finished order. The
        // shipyard takes one more than the lab, for the quantity dialog.
        int task, building, unit, taps;
    };
    // The slowest orders come first, since the end of one would fetch the real task again.
    for (const auto [task, building, unit, taps] :
         {Case{11, RESEARCH_LAB, COMBUSTION_DRIVE, 3}, Case{14, RESEARCH_LAB, EXPEDITION_TECH, 3},
          Case{11, SHIPYARD, LIGHT_FIGHTER, 4}, Case{7, SHIPYARD, ROCKET_LAUNCHER, 4}}) {
        playerData().current_task_info = TaskInfo{.id = task};
        playerData().getItemInfo(unit)->level = 0;
        game().screens.buildingView->showMe(building);
        for (int i = 0; i < taps; ++i) {
            // The arrows bob, and are back at rest after a whole second.
            wait(1000);
            followArrow();
        }
        EXPECT_TRUE(playerData().infoInItemBuildQueue(unit)) << name(unit);
        wait(1000);
        EXPECT_FALSE(seesImage(ui::tutorialArrow)) << "the order was the step: " << name(unit);
        press(lang().word_close);
    }
}

TEST_F(Economy, TheWarpGateNeedsRestAndAShipyard) {
    enterPlanet("Selene");
    // For the gate this time is the rest it still needs, not a construction under way.
    playerData().getBuildInfo(WARP_GATE)->left_time = 2;
    playerData().getBuildInfo(SHIPYARD)->level = 0;
    game().screens.buildingView->showMe(WARP_GATE);
    EXPECT_TRUE(shows("Gate ready in: 2s"));
    // The rest is checked before the shipyard: a tired gate does not get as far as asking for one,
    // though its level is 0.
    press(lang().word_teleport);
    EXPECT_FALSE(sees(lang().sentence_build_shipyard_first));
    pressImage(ui::boostButton);
    EXPECT_TRUE(shows("Gate Charge"));
    pressImage(ui::closeButton);

    wait(2000);
    game().screens.buildingView->refresh();
    press(lang().word_teleport);
    EXPECT_TRUE(shows(lang().sentence_build_shipyard_first));
}

TEST_F(Economy, AnOrderThatTakesNoTimeHasOneUnitLeft) {
    enterPlanet("Forge");
    // Units still to come cannot be worked out by dividing by a build time of zero, so the
    // production row and the shipyard's panel must both settle on 1.
    playerData().getItemInfo(CRUISER)->build_time = 0;
    showRow(SHIPYARD, 2, CRUISER);
    EXPECT_TRUE(shows("Building: 1"));
    press(lang().word_close);
    game().screens.buildingView->showMe(SHIPYARD);
    EXPECT_TRUE(shows("Building: 1"));
}

TEST_F(Economy, AnOrderUsesUpItsCostItemAndACancelledOneReturnsIt) {
    // Keeps the yard busy, so that the guardians ordered next stay in the queue and can be
    // cancelled there.
    game().user.buildFleet(CRUISER, 20);
    wait(100);
    showRow(SHIPYARD, 2, GUARDIAN);
    // Items held, then items needed for one ship. With 3 held and 1 needed, max orders 3
    // guardians; the cancelled order gives all 3 back, and the one carried out ends at 0/1.
    EXPECT_TRUE(shows("3/1"));
    const auto orderAll = [this] {
        pressInRow(name(GUARDIAN), lang().word_build);
        press(lang().word_max);
        press(lang().word_ok);
    };
    orderAll();
    EXPECT_TRUE(shows("Queued: 3"));
    pressImage(cancelIcon);
    press(lang().word_ok);
    EXPECT_TRUE(shows("3/1"));

    orderAll();
    // The guardians start when the cruisers are done, and the instant finish then applies to them.
    wait(playerData().getItemInfo(CRUISER)->left_time * 1000 + 2000);
    finishAtOnce();
    EXPECT_TRUE(shows("Qty: 15"));
    EXPECT_TRUE(shows("0/1"));
}

TEST_F(Economy, ACostItemCannotNameAPictureOutsideItsFolder) {
    // A picture name that climbs out of the folder is not followed, and the default picture takes
    // its place. The item itself still counts, and at 0 of 1 it blocks the order.
    playerData().getItemInfo(CRUISER)->costItem = CostItem{1, 0, 1, "../ui/shield.png"};
    showRow(SHIPYARD, 2, CRUISER);
    EXPECT_TRUE(seesImage("res/store_item/unknown_default.png"));
    EXPECT_TRUE(shows("0/1"));
    pressInRow(name(CRUISER), lang().word_build);
    EXPECT_FALSE(sees(lang().word_ok)) << "the item is short";

    // Nothing but the id changes, so it is the id of 0 that lifts the block.
    playerData().getItemInfo(CRUISER)->costItem->id = 0;
    showRow(SHIPYARD, 2, CRUISER);
    pressInRow(name(CRUISER), lang().word_build);
    EXPECT_TRUE(shows(lang().word_ok)) << "an entry that names no item asks for nothing";
}

TEST_F(Economy, SwitchesRadarAndDepotAndOpensTheOverviews) {
    for (const int building : {DETECT_RADAR, ALLIANCE_DEPOT}) {
        openBuilding(building);
        // The switch begins in the on position, goes off with the first press and must be back on
        // after the second.
        pressImage(switchOn);
        pressImage(switchOff);
        EXPECT_TRUE(seesImage(switchOn));
        press(lang().word_close);
    }

    playerData().getBuildInfo(DETECT_RADAR)->level = 3;
    game().screens.buildingView->showMe(DETECT_RADAR);
    pressImage(ui::overviewButton);
    // The overview has to survive a redraw of the panel beneath it.
    game().screens.buildingView->refresh();
    const std::vector<std::string> seen = texts();
    // Texts on top come last, so the overview's heading and its three ships are the last four of
    // the list.
    EXPECT_EQ(std::vector(seen.end() - 4, seen.end()),
              (std::vector{lang().phrase_detectable_ships, name(LIGHT_FIGHTER), name(SPY_PROBE),
                           name(COLONY_SHIP)}));

    game().screens.buildingView->showMe(SHIPYARD);
    pressImage(ui::overviewButton);
    EXPECT_TRUE(shows("Qty: 120"));
    pressImage(ui::closeButton);
    // Emptied while the panel is open: the overview must read the fleets anew when it is pressed.
    playerData().fleets.clear();
    pressImage(ui::overviewButton);
    EXPECT_TRUE(shows(lang().sentence_no_ships_on_planet));
}

} // namespace
} // namespace vantrel
