/*
 * Tests the pieces of the star map from the outside: a fixture starts a Game on a fake platform,
 * hangs a piece under a root group, sends touches to the stage and reads back the texts and
 * pictures that then stand there. FakeMapHost stands in for the map that a path or a minimap
 * belongs to, and tests set its position and spacing by hand. Animations and server answers come
 * on when the platform is advanced. Plain geometry, such as lattice points, dashes, angles and the
 * room for a detail, is tested by calling the functions directly.
 */
#include <map>

#include <gmock/gmock.h>

#include "model/data/Lang.h"
#include "model/state/PlayerData.h"
#include "support/FakeMapHost.h"
#include "support/TestPlatform.h"
#include "view/kit/Kit.h"
#include "view/kit/MapControls.h"
#include "view/starmap/GalaxyBookmarkView.h"
#include "view/starmap/MiniMap.h"
#include "view/starmap/NaviPath.h"
#include "view/starmap/RouteLine.h"
#include "view/starmap/StarLattice.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum TouchPhase;

// The members are built in the order they are declared: kit needs game, and root hangs in a layer
// of kit. TestPlatform is a base class, so platform exists before all of them and outlives them.
struct MapParts : testing::Test, TestPlatform {
    void touch(TouchPhase phase, Point point) {
        platform.stage.touch(phase, 1, point);
        // The step after each phase lets a caller look at the stage, or send the next phase, at
        // once.
        platform.step();
    }
    void tap(Point point) {
        touch(began, point);
        touch(ended, point);
    }
    std::vector<std::string> images() {
        std::vector<std::string> paths;
        for (const SeenObject& image : platform.stage.look().images)
            paths.push_back(image.content);
        return paths;
    }
    bool seesText(const std::string& text) {
        return std::ranges::any_of(platform.stage.look().texts,
                                   [&](const SeenObject& seen) { return seen.content == text; });
    }
    /// Taps the topmost text or picture of that content.
    void press(const std::string& content) {
        std::optional<Point> place;
        const StageContents seen = platform.stage.look();
        // A later match overwrites an earlier one, and texts are searched after pictures, so a
        // text wins over a picture of the same content.
        for (const auto* list : {&seen.images, &seen.texts})
            for (const SeenObject& object : *list)
                if (object.content == content)
                    place = object.bounds.centre();
        // With no match value() throws, which ends the test here instead of letting it tap
        // somewhere else.
        tap(place.value());
    }

    Game game{platform};
    Kit kit{game};
    const Group root = kit.baseLayer.addGroup();
    FakeMapHost host;
};

TEST_F(MapParts, TheWindowIsTheNearestLatticePointAndItsEightNeighbours) {
    const StarLattice lattice;
    struct Case {
        SystemCoord system;
        SystemCoord centre;
    };
    // A point of mixed parity goes to the nearer galaxy neighbour; a tie to the lower galaxy.
    for (const Case& c : {Case{{1, 1}, {1, 1}}, {{3, 4}, {2, 4}}, {{2, 5}, {3, 5}}, {{12, 400}, {12, 400}}})
        EXPECT_EQ(lattice.nearest(lattice.placeOf(c.system)), c.centre)
            << c.system.galaxy << ":" << c.system.system;
    EXPECT_EQ(lattice.nearest({200, 500}), (SystemCoord{1, 1}));
    // The origin is itself a lattice point, so a place near it gives 0:0 and is not held at 1:1.
    EXPECT_EQ(lattice.nearest({10, 10}), (SystemCoord{0, 0}));

    // The order counts, since ElementsAre compares place by place: the centre comes first, then
    // the four diagonal neighbours, then those two galaxies away, then those two systems away.
    // Every one keeps the parity of the centre: 5 + 9 is even, and so is each other sum.
    EXPECT_THAT(StarLattice::windowAround({5, 9}),
                ElementsAre(SystemCoord{5, 9}, SystemCoord{6, 10}, SystemCoord{4, 8}, SystemCoord{6, 8},
                            SystemCoord{4, 10}, SystemCoord{3, 9}, SystemCoord{7, 9}, SystemCoord{5, 11},
                            SystemCoord{5, 7}));
}

