/*
 * Plays the territory map from the star map's switch button onward, checking its cells, details,
 * fleets, bookmarks and placement on several device shapes. The main fixture leaves the map open
 * on 56:196 with that cell's detail already showing, and a tap on a cell whose detail is open
 * closes it; many tests therefore begin with a tap on 56:196 to start clean. Cells are tapped by
 * turning their coordinates into a place on the screen at that moment, so the same helper works
 * after a drag. Requests are recorded from before the first screen opens, which lets tests count
 * how often the cells were asked for.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "journeys/CellSteps.h"
#include "journeys/FleetSteps.h"
#include "journeys/Journey.h"
#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/screens/IFortressView.h"
#include "model/screens/IOperationBar.h"
#include "model/screens/IStarView.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/territory/Territory.h"
#include "view/territory/TerritoryRules.h"
#include "view/territory/TerritoryView.h"

namespace vantrel {
namespace {

// Milliseconds given to the map to receive and draw its cells after it opens, moves or sends an
// order.
constexpr Millis answerTime = 1500;

/// The leader of an alliance on the frontier, who turns from the star map to the territories.
class TerritoryMap : public testing::Test, public Journey {
protected:
    TerritoryMap() : Journey("frontier") {
        // Unlike a record of URLs alone, this one appends the request's body, so a search can also
        // find parameters that were posted.
        platform().http.setFilter([this](const HttpRequest& request, HttpResponse&) {
            sent.push_back(request.url + " " + request.body);
        });
        openStarMap(*this);
        pressImage("res/ui/switch_mode_btn_territory.png");
        wait(answerTime);
    }

    // Looks the view up anew at each call, so it stays right after a relaunch. The cast throws if
    // the screen is of another class.
    TerritoryView& map() { return dynamic_cast<TerritoryView&>(*game().screens.territoryView); }
    // A toggle: the first tap on a cell opens its detail and a second one closes it. The place is
    // computed in the layer and converted with the layer's present position, so the cell has to be
    // on the screen and clear of keys for the tap to reach it.
    void tapCell(SystemCoord at) {
        tap(map().territoriesLayer().localToContent(territory::placeOf(at)));
        wait(200);
    }
    // Matches a plain substring anywhere in the URL or the body, and counts a request once however
    // often the part occurs in it.
    int countSent(std::string_view part) {
        return static_cast<int>(std::ranges::count_if(
            sent, [&](const std::string& url) { return url.find(part) != std::string::npos; }));
    }
    std::string describe() { return shows("").message(); }

    std::vector<std::string> sent;
};

TEST_F(TerritoryMap, OpensOnTheStarMapsCentreWithItsDetailAndLeadsBack) {
    EXPECT_EQ(game().screens.operationBar->scene(), SceneName::TERRITORY_SCENE);
    // Opening the map asks for the cells once; the far drag below must bring this total to 2.
    EXPECT_EQ(countSent("mode=8"), 1);
    ASSERT_TRUE(map().detail().isOpen()) << describe();
    EXPECT_EQ(map().detail().lastTimeSelectTerritory(), (SystemCoord{56, 196}));
    EXPECT_TRUE(sees(lang().word_deploy)) << describe();
    EXPECT_TRUE(sees("Starwardens"));

    // A far drag asks again; the way back leads to the star map on the window's centre.
    tapCell({56, 196});
    EXPECT_FALSE(map().detail().isOpen());
    drag({400, 400}, {400, 60});
    wait(answerTime);
    EXPECT_EQ(countSent("mode=8"), 2);
    // Kept as a copy, because it is compared with the star map's centre after this map has been
    // left.
    const auto centre = map().centre();
    ASSERT_TRUE(centre);
    // Dragging the finger up by 340 points brings higher systems into view.
    EXPECT_GT(centre->system, 196);
    pressImage("res/ui/switch_mode_btn_star.png");
    wait(answerTime);
    EXPECT_TRUE(game().screens.starView->isShowing());
    // With no detail open, the star map takes over the window's centre. With one open it goes to
    // the selected cell instead, as the fortress war test shows.
    EXPECT_EQ(game().screens.starView->centre(), centre);
    EXPECT_FALSE(map().isShowing());

    pressImage("res/ui/switch_mode_btn_territory.png");
    wait(answerTime);
    pressImage("res/ui/switch_mode_btn_planet.png");
    EXPECT_EQ(game().screens.operationBar->scene(), SceneName::PLANET_SCENE);
    // The way to the base is tried from the territory map here, and multi-touch has to be on once
    // it is left.
    EXPECT_TRUE(platform().stage.isMultiTouch());
}

TEST_F(TerritoryMap, EveryKindOfCellOffersItsOwnMissions) {
    // Closes the detail that the fixture left open, so that the first case starts from a bare map.
    tapCell({56, 196});
    struct Case {
        SystemCoord at;
        std::string title;
        std::vector<std::string_view> orders;
    };
    const Lang& l = lang();
    // The titles are built here and owned by the case, while the orders are views into the
    // language texts, which outlive the loop. The lists name orders that must be present; an
    // additional one would not fail the test.
    const Case cases[] = {
        {{58, 200}, l.phrase_galaxy_fortress, {l.word_tips}},
        {{54, 196}, l.phrase_nebula, {l.word_explore, l.word_tips}},
        {{56, 194}, "Lv. 5 " + l.word_territory, {l.word_occupy, l.word_spy}},
        {{55, 197}, "Lv. 6 " + l.word_territory, {l.word_attack, l.word_acs, l.word_spy}},
        {{57, 197}, "Lv. 4 " + l.phrase_contested_territory, {l.word_spy}},
    };
    for (const Case& c : cases) {
        tapCell(c.at);
        ASSERT_TRUE(map().detail().isOpen()) << c.at.galaxy << ":" << c.at.system << describe();
        EXPECT_TRUE(shows(c.title)) << c.at.galaxy << ":" << c.at.system;
        for (const std::string_view order : c.orders)
            EXPECT_TRUE(sees(order)) << c.at.galaxy << ":" << c.at.system << " " << order;
        // The second tap closes the detail again, so the next case cannot pass on what this one
        // left on the screen.
        tapCell(c.at);
    }
    tapCell({58, 200});
    EXPECT_FALSE(sees(l.word_status)) << "the fortress's war is the star map's";
    press(l.word_tips);
    EXPECT_TRUE(sees(l.phrase_tips_for_fortress));
}

TEST_F(TerritoryMap, TheFortressWarIsFollowedFromTheStarMapCentredOnTheFortress) {
    tapCell({56, 196});
    // Selects the fortress's cell without moving the map. The switch to the star map then has to
    // follow this selection, 58:200, rather than the window's centre.
    tapCell({58, 200});
    ASSERT_TRUE(map().detail().isOpen());
    pressImage("res/ui/switch_mode_btn_star.png");
    wait(answerTime);
    // An assertion that stops the test, because the following steps look for the fortress on the
    // star map.
    ASSERT_EQ(game().screens.starView->centre(), (SystemCoord{58, 200}));
    openItem(*this, place::fortress);
    press(lang().word_status);
    wait(answerTime);
    EXPECT_GE(countSent("mode=4"), 1);
    EXPECT_TRUE(game().screens.fortressView->isShowing());
}

TEST_F(TerritoryMap, FleetsLeaveForATerritoryThroughTheWizard) {
    using namespace UnitID;
    struct Case {
        SystemCoord at;
        std::string_view button;
        UnitCounts ships;
        int mission;
    };
    // The last two cases share the cell 55:197, which is why the loop has to leave no detail open
    // between them.
    const Case cases[] = {{{56, 194}, lang().word_occupy, {{LIGHT_FIGHTER, 20}}, mission::ATTACK},
                          {{55, 197}, lang().word_attack, {{LIGHT_FIGHTER, 20}}, mission::ATTACK},
                          {{55, 197}, lang().word_spy, {{SPY_PROBE, 1}}, mission::SPY}};
    tapCell({56, 196});
    for (const Case& c : cases) {
        // The ids of the fleets already flying. The new fleet is recognised as the one whose id is
        // not among them, so the order of the routes does not matter.
        std::vector<Id> before;
        for (const FleetRoute& route : playerData().routes)
            before.push_back(route.id);
        tapCell(c.at);
        ASSERT_TRUE(map().detail().isOpen()) << describe();
        press(c.button);
        // The flagship step does not have to appear, so it is skipped only when it is shown.
        if (sees(lang().word_skip))
            press(lang().word_skip);
        chooseShips(*this, c.ships);
        press(lang().phrase_next_step);
        press(lang().word_send);
        const auto& routes = playerData().routes;
        // This local name hides the fixture's record of requests for the rest of the loop body.
        const auto sent = std::ranges::find_if(routes, [&](const FleetRoute& route) {
            return std::ranges::find(before, route.id) == before.end();
        });
        ASSERT_NE(sent, routes.end()) << c.button << describe();
        EXPECT_EQ(sent->mission, c.mission) << c.button;
        // A territory has no planet, so the third number of the target is 0: the first case must
        // end at "56:194:0".
        EXPECT_EQ(sent->end_pos, std::to_string(c.at.galaxy) + ":" + std::to_string(c.at.system) + ":0");
        EXPECT_TRUE(map().isShowing()) << "the wizard opened over the map";
        // If the detail stayed open, the next tap on the same cell would close it. After the
        // attack on 55:197, for instance, the spy case would then fail its check for an open
        // detail.
        if (map().detail().isOpen())
            tapCell(c.at);
    }
}

TEST_F(TerritoryMap, AContestedCellsFactsStandClearOfItsFleetsInSight) {
    tapCell({56, 196});
    tapCell({57, 197});
    wait(500);
    const StageContents seen = look();
    // Gives an iterator into the contents captured above, so it is valid only as long as they are.
    // A missing image yields the end, which has to be ruled out before the positions are read.
    const auto image = [&](std::string_view path) {
        return std::ranges::find(seen.images, std::string(path), &SeenObject::content);
    };
    const auto list = image("res/ui/outpost_troops_bg.png"), facts = image("res/ui/space_item_info_bg_l.png");
    ASSERT_NE(list, seen.images.end()) << describe();
    ASSERT_NE(facts, seen.images.end());
    // Compares the left edge of the facts with the right edge of the fleet list; touching is
    // allowed, overlapping is not.
    EXPECT_GE(facts->shown.x, list->shown.right());
}

TEST_F(TerritoryMap, AFleetInSightOpensItsDetailOnlyWhenItsRowIsTapped) {
    tapCell({56, 196});
    tapCell({57, 197});
    wait(500);
    // Looks anew at each call, because it is asked before and after the tap. It compares only the
    // start of the path, so any image whose name begins that way counts as the fleet's detail.
    const auto fleetDetailShown = [&] {
        const StageContents seen = look();
        return std::ranges::any_of(seen.images, [](const SeenObject& image) {
            return image.content.starts_with("res/ui/vision_info_bg");
        });
    };
    // Without a row to tap, the absence of the fleet's detail below would prove nothing.
    ASSERT_TRUE(seesImage("res/ui/outpost_battle_fleet_icon.png")) << describe();
    EXPECT_FALSE(fleetDetailShown()) << "the cell's missions stay within reach";
    pressImage("res/ui/outpost_battle_fleet_icon.png");
    wait(500);
    EXPECT_TRUE(fleetDetailShown()) << describe();
}

TEST_F(TerritoryMap, ADetailAmongThePatrolsStaysOpenLongEnoughToRead) {
    // Two patrols stay at the contested outpost beside home, and others fly past it.
    const SystemCoord home{playerData().planetInfo.galaxy, playerData().planetInfo.system};
    // Closes home's own detail; the contested cell is one galaxy and one system further on, at
    // 57:197.
    tapCell(home);
    tapCell({home.galaxy + 1, home.system + 1});
    ASSERT_TRUE(map().detail().isOpen()) << describe();
    // Both counts are taken after the detail has opened, so only requests made during the
    // following 90 seconds can change them.
    const int visionAsked = countSent("module=4096"), cellsAsked = countSent("mode=8");
    wait(90'000);
    EXPECT_TRUE(map().detail().isOpen()) << "no leg ended to redraw the cells";
    EXPECT_EQ(countSent("module=4096"), visionAsked);
    EXPECT_EQ(countSent("mode=8"), cellsAsked);
}

TEST_F(TerritoryMap, TheLeaderAbandonsAnOutpostAndItsBarAppears) {
    // Uses the detail that the fixture left open on 56:196. A tap on the cell first, as in other
    // tests, would close it and leave nothing to press.
    press(lang().word_abandon_territory);
    press(lang().word_ok);
    wait(answerTime);
    EXPECT_EQ(countSent("abandonSystem"), 1);
    // One request came with the opening of the map, so at least one more must follow the order to
    // abandon.
    EXPECT_GE(countSent("mode=8"), 2) << "the cell and its neighbours are asked for again";
    ASSERT_TRUE(map().detail().isOpen()) << "the refreshed cell opens again";
    EXPECT_TRUE(sees("abandoning...")) << describe();
}

/// On a tablet the guide's head and its text keep to their own places in the taller frame.
class TabletTerritoryMap : public testing::Test, public Journey {
protected:
    // Sets only the scenario and the device. It opens no map and records no requests, so the test
    // has to do the opening itself.
    TabletTerritoryMap()
        : Journey(DriverOptions{.scenario = "frontier", .device = Device::profile(DeviceShape::tablet)}) {}
};

TEST_F(TabletTerritoryMap, TheFortressGuideStartsBelowItsCloseButton) {
    openStarMap(*this);
    pressImage("res/ui/switch_mode_btn_territory.png");
    wait(answerTime);
    // Reaches the fortress by its coordinates, without depending on whether its cell is on the
    // screen and free to be tapped.
    game().screens.territoryView->jumpToCoords(58, 200, 0);
    wait(answerTime);
    press(lang().word_tips);
    const StageContents seen = look();
    const auto close =
        std::ranges::find(seen.images, std::string("res/ui/small_close.png"), &SeenObject::content);
    const auto heading = std::ranges::find(seen.texts, lang().word_overview, &SeenObject::content);
    ASSERT_NE(close, seen.images.end());
    ASSERT_NE(heading, seen.texts.end());
    // Vertical positions grow downwards, so a greater value means the heading begins below the
    // button's lower edge.
    EXPECT_GT(heading->shown.y, close->shown.bottom());
}

/// The long screen's middle lies where the map opened: the map calls itself centred on that cell.
TEST(LongTerritoryMap, TheMinimapNamesTheCellTheMapOpenedOn) {
    Journey player(DriverOptions{.scenario = "frontier", .device = Device::profile(DeviceShape::longPhone)});
    openStarMap(player);
    player.pressImage("res/ui/switch_mode_btn_territory.png");
    player.wait(answerTime);
    const auto& map = dynamic_cast<TerritoryView&>(*player.game().screens.territoryView);
    // The longer screen must not shift the centre: it is the same cell as on the default device.
    EXPECT_EQ(map.centre(), (SystemCoord{56, 196}));
    EXPECT_TRUE(player.sees("56")) << "the minimap's galaxy";
    EXPECT_FALSE(player.sees("0"));
}

/// The filled cell nearest to a point of the screen, among those that a tap reaches past the keys.
const Territory* filledCellNear(const TerritoryView& map, const Rect& open, Point target) {
    // Stays null when no cell qualifies, which callers have to check. The result points to a cell
    // owned by the map, so its coordinates should be copied before an action that may draw the
    // cells anew.
    const Territory* nearest = nullptr;
    // The starting value is not compared with anything, because the first suitable cell is taken
    // regardless of its distance.
    double best = 0;
    for (const auto& [at, cell] : map.drawnCells()) {
        const Point shown = map.territoriesLayer().localToContent(territory::placeOf(at));
        // Drawn cells may still lack their data, and a cell outside the open area could lie under
        // a key, so neither kind is considered.
        if (!cell->isFilledData() || !open.contains(shown))
            continue;
        const double distance = std::hypot(shown.x - target.x, shown.y - target.y);
        // A strict comparison, so of two equally near cells the one met first is kept.
        if (!nearest || distance < best) {
            nearest = cell.get();
            best = distance;
        }
    }
    return nearest;
}

/// On every device a cell by each of the map's keys and bars opens its detail clear of them all, and
/// the far end of the last order beside the bookmark and home keys takes the tap itself.
TEST(TerritoryDetailPlace, StandsClearOfTheFixedKeysOnEveryDevice) {
    for (const DeviceShape shape : {DeviceShape::phone, DeviceShape::longPhone, DeviceShape::tablet}) {
        Journey player(DriverOptions{.scenario = "frontier", .device = Device::profile(shape)});
        openStarMap(player);
        player.pressImage("res/ui/switch_mode_btn_territory.png");
        player.wait(answerTime);
        auto& map = dynamic_cast<TerritoryView&>(*player.game().screens.territoryView);
        // Closes the detail that came with the opening directly on the map, so no tap is needed
        // that could land on something else.
        map.removeItemDetail();
        const Rect screen = player.game().systemInfo.actualArea();
        // Leaves margins of 60 on the left, 50 at the top, 100 on the right and 110 at the bottom.
        // On a screen of 1000 by 700 at the origin, cells from 60 to 900 across and from 50 to 590
        // down may be tapped.
        const Rect open{screen.x + 60, screen.y + 50, screen.width - 160, screen.height - 160};
        const Point byKeys{screen.right() - 200, screen.y + 190};
        // One point by each key or bar. The one 90 points above the bottom lies outside the open
        // area, so the cell found for it is somewhat higher up.
        const Point targets[] = {
            {screen.right() - 110, screen.y + 190},        {screen.right() - 170, screen.y + 70},
            {screen.right() - 130, screen.bottom() - 110}, {screen.x + 130, screen.bottom() - 110},
            {screen.centre().x, screen.bottom() - 90},     {screen.x + 90, screen.y + 70}};
        for (const Point target : targets) {
            const Territory* cell = filledCellNear(map, open, target);
            ASSERT_NE(cell, nullptr);
            // Copied before the tap, so that neither the tap nor the failure text depends on the
            // cell object afterwards.
            const SystemCoord at = cell->coord();
            const std::string where = std::to_string(static_cast<int>(shape)) + " " +
                                      std::to_string(at.galaxy) + ":" + std::to_string(at.system);
            player.tap(map.territoriesLayer().localToContent(territory::placeOf(at)));
            player.wait(200);
            ASSERT_TRUE(map.detail().isOpen()) << where;
            EXPECT_TRUE(detailClearOfFixedKeys(player)) << where;
            // Closes the detail before the next target, which may have the same nearest cell; a
            // tap would then close its detail instead of opening it.
            map.removeItemDetail();
            player.wait(200);
        }

        // As a player drags a cell up beside the bookmark and home keys: the column nearest to them
        // whose orders still fit on the screen beside it.
        const Territory* cell = nullptr;
        // Only the column matters here, because the drag below brings the cell to the right
        // height. With columns at 500, 580 and 660 and the limit at 600, the one at 580 is chosen:
        // it has the greatest x that does not pass the limit.
        for (const auto& [at, drawn] : map.drawnCells()) {
            const double x = map.territoriesLayer().localToContent(territory::placeOf(at)).x;
            const double best =
                cell ? map.territoriesLayer().localToContent(territory::placeOf(cell->coord())).x : 0;
            if (drawn->isFilledData() && x <= byKeys.x && (!cell || x > best))
                cell = drawn.get();
        }
        ASSERT_NE(cell, nullptr);
        // Only the coordinates are carried across the drag. It may bring in new cells, so the old
        // pointer is not used again and the cell is looked up once more afterwards.
        const SystemCoord chosen = cell->coord();
        // How far the cell must rise. A cell at 450 with the keys' height at 190 gives 260, so the
        // finger moves 260 points up; a negative value moves it down instead.
        const double lift = map.territoriesLayer().localToContent(territory::placeOf(chosen)).y - byKeys.y;
        player.drag(screen.centre(), screen.centre() - Point{0, lift});
        player.wait(answerTime);
        ASSERT_NE(map.findTargetTerritory(chosen.galaxy, chosen.system), nullptr);
        player.tap(map.territoriesLayer().localToContent(territory::placeOf(chosen)));
        player.wait(200);
        const StageContents seen = player.look();
        // Ends up as the lowest order button, the one with the greatest y. The bookmark button has
        // the same kind of name but is no mission, so it is left out. The pointer refers into the
        // contents captured above.
        const SeenObject* order = nullptr;
        for (const SeenObject& image : seen.images) {
            if (image.content.starts_with("res/ui/item_ops_") && image.content.ends_with("btn.png") &&
                image.content != "res/ui/item_ops_bookmark_btn.png" &&
                (!order || image.shown.y > order->shown.y))
                order = &image;
        }
        ASSERT_NE(order, nullptr);
        const auto centre = map.centre();
        // Four points inside the right edge, the part of the button that comes closest to the
        // keys.
        player.tap({order->shown.right() - 4, order->shown.centre().y});
        player.wait(500);
        // The home key would move the map, so an unchanged centre shows that the tap did not reach
        // it.
        EXPECT_EQ(map.centre(), centre) << "the tap went through to a key";
        // Which order is lowest depends on the kind of cell, so the start of the wizard with or
        // without a flagship step, or the fortress guide, all count.
        EXPECT_TRUE(player.sees(player.lang().phrase_next_step) || player.sees(player.lang().word_skip) ||
                    player.sees(player.lang().phrase_tips_for_fortress))
            << "the order took the tap";
    }
}

/// The frontier reaches far enough beyond home on every side that the map fills the widest screen.
TEST(WideTerritoryMap, FillsEveryScreenAtHomeAndDragsBothWays) {
    for (const DeviceShape shape : {DeviceShape::phone, DeviceShape::longPhone, DeviceShape::tablet}) {
        // Adds the device shape to the failures inside the loop, which otherwise would not tell
        // the three runs apart.
        SCOPED_TRACE(static_cast<int>(shape));
        Journey player(DriverOptions{.scenario = "frontier", .device = Device::profile(shape)});
        openStarMap(player);
        player.pressImage("res/ui/switch_mode_btn_territory.png");
        player.wait(answerTime);
        const auto& map = dynamic_cast<TerritoryView&>(*player.game().screens.territoryView);
        const PlanetInfo& planet = player.playerData().planetInfo;
        const SystemCoord home{planet.galaxy, planet.system};
        ASSERT_EQ(map.centre(), home);

        const Rect screen = player.platform().device.visibleArea();
        const Point homeAt = map.territoriesLayer().localToContent(territory::placeOf(home));
        // Half a column of tolerance is enough to say that no other column stands nearer to the
        // middle.
        EXPECT_NEAR(homeAt.x, screen.centre().x, territory::xGap / 2) << "home stands in the middle";
        // Each limit starts at the opposite edge of the screen and is widened by the cells found.
        // If there were none, both would stay there and the two checks below would fail.
        double left = screen.right(), right = screen.x;
        for (const SeenObject& cell : player.look().images) {
            if (cell.content == "res/ui/gray_hex.png") {
                left = std::min(left, cell.bounds.x);
                right = std::max(right, cell.bounds.right());
            }
        }
        EXPECT_LE(left, screen.x) << "cells reach the left edge";
        EXPECT_GE(right, screen.right()) << "and the right";

        // The home cell's detail, open since the map opened, closes at a tap on the cell.
        player.tap(homeAt);
        player.wait(200);
        ASSERT_FALSE(map.detail().isOpen());
        // One height for all the drags, so they move the map only across galaxies.
        const double y = screen.centre().y;
        player.drag({screen.centre().x - 200, y}, {screen.centre().x + 200, y});
        player.wait(answerTime);
        // Makes sure there is a centre before it is dereferenced.
        ASSERT_TRUE(map.centre());
        EXPECT_EQ(map.centre()->galaxy, home.galaxy - 10) << "the finger drew the west in";
        // One drag of 400 points moved the centre by 10 galaxies. Two drags the other way make 20,
        // from 10 below home to 10 above it.
        for (int drag = 0; drag < 2; ++drag)
            player.drag({screen.centre().x + 200, y}, {screen.centre().x - 200, y});
        player.wait(answerTime);
        EXPECT_EQ(map.centre()->galaxy, home.galaxy + 10) << "and the east";
    }
}

TEST_F(TerritoryMap, APlayerKeepsAndDeletesABookmarkGoesHomeAndOpensTheStore) {
    // The detail of the star map's centre is open: keep it as a bookmark.
    pressImage("res/ui/item_ops_bookmark_btn.png");
    press(lang().word_ok);
    wait(answerTime);
    pressImage("res/ui/showbookmark_btn.png");
    EXPECT_TRUE(shows("[56:196:0]"));
    // Its row is the last of the list, so its delete button is the topmost.
    pressImage("res/ui/mail_view_delete.png");
    // Confirms the deletion; the list is expected to remain open and to be drawn again without the
    // row.
    press(lang().word_ok);
    wait(answerTime);
    EXPECT_FALSE(sees("[56:196:0]")) << describe();
    EXPECT_TRUE(sees("[55:197:0]")) << "the list is drawn again with the others";
    // The same key that opened the list closes it.
    pressImage("res/ui/showbookmark_btn.png");
    EXPECT_FALSE(sees("[55:197:0]"));

    tapCell({56, 196});
    drag({400, 400}, {400, 60});
    wait(answerTime);
    // The map has to be away from home first, or the return below would succeed without moving.
    ASSERT_NE(map().centre(), (SystemCoord{56, 196}));
    pressImage("res/ui/backhome_btn.png");
    wait(answerTime);
    EXPECT_EQ(map().centre(), (SystemCoord{56, 196})) << "the planet lies at 56:196";

    pressImage("res/ui/territory_top_panel_add_dm.png");
    wait(answerTime);
    EXPECT_EQ(countSent("module=512"), 1);
    EXPECT_TRUE(sees(lang().phrase_space_store)) << describe();
}

TEST_F(TerritoryMap, TheColourSchemaStoredForTheAccountHoldsAfterARestart) {
    // The state before the change, so that the image seen after the restart can only come from the
    // stored schema.
    EXPECT_FALSE(seesImage("res/ui/purple_hex2.png")) << "the diplomacy schema gives no alliance slots";
    game().accountCache.setTerritorySchema("alliance");
    // The map was open when the schema was stored. The restart means the new one must be read back
    // from the account's store, and the screens have to be opened again from the base.
    relaunch();
    openStarMap(*this);
    pressImage("res/ui/switch_mode_btn_territory.png");
    wait(answerTime);
    EXPECT_TRUE(seesImage("res/ui/purple_hex2.png")) << "the leading alliance has the first slot";
}

} // namespace
} // namespace vantrel
