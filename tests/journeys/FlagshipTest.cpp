/*
 * Takes a player through assembling, deploying, crewing and sending flagships, and through
 * recruiting and training crews. The fixture places a filter on the platform's HTTP traffic that
 * keeps the body of the latest save and can turn its answer into an error. A save marks the crews
 * in the client's data before it is sent; the answer then confirms the marks, and a refusal or a
 * lost connection takes them back. Hence some checks come straight after save() and others after a
 * wait. Helpers find tutorial arrows by geometry, since an arrow does not say what it points at.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <ranges>

#include "journeys/FleetSteps.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/ICrewView.h"
#include "model/screens/IFlagshipView.h"
#include "model/screens/ISettingView.h"
#include "view/flagship/SkillRow.h"
#include "view/kit/ItemPicture.h"

namespace vantrel {
namespace {

using namespace UnitID;

// The veteran's flagships by type, and crews by type; Falcon is Bastion's captain and Wrench sits beside
// him, Cog serves on Sentinel, which flies with the first attack.
constexpr int vanguard = 301, sentinel = 302, bastion = 303, tempest = 304;
constexpr int falcon = 621, hammer = 622, wrench = 623, cog = 624, zephyr = 626;
// What Bastion's fleet size amounts to with the crew it starts with. The tests add or take off a
// crew's fleet_size from here.
constexpr std::int64_t bastionFleetSize = 400;

// Slots on a phone's manage page, in content points.
constexpr Point captainSlot{215, 128}, thirdSlot{305, 136}, fourthSlot{42, 230}, lockedSlot{216, 230};
// This background is how the tests tell whether the manage page is open.
constexpr std::string_view managePanel = "res/ui/flagship_bg.png";

// The path is what identifies a crew on the stage, so portrait(622) yields res/officer/622.png,
// the picture to look for or press.
std::string portrait(int crewType) {
    return "res/officer/" + std::to_string(crewType) + ".png";
}

// Tests read lastSave and saves after a save, and set dropSaves before one. The rest of the
// helpers either look records up in playerData() or act on the stage.
struct Flagships : testing::Test, Journey {
    Flagships() : Journey("veteran") {
        // The filter captures this fixture and writes to its fields, so it must not run once the
        // fixture is gone.
        platform().http.setFilter([this](const HttpRequest& request, HttpResponse& response) {
            if (request.url.find("cmd=save") == std::string::npos)
                return;
            // Framed with & at both ends so that saved() can match whole fields. In
            // \"&slot1=621&captain=621&\" the search for \"&slot1=62&\" finds nothing, although
            // slot1=62 is a prefix of the field.
            lastSave = "&" + request.body + "&";
            ++saves;
            // The request has been recorded and counted by now; just its answer is lost.
            if (dropSaves)
                response.isError = true;
        });
    }

    // The type must be in the factory list, as the result of the search is dereferenced as it is.
    // Looking the record up at each call lets checks after an answer read the current one.
    const FlagshipRecord& ship(int type) {
        const auto& factory = playerData().flagships.factory;
        return *std::ranges::find(factory, type, &FlagshipRecord::type_id);
    }
    // at() throws for an unknown type, where operator[] would quietly add an empty record.
    const CrewRecord& crew(int type) { return playerData().crewFactory.at(type); }
    std::string crewId(int type) { return std::to_string(crew(type).crew_id); }

    // Returns an AssertionResult so that a failure prints the whole body that was sent.
    testing::AssertionResult saved(const std::string& field) {
        if (lastSave.find("&" + field + "&") != std::string::npos)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << lastSave;
    }

    void openFlagships() { press(lang().word_flagship_short); }
    /// Scrolls the cards to the fourth, Tempest.
    void showTempest() {
        // A drag of 500 points to the left. The wait lets the cards come to rest, since callers go
        // on to tap at positions read from the stage.
        drag({600, 250}, {100, 250});
        wait(1500);
    }
    /// A point at that offset from the centre of the topmost such text.
    Point beside(std::string_view text, Point offset) {
        const StageContents seen = look();
        const auto found = std::ranges::find(seen.texts, text, &SeenObject::content);
        EXPECT_NE(found, seen.texts.end()) << text;
        // A missing text has already failed the expectation above; the default point merely avoids
        // dereferencing the end iterator.
        return found == seen.texts.end() ? Point{} : found->shown.centre() + offset;
    }
    // Starts from the base, where the button for the flagships is. A test that is already among
    // the cards presses word_manage itself.
    void manage(std::string_view name) {
        openFlagships();
        pressInRow(name, lang().word_manage);
        ASSERT_TRUE(seesImage(managePanel));
    }
    // Seats a free crew in the chosen slot, so a slot is tapped first. Tapping an occupied slot
    // empties it and returns its crew to the free ones.
    void place(int crewType) { pressImage(portrait(crewType)); }
    void save() { press(lang().phase_save_changes); }
    void back() { pressImage(ui::backButton); }

    /// The tutorial arrows over the topmost of the screens' backgrounds: those of the base lie beneath.
    std::vector<SeenObject> arrows() {
        const std::vector<SeenObject> images = look().images;
        const auto screen = std::ranges::find(images | std::views::reverse, "res/ui/resource_building_bg.png",
                                              &SeenObject::content);
        std::vector<SeenObject> found;
        // The base() of a reverse iterator points just past the element found, so the copy takes
        // in what is drawn above the topmost background. With no background on the stage it equals
        // begin(), and all the arrows count.
        std::copy_if(screen.base(), images.end(), std::back_inserter(found),
                     [](const SeenObject& image) { return image.content == ui::tutorialArrow; });
        return found;
    }
    /// Whether the tip of such an arrow, wherever its bob has taken it, lies on or beside a text or picture
    /// that equals `target`.
    bool arrowAt(std::string_view target) {
        const StageContents seen = look();
        // Collects all matches, as the same label can stand on several cards and the arrow may
        // point at any one of them.
        std::vector<Rect> aims;
        for (const auto* objects : {&seen.texts, &seen.images}) {
            for (const SeenObject& object : *objects) {
                if (object.content == target)
                    aims.push_back(object.shown);
            }
        }
        return std::ranges::any_of(arrows(), [&](const SeenObject& arrow) {
            const double turn = arrow.rotation * std::numbers::pi / 180;
            const double reach = std::max(arrow.bounds.width, arrow.bounds.height) / 2;
            // The same geometry as for a tap on an arrow's target, but ending at the tip itself
            // with nothing added.
            const Point tip = arrow.bounds.centre() + Point{-std::sin(turn), std::cos(turn)} * reach;
            return std::ranges::any_of(aims, [tip](const Rect& aim) {
                const Point way = tip - aim.centre();
                // The limit grows with the target: for a button of 100 by 40 the tip may lie up to
                // 100 / 2 + 40 = 90 points from its centre.
                return std::hypot(way.x, way.y) < std::max(aim.width, aim.height) / 2 + 40;
            });
        });
    }
    void atTask(int task, std::map<int, int> todos) {
        TaskInfo info{.id = task};
        for (const auto& [todo, status] : todos)
            info.todos[todo].status = status;
        playerData().current_task_info = info;
    }

    // The same game object carries on into the second session, so whatever the logout fails to
    // clear would show up there.
    void logInAgain() {
        game().screens.settingView->logoutButtonCallback();
        game().user.login();
        wait(1000);
    }

    std::string lastSave;
    // Counts saves that were sent, including those whose answer was dropped.
    int saves = 0;
    bool dropSaves = false;
};

TEST_F(Flagships, ASkillTellsItsBonusAndANewFlagshipIsAssembledDeployedAndLeadsAFleet) {
    enterPlanet("Forge");
    openFlagships();
    showTempest();
    // Half a skillGap to the left of the name's centre and 30 points below it lies one of the
    // skills, and a tap there opens its bubble.
    tap(beside("Tempest", {-skillGap / 2, 30}));
    EXPECT_TRUE(showsPart("Attack of the ships in its fleet."));
    EXPECT_TRUE(showsPart(lang().word_upgraded + ": +3%"));
    {
        // Both positions come from a single look at the stage, taken while the bubble is still
        // open.
        const StageContents seen = look();
        const auto bubble = std::ranges::find(seen.images, "res/ui/tooltip.png", &SeenObject::content);
        const auto name = std::ranges::find(seen.texts, "Tempest", &SeenObject::content);
        ASSERT_NE(bubble, seen.images.end());
        ASSERT_NE(name, seen.texts.end());
        EXPECT_LE(bubble->shown.bottom(), name->shown.y) << "the bubble leaves the flagship's name in sight";
    }

    // Each answer redraws the cards where the player had scrolled them.
    pressInRow("Tempest", lang().word_assemble);
    // The id is 0 until the flagship has been assembled.
    EXPECT_NE(ship(tempest).id, 0);
    EXPECT_EQ(ship(tempest).own, 4);
    EXPECT_TRUE(shows("Tempest"));
    pressInRow("Tempest", lang().word_deploy);
    press(lang().word_cancel);
    // A planet_id of 0 means docked nowhere, so the cancelled question must have left the record
    // untouched.
    EXPECT_EQ(ship(tempest).planet_id, 0);
    pressInRow("Tempest", lang().word_deploy);
    press(lang().word_ok);
    EXPECT_EQ(ship(tempest).planet_id, playerData().planetInfo.id);
    EXPECT_TRUE(shows(lang().phase_dock_on + " [1:13:5]"));
    pressImage("res/ui/resource_building_close.png");

    // At Forge the new flagship is the one that may lead.
    openWizard(*this, {.mission = mission::ATTACK, .galaxy = 1, .system = 12, .planet = 9});
    EXPECT_TRUE(shows("Tempest"));
    press(lang().word_select);
    chooseShips(*this, {{LIGHT_FIGHTER, 10}});
    press(lang().phrase_next_step);
    press(lang().word_send);
    EXPECT_EQ(ship(tempest).status, 1) << "away at once, not only after the next refresh";
    openWizard(*this, {.mission = mission::ATTACK, .galaxy = 1, .system = 12, .planet = 9});
    // The one flagship that could lead from here is away, so the wizard skips the choice
    // altogether.
    EXPECT_FALSE(sees(lang().phase_choose_flagship));
    press(lang().word_back);
    // The status seen so far was the client's own mark. Fetching the planet again checks that the
    // server's data agrees with it.
    game().user.getBuildings();
    wait(1000);
    EXPECT_EQ(ship(tempest).status, 1);
    EXPECT_TRUE(playerData().flagships.available.empty());
}

TEST_F(Flagships, ACaptainAndACrewPlacedStayThroughTheSaveAndTheRebuild) {
    manage("Bastion");
    press(lang().word_upgrade);
    EXPECT_TRUE(shows("Lv.5 Bastion"));
    pressImage("res/ui/slot_lock.png");
    EXPECT_TRUE(shows(lang().phase_slot_locked));
    wait(1500);

    tap(fourthSlot);
    place(hammer);
    // The upgrade adds 75 to the 400, and the crew adds his own share before anything is saved. A
    // crew with a fleet_size of 50 would give 400 + 75 + 50 = 525.
    EXPECT_TRUE(showsPart(": +" + std::to_string(bastionFleetSize + 75 + crew(hammer).fleet_size)));
    save();
    // The captain is sent twice, as the crew of slot 1 and under a field of his own. The values
    // are crew ids, not the types that the portraits are named after.
    EXPECT_TRUE(saved("slot1=" + crewId(falcon)));
    EXPECT_TRUE(saved("captain=" + crewId(falcon)));
    EXPECT_TRUE(saved("slot4=" + crewId(hammer)));
    // Crews refer to their flagship by its id, not by its type.
    EXPECT_EQ(crew(hammer).flagship, ship(bastion).id);

    // The page built from the answer keeps both, and a second save sends them again.
    save();
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(saved("slot1=" + crewId(falcon)));
    EXPECT_TRUE(saved("slot4=" + crewId(hammer)));
    back();
    EXPECT_FALSE(seesImage(managePanel)) << "nothing was left unsaved";
}

TEST_F(Flagships, ARefusedOrUnansweredSaveLeavesTheCrewsAndTheFleetSizeAsBefore) {
    // As if Cog's flagship had been lost from the data: the server still has him on Sentinel.
    playerData().crewFactory.at(cog).flagship = 0;
    // Both marks are cleared, as otherwise the client would not list him among the free crews to
    // be placed.
    playerData().crewFactory.at(cog).isAssigned = false;
    manage("Bastion");
    tap(fourthSlot);
    place(cog);
    save();
    EXPECT_TRUE(shows("A crew you placed serves on another flagship."));
    press(lang().word_ok);
    // The refusal must undo everything the save had marked: the newly placed crew is free again,
    // the captain keeps his seat, and the planet's fleet size is the old one.
    EXPECT_EQ(crew(cog).flagship, 0);
    EXPECT_FALSE(crew(cog).isAssigned);
    EXPECT_EQ(crew(falcon).flagship, ship(bastion).id);
    EXPECT_EQ(playerData().planetInfo.fs_fleetsize, bastionFleetSize);
    EXPECT_TRUE(seesImage(portrait(cog))) << "back among the free crews";

    dropSaves = true;
    // Emptying one slot and filling another makes the save change two crews, so that taking it
    // back has to restore a removal as well as an addition.
    tap(captainSlot);
    tap(fourthSlot);
    place(hammer);
    save();
    EXPECT_EQ(crew(falcon).flagship, 0) << "marked before sending";
    // The failure does not surface at once. By the end of this wait the client has given up,
    // reported the lost connection and put both crews back.
    wait(15'000);
    EXPECT_TRUE(shows(lang().sentence_connection_lost));
    EXPECT_EQ(crew(falcon).flagship, ship(bastion).id);
    EXPECT_EQ(crew(hammer).flagship, 0);
    EXPECT_EQ(playerData().planetInfo.fs_fleetsize, bastionFleetSize);
}

TEST_F(Flagships, ACrewWhosePortraitTheClientLacksShowsTheStandInAndTakesASeatByTouch) {
    // A type newer than this client's pictures.
    constexpr int newcomer = 699;
    ASSERT_FALSE(platform().files.exists(Folder::resource, portrait(newcomer)));
    // operator[] adds the new type to the map. A flagship of 0 makes him a free crew, and his
    // crew_id of 9901 is what the save must send, not the type 699.
    playerData().crewFactory[newcomer] =
        CrewRecord{.type_id = newcomer, .crew_id = 9901, .level = 2, .fleet_size = 33, .flagship = 0};
    manage("Bastion");
    tap(fourthSlot);
    pressImage(tempItemIconSrc);
    // Without an upgrade there is just his own share to add: 400 + 33 = 433.
    EXPECT_TRUE(showsPart(": +" + std::to_string(bastionFleetSize + 33)));
    save();
    EXPECT_TRUE(saved("slot4=9901"));
    EXPECT_FALSE(seesImage(portrait(newcomer)));
}

TEST_F(Flagships, ASaveForAFlagshipDockedElsewhereLeavesThisPlanetsFleetSizeAlone) {
    enterPlanet("Forge");
    const std::int64_t here = playerData().planetInfo.fs_fleetsize;
    dropSaves = true; // to see the client's own marks, which an answer would overwrite
    manage("Bastion");
    tap(fourthSlot);
    place(hammer);
    save();
    // Read straight after the save, without a wait, while the client's marks still stand. The crew
    // is marked as aboard, but Bastion is not docked at Forge, so the fleet size here must not
    // move.
    EXPECT_EQ(crew(hammer).flagship, ship(bastion).id);
    EXPECT_EQ(playerData().planetInfo.fs_fleetsize, here);
}

TEST_F(Flagships, WithoutAnOpenSlotNoSlotIsChosenAndNoCrewTakesOne) {
    openFlagships();
    // ship() lends the record as const, but the test has to change the live one that the cards and
    // the manage page are drawn from.
    auto& record = const_cast<FlagshipRecord&>(ship(vanguard));
    record.open_slot = 0;
    // Two slots with nobody in them, neither of them open.
    record.crew = {{1, 0}, {2, 0}};
    game().screens.flagshipView->refresh();
    pressInRow("Vanguard", lang().word_manage);
    // The frame marks the chosen slot, and with none open there must not be one.
    EXPECT_FALSE(seesImage("res/ui/officer_frame.png"));
    place(hammer);
    EXPECT_TRUE(shows(lang().phase_slot_taken));
    wait(1000);
    save();
    // The save still goes out and names its flagship, but carries no slot or captain field at all.
    EXPECT_TRUE(saved("id=" + std::to_string(ship(vanguard).id)));
    EXPECT_EQ(lastSave.find("slot"), std::string::npos) << lastSave;
    EXPECT_EQ(lastSave.find("captain"), std::string::npos) << lastSave;
}

TEST_F(Flagships, LeavingWithUnsavedChangesAsksFirst) {
    manage("Bastion");
    tap(captainSlot);
    // The size shown follows the slots before any save. A captain with a fleet_size of 60 would
    // bring 400 down to 340.
    EXPECT_TRUE(showsPart(": +" + std::to_string(bastionFleetSize - crew(falcon).fleet_size)));
    back();
    EXPECT_TRUE(shows(lang().sentence_confirm_change));
    press(lang().word_cancel);
    EXPECT_TRUE(seesImage(managePanel));

    // Out and back into the same slot is no change.
    place(falcon);
    back();
    EXPECT_FALSE(seesImage(managePanel));

    // Back from the manage page leads to the cards, so manage(), which starts from the base, does
    // not fit here.
    pressInRow("Bastion", lang().word_manage);
    tap(thirdSlot);
    place(hammer);
    back();
    press(lang().word_ok);
    EXPECT_FALSE(seesImage(managePanel));
    // Confirming the question discards the changes: nothing was sent, and the crew who had been
    // placed is still free.
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(crew(hammer).flagship, 0);
}

TEST_F(Flagships, AManagePageOpenAtLogoutIsNotOpenedAgainByALaterRefresh) {
    manage("Bastion");
    // The manage page is left open on purpose. If the logout did not forget it, the refresh below
    // would bring it up again in the new session.
    logInAgain();
    openFlagships();
    game().user.getBuildings();
    wait(1000);
    EXPECT_FALSE(seesImage(managePanel));
    EXPECT_TRUE(seesImage("res/ui/fs_bg.png"));
}

TEST_F(Flagships, ALimitStopsTheUpgradeOnlyWhereThereIsOne) {
    auto& bastionRecord = const_cast<FlagshipRecord&>(ship(bastion));
    // The limit is optional and Bastion has one. Raising the level to it must replace the upgrade
    // button with the notice.
    bastionRecord.level = *bastionRecord.maxLevel;
    manage("Bastion");
    EXPECT_TRUE(shows(lang().phrase_max_level));
    EXPECT_FALSE(sees(lang().word_upgrade));
    back();

    // Makes sure of the other case: with no limit set, the flagship can be upgraded and shows no
    // notice.
    ASSERT_FALSE(ship(vanguard).maxLevel);
    pressInRow("Vanguard", lang().word_manage);
    press(lang().word_upgrade);
    EXPECT_TRUE(shows("Lv.2 Vanguard"));
    EXPECT_FALSE(sees(lang().phrase_max_level));
}

TEST_F(Flagships, TheTutorialPointsAtEachStepOnlyOnceTheStepBeforeIsDone) {
    constexpr int open = TaskTodo::open, done = TaskTodo::done;
    constexpr int assemble = 1011, recruit = 1012, seat = 1013, deploy = 1014;
    enterPlanet("Forge");
    const std::string& assembleLabel = lang().word_assemble;
    const struct {
        int task;
        std::map<int, int> todos;
        std::string at; ///< The button that the one arrow of the cards points at, or none.
    } cards[] = {
        {17, {{assemble, open}, {deploy, open}}, assembleLabel},
        {17, {{assemble, done}, {deploy, open}}, lang().word_deploy},
        {17, {{assemble, done}, {deploy, done}}, ""},
        {18, {{recruit, done}, {seat, open}}, lang().word_manage},
        {18, {{recruit, open}, {seat, open}}, ""},
        {16, {{assemble, open}, {recruit, done}, {seat, open}, {deploy, open}}, ""},
    };
    // The arrow follows the first step still open, so once assembling is done it moves on to
    // deploying. While a crew has yet to be recruited the cards show no arrow, even with the seat
    // open, and in the last row the open assembly holds back the steps after it.
    for (const auto& c : cards) {
        SCOPED_TRACE(testing::Message() << "task " << c.task << ", arrow at '" << c.at << "'");
        atTask(c.task, c.todos);
        openFlagships();
        // Tempest is the one that may be assembled, Vanguard the one to deploy, Bastion the first to manage.
        if (c.at == assembleLabel)
            showTempest();
        // The count is checked as well as the target, since a second arrow elsewhere would mislead
        // the player.
        EXPECT_EQ(arrows().size(), c.at.empty() ? 0u : 1u);
        if (!c.at.empty()) {
            EXPECT_TRUE(arrowAt(c.at));
        }
        // Returns to the base, from where the next round opens the cards anew with its own task.
        pressImage("res/ui/resource_building_close.png");
    }
    // With nothing to assemble, the flagship to deploy still waits for the assembly.
    for (const FlagshipRecord& record : playerData().flagships.factory)
        const_cast<FlagshipRecord&>(record).buyable = false;
    atTask(17, {{assemble, open}, {deploy, open}});
    openFlagships();
    EXPECT_TRUE(arrows().empty());
    pressImage("res/ui/resource_building_close.png");

    // On the manage page the arrow shows the free crews, and then the save, once a crew is recruited.
    atTask(18, {{recruit, open}, {seat, open}});
    manage("Bastion");
    EXPECT_TRUE(arrows().empty()) << "no crew recruited yet";
    back();
    atTask(18, {{recruit, done}, {seat, open}});
    pressInRow("Bastion", lang().word_manage);
    EXPECT_TRUE(arrowAt("res/ui/sd_bg.png")) << "among the free crews";
    // Once a slot is chosen and a crew seated, the arrow must leave the free crews and move to the
    // save button.
    tap(fourthSlot);
    place(hammer);
    EXPECT_EQ(arrows().size(), 1u);
    EXPECT_TRUE(arrowAt(lang().phase_save_changes));
    // With the save done, back() leaves without the question about unsaved changes.
    save();
    back();
    pressImage("res/ui/resource_building_close.png");

    // On the crew screen it shows a crew whose shards suffice to recruit it, and then its button.
    atTask(18, {{recruit, open}});
    press(lang().word_crews);
    EXPECT_EQ(arrows().size(), 1u);
    EXPECT_TRUE(arrowAt(portrait(zephyr)));
    pressImage(portrait(zephyr));
    EXPECT_TRUE(arrowAt(lang().word_recruit));
    pressImage("res/ui/outpost_troops_close.png");
    atTask(18, {{recruit, done}});
    // The task was changed in the data alone, so it takes a refresh to redraw the screen without
    // its arrow.
    game().screens.crewView->refresh();
    EXPECT_TRUE(arrows().empty());
}

TEST_F(Flagships, CrewsAreRecruitedPromotedAndTrainedAndCollectLeadsToTheLuckBoxes) {
    press(lang().word_crews);
    pressImage(portrait(zephyr));
    press(lang().word_recruit);
    // A crew_id of 0 stands for a crew not yet recruited.
    EXPECT_NE(crew(zephyr).crew_id, 0);
    EXPECT_TRUE(shows(lang().word_promote)) << "the panel is drawn again";
    pressImage("res/ui/outpost_troops_close.png");

    pressImage(portrait(hammer));
    EXPECT_TRUE(shows("R1"));
    press(lang().word_promote);
    EXPECT_TRUE(shows("R2"));
    // Copied before the item is used, because crew() refers to the live record, whose xp is about
    // to change.
    const std::int64_t xp = crew(hammer).xp;
    pressImage("res/ui/plus_icon.png");
    pressInRow("Training Manual", lang().word_use);
    EXPECT_EQ(crew(hammer).xp, xp + 120);
    // The new total stands before the amount the rank asks for: starting from 50, the manual's 120
    // makes it 170/350.
    EXPECT_TRUE(shows(lang().word_exp + ": " + std::to_string(xp + 120) + "/350"));

    pressImage("res/ui/outpost_troops_close.png");
    wait(4000); // for the toast of the item used, which lies over the button
    press(lang().word_collect);
    EXPECT_TRUE(shows(lang().phase_good_luck));
    // The prizes draw the crew screen again beneath, with the panel of the crew tapped last.
    pressImage("res/ui/golden_ok.png");
    pressImage("res/ui/box_ok.png");
    pressImage("res/ui/resource_building_close.png");
    EXPECT_TRUE(shows("R2"));
    EXPECT_TRUE(shows(lang().word_promote));
    // The redraw after the prizes must not disturb the rest of the data: Wrench still serves on
    // Bastion, and Sentinel is still away with its fleet.
    EXPECT_EQ(crew(wrench).flagship, ship(bastion).id);
    EXPECT_EQ(ship(sentinel).status, 1);
}

// A plain TEST, since this one plays a different journey from the fixture's and needs no record of
// saves. The steps go through the player object instead of inherited helpers.
TEST(FlagshipsOnTheStarMap, AFlagshipThatLeadsAFleetIsNotOfferedToTheNext) {
    Journey player("frontier");
    // Returns a copy of the record and searches again at each call, so the status read after
    // sending is the current one.
    const auto bastionRecord = [&player] {
        return *std::ranges::find(player.playerData().flagships.factory, bastion, &FlagshipRecord::type_id);
    };
    const MissionTarget neighbour{.mission = mission::ATTACK, .galaxy = 56, .system = 196, .planet = 4};
    openWizard(player, neighbour);
    player.press(player.lang().word_select);
    chooseShips(player, {{LIGHT_FIGHTER, 10}});
    player.press(player.lang().phrase_next_step);
    player.press(player.lang().word_send);
    // The status is set as soon as the fleet is sent, and the wizard opened next for the same
    // target must already leave the flagship out.
    EXPECT_EQ(bastionRecord().status, 1);
    openWizard(player, neighbour);
    EXPECT_FALSE(player.sees(player.lang().phase_choose_flagship));
}

} // namespace
} // namespace vantrel