TEST_F(MapParts, ARouteLineIsDashedUpToItsEndAndItsLastPieceMayOvershoot) {
    using Dashes = std::vector<std::pair<double, double>>;
    // The first dash is 20 long, and after it gaps and dashes of 10 take turns. A line of 25 ends
    // in the gap from 20 to 30, so a last piece starts at 25 and runs to 30, where the next dash
    // would have begun.
    EXPECT_EQ(RouteLine::dashesFor(25), (Dashes{{0, 20}, {25, 30}}));
    EXPECT_EQ(RouteLine::dashesFor(18), (Dashes{{0, 18}}));
    // The same at a later gap: 65 lies between 60 and 70, so the last piece runs from 65 to 70.
    EXPECT_EQ(RouteLine::dashesFor(65), (Dashes{{0, 20}, {30, 40}, {50, 60}, {65, 70}}));
    // Here the end falls inside the dash from 50 to 60, which is simply cut at 58.
    EXPECT_EQ(RouteLine::dashesFor(58), (Dashes{{0, 20}, {30, 40}, {50, 58}}));

    EXPECT_EQ(RouteLine::angleOf({0, 0}, {10, 10}), 45);
    // The angle is that of atan2(dy, dx) in degrees: dx is -10 and dy is 10, which gives 135 and
    // not the -45 a plain quotient would.
    EXPECT_EQ(RouteLine::angleOf({10, 0}, {0, 10}), 135);
    EXPECT_EQ(RouteLine::angleOf({0, 10}, {0, 0}), -90);
    // A line without length has no direction and gets 0.
    EXPECT_EQ(RouteLine::angleOf({5, 5}, {5, 5}), 0);
    // The first place has two numbers where the second has three, so there is no line, although
    // the callback would give a point for any three numbers.
    EXPECT_FALSE(RouteLine::between("1:2", "1:2:3", [](int, int, int) { return Point{}; }));
}

