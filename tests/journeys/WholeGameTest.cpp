#include <algorithm>
#include <cmath>

#include "journeys/FleetSteps.h"
#include "model/data/UnitID.h"
#include "model/screens/IOperationBar.h"
#include "model/screens/IStarView.h"
#include "model/screens/IWarScene.h"

namespace vantrel {
namespace {

using namespace UnitID;

/// Bastion, docked at home with its captain, and the crew put in its third slot.
constexpr int bastion = 303, hammer = 622;
constexpr std::string_view bastionPicture = "res/ship/flagship_3.png";
constexpr std::string_view hammerPortrait = "res/officer/622.png";
constexpr Point thirdSlot{305, 136};

constexpr std::string_view checkedBox = "res/ui/checked_box.png";
constexpr std::string_view ownRankRow = "res/ui/rank_view_highlight_row_bg2.png";
constexpr std::string_view fullScreenClose = "res/ui/alliance_view_close.png";
constexpr std::string_view panelClose = "res/ui/resource_building_close.png";
constexpr std::string_view newItemMark = "res/ui/new_mail_icon.png";
constexpr Point smallMiniMap{730, 46};
/// On the star map at home, where no object, panel or button lies.
constexpr Point openSpace{250, 400};

constexpr Millis mapTime = 1500, panelTime = 600, crossingTime = 8'000;
constexpr Millis replayTime = 20'000, raidTime = 30'000, applicantTime = 4 * 60'000 + 5'000;

const std::string newAlliance = "Dawnguard", slogan = "Light before the dawn", applicant = "Aurelius";

/// A player who knows only the mouse, on the frontier: from the base through the star map, its pirates,
/// a flagship with its crew, the territories and the fortress to an alliance of their own and the
/// rankings; then quits, starts again and finds it all as it was.
struct WholeGame : Journey, testing::Test {
    WholeGame() : Journey("frontier") {}

    const FlagshipRecord& flagship(int type) {
        const auto& factory = playerData().flagships.factory;
        return *std::ranges::find(factory, type, &FlagshipRecord::type_id);
    }
    std::optional<Point> placeOf(std::string_view picture) {
        std::optional<Point> place;
        for (const SeenObject& image : look().images)
            if (image.content == picture)
                place = image.bounds.centre();
        return place;
    }
    std::size_t count(std::string_view picture) {
        const std::vector<SeenObject> images = look().images;
        return static_cast<std::size_t>(std::ranges::count(images, picture, &SeenObject::content));
    }
    /// Taps the topmost such picture where it is now: the crossing pirate does not wait.
    void tapPicture(std::string_view picture) {
        const std::optional<Point> place = placeOf(picture);
        ASSERT_TRUE(place) << "no " << picture << " beside " << shows("").message();
        tap(*place);
        wait(panelTime);
    }
    /// Taps the picture nearest to a label: a map object, or a switch in its row.
    void tapPictureBeside(std::string_view picture, std::string_view label) {
        const StageContents seen = look();
        const auto text = std::ranges::find(seen.texts, label, &SeenObject::content);
        ASSERT_NE(text, seen.texts.end()) << shows(label).message();
        const auto distance = [&](const SeenObject& image) {
            const Point way = image.shown.centre() - text->shown.centre();
            return std::hypot(way.x, way.y);
        };
        std::optional<SeenObject> nearest;
        for (const SeenObject& image : seen.images)
            if (image.content == picture && (!nearest || distance(image) < distance(*nearest)))
                nearest = image;
        ASSERT_TRUE(nearest) << "no " << picture << " beside " << label;
        tap(nearest->shown.centre());
        wait(panelTime);
    }

    void openSettings() { press(lang().word_settings); }
    void manageBastion() {
        press(lang().word_flagship_short);
        pressInRow("Bastion", lang().word_manage);
    }
    void leaveFlagships() {
        pressImage(ui::backButton);
        pressImage(panelClose);
    }
    void openStarMap() {
        pressImage("res/ui/galaxy_icon_actived.png");
        wait(mapTime);
    }
    void toggleBookmarks() { pressImage("res/ui/showbookmark_btn.png"); }
    void keepAsBookmark() {
        pressImage("res/ui/item_ops_bookmark_btn.png");
        press(lang().word_ok);
        wait(mapTime);
    }
    void openAlliance() { press(lang().word_alliance); }
    /// Chooses Bastion to lead, and these ships to follow it.
    void ledByBastion(const UnitCounts& ships) {
        EXPECT_TRUE(shows("Bastion"));
        press(lang().word_select);
        chooseShips(*this, ships);
    }

