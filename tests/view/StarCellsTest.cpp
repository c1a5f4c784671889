/*
 * Tests the cells of the star map, their items and the panels these open. A test fills a
 * SolarSystemRecord, the fixture hands it to StarCells and lets time pass, and the test reads the
 * texts and pictures on the stage. Taps then go through an item to its panel and from there to a
 * command, whose effect shows in the recording fakes for map, wizard, bar and mail or in the
 * requests sent. The rules for colours, owners and commands are also called directly with the
 * player's data. Cells stay on the stage until they are cleared, so tests that go through several
 * records clear them in between.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "model/data/Lang.h"
#include "model/data/LangController.h"
#include "model/data/UnitID.h"
#include "model/data/Units.h"
#include "model/net/NetHandler.h"
#include "model/screens/IFleetView.h"
#include "model/screens/IMailView.h"
#include "model/screens/IOperationBar.h"
#include "model/screens/IStarView.h"
#include "model/screens/ITerritoryView.h"
#include "model/state/PlayerData.h"
#include "support/TestPlatform.h"
#include "util/LangType.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/kit/Kit.h"
#include "view/starmap/DetailRules.h"
#include "view/starmap/ItemLooks.h"
#include "view/starmap/SolarSystem.h"
#include "view/starmap/SolarSystemItem.h"

namespace vantrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum TouchPhase;

// Systems are drawn at 1 / scale, so a length of the layer is divided by this to get its length on
// the screen.
constexpr double scale = 1.7;

/// The star map as far as cells see it: a system layer centred on one system, and a log of what
/// the cells asked of it.
struct FakeStarMap : IStarView {
    // The systems hang inside the map's group, so map has to be initialised first; the order of
    // the two in their declaration below sees to that.
    explicit FakeStarMap(const Group& parent) : map(parent.addGroup()), systems(map.addGroup()) {
        systems.setScale(1 / scale);
        map.onTouch([this](const TouchEvent& touch) {
            // The comparison adds 1 for a move and 0 for any other phase, so drags counts the
            // moves that got through to the map.
            drags += touch.phase == moved;
            return true;
        });
    }

    void centreOn(int galaxy, int system) const {
        // Neighbouring numbers are half a gap apart. For 3:5 the layer moves by 3 * 360 / 1.7
        // across and 5 * 600 / 1.7 down, which puts that system at the centre of the screen.
        systems.setPosition(contentCentre - Point{galaxy * xGap() / 2 / scale, system * yGap() / 2 / scale});
    }

    Group layer() const override { return map; }
    Group systemLayer() const override { return systems; }
    double xGap() const override { return 720; }
    double yGap() const override { return 1200; }
    // Passing no detail withdraws the one that was expected.
    void expect(std::optional<PendingDetail> detail, DetailWait) override { pending = detail; }
    bool takeIfFor(PendingDetail place) override {
        // The expected detail can be taken once, and by its own place alone. Another place gets
        // false and leaves it waiting, so cells that are filled earlier do not use it up.
        if (!pending || pending->g != place.g || pending->s != place.s || pending->p != place.p)
            return false;
        pending.reset();
        return true;
    }
    void redrawSystems(const std::vector<SystemCoord>& specified) override { redraws.push_back(specified); }
    void hideAllPopups() override { ++popupsHidden; }
    void addSystemToRefresher(int galaxy, int system, Seconds when) override {
        refreshes.push_back({galaxy, system});
        // Keeps the time of the latest call only, while refreshes keeps the place of each call.
        refreshAt = when;
    }
    void startFortressRouteRefresher() override { fortressRoutes = true; }
    void stopFortressRouteRefresher() override { fortressRoutes = false; }
    void showVisionInfoDetail(const VisionEntry& entry) override { visionDetails.push_back(entry.fleet_id); }
    void close() override { ++closed; }

    Group map, systems;
    std::optional<PendingDetail> pending;
    std::vector<std::vector<SystemCoord>> redraws;
    std::vector<SystemCoord> refreshes;
    Seconds refreshAt = 0;
    // Has three states: empty until the refresher is started or stopped, then true or false for
    // the latest of the two.
    std::optional<bool> fortressRoutes;
    std::vector<Id> visionDetails;
    int popupsHidden = 0;
    int drags = 0;
    int closed = 0;
};

struct RecordedBar : IOperationBar {
    void switchScene(SceneName scene) override { shown.push_back(scene); }
    std::vector<SceneName> shown;
};

struct RecordedMail : IMailView {
    void composeMail(const ComposeMailOptions& options) override { to = options; }
    std::optional<ComposeMailOptions> to;
};

// Logs the mission handed over and which of the two ways the wizard was opened. Tests reset given
// before the next command, so that an old mission is not taken for a new one; opened keeps its
// last value.
struct RecordedWizard : IFleetView {
    void setMissionInfo(const MissionTarget& target) override { given = target; }
    void start(FleetMode) override { opened = "start"; }
    void show(FleetMode) override { opened = "show"; }

    std::optional<MissionTarget> given;
    std::string opened;
};

// The constructor's body runs after all members are built, so the fakes can be attached there. The
// player starts with a shipyard but no ships, and with two planets: home, the current one, at
// 3:5:4 and colony at 3:7:1. Tests take away or add what their case needs.
struct StarCellsTest : testing::Test, TestPlatform {
    StarCellsTest() {
        game.screens.fleetView.attach(wizard);
        game.screens.starView.attach(map);
        game.screens.operationBar.attach(bar);
        game.screens.mailView.attach(mail);
        game.netHandler.url = gameUrl;
        player.current_user_name = "me";
        player.fortressPos = {9, 9};
        player.current_planet_id = home;
        player.my_planets = {{.id = home, .galaxy = 3, .system = 5, .planet = 4, .planet_type = 1},
                             {.id = colony, .galaxy = 3, .system = 7, .planet = 1, .planet_type = 1}};
        player.planetInfo.planet_type = UnitID::PLANET_TYPE;
        player.buildings = {{.type_id = UnitID::SHIPYARD, .level = 2}};
    }

    static constexpr Id home = 501, colony = 502;

    // Without an id the record is a free slot, with neither name nor owner. The relation has three
    // states: true for a member of the player's alliance, false for a known outsider, and empty
    // when the server has not said.
    static SystemPlanetRecord planet(std::optional<Id> id, std::optional<bool> inAlly = false) {
        SystemPlanetRecord record;
        record.id = id;
        record.name = id ? "Kepler" : "";
        if (id)
            record.username = "vex";
        record.userid = 77;
        record.in_ally = inAlly;
        return record;
    }
    /// An item's marks and panel, for a record of its own in an ordinary system.
    SolarSystemItem& planetAt(int position, const SystemPlanetRecord& record, int level = 1) {
        SolarSystemRecord whole = system(3, 5);
        whole.level = level;
        whole.planets[position] = record;
        return itemAt(cellFor(whole), position);
    }

    /// A drawn, filled cell at the centre of the screen.
    SolarSystem& cellFor(const SolarSystemRecord& record) {
        map.centreOn(record.galaxy, record.system);
        SolarSystem& cell = cells.make({record.galaxy, record.system});
        cell.fillDataToSolarSystemItem(record);
        platform.advance(600);
        return cell;
    }
    static SolarSystemRecord system(int galaxy, int system) {
        SolarSystemRecord record;
        record.galaxy = galaxy;
        record.system = system;
        return record;
    }
    // An outpost without a holder gets the alliance id 0 but keeps the name "Aurora", so tests see
    // that the name alone does not make a holder. Giving a time for contested makes it an outpost
    // under contest.
    static SolarSystemRecord outpost(int relation, std::optional<Seconds> contested = {}) {
        SolarSystemRecord record = system(3, 5);
        record.level = 2;
        record.outpost_type = UnitID::OUTPOST_TYPE;
        record.owner_ally_id = relation == OwnerRelation::none ? 0 : 40;
        record.owner_ally_name = "Aurora";
        record.owner_relation = relation;
        record.occupy_start_ts = contested;
        return record;
    }
    SolarSystemItem& itemAt(SolarSystem& cell, int position) {
        const auto items = cell.items();
        // The position must be one the cell has an item for, as the result of the search is used
        // directly. The first star gives the pointer held in the list, the second the item.
        return **std::ranges::find(items, position, &SolarSystemItem::systemItemPos);
    }

    StageContents seen() { return platform.stage.look(); }
    std::vector<std::string> texts() {
        std::vector<std::string> all;
        for (const SeenObject& text : seen().texts)
            all.push_back(text.content);
        return all;
    }
    std::vector<std::string> images() {
        std::vector<std::string> all;
        for (const SeenObject& image : seen().images)
            all.push_back(image.content);
        return all;
    }
    // Later matches replace earlier ones and texts come after pictures, so the last text of that
    // content wins. Content that is not on the stage makes value() throw and ends the test.
    Point placeOf(std::string_view content) {
        const StageContents all = seen();
        std::optional<Point> place;
        for (const auto* list : {&all.images, &all.texts})
            for (const SeenObject& object : *list)
                if (object.content == content)
                    place = object.bounds.centre();
        return place.value();
    }
    void touch(TouchPhase phase, Point at) {
        platform.stage.touch(phase, 1, at);
        platform.step();
    }
    void tap(Point at) {
        touch(began, at);
        touch(ended, at);
        // The extra time lets a panel that the tap opens or closes settle before the next look.
        platform.advance(100);
    }
    // An item's layer has its origin at the item's middle, so converting the empty point gives the
    // place to tap.
    void open(const SolarSystemItem& item) { tap(item.layer().localToContent({})); }
    void press(std::string_view content) { tap(placeOf(content)); }
    // Compares whole contents: part of a text does not count, and leading or trailing spaces
    // matter.
    bool shows(std::string_view content) {
        return std::ranges::count(texts(), content) + std::ranges::count(images(), content) > 0;
    }

    // The order matters: kit needs game, map hangs in a layer of kit, and cells refer to both. As
    // the last member, cells is destroyed first, while the map and the kit it refers to still
    // exist.
    Game game{platform};
    Kit kit{game};
    const Lang& lang = game.lang;
    PlayerData& player = game.playerData;
    RecordedWizard wizard;
    RecordedBar bar;
    RecordedMail mail;
    FakeStarMap map{kit.baseLayer};
    StarCells cells{kit, map};
};

TEST_F(StarCellsTest, ASystemsLayoutFollowsTheDigestOfItsCoordinates) {
    struct Case {
        int galaxy, system, layout;
    };
    for (const Case& c : {Case{1, 1, 2}, {3, 5, 1}, {10, 10, 3}})
        EXPECT_EQ(SolarSystem::layoutOf(c.galaxy, c.system), c.layout) << c.galaxy << ":" << c.system;
    // Both spell "123".
    EXPECT_EQ(SolarSystem::layoutOf(12, 3), SolarSystem::layoutOf(1, 23));
}

TEST_F(StarCellsTest, PositionsMapToTheirSlotsWithTheMineAndNebulaOneLower) {
    // Galaxy 1, system 1 uses the second layout.
    EXPECT_EQ(SolarSystem::slotOffset(1, 1, 1), (Point{0, 95}));
    // The mine's position, 9, shares the slot of position 8, and the nebula's position, 10, is one
    // lower as well.
    EXPECT_EQ(SolarSystem::slotOffset(1, 1, 9), SolarSystem::slotOffset(1, 1, 8));
    EXPECT_EQ(SolarSystem::slotOffset(1, 1, 10), (Point{-209, 136}));
    // Positions outside 1 to 10 have no slot and give no offset.
    for (const int position : {0, -1, 11, 300})
        EXPECT_EQ(SolarSystem::slotOffset(3, 5, position), Point{}) << position;
    EXPECT_EQ(SolarSystem::slotOffset(9, 9, 1, true), (Point{181, -126}));
    // The system's own place plus the slot's offset: 1 * 720 / 2 + 0 = 360 across and 1 * 1200 / 2
    // + 95 = 695 down.
    EXPECT_EQ(SolarSystem::coordsToPos(1, 1, 1, 720, 1200), (Point{360, 695}));
    // The last argument is the place of the fortress. Since it is this very system, the offset of
    // the fortress's layout applies: 9 * 360 + 181 = 3421 and 9 * 600 - 126 = 5274.
    EXPECT_EQ(SolarSystem::coordsToPos(9, 9, 1, 720, 1200, SystemCoord{9, 9}), (Point{3421, 5274}));
}

TEST_F(StarCellsTest, ACellShowsWhoHoldsItOrItsBarrier) {
    struct Case {
        Id owner;
        int relation;
        std::string background;
    };
    // The owner is looked at before the relation: id 0 gives the gray background even with an
    // enemy relation. A relation that is none of the known ones, here 9, falls back to gray too.
    for (const Case& c : {Case{0, OwnerRelation::enemy, "starview_system_gray"},
                          {40, OwnerRelation::none, "starview_system"},
                          {40, OwnerRelation::allied, "starview_system"},
                          {40, OwnerRelation::own, "starview_system_green"},
                          {40, OwnerRelation::enemy, "starview_system_red"},
                          {40, 9, "starview_system_gray"}}) {
        SolarSystemRecord record = system(3, 5);
        record.owner_ally_id = c.owner;
        record.owner_relation = c.relation;
        const SolarSystem& cell = cellFor(record);
        EXPECT_TRUE(cell.solarSystemItemFilled());
        EXPECT_THAT(images(), Contains("res/ui/" + c.background + ".png")) << c.owner << "/" << c.relation;
        // The pictures are gathered from the whole stage, so a cell left standing would show up in
        // the next case.
        cells.clear();
    }

    SolarSystemRecord barred = system(3, 5);
    barred.barrier = true;
    // The planet is there to show that a barrier wins: it is the only picture drawn, the planet
    // gets no item, the cell does not count as filled, and there is no outpost to ask for.
    barred.planets[1] = planet(9);
    SolarSystem& cell = cellFor(barred);
    EXPECT_THAT(images(), ElementsAre("res/ui/astroid.png"));
    EXPECT_FALSE(cell.solarSystemItemFilled());
    EXPECT_EQ(cell.outpost(), nullptr);
}

TEST_F(StarCellsTest, TheFortressAndANebulaHoldOneItemOnAGlowingBackground) {
    player.criticalTerritory = {{4, 6}};
    for (const auto& [at, type, position] : {std::tuple{SystemCoord{9, 9}, ItemType::ARENA_TYPE, 0},
                                             {SystemCoord{4, 6}, ItemType::OUTPOST_TYPE, 10}}) {
        SolarSystemRecord record = system(at.galaxy, at.system);
        record.owner_ally_id = 40;
        // The hostile holder would colour an ordinary system red; here the glowing background
        // takes the place of that.
        record.owner_relation = OwnerRelation::enemy;
        const SolarSystem& cell = cellFor(record);
        ASSERT_EQ(cell.items().size(), 1u);
        EXPECT_EQ(cell.items().front()->type(), type);
        EXPECT_EQ(cell.items().front()->systemItemPos(), position);
        EXPECT_THAT(images(), Contains("res/ui/critical_system_bg.png"));
        EXPECT_THAT(images(), Not(Contains("res/ui/starview_system_red.png")));
        cells.clear();
    }
}

TEST_F(StarCellsTest, APlanetsColourSaysWhoseItIs) {
    player.planetInfo.planet_type = UnitID::PLANET_TYPE;
    struct Case {
        SystemPlanetRecord planet;
        Color color;
    };
    // The order of the checks shows in these records. The player's own planets come first, known
    // by id or by user name. The alliance comes before the target flag, so member stays cyan
    // despite flag 6. With the relation unknown, ally_relation 2 means peace, and without even
    // that the colour is white.
    SystemPlanetRecord own = planet(home), byName = planet(8), member = planet(8, true),
                       peace = planet(8, {}), free = planet({}, {}), unknown = planet(8, {});
    byName.user_name = "me";
    member.target_flag = 6;
    peace.ally_relation = 2;
    for (const Case& c : {Case{own, looks::ownGreen},
                          {byName, looks::ownGreen},
                          {member, COLOR_CYAN},
                          {peace, COLOR_LIGHT_BLUE},
                          {free, COLOR_YELLOW},
                          {unknown, COLOR_WHITE}})
        EXPECT_EQ(planetColor(player, c.planet), c.color) << c.planet.user_name;
    // The flag decides the colour only for a known outsider. A flag beyond the known ones, here 7,
    // is white like 0.
    for (const auto& [flag, color] : {std::pair{0, COLOR_WHITE},
                                      {1, COLOR_YELLOW},
                                      {3, COLOR_YELLOW},
                                      {4, COLOR_ORANGE},
                                      {5, COLOR_ORANGE},
                                      {6, COLOR_RED},
                                      {7, COLOR_WHITE}}) {
        SystemPlanetRecord foreign = planet(8);
        foreign.target_flag = flag;
        EXPECT_EQ(planetColor(player, foreign), color) << flag;
    }

    SystemPlanetRecord named = planet(8);
    // The more is known of the alliance, the more the line shows: the player's name in round
    // brackets, then the alliance's name in place of the player's, then the short tag followed by
    // the player's name.
    EXPECT_EQ(ownerLine(named), "(vex)");
    named.ally_name = "Aurora";
    EXPECT_EQ(ownerLine(named), "[Aurora]");
    named.ally_tag = "AUR";
    EXPECT_EQ(ownerLine(named), "[AUR]vex");
}

TEST_F(StarCellsTest, APlanetsMarksShowTitleMoonDebrisAndShield) {
    SystemPlanetRecord record = planet(8);
    record.title_info = TitleInfo{202, "Bully"};
    record.has_moon = true;
    record.has_derbis = true;
    record.isNoob = true;
    planetAt(2, record);
    EXPECT_THAT(texts(), Contains("[Bully]"));
    for (const char* mark : {"res/store_item/bully.png", "res/ui/planet_moon.png", "res/ui/derbis.png",
                             "res/ui/protect_shield.png"})
        EXPECT_THAT(images(), Contains(mark));
    const std::vector<std::string> marks = images();
    // Pictures are listed in the order they are drawn, so a later place in the list means that the
    // shield lies over the moon.
    EXPECT_GT(std::ranges::find(marks, "res/ui/protect_shield.png"),
              std::ranges::find(marks, "res/ui/planet_moon.png"));

    cells.clear();
    // A title whose number is not one the map knows is left out altogether, although the record
    // has a name for it.
    record.title_info = TitleInfo{150, "Nobody"};
    planetAt(2, record);
    EXPECT_THAT(texts(), Not(Contains("[Nobody]")));
    EXPECT_EQ(mapTitle(record), std::nullopt);
    record.title_info = TitleInfo{101, "Emperor"};
    EXPECT_EQ(mapTitle(record)->color, COLOR_YELLOW);
    record.title_info = TitleInfo{202, "Bully"};
    EXPECT_EQ(mapTitle(record)->color, looks::lightRed);
}

TEST_F(StarCellsTest, MinesAndPiratesShowTheirKindAndLevel) {
    SolarSystemRecord record = system(3, 5);
    record.mines[9] = {UnitID::DARK_MATTER, 3, 100};
    // The picture follows the level and not the name: level 4 gets the first base, level 9 the
    // third and largest.
    record.npcs[6] = {"Raiders", 4, 0};
    record.npcs[8] = {"Dread", 9, 0};
    SolarSystem& cell = cellFor(record);
    EXPECT_THAT(images(), Contains("res/ui/dm_planet.png"));
    EXPECT_THAT(images(), Contains("res/ui/darkmatter_icon.png"));
    EXPECT_THAT(texts(), Contains("Lv. 3 "));
    EXPECT_THAT(texts(), Contains("Raiders Lv.4"));
    EXPECT_THAT(images(), Contains("res/ui/solar_system/pirate_1.png"));

    // The largest base stands still.
    platform.advance(5000);
    for (const SeenObject& image : seen().images) {
        if (image.content == "res/ui/solar_system/pirate_3.png") {
            EXPECT_EQ(image.rotation, 0);
        }
    }
    // Slot 9 has an item in any ordinary system, and the mine only decides whether it is visible.
    // That is why the search for position 9 further down still finds one after the mines are gone.
    EXPECT_TRUE(itemAt(cell, 9).layer().isVisible());

    cells.clear();
    record.mines[9].res_type = 950;
    cellFor(record);
    EXPECT_THAT(images(), Contains("res/ui/cry_planet.png"));
    cells.clear();
    record.mines.clear();
    EXPECT_FALSE(itemAt(cellFor(record), 9).layer().isVisible());
}

TEST_F(StarCellsTest, PicturesTurnOnceInFiftySecondsWithoutVisibleJumps) {
    SolarSystemRecord record = outpost(OwnerRelation::own);
    record.planets[2] = planet(601);
    cellFor(record);
    // The smallest planet and the outpost, with their sides on screen.
    struct Turning {
        std::string picture;
        double side;
        double last = 0, turned = 0, widestStep = 0;
    };
    std::vector<Turning> pictures{{"res/ui/solar_system/planet_2.png", 40 / scale},
                                  {"res/ui/outpost_1.png", 97 / scale}};
    // Returns -1, which is no drawn angle here, when the picture is missing from the stage.
    const auto rotationOf = [&](const std::string& picture) {
        for (const SeenObject& image : seen().images)
            if (image.content == picture)
                return image.rotation;
        return -1.0;
    };
    for (Turning& each : pictures)
        each.last = rotationOf(each.picture);
    // One full turn is sampled every 250 milliseconds. At 50 seconds a turn that is 1.8 degrees a
    // sample.
    for (Millis time = 0; time < SolarSystemItem::turnTime; time += 250) {
        platform.advance(250);
        for (Turning& each : pictures) {
            // Adding 360 before fmod keeps the step positive across the wrap: from 350 to 10
            // degrees it is 20 and not -340.
            const double now = rotationOf(each.picture), step = std::fmod(now - each.last + 360, 360);
            each.turned += step;
            // The distance the rim travels is the radius times the angle in radians. For the
            // outpost that is 97 / 1.7 / 2 = 28.5 points times 0.0314, about 0.9 and so within the
            // 1.2 allowed below.
            each.widestStep = std::max(each.widestStep, each.side / 2 * step * std::numbers::pi / 180);
            each.last = now;
        }
    }
    for (const Turning& each : pictures) {
        // The tolerance of 4 degrees leaves room for a step that falls just before the first or
        // after the last sample.
        EXPECT_NEAR(each.turned, 360, 4) << each.picture;
        EXPECT_LE(each.widestStep, 1.2) << each.picture << ": points its rim jumps at a step";
    }
}

TEST_F(StarCellsTest, OnlyAPlainFileNameFromTheServerBecomesAPiratePicture) {
    SolarSystemRecord record = system(3, 5);
    record.npcs[8] = {"Dread", 9, 0};
    // A name is used when it is a plain file name and that file is among the pictures of the solar
    // system. Anything with a folder in it, even "./", and a file that does not exist leave the
    // picture that the level gives, here the third.
    for (const auto& [event, shown] : {std::pair{"", "res/ui/solar_system/pirate_3.png"},
                                       {"pirate_1.png", "res/ui/solar_system/pirate_1.png"},
                                       {"./pirate_1.png", "res/ui/solar_system/pirate_3.png"},
                                       {"../planet_fortress.png", "res/ui/solar_system/pirate_3.png"},
                                       {"/res/ui/planet_fortress.png", "res/ui/solar_system/pirate_3.png"},
                                       {"missing_event.png", "res/ui/solar_system/pirate_3.png"}}) {
        player.specail_event_img = event;
        cellFor(record);
        EXPECT_THAT(images(), Contains(shown)) << event;
        // The fortress picture is a real file one folder up, so it would be drawn if the path were
        // followed.
        EXPECT_THAT(images(), Not(Contains("res/ui/planet_fortress.png"))) << event;
        cells.clear();
    }
}

TEST_F(StarCellsTest, AnOutpostsBarRunsOnlyTowardsAnEndAhead) {
    const Seconds now = platform.clock.now();
    const std::string bar = "res/ui/outpost_progress_bg_red.png";
    // Both ends, that of the occupation and that of the abandonment, already lie in the past when
    // the cell is drawn. Then no bar may start, as one that ended at once would redraw the system
    // and ask the server again each time it is filled.
    SolarSystemRecord record = outpost(OwnerRelation::enemy, now - 600);
    record.occupy_end_ts = now - 10;
    record.abandon_time_left = 30;
    record.abandon_start_ts = now - 600;
    record.abandon_end_ts = now - 5;
    cellFor(record);
    platform.advance(3000);
    EXPECT_THAT(images(), Not(Contains(bar)));
    EXPECT_THAT(map.redraws, IsEmpty());
    EXPECT_EQ(countRequests("module=4096"), 0);

    cells.clear();
    // Time has moved on since now was read, so the new ends are counted from a fresh reading. The
    // occupation ends in 2 seconds, of which filling the cell takes 0.6, so its bar is still
    // running when the pictures are counted.
    const Seconds later = platform.clock.now();
    record.occupy_end_ts = later + 2;
    record.abandon_end_ts = later + 60;
    cellFor(record);
    EXPECT_EQ(std::ranges::count(images(), bar), 2);
    platform.advance(3000);
    // The occupation's bar has run out and caused one redraw and one request; the other bar, with
    // 60 seconds, is still running and adds nothing.
    EXPECT_THAT(map.redraws, ElementsAre(ElementsAre(SystemCoord{3, 5})));
    EXPECT_EQ(countRequests("module=4096"), 1);
}

TEST_F(StarCellsTest, AnOutpostsLookFollowsItsLevelAndHolder) {
    player.criticalTerritory = {{4, 6}};
    struct Case {
        SystemCoord at;
        int level, type;
        std::string picture;
    };
    // The level picks the picture in an ordinary system. A nebula has its own whatever its level,
    // and so has type 5: at level 3 it does not show the second outpost.
    for (const Case& c : {Case{{3, 5}, 2, 4, "outpost_1"},
                          {{3, 5}, 3, 4, "outpost_2"},
                          {{3, 5}, 5, 4, "outpost_3"},
                          {{3, 5}, 6, 4, "outpost_4"},
                          {{4, 6}, 1, 4, "outpost_5"},
                          {{3, 5}, 3, 5, "planet_fortress"}}) {
        SolarSystemRecord record = outpost(OwnerRelation::own);
        record.galaxy = c.at.galaxy;
        record.system = c.at.system;
        record.level = c.level;
        record.outpost_type = c.type;
        cellFor(record);
        EXPECT_THAT(images(), Contains("res/ui/" + c.picture + ".png")) << c.level;
        cells.clear();
    }
    EXPECT_EQ(outpostOwner(outpost(OwnerRelation::none)), std::nullopt);
    EXPECT_EQ(outpostOwner(outpost(OwnerRelation::enemy))->color, looks::orangeRed);
    // Under contest the holder stands in white instead of the colour of the relation. Without a
    // name there is nothing to show, so the line is left out.
    const auto contested = outpostOwner(outpost(OwnerRelation::enemy, 1));
    EXPECT_EQ(contested->text, "[Aurora]");
    EXPECT_EQ(contested->color, COLOR_WHITE);
    SolarSystemRecord unnamed = outpost(OwnerRelation::enemy, 1);
    unnamed.owner_ally_name.clear();
    EXPECT_EQ(outpostOwner(unnamed), std::nullopt);
}

TEST_F(StarCellsTest, ATapOpensTheDetailAndADragThatLeavesMovesTheMap) {
    struct : ITerritoryView {
        void expect(std::optional<PendingDetail> detail, DetailWait) override { pending = detail; }
        std::optional<PendingDetail> pending;
    } territories;
    game.screens.territoryView.attach(territories);
    SolarSystemItem& item = planetAt(2, planet(8));
    // The fake map counts drags but does not move, so this place still meets the item after the
    // drag.
    const Point at = item.layer().localToContent({});
    touch(began, at);
    // Once the finger has left the item, its moves go on to the map, and lifting it no longer
    // opens the detail.
    touch(moved, at + Point{60, 0});
    touch(moved, at + Point{90, 0});
    touch(ended, at + Point{90, 0});
    EXPECT_GT(map.drags, 0);
    EXPECT_FALSE(shows(lang.word_player));

    tap(at);
    EXPECT_TRUE(shows(lang.word_player));
    EXPECT_EQ(map.popupsHidden, 1);
    EXPECT_EQ(territories.pending.value().p, 2);
    cells.removeItemDetail();
    EXPECT_FALSE(shows(lang.word_player));
    // Closing the detail also withdraws the expectation on the territory map; otherwise it would
    // open there although the player had closed it.
    EXPECT_FALSE(territories.pending);
}

TEST_F(StarCellsTest, AnItemTakesItsLayerAndItsTouchesWithIt) {
    const Group cellLayer = kit.baseLayer.addGroup(contentCentre);
    auto item = std::make_unique<SolarSystemItem>(
        cells, cellLayer, ItemOptions{.type = ItemType::PLANET_TYPE, .systemItemPos = 2, .width = 50});
    const Group itemLayer = item->layer();
    ASSERT_TRUE(itemLayer.exists());
    // Destroying the item has to remove its layer from the cell, while the cell's own layer stays.
    // The tap afterwards lands where the item was, and nothing reacts: an item that is tapped
    // would hide the popups.
    item.reset();
    EXPECT_FALSE(itemLayer.exists());
    EXPECT_TRUE(cellLayer.exists());
    tap(contentCentre);
    EXPECT_EQ(map.popupsHidden, 0);
}

TEST_F(StarCellsTest, AJumpOpensItsItemOnceTheCellIsFilled) {
    // The expectation is set before the cell is filled, as the filling is what looks for it. It is
    // gone afterwards, so the next filling opens nothing.
    map.pending = PendingDetail{3, 5, 4};
    planetAt(4, planet(8));
    EXPECT_TRUE(shows("Kepler"));
    EXPECT_TRUE(shows(" [3:5:4]"));
    EXPECT_FALSE(map.pending);
}

TEST_F(StarCellsTest, APlanetOffersWhatItsOwnerAllows) {
    using enum Command;
    struct Case {
        SystemPlanetRecord planet;
        bool onMoon;
        std::vector<Command> commands;
    };
    // The records differ in what decides the commands: whether the planet is the current one or
    // another of the player's own, the relation, and the debris, which adds recycle. With no
    // relation known there are no commands.
    SystemPlanetRecord current = planet(home), other = planet(colony), member = planet(8, true),
                       peace = planet(8, true), rival = planet(8), noRelation = planet(8, {});
    peace.in_ally = {};
    peace.ally_relation = 2;
    member.has_derbis = true;
    rival.has_derbis = true;
    for (const Case& c : {Case{current, false, {enter}},
                          {other, false, {switchPlanet, deploy, transport}},
                          {member, false, {transport, spy, recycle}},
                          {peace, false, {attack, spy, ipm}},
                          {rival, false, {attack, spy, recycle, ipm}},
                          {rival, true, {attack, spy, recycle, scan}},
                          {planet({}), false, {colonize, move}},
                          {noRelation, false, {}}}) {
        // This is the type of the place the player is at, not of the target. From a moon, scan
        // takes the place of ipm.
        player.planetInfo.planet_type = c.onMoon ? UnitID::MOON_TYPE : UnitID::PLANET_TYPE;
        EXPECT_EQ(planetCommands(player, c.planet), c.commands) << labelOf(lang, c.commands.front());
    }
}

TEST_F(StarCellsTest, APlanetsMissionsGoThroughTheWizardOnceTheShipyardAndShipsAreThere) {
    SystemPlanetRecord rival = planet(8);
    rival.has_moon = true;
    rival.has_derbis = true;
    SolarSystemItem& item = planetAt(3, rival);
    // The attack needs just the shipyard at this point: the player has no ships, and the wizard
    // opens all the same.
    open(item);
    press(lang.word_attack);
    ASSERT_TRUE(wizard.given);
    EXPECT_EQ(wizard.opened, "start");
    EXPECT_EQ(wizard.given->mission, UnitID::mission::ATTACK);
    EXPECT_EQ((SystemCoord{wizard.given->galaxy, wizard.given->system}), (SystemCoord{3, 5}));
    EXPECT_EQ(wizard.given->planet, 3);
    EXPECT_EQ(wizard.given->type, UnitID::PLANET_TYPE);
    EXPECT_TRUE(wizard.given->hasMoon);

    wizard.given.reset();
    open(item);
    // Spying needs a probe, which the player lacks, so a notice comes in place of the wizard. It
    // has to be confirmed before the item can be tapped again.
    press(lang.word_spy);
    EXPECT_TRUE(shows(lang.sentence_build_probe_first));
    EXPECT_FALSE(wizard.given);
    press(lang.word_ok);

    player.fleets = {{.type_id = UnitID::RECYCLER_SHIP, .available = 2}};
    open(item);
    press(lang.word_recycle);
    // Recycling goes to the debris at the same place, so the target's type is not the planet's.
    EXPECT_EQ(wizard.given->type, UnitID::DEBRIS_TYPE);

    wizard.given.reset();
    // Without a shipyard even the attack that worked before is refused.
    player.buildings.clear();
    open(item);
    press(lang.word_attack);
    EXPECT_TRUE(shows(lang.sentence_build_shipyard_first));
    EXPECT_FALSE(wizard.given);
}

TEST_F(StarCellsTest, AnOwnPlanetIsEnteredFromItsPanel) {
    // The planet is recognised by its id. The current one offers to enter it, which switches the
    // scene and closes the map.
    open(planetAt(4, planet(home)));
    press(lang.word_enter);
    EXPECT_THAT(bar.shown, ElementsAre(SceneName::PLANET_SCENE));
    EXPECT_EQ(map.closed, 1);

    cells.clear();
    open(planetAt(1, planet(colony)));
    press(lang.word_switch_planet);
    // The other planet has to be made the current one by the server first: the request goes out,
    // and the count of closings stays at the 1 from before.
    EXPECT_EQ(countRequests("cp=502"), 1);
    EXPECT_EQ(map.closed, 1);
}

TEST_F(StarCellsTest, ATakenSlotsCardAsksForTheOwnersRankAndOffersMail) {
    // Set before the panel opens, because opening is what sends the request.
    willAnswer(R"({"status":"ok","result":{"player_rank":42}})");
    open(planetAt(2, planet(8)));
    EXPECT_EQ(countRequests("mode=3&galaxy=3&system=5&planet=2"), 1);
    EXPECT_TRUE(shows("42"));
    EXPECT_FALSE(shows("res/ui/cursor2.png"));
    press("res/ui/item_ops_mail_btn.png");
    ASSERT_TRUE(mail.to);
    EXPECT_EQ(mail.to->toName, "vex");
    EXPECT_EQ(mail.to->toId, 77);

    cells.clear();
    SystemPlanetRecord wreck = planet(8);
    wreck.has_derbis = true;
    wreck.derbis = Debris{1500, 600};
    open(planetAt(2, wreck));
    EXPECT_TRUE(shows("2 K"));
    // The rank is asked for again at each opening and not kept from the first.
    EXPECT_EQ(countRequests("mode=3&galaxy=3&system=5&planet=2"), 2);
}

TEST_F(StarCellsTest, APlayerWithoutAllianceMayApplyToTheOwners) {
    SystemPlanetRecord member = planet(8);
    member.ally_name = "Aurora";
    member.ally_id = 40;
    member.ally_allow_join = true;
    SolarSystemItem& item = planetAt(2, member);
    open(item);
    press("res/ui/starview_join_alliance2.png");
    EXPECT_TRUE(shows(lang.sentence_sure_to_apply_alliance + " < Aurora >"));
    press(lang.word_ok);
    // The application is sent after the question is confirmed.
    EXPECT_EQ(countRequests("mode=apply"), 1);

    // The offer is worked out anew when the panel opens, so the same item loses it as soon as the
    // player has an alliance.
    player.isNoAlliance = false;
    open(item);
    EXPECT_FALSE(shows("res/ui/starview_join_alliance2.png"));
    player.isNoAlliance = true;
    member.owner_ally_id = 1;
    // The cell holds a copy of the record, so the changed owner shows only in a newly filled one.
    cells.clear();
    open(planetAt(2, member));
    EXPECT_FALSE(shows("res/ui/starview_join_alliance2.png"));

    // An outpost's holder too, but not the game's own first alliance.
    SolarSystemRecord held = outpost(OwnerRelation::enemy);
    cells.removeItemDetail();
    cells.clear();
    open(*cellFor(held).outpost());
    EXPECT_TRUE(shows(lang.phrase_occupied_by));
    EXPECT_TRUE(shows("res/ui/starview_join_alliance2.png"));
    held.owner_ally_id = 1;
    cells.removeItemDetail();
    cells.clear();
    open(*cellFor(held).outpost());
    EXPECT_TRUE(shows(lang.phrase_occupied_by));
    EXPECT_FALSE(shows("res/ui/starview_join_alliance2.png"));
}

TEST_F(StarCellsTest, AFreeSlotShowsWhatAColonyWouldBeAndOffersOne) {
    game.units.PLANET_DATA = {
        .slots = {{2, {.field_min = 90, .field_max = 140, .temp_min = -10, .temp_max = 40}}},
        .addon = 15,
        .drop = 5};
    SolarSystemItem& slot = planetAt(2, planet({}), 2);
    open(slot);
    // The addon counts once for each level of the system: 15 * 2 = 30 is added to both ends, and
    // 90 to 140 becomes 120 to 170. The temperatures stay as they are.
    EXPECT_TRUE(shows("120-170"));
    EXPECT_TRUE(shows("-10°C - 40°C"));
    EXPECT_TRUE(shows(lang.sentence_available_colonize));
    EXPECT_FALSE(shows("res/ui/item_ops_mail_btn.png"));

    // Every second level of expedition research allows one more planet; moons do not count.
    player.fleets = {{.type_id = UnitID::COLONY_SHIP, .available = 1}};
    // One planet and one moon are left. At level 0 and 1 a single planet is allowed and already
    // there; level 2 allows 1 + 2 / 2 = 2. If the moon counted, level 2 would be refused as well.
    player.my_planets.resize(1);
    player.my_planets.push_back({.id = 503, .planet_type = 3});
    for (const auto& [level, allowed] : {std::pair{0, false}, {1, false}, {2, true}}) {
        player.researches = {{.type_id = UnitID::EXPEDITION_TECH, .level = level}};
        wizard.given.reset();
        open(slot);
        press(lang.word_colonize);
        EXPECT_EQ(wizard.given.has_value(), allowed) << level;
        // A refusal is a notice that must be confirmed before the slot can be opened in the next
        // round.
        if (!allowed)
            press(lang.word_ok);
    }
    EXPECT_EQ(wizard.opened, "show");
    EXPECT_EQ(wizard.given->mission, UnitID::mission::COLONIZE);
    EXPECT_FALSE(wizard.given->hasMoon);
}

TEST_F(StarCellsTest, TheFortressAreaEndsOneStepShortOfItsRange) {
    player.arenaRange = 3;
    // The steps across galaxies and systems are added up and must stay below the range. From 9:9
    // to 9:11 it is 2, inside a range of 3; to 10:11 it is 1 + 2 = 3, already outside.
    EXPECT_TRUE(inFortressArea(player, 9, 11));
    EXPECT_FALSE(inFortressArea(player, 10, 11));
    EXPECT_FALSE(inFortressArea(player, 9, 12));
    player.arenaRange.reset();
    // With no range known nothing is inside, not even the fortress's own system.
    EXPECT_FALSE(inFortressArea(player, 9, 9));
}

TEST_F(StarCellsTest, MovingThePlanetToAFreeSlotAsksWhatItMust) {
    player.fleets = {{.type_id = UnitID::COLONY_SHIP, .available = 1}};
    SolarSystemItem& slot = planetAt(3, planet({}), 2);
    // With a colony ship at hand the first thing asked for is the item that moves a planet.
    open(slot);
    press(lang.word_move);
    EXPECT_TRUE(shows(fillIn(lang.sentence_item_needed_named, lang.unit(UnitID::PLANET_SHIFTER).name)));
    press(lang.word_cancel);

    player.holdItem = {{.type = 9, .num = 2}};
    // The planet lies in a system of level 1 and the slot in one of level 2. So the first
    // confirmation leads to a second question, and the request is sent after that one is confirmed
    // too.
    player.planetInfo.system_level = 1;
    open(slot);
    press(lang.word_move);
    press(lang.word_ok);
    EXPECT_TRUE(
        shows("You can NOT move back to Lv.1 territory once you move to a higher level territory. Are you "
              "sure to move?"));
    EXPECT_EQ(countRequests("type=100000"), 0);
    press(lang.word_ok);
    EXPECT_EQ(countRequests("type=100000"), 1);

    FleetRoute leaving;
    leaving.startGalaxy = 3;
    leaving.startSystem = 5;
    leaving.startPlanet = 4;
    player.routes = {leaving};
    // The planet's place is set to the start of the route. A fleet that is out from this very
    // planet stops the move, although the item and the ship are there.
    player.planetInfo.galaxy = 3;
    player.planetInfo.system = 5;
    player.planetInfo.planet = 4;
    open(slot);
    press(lang.word_move);
    EXPECT_TRUE(shows(lang.sentence_can_not_move_planet_in_mission));
}

TEST_F(StarCellsTest, AnOutpostOffersWhatItsHolderAndContestAllowOnEitherMap) {
    using enum Command;
    SolarSystemRecord fort = outpost(OwnerRelation::enemy);
    fort.outpost_type = UnitID::FORTRESS_TYPE;
    SolarSystemRecord contestedFort = fort;
    contestedFort.occupy_start_ts = 100;
    contestedFort.compete_relation = OwnerRelation::enemy;
    SolarSystemRecord abandoning = outpost(OwnerRelation::own);
    abandoning.abandon_time_left = 60;
    SolarSystemRecord ours = outpost(OwnerRelation::enemy, 100);
    // Under contest the relation of the side that contests counts, not that of the holder: the
    // holder is an enemy here, yet the commands are those of an own outpost, without buildFort.
    ours.compete_relation = OwnerRelation::own;
    SolarSystemRecord friends = ours;
    friends.compete_relation = OwnerRelation::allied;
    // A contest by a foe: the star map attacks the occupier, the territory map meets the outpost.
    struct Case {
        SolarSystemRecord system;
        std::vector<Command> onStarMap, onTerritoryMap;
    };
    // The two maps differ only where a foe contests an outpost held by an enemy. The star map then
    // offers attack for an outpost and a fort alike, while the territory map offers what it would
    // without a contest: occupy for the outpost, attack and acs for the fort.
    for (const Case& c :
         {Case{outpost(OwnerRelation::none), {occupy, spy, buildFort}, {occupy, spy, buildFort}},
          {outpost(OwnerRelation::own),
           {allianceDeploy, spy, abandon, buildFort},
           {allianceDeploy, spy, abandon, buildFort}},
          {abandoning, {allianceDeploy, spy, buildFort}, {allianceDeploy, spy, buildFort}},
          {outpost(OwnerRelation::allied), {spy}, {spy}},
          {outpost(OwnerRelation::enemy), {occupy, spy}, {occupy, spy}},
          {fort, {attack, acs, spy}, {attack, acs, spy}},
          {outpost(OwnerRelation::enemy, 100), {attack, spy}, {occupy, spy}},
          {contestedFort, {attack, spy}, {attack, acs, spy}},
          {ours, {allianceDeploy, spy, abandon}, {allianceDeploy, spy, abandon}},
          {friends, {spy}, {spy}}}) {
        EXPECT_EQ(outpostOrders(c.system, true, false, ContestOrders::attack), c.onStarMap)
            << labelOf(lang, c.onStarMap.front());
        EXPECT_EQ(outpostOrders(c.system, true, false, ContestOrders::asUncontested), c.onTerritoryMap)
            << labelOf(lang, c.onTerritoryMap.front());
    }
    // With the third argument set, holder and contest play no part and the commands are those of a
    // nebula.
    EXPECT_EQ(outpostOrders(ours, true, true, ContestOrders::attack), (std::vector{explore, tips}));
    // Without the right that the second argument grants, abandon and buildFort drop out; deploying
    // and spying remain.
    EXPECT_EQ(outpostOrders(outpost(OwnerRelation::own), false, false, ContestOrders::attack),
              (std::vector{allianceDeploy, spy}));
}

TEST_F(StarCellsTest, AnOutpostOpenedAtTheTopKeepsItsGuardBlockBelowTheTopPanel) {
    // The star map's top panel ends this far down.
    constexpr double panelFoot = 34;
    SolarSystemRecord guarded = outpost(OwnerRelation::enemy);
    // The guard block is drawn when there are guards, so the case needs some.
    guarded.npc_num = 3;
    SolarSystemItem& item = *cellFor(guarded).outpost();
    // Moves the systems until the outpost is 60 below the top of the screen, whatever offset its
    // slot has. A panel opened there has too little room above it and must be pushed down.
    map.systems.moveBy({0, 60 - item.layer().localToContent({}).y});
    open(item);
    const auto topOf = [this](std::string_view picture) {
        for (const SeenObject& image : seen().images)
            if (image.content == picture)
                return image.bounds.y;
        ADD_FAILURE() << picture;
        // Reached after the failure has been noted; the value just satisfies the return type.
        return 0.0;
    };
    const double guards = topOf("res/ui/space_item_info_npc_refresh_bg.png");
    EXPECT_NEAR(guards, panelFoot, 1) << "just clear of the panel";
    EXPECT_GT(topOf("res/ui/space_item_info_bg.png"), guards);
}

TEST_F(StarCellsTest, AnOutpostsMissionsOpenTheWizardAtOnce) {
    player.criticalTerritory = {{4, 6}};
    SolarSystemRecord nebula = outpost(OwnerRelation::none);
    nebula.galaxy = 4;
    nebula.system = 6;
    nebula.level = 3;
    game.units.PLANET_DATA.drop = 5;
    SolarSystem& cell = cellFor(nebula);
    open(*cell.outpost());
    EXPECT_TRUE(shows(lang.phrase_nebula));
    // The drop grows with the level: 5 for each of 3 levels is 15 percent.
    EXPECT_TRUE(shows("15%"));
    press(lang.word_explore);
    EXPECT_EQ(wizard.opened, "show");
    EXPECT_EQ(wizard.given->mission, UnitID::mission::EXPLORE);
    // The mission's planet is the item's position in its system: 10 for a nebula, 0 for an
    // ordinary outpost as further down.
    EXPECT_EQ(wizard.given->planet, 10);
    EXPECT_EQ(wizard.given->type, UnitID::OUTPOST_TYPE);
    EXPECT_EQ(cell.outpost()->name, lang.phrase_nebula);

    cells.clear();
    // The role is set before the panel opens, as the commands are worked out at that moment.
    player.alliance_iamowner = AllianceRole::owner;
    SolarSystemRecord held = outpost(OwnerRelation::own);
    held.outpost_type = UnitID::OUTPOST_TYPE;
    SolarSystemItem& ours = *cellFor(held).outpost();
    open(ours);
    EXPECT_TRUE(shows("Lv. 2 " + lang.word_territory));
    press(lang.word_deploy);
    EXPECT_EQ(wizard.given->mission, UnitID::mission::ALLIANCE_DEPLOY);
    EXPECT_EQ(wizard.given->planet, 0);
    EXPECT_EQ(wizard.given->type, UnitID::OUTPOST_TYPE);

    open(ours);
    press(lang.word_abandon_territory);
    press(lang.word_ok);
    EXPECT_EQ(countRequests("page=abandonSystem&galaxy=3&system=5"), 1);
}

TEST_F(StarCellsTest, AHeldOutpostsCardTellsItsPeaceAbandonmentAndFleets) {
    SolarSystemRecord held = outpost(OwnerRelation::enemy);
    held.peace_time_left = 3600;
    held.abandon_time_left = 60;
    held.npc_num = 4;
    // Filling the cell and opening the panel take 0.7 seconds, so the guards are still on their
    // way at the first look. The 4 seconds below then carry the time past their return, and the
    // text changes while the panel stays open.
    held.npc_refresh_ts = platform.clock.now() + 3;
    SolarSystem& cell = cellFor(held);
    open(*cell.outpost());
    EXPECT_TRUE(shows(lang.phrase_occupied_by));
    EXPECT_TRUE(shows("Aurora"));
    EXPECT_TRUE(shows(lang.word_peace + " " + lang.phrase_left_time));
    EXPECT_TRUE(shows("abandoning..."));
    EXPECT_TRUE(shows("NPC X 4"));
    platform.advance(4000);
    EXPECT_TRUE(shows(lang.phrase_npc_fleet));
    EXPECT_TRUE(shows("X 4"));
}

TEST_F(StarCellsTest, TheFleetsStayingAtAnOutpostAreListedNewestFirst) {
    const Seconds now = platform.clock.now();
    const auto staying = [&](Id id, Seconds arrived, SystemCoord at, int position) {
        return VisionEntry{.fleet_id = id,
                           .player = "pilot" + std::to_string(id),
                           .fleet_mess = FleetState::staying,
                           .arrive_ts = arrived,
                           .end_planet = position,
                           .troops = {{UnitID::CRUISER, 12}},
                           .endCoords = at,
                           .directionEndTS = now + 90};
    };
    // Two of the four fleets belong in the list. The third stays in another system and the fourth
    // at position 2 of this one, which is a planet and not the outpost. The second arrived 40
    // seconds after the first and so stands above it.
    player.visionInfo = {staying(1, now - 50, {3, 5}, 0), staying(2, now - 10, {3, 5}, 0),
                         staying(3, now - 5, {3, 7}, 0), staying(4, now - 5, {3, 5}, 2)};
    open(*cellFor(outpost(OwnerRelation::own)).outpost());
    platform.advance(500);
    const std::vector<std::string> shown = texts();
    // Both searches run over the same list, so the earlier place is the higher line. A missing
    // "pilot2" would give the end of the list and fail.
    EXPECT_LT(std::ranges::find(shown, "pilot2"), std::ranges::find(shown, "pilot1"));
    EXPECT_THAT(shown, Not(Contains("pilot3")));
    EXPECT_THAT(shown, Not(Contains("pilot4")));
    EXPECT_THAT(shown, Contains(lang.unit(UnitID::CRUISER).name));
    press("pilot1");
    // The line passes on its own fleet, 1, although it is the second in the list.
    EXPECT_THAT(map.visionDetails, ElementsAre(1));

    cells.removeItemDetail();
    EXPECT_THAT(texts(), Not(Contains("pilot2")));
}

TEST_F(StarCellsTest, TheFortressOffersWarOrPeaceByItsStateAndHolder) {
    using enum Command;
    // State 1 is war and state 0, set further down, is peace.
    ArenaRecord arena{.name = "Citadel", .conqueror = "Aurora", .state = 1};
    EXPECT_EQ(fortressCommands(player, arena), (std::vector{attack, spy, status, tips}));
    player.alliance_info = AllianceRecord{.name = ""};
    EXPECT_EQ(fortressCommands(player, arena), (std::vector{attack, acs, spy, status, tips}));
    EXPECT_TRUE(lacksAlliance(player));
    player.alliance_info->name = "Aurora";
    // The conqueror's own alliance is not offered acs. The commands go by the name alone and so
    // change here already, while isConqueror also wants the player to be a full member.
    EXPECT_EQ(fortressCommands(player, arena), (std::vector{attack, spy, status, tips}));
    // The alliance applied to is not yet the player's own.
    EXPECT_FALSE(isConqueror(player, arena));
    player.isNoAlliance = false;
    EXPECT_TRUE(isConqueror(player, arena));
    arena.state = 0;
    EXPECT_EQ(fortressCommands(player, arena), (std::vector{manage, history, tips}));
    player.alliance_info->name = "Other";
    EXPECT_EQ(fortressCommands(player, arena), (std::vector{titles, history, tips}));
    // An application that is still waiting counts as having no alliance, even with the other flag
    // saying otherwise.
    player.alliance_status = AllianceStatus::APPLY_WAIT;
    EXPECT_TRUE(lacksAlliance(player));
}

TEST_F(StarCellsTest, TheFortressIsDefendedByItsHolderAndAttackedByOthersInAnAlliance) {
    SolarSystemRecord record = system(9, 9);
    record.arena = ArenaRecord{
        .name = "Citadel", .conqueror = "Aurora", .state = 1, .end_ts = platform.clock.now() + 90};
    SolarSystemItem& fortress = *cellFor(record).items().front();
    // A war starts the refresher of the routes and has the system read again, at the time kept in
    // the record.
    EXPECT_EQ(map.fortressRoutes, true);
    EXPECT_THAT(map.refreshes, ElementsAre(SystemCoord{9, 9}));

    open(fortress);
    EXPECT_TRUE(shows(lang.word_war + " " + lang.word_remain));
    press(lang.word_attack);
    EXPECT_TRUE(shows(lang.sentence_join_alliance_first));
    // Without an alliance neither command gets further than the notice: no mission is handed over
    // and the status is not asked for.
    EXPECT_FALSE(wizard.given);
    press(lang.word_ok);
    open(fortress);
    press(lang.word_status);
    EXPECT_TRUE(shows(lang.sentence_join_alliance_first));
    EXPECT_EQ(countRequests("mode=4"), 0);
    press(lang.word_ok);

    // The player now belongs to the alliance that holds the fortress, so the button reads deploy.
    // The mission behind it is still ATTACK, aimed at the fortress type at position 0.
    player.alliance_info = AllianceRecord{.name = "Aurora"};
    player.isNoAlliance = false;
    open(fortress);
    press(lang.word_deploy);
    ASSERT_TRUE(wizard.given);
    EXPECT_EQ(wizard.given->mission, UnitID::mission::ATTACK);
    EXPECT_EQ(wizard.given->type, UnitID::FORTRESS_TYPE);
    EXPECT_EQ(wizard.given->planet, 0);
    EXPECT_EQ(wizard.opened, "show");
    open(fortress);
    press(lang.word_status);
    EXPECT_EQ(countRequests("mode=4&galaxy=9&system=9"), 1);
}

TEST_F(StarCellsTest, TheFortressInPeaceListsItsTitlesAndEmperors) {
    SolarSystemRecord record = system(9, 9);
    record.arena = ArenaRecord{
        .name = "Citadel",
        .titles = std::vector<FortressTitle>{{101, "Emperor", "Rules", "vex"}, {202, "Bully", "", ""}},
        .emperors = std::vector<Emperor>{}};
    SolarSystemItem& fortress = *cellFor(record).items().front();
    // In peace the refresher is stopped expressly, which is more than not starting it: the fake
    // would otherwise still be empty.
    EXPECT_EQ(map.fortressRoutes, false);
    EXPECT_THAT(map.refreshes, IsEmpty());
    open(fortress);
    press(lang.word_titles);
    EXPECT_TRUE(shows(lang.phrase_titles_status));
    EXPECT_TRUE(shows("vex"));
    // Stands for the holder of the second title, which nobody has.
    EXPECT_TRUE(shows("N/A"));
    // The window lies over the map and has to go before the fortress can be tapped again.
    kit.contentView.close();

    open(fortress);
    press(lang.word_history);
    // With an empty list of emperors the history shows an invitation in place of names.
    EXPECT_TRUE(shows(lang.phase_wait_you));
    kit.contentView.close();

    open(fortress);
    press(lang.word_tips);
    EXPECT_TRUE(shows(lang.phrase_tips_for_fortress));
    // The way to the titles stands at the end of the text.
    for (int flick = 0; flick < 4; ++flick) {
        touch(began, {400, 300});
        touch(moved, {400, 200});
        touch(moved, {400, 100});
        touch(ended, {400, 100});
        platform.advance(1000);
    }
    press(lang.word_titles);
    EXPECT_TRUE(shows(lang.phrase_titles_status));
    // The titles replace the tips and do not open on top of them.
    EXPECT_FALSE(shows(lang.phrase_tips_for_fortress));
}

TEST_F(StarCellsTest, ABookmarkKeepsTheNameWithoutDotsAndTheChosenLabel) {
    open(planetAt(4, planet({})));
    press("res/ui/item_ops_bookmark_btn.png");
    EXPECT_TRUE(shows(lang.phrase_create_bookmark));
    EXPECT_TRUE(shows(lang.word_planet));
    // Closing the item's panel leaves the bookmark window open, and the cells go on reporting that
    // one is being edited.
    cells.removeItemDetail();
    EXPECT_TRUE(cells.isEditingBookmark());

    press(lang.word_edit);
    // The typed text is added to the name already in the field, the word for a planet, as the slot
    // itself has no name.
    platform.stage.type(" home.base 2.0");
    press("OK");
    EXPECT_TRUE(shows(lang.word_planet + " home.base 2.0"));
    // The first OK just ends the typing, and the name still has its dots. The second OK sends the
    // bookmark, and the dots are taken out on the way: "home.base 2.0" goes out as "homebase 20".
    EXPECT_EQ(countRequests("page=bookmark"), 0);
    press("res/ui/yellow_label_btn.png");
    // The label chosen last counts: red is sent as type 3.
    press("res/ui/red_label_btn.png");
    press("OK");
    ASSERT_EQ(countRequests("page=bookmark"), 1);
    const std::string& form = requests.back().body;
    const std::string name = "name=" + NetHandler::urlencode(lang.word_planet + " homebase 20");
    for (const std::string& field : {std::string("cmd=1"), name, std::string("galaxy=3"),
                                     std::string("planet=4"), std::string("type=3")})
        EXPECT_NE(form.find(field), std::string::npos) << field << " in " << form;
    EXPECT_FALSE(cells.isEditingBookmark());
}

TEST_F(StarCellsTest, ARefreshedOutpostOpensAgainOnceItsSystemIsIn) {
    SolarSystem& cell = cellFor(outpost(OwnerRelation::own));
    // No cell stands at 7:7, so nothing is redrawn or asked for.
    cells.refreshOutpost(7, 7);
    EXPECT_THAT(map.redraws, IsEmpty());
    cells.refreshOutpost(3, 5);
    EXPECT_THAT(map.redraws, ElementsAre(ElementsAre(SystemCoord{3, 5})));
    EXPECT_EQ(countRequests("module=4096"), 1);

    // The refresh leaves the outpost's position with the map as an expected detail. That is how
    // the panel finds its way from the old cell to the new one.
    ASSERT_EQ(map.pending.value().p, cell.outpost()->systemItemPos());

    // The map draws the system anew, and the answer fills it: its outpost opens, once.
    cellFor(outpost(OwnerRelation::own));
    EXPECT_TRUE(shows("Lv. 2 " + lang.word_territory));
    // The expectation was used up by the first filling, so a second one does not open the panel
    // the player has closed.
    cells.removeItemDetail();
    cellFor(outpost(OwnerRelation::own));
    EXPECT_FALSE(shows("Lv. 2 " + lang.word_territory));
}

TEST_F(StarCellsTest, WarPeaceAndTheGuardsReturnReadAsEachLanguageSaysThem) {
    struct Case {
        std::string_view code;
        const char* peace;
        const char* war;
        const char* guardsBackIn; ///< followed at once by the time
    };
    // The words are written out here and not taken from the game's own tables, so a changed
    // translation shows up. The time follows directly, and any space or colon before it is part of
    // the text.
    const Case cases[] = {
        {LangType::enUS, "Peace time left", "War time left", "Back in "},
        {LangType::ruRU, "Мир продлится ещё", "Война продлится ещё", "Через "},
        {LangType::deDE, "Frieden endet in", "Krieg endet in", "Zurück in "},
        {LangType::frFR, "Fin de la paix dans", "Fin de la guerre dans", "Retour dans "},
        {LangType::zhCN, "和平剩余时间", "战争剩余时间", "刷新："},
        {LangType::zhTW, "和平剩餘時間", "戰爭剩餘時間", "重生："},
    };
    for (const Case& c : cases) {
        // The language is set before the cell is filled and the panel opened, so their texts are
        // made in it.
        game.langController.setUserLang(c.code);
        SolarSystemRecord held = outpost(OwnerRelation::enemy);
        held.peace_time_left = 3600;
        held.npc_num = 4;
        held.npc_refresh_ts = platform.clock.now() + 400;
        open(*cellFor(held).outpost());
        EXPECT_TRUE(shows(c.peace)) << c.code;
        // Worked out after the panel is open, because filling and tapping have used up part of the
        // 400 seconds.
        const Seconds left = *held.npc_refresh_ts - platform.clock.now();
        EXPECT_TRUE(shows(c.guardsBackIn + game.stringUtil.formatTime(left))) << c.code;
        cells.removeItemDetail();

        SolarSystemRecord fortress = system(9, 9);
        fortress.arena = ArenaRecord{.name = "Citadel", .state = 1, .end_ts = platform.clock.now() + 90};
        open(*cellFor(fortress).items().front());
        EXPECT_TRUE(shows(c.war)) << c.code;
        cells.removeItemDetail();
    }
}

} // namespace
} // namespace vantrel