TEST_F(MapParts, ARouteLinesMarkerStandsWhereTheFleetIsAndFliesOnToItsEnd) {
    constexpr Seconds now = 1000;
    platform.clock.freeze(now);
    // Positions come out of fractions of the way, so they are rounded before being compared
    // exactly.
    const auto at = [](const RouteLine& line) {
        const Point place = line.marker().position();
        return Point{std::round(place.x), std::round(place.y)};
    };
    const auto line = [&](Point start, Point end, RouteState state, Seconds arrival) {
        // The last number is the length of the flight in seconds, so an arrival at now + 50 means
        // that half of the way is still ahead.
        return RouteLine(root, {start, end, state, arrival, 100}, RouteStyle::ENEMY_STYLE, platform.clock);
    };

    const RouteLine halfway = line({0, 0}, {200, 0}, RouteState::STATE_FORWARD, now + 50);
    EXPECT_EQ(halfway.marker().picture().path, "res/ui/route_moving_point_enemy.png");
    EXPECT_EQ(at(halfway), (Point{100, 0}));
    EXPECT_EQ(halfway.marker().rotation(), 0);
    // Ten seconds overdue is 110 of 100 seconds, so the marker is placed past the end: 200 * 1.1 =
    // 220.
    const RouteLine due = line({0, 0}, {200, 0}, RouteState::STATE_FORWARD, now - 10);
    EXPECT_EQ(at(due), (Point{220, 0}));
    const RouteLine leftwards = line({200, 0}, {0, 0}, RouteState::STATE_FORWARD, now + 50);
    EXPECT_EQ(leftwards.marker().rotation(), 180);
    // On the way back the remaining time is the distance from the start: 25 of 100 seconds leave
    // 200 * 0.25 = 50. The marker faces the start, hence the 180 degrees.
    const RouteLine back = line({0, 0}, {200, 0}, RouteState::STATE_BACKWARD, now + 25);
    EXPECT_EQ(at(back), (Point{50, 0}));
    EXPECT_EQ(back.marker().rotation(), 180);
    // A staying fleet is placed as if it flew forward, at 200 * 0.75 = 150, but its marker has a
    // fixed turn of -90 degrees.
    const RouteLine staying = line({0, 0}, {200, 0}, RouteState::STATE_STAY, now + 25);
    EXPECT_EQ(at(staying), (Point{150, 0}));
    EXPECT_EQ(staying.marker().rotation(), -90);

    platform.advance(50'000);
    // Advancing counts in milliseconds, so 50 seconds have gone by. A marker under way stops at
    // its end: back was due after 25 seconds and stands at 0, not beyond it. The one that was
    // overdue from the beginning stays where it was placed.
    EXPECT_EQ(at(halfway), (Point{200, 0}));
    EXPECT_EQ(at(back), (Point{0, 0}));
    EXPECT_EQ(at(due), (Point{220, 0}));
    halfway.removeSelf();
    EXPECT_FALSE(halfway.exists());
}

TEST_F(MapParts, ANavigationPathDrawsTheLegsNearTheWindowAndGoesAtATouch) {
    NaviPath path;
    const Group map = root.addGroup();
    host.at = SystemCoord{10, 100};
    path.setParent(host, map);
    // Called without points, showPath shows the path it has stored, and so far there is none.
    path.showPath();
    EXPECT_FALSE(path.isShowingPath());

    path.showPath(std::vector<NaviPoint>{{3, 100}, {5, 100}, {9, 100, NaviPoint::NOT_REACHABLE}, {11, 101}});
    EXPECT_THAT(path.path(), ElementsAre(NaviSegment{{3, 100}, {5, 100}},
                                         NaviSegment{{5, 100}, {9, 100, NaviPoint::NOT_REACHABLE}},
                                         NaviSegment{{9, 100, NaviPoint::NOT_REACHABLE}, {11, 101}}));
    EXPECT_TRUE(path.isShowingPath());
    // The host stands at galaxy 10. The leg from 3 to 5 is too far away to be drawn, while the
    // next one ends at 9, close to the host, and counts as near although it starts at 5.
    EXPECT_FALSE(path.isDrawn(0));
    EXPECT_TRUE(path.isDrawn(1) && path.isDrawn(2));
    // A leg takes its mark from the point it starts at: leg 1 ends at the unreachable 9:100 and
    // stays plain, leg 2 starts there and is marked.
    EXPECT_FALSE(path.isUnreachable(1));
    EXPECT_TRUE(path.isUnreachable(2));

    host.at = SystemCoord{4, 100};
    // Moving the host does not choose the legs anew by itself in this test; optimize does, after
    // the new position is set.
    path.optimize();
    EXPECT_TRUE(path.isDrawn(0) && path.isDrawn(1));
    EXPECT_FALSE(path.isDrawn(2));

    // The legs lie at 1 / 1.7 in the map; a touch on one forgets the whole path.
    map.setScale(1 / 1.7);
    // This brings the place of 4:100 to the centre of the screen. It lies halfway along the leg
    // from 3:100 to 5:100, so the tap meets that leg.
    map.setPosition(contentCentre - Point{4 * 360, 100 * 600} * (1 / 1.7));
    tap(contentCentre);
    EXPECT_FALSE(path.isShowingPath());
    EXPECT_TRUE(path.path().empty());
    // Showing the stored path again brings nothing back, because the touch cleared the points and
    // did not just hide the drawing.
    path.showPath();
    EXPECT_FALSE(path.isShowingPath());
}

TEST_F(MapParts, OnTheTerritoryMapThePathsMarkerRunsAlongIt) {
    NaviPath path;
    host.spacing = 80;
    host.ySpacing = 136;
    path.setParent(host, root.addGroup());
    path.showPath(std::vector<NaviPoint>{{1, 1}, {3, 1}});
    const auto markers = [&] {
        std::vector<Point> places;
        for (const SeenObject& image : platform.stage.look().images)
            if (image.content == "res/ui/path_moving_point.png")
                places.push_back(image.bounds.centre());
        return places;
    };
    // One picture is the running marker, which comes first in the list, and the other marks the
    // end of the path.
    ASSERT_EQ(markers().size(), 2u);
    // A system lies at half the spacing times its number: 1 * 80 / 2 = 40 across and 1 * 136 / 2 =
    // 68 down. The path ends at 3 * 40 = 120, so after 500 of its 1000 milliseconds the marker is
    // at 80.
    EXPECT_EQ(markers()[0], (Point{40, 68}));
    platform.advance(500);
    EXPECT_NEAR(markers()[0].x, 80, 0.5);
    platform.advance(500);
    EXPECT_EQ(markers()[0], (Point{40, 68})) << "and from the start again";
}

// The player's data is filled in before show. The fortress at 7:300 serves later as a mark to tap,
// and 4:196 is both the player's planet and the place the map opens at. The two callbacks only
// log, so a test can tell a moved map (called) from a jump (jumped).
struct MiniMapTest : MapParts {
    MiniMapTest() {
        game.playerData.fortressPos = {7, 300};
        game.playerData.criticalTerritory = {{2, 196}};
        game.playerData.my_planets = {{.galaxy = 4, .system = 196, .planet_type = 1}};
        mini.show(host, root,
                  {.systemLayer = hostLayer,
                   .scale = 1.7,
                   .currentX = 4,
                   .currentY = 196,
                   .xGap = 720,
                   .yGap = 1200,
                   .callback =
                       [this](int g, int s) {
                           called.push_back({g, s});
                       },
                   .jump =
                       [this](int g, int s) {
                           jumped.push_back({g, s});
                       }});
    }
    /// Where a place of the large map lies on the screen.
    Point onScreen(Point place) const { return contentCentre + place; }
    // This is where the frame stands after opening; it does not follow the frame when a test drags
    // it.
    Point frame() { return mini.coordsToXY(4, 196); }

    const Group hostLayer = root.addGroup();
    MiniMap mini{kit};
    const Point smallMap{730, 46};
    std::vector<SystemCoord> called;
    std::vector<SystemCoord> jumped;
};

TEST_F(MiniMapTest, EveryGalaxyAndSystemHasItsPlace) {
    EXPECT_EQ(mini.coordsToXY(1, 1), (Point{-255, -160}));
    EXPECT_EQ(mini.coordsToXY(12, 400), (Point{255, 160}));
    // The middle lies halfway between galaxies 6 and 7 and between systems 200 and 201, and the
    // lower one is taken for both.
    EXPECT_EQ(mini.xyToCoords({0, 0}), (SystemCoord{6, 200}));
    EXPECT_EQ(mini.xyToCoords({255, 160}), (SystemCoord{12, 400}));

    // A universe of one galaxy of one system lies at the first corner, and everything maps back to it.
    mini.show(host, root, {.systemLayer = hostLayer, .maxX = 1, .maxY = 1, .xGap = 720, .yGap = 1200});
    EXPECT_EQ(mini.coordsToXY(1, 1), (Point{-255, -160}));
    EXPECT_EQ(mini.xyToCoords({-255, -160}), (SystemCoord{1, 1}));
}

TEST_F(MiniMapTest, TheSearchKeepsToTheLatticeAndTypedNumbersToTheUniverse) {
    struct Case {
        SystemCoord typed;
        SystemCoord found;
    };
    // A place whose galaxy and system add up to an odd number is no lattice point, so the search
    // goes one system down: 4:7 becomes 4:6. From system 1 it goes up instead, as there is no
    // system 0. A sum that is already even, as in 5:9, stays.
    for (const Case& c :
         {Case{{4, 7}, {4, 6}}, {{3, 8}, {3, 7}}, {{2, 1}, {2, 2}}, {{3, 400}, {3, 399}}, {{5, 9}, {5, 9}}}) {
        mini.searchGalaxy = c.typed.galaxy;
        mini.searchSystem = c.typed.system;
        EXPECT_EQ(mini.searchTarget(), c.found) << c.typed.galaxy << ":" << c.typed.system;
    }
    mini.searchSystem.reset();
    EXPECT_FALSE(mini.searchTarget());

    tap(smallMap);
    ASSERT_TRUE(mini.isLarge());
    EXPECT_EQ(host.popupsHidden, 1);
    // Without a galaxy the search still jumps, to 4:196, and the map stays large.
    mini.searchGalaxy.reset();
    tap(onScreen({161, 206}));
    EXPECT_THAT(jumped, ElementsAre(SystemCoord{4, 196}));
    EXPECT_TRUE(mini.isLarge());

    // The field's left half takes the galaxy, its right half the system.
    tap(onScreen({-250, 206}));
    press("0");
    press(game.lang.word_ok);
    tap(onScreen({0, 206}));
    for (const char* key : {"9", "9", "9", "9"})
        press(key);
    press(game.lang.word_ok);
    // Typed numbers are held within the universe: 0 becomes galaxy 1 and 9999 becomes system 400.
    // The fields keep 1:400, and only the jump goes to the lattice point 1:399.
    EXPECT_EQ(mini.searchGalaxy, 1);
    EXPECT_EQ(mini.searchSystem, 400);
    EXPECT_TRUE(seesText("1") && seesText("400"));
    tap(onScreen({161, 206}));
    EXPECT_THAT(jumped, ElementsAre(SystemCoord{4, 196}, SystemCoord{1, 399}));
    EXPECT_FALSE(mini.isLarge());
}

TEST_F(MiniMapTest, TheFrameMovesTheHostAndATapOnTheMapChoosesAPlace) {
    tap(smallMap);
    ASSERT_TRUE(mini.isLarge());
    // Touching the frame without dragging it leaves the host alone.
    tap(onScreen(frame()));
    EXPECT_TRUE(called.empty());

    touch(began, onScreen(frame()));
    touch(moved, onScreen(frame() + Point{30, 0}));
    touch(moved, onScreen({400, 0}));
    // Held at the universe's edge, with the host at the twelfth galaxy.
    EXPECT_EQ(hostLayer.x(), 400 - 12 * 360 / 1.7);
    touch(ended, onScreen({400, 0}));
    EXPECT_EQ(called.back().galaxy, 12);

    // A tap beside the marks moves the host's layer until the chosen place is at the centre of the
    // screen. The place is passed on as it is, 1:400, without the step to the lattice that the
    // search takes.
    tap(onScreen({-255, 160}));
    EXPECT_EQ(called.back(), (SystemCoord{1, 400}));
    EXPECT_EQ(hostLayer.position(), (Point{400 - 360 / 1.7, 240 - 400 * 600 / 1.7}));

    // On the fortress's mark the same tap jumps instead of moving the map.
    tap(onScreen(mini.coordsToXY(7, 300)));
    EXPECT_THAT(jumped, ElementsAre(SystemCoord{7, 300}));
    tap({5, 5});
    EXPECT_FALSE(mini.isLarge());
}

TEST_F(MiniMapTest, DuringATournamentItsTargetsAndTheNavigationPathShowOnTheLargeMap) {
    const auto count = [&](std::string_view path) { return std::ranges::count(images(), path); };
    tap(smallMap);
    EXPECT_FALSE(seesText(game.lang.phrase_tournament_target));
    tap({5, 5});

    NaviPath path;
    game.screens.naviPath.attach(path);
    path.setParent(host, root.addGroup());
    path.showPath(std::vector<NaviPoint>{{4, 196}, {8, 300}, {10, 100}});
    game.playerData.tournamentGroup = 2;
    // The answer has to be ready before the tap, since opening the large map sends the request.
    willAnswer(
        R"({"status":"ok","result":[{"galaxy":3,"system":5,"group":1},{"galaxy":9,"system":9,"group":2}]})");
    tap(smallMap);
    EXPECT_TRUE(seesText(game.lang.phrase_tournament_target));
    platform.advance(1'000);
    EXPECT_EQ(count("res/ui/cursor2.png"), 0) << "the answer takes the spinner away";
    // Of the two targets only the one of group 2, the player's own, gets a mark.
    EXPECT_EQ(count("res/ui/tournament_mark_red.png"), 1);
    // The first opening, before the player had a group, sent no request.
    EXPECT_EQ(countRequests("mode=7"), 1);
    // The marker that runs along the path from its start, and its end.
    EXPECT_EQ(count("res/ui/path_moving_point.png"), 2);

    tap({5, 5});
    EXPECT_EQ(count("res/ui/tournament_mark_red.png"), 0);
}

TEST_F(MapParts, TheBookmarkPanelListsTheServersBookmarksAndAsksBeforeADeletion) {
    GalaxyBookmarkView panel{kit};
    std::vector<std::array<int, 3>> jumps;
    const auto open = [&] {
        panel.show(root.addGroup(), [&](int g, int s, int p) { jumps.push_back({g, s, p}); });
    };
    open();
    EXPECT_TRUE(seesText(game.lang.phrase_no_bookmark));
    panel.hide();

    game.playerData.bookmarkInfo = {{.id = 1, .name = "Home", .g = 3, .s = 5, .p = 0, .type = 0},
                                    {.id = 2, .name = "Raid", .g = 4, .s = 6, .p = 2, .type = 5},
                                    {.id = 3, .name = "Foe", .g = 5, .s = 7, .p = 1, .type = 3}};
    open();
    EXPECT_FALSE(seesText(game.lang.phrase_no_bookmark));
    std::vector<std::string> labels;
    for (const std::string& image : images())
        if (image.ends_with("label_btn.png") || image == "res/ui/mail_view_delete.png")
            labels.push_back(image.substr(7));
    // The bookmark of type 0 has no delete button, and type 5 gets the green label just as type 0
    // does. So the first delete button on the stage belongs to the second bookmark, "Raid".
    EXPECT_THAT(labels, ElementsAre("green_label_btn.png", "green_label_btn.png", "mail_view_delete.png",
                                    "red_label_btn.png", "mail_view_delete.png"));

    for (const SeenObject& text : platform.stage.look().texts)
        if (text.content == "[3:5:0]")
            tap(text.bounds.centre());
    EXPECT_THAT(jumps, ElementsAre(std::array{3, 5, 0}));
    EXPECT_FALSE(seesText("Home"));

    open();
    std::vector<Point> deletes;
    for (const SeenObject& image : platform.stage.look().images)
        if (image.content == "res/ui/mail_view_delete.png")
            deletes.push_back(image.bounds.centre());
    tap(deletes.at(0));
    EXPECT_TRUE(seesText(game.lang.sentence_sure_remove_bookmark + "\n\nName: Raid\n\n" +
                         game.lang.word_coords + ": [4:6:2]"));
    press(game.lang.word_ok);
    EXPECT_EQ(countRequests("page=bookmark"), 1);
    EXPECT_NE(requests.back().body.find("id=2"), std::string::npos);
}

TEST(DetailRoomTest, ADetailMovesTheShortestWayClearOfTheKeysAndStaysOnTheScreen) {
    // A phone's screen under a bar 32 high: the area runs from 42 to 708 across and from 32 to 428
    // down; the minimap takes the top right to 138 in and 122 down, the switch to the planet the
    // bottom left to 92 in and 104 up.
    const DetailRoom room = detailRoom({0, 0, 800, 480}, 32);
    struct Case {
        Rect detail;
        Point shift;
    };
    for (const Case c : {Case{{200, 100, 300, 200}, {0, 0}},
                         // Across the keys at the right edge and under the top bar; then under the
                         // minimap, which it leaves to the left, the shorter way.
                         {{500, 10, 300, 200}, {-138, 22}},
                         // Under the minimap alone.
                         {{400, 60, 280, 200}, {-18, 0}},
                         // Also under the minimap, but only just below it is the shorter way.
                         {{100, 110, 600, 200}, {0, 12}},
                         // Below the chat strip, then on the switch to the planet, which it leaves to
                         // the right.
                         {{50, 300, 300, 150}, {42, -22}},
                         // Just on the switch's top: it leaves upwards.
                         {{60, 250, 200, 150}, {0, -24}},
                         // Wider than the area: kept to its left, and so below the minimap.
                         {{0, 100, 700, 200}, {42, 22}}}) {
        // The result is a movement and not a place. A detail at 400 that is 280 wide ends at 680,
        // and the minimap begins at 800 - 138 = 662, so 18 to the left is shorter than 122 - 60 =
        // 62 down.
        const Point shift = room.shiftFor(c.detail);
        EXPECT_NEAR(shift.x, c.shift.x, 1e-9) << c.detail.x << "," << c.detail.y;
        EXPECT_NEAR(shift.y, c.shift.y, 1e-9) << c.detail.x << "," << c.detail.y;
    }
}

TEST_F(MapParts, TheBookmarkPanelsNamesStandAtOneSizeInEveryLanguage) {
    GalaxyBookmarkView panel{kit};
    // A mark that cannot be deleted has the delete button's room for its name.
    game.playerData.bookmarkInfo = {{.id = 1, .name = "Галактическая крепость", .g = 6, .s = 200, .type = 0},
                                    {.id = 2, .name = "Forteresse galactique", .g = 6, .s = 200, .type = 0},
                                    {.id = 3, .name = "Туманность", .g = 2, .s = 196, .p = 10, .type = 2},
                                    {.id = 4, .name = "Galaxiefestung", .g = 3, .s = 197, .type = 3}};
    panel.show(root.addGroup(), [](int, int, int) {});
    std::map<std::string, double> heights;
    for (const SeenObject& text : platform.stage.look().texts)
        heights[text.content] = text.bounds.height;
    // A name that was cut short or not drawn has no entry under its full text, so operator[] gives
    // 0 and the comparison with the drawn reference name fails.
    for (const ServerBookmark& mark : game.playerData.bookmarkInfo)
        EXPECT_DOUBLE_EQ(heights[mark.name], heights["Туманность"]) << mark.name;
}

} // namespace
} // namespace vantrel