    void switchSoundOff() {
        openSettings();
        tapPictureBeside(checkedBox, lang().word_music);
        tapPictureBeside(checkedBox, lang().word_sound_effect);
        EXPECT_EQ(count(checkedBox), 1u) << "the notifications alone are left on";
        pressImage(panelClose);
    }

    void crewBastion() {
        manageBastion();
        tap(thirdSlot);
        pressImage(hammerPortrait);
        press(lang().phase_save_changes);
        EXPECT_EQ(playerData().crewFactory.at(hammer).flagship, flagship(bastion).id);
        leaveFlagships();
    }

    /// The pirate that crosses the star map is fought at once, and the fight replayed twice.
    void fightTheCorsair() {
        wait(crossingTime);
        tapPicture("res/ship/pirate_ship.png");
        EXPECT_TRUE(showsPart("Black Corsair Lv."));
        pressImage("res/ui/p_attack_btn.png");
        ledByBastion({{CRUISER, 150}, {LIGHT_FIGHTER, 300}});
        press(lang().word_send);
        EXPECT_TRUE(showsPart(lang().sentence_confirm_send));
        press(lang().word_ok);
        ASSERT_TRUE(game().screens.warScene->isShowing());
        EXPECT_TRUE(shows("1/2"));
        wait(replayTime);
        EXPECT_TRUE(shows("WINNER : NOVA1001"));
        EXPECT_TRUE(shows("Drop Items:"));

        pressImage("res/ui/warscene_playagain.png");
        EXPECT_TRUE(shows("1/2"));
        pressImage("res/ui/warscene_skip.png");
        wait(1'000);
        EXPECT_TRUE(shows("WINNER : NOVA1001"));
        pressImage("res/ui/warscene_ok.png");
        EXPECT_FALSE(game().screens.warScene->isShowing());
        tap(openSpace);
        wait(panelTime);
    }

    /// A pirate base of the home system, raided by a fleet that Bastion leads; its report tells who won.
    void raidAPirateBase() {
        tapPictureBeside("res/ui/solar_system/pirate_1.png", "Pirate Base Lv.1");
        EXPECT_TRUE(showsPart("[56:196:6]"));
        press(lang().word_attack);
        ledByBastion({{CRUISER, 20}});
        press(lang().phrase_next_step);
        press(lang().word_send);
        EXPECT_EQ(flagship(bastion).status, 1) << "away with its fleet";
        tap(openSpace);
        wait(raidTime);

        pressImage(ui::mailButton);
        EXPECT_TRUE(shows("Subject: Attack on [56:196:6]"));
        openMail(0);
        wait(panelTime);
        EXPECT_TRUE(shows("Winner : Nova1001"));
        EXPECT_TRUE(seesImage(bastionPicture)) << "the flagship fought at the head of its fleet";
        pressImage(ui::backButton);
        press(lang().word_close);
    }

    /// Pip's planet on the star map, and the home territory on the territory map.
    void keepBookmarks() {
        tapPictureBeside("res/ui/solar_system/planet_2.png", "Draora");
        keepAsBookmark();
        tap(openSpace);
        wait(panelTime);
        toggleBookmarks();
        EXPECT_TRUE(shows("[56:196:2]"));
        toggleBookmarks();

        // The territory map opens on the star map's centre, with its detail.
        pressImage("res/ui/switch_mode_btn_territory.png");
        wait(mapTime);
        EXPECT_EQ(game().screens.operationBar->scene(), SceneName::TERRITORY_SCENE);
        EXPECT_TRUE(showsPart("[56:196]"));
        EXPECT_TRUE(shows("Starwardens"));
        keepAsBookmark();
        // With the detail closed, the way back leads to the same place on the star map.
        pressImage("res/ui/territory_home_point.png");
        EXPECT_FALSE(showsPart("[56:196]"));
        pressImage("res/ui/switch_mode_btn_star.png");
        wait(mapTime);
        EXPECT_TRUE(game().screens.starView->isShowing());
        EXPECT_EQ(game().screens.starView->centre(), (SystemCoord{56, 196}));
        EXPECT_TRUE(shows("[SW]Nova1001"));
    }

    /// Found on the minimap: the fortress at war, with the alliance's fleets on their way.
    void followTheFortressWar() {
        tap(smallMiniMap);
        wait(panelTime);
        pressImage("res/ui/fortress_mark1.png");
        wait(mapTime);
        tapPicture("res/ui/planet_fortress.png");
        press(lang().word_status);
        wait(mapTime);
        EXPECT_TRUE(shows(lang().phrase_galaxy_fortress));
        EXPECT_TRUE(shows("Starwardens"));
        EXPECT_TRUE(shows("Xinghe"));
        pressImage(fullScreenClose);
        pressImage("res/ui/switch_mode_btn_planet.png");
        EXPECT_EQ(game().screens.operationBar->scene(), SceneName::PLANET_SCENE);
    }

    /// The scenario's leader disbands the Starwardens and, a newcomer to alliances, founds another.
    void foundAnAlliance() {
        openAlliance();
        EXPECT_TRUE(shows("Starwardens"));
        press(lang().word_dismiss);
        fill(0, "CONFIRM");
        press(lang().word_ok);
        EXPECT_TRUE(shows(lang().phrase_create_conditions));
        press(lang().word_create);
        fill(0, newAlliance);
        fill(1, slogan);
        press(lang().word_create);
        EXPECT_TRUE(shows(newAlliance));
        EXPECT_TRUE(showsPart(slogan));
        EXPECT_EQ(count(newItemMark), 1u)
            << "the depot's, for the player's own invitation; none of the old alliance";
        pressImage(fullScreenClose);
    }

    /// As its leader: takes the first applicant in and makes them a senator.
    void runTheAlliance() {
        wait(applicantTime);
        openAlliance();
        press(lang().word_members);
        press(lang().word_applications);
        EXPECT_TRUE(shows(applicant));
        pressImage("res/ui/alliance_approve_btn.png");
        press(lang().word_members);
        EXPECT_TRUE(shows(applicant));
        pressImage("res/ui/alliance_promote_btn.png");
        press(lang().word_ok);
        EXPECT_TRUE(seesImage("res/ui/alliance_transfer_btn.png")) << "a senator, who may be made leader";
        pressImage(ui::backButton);
        EXPECT_TRUE(showsPart(lang().word_members + ": 2/"));
        pressImage(fullScreenClose);
    }

    void readTheRankings() {
        press(lang().word_rank);
        EXPECT_TRUE(shows(lang().phrase_top_player));
        press(lang().phrase_my_rank);
        EXPECT_TRUE(shows(playerData().current_user_name));
        EXPECT_TRUE(seesImage(ownRankRow));
        press(lang().phrase_top_alliance);
        EXPECT_TRUE(shows("[" + newAlliance + "]" + newAlliance));
        EXPECT_TRUE(seesImage(ownRankRow));
        press(lang().word_close);
    }

    void quitAndStartAgain() {
        back();
        EXPECT_TRUE(shows(lang().sentence_sure_quit_app));
        press(lang().word_ok);
        ASSERT_TRUE(platform().isQuitting());
        // The local server ends with the game that started it, so the next start meets only what it
        // stored: the alliance, its members and the bookmarks come back from its files.
        ASSERT_TRUE(killServer());
        ASSERT_TRUE(startServer());
        relaunch();
        ASSERT_TRUE(shows("Aurelia"));
    }

    void findItAllAsItWas() {
        openSettings();
        EXPECT_EQ(count(checkedBox), 1u) << "music and sound stay off";
        pressImage(panelClose);

        manageBastion();
        EXPECT_EQ(playerData().crewFactory.at(hammer).flagship, flagship(bastion).id);
        EXPECT_EQ(placeOf(hammerPortrait), thirdSlot);
        leaveFlagships();

        openAlliance();
        EXPECT_TRUE(shows(newAlliance));
        EXPECT_TRUE(showsPart(slogan));
        press(lang().word_members);
        EXPECT_TRUE(shows(applicant));
        EXPECT_TRUE(seesImage("res/ui/alliance_transfer_btn.png")) << "still a senator";
        pressImage(ui::backButton);
        pressImage(fullScreenClose);

        openStarMap();
        toggleBookmarks();
        EXPECT_TRUE(shows("[56:196:2]"));
        EXPECT_TRUE(shows("[56:196:0]"));
    }
};

TEST_F(WholeGame, FromTheBaseThroughTheMapsTheAllianceAndTheRankingsAndBackAfterQuitting) {
    switchSoundOff();
    crewBastion();

    openStarMap();
    ASSERT_TRUE(game().screens.starView->isShowing());
    EXPECT_EQ(game().screens.starView->centre(), (SystemCoord{56, 196}));
    EXPECT_TRUE(shows("[SW]Nova1001"));
    ASSERT_NO_FATAL_FAILURE(fightTheCorsair());
    raidAPirateBase();
    keepBookmarks();
    followTheFortressWar();

    foundAnAlliance();
    runTheAlliance();
    readTheRankings();

    ASSERT_NO_FATAL_FAILURE(quitAndStartAgain());
    findItAllAsItWas();
}

} // namespace
} // namespace vantrel
