/*
 * Tests what a star map draws from the vision list: the legs, arrows and icon of a single path,
 * the manager that shows the paths and asks for news when a leg ends, and the two side panels. The
 * clock is frozen, so time passes when a test advances the platform. Results are read back as
 * pictures, texts and node counts on the stage, or from the objects themselves. The window's
 * centre is set through host.at, and a path that is already drawn follows a change of it when
 * optimize() is called.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <set>

#include <gmock/gmock.h>

#include "model/Game.h"
#include "model/net/User.h"
#include "model/screens/IStarView.h"
#include "model/state/PlayerData.h"
#include "model/storage/AccountCache.h"
#include "platform/Animation.h"
#include "support/FakeMapHost.h"
#include "support/TestPlatform.h"
#include "util/SystemInfo.h"
#include "view/kit/Kit.h"
#include "view/starmap/FleetPath.h"
#include "view/starmap/SidePanels.h"
#include "view/starmap/SolarSystem.h"
#include "view/starmap/VisionPath.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

struct VisionPaths : testing::Test, TestPlatform {
    VisionPaths() {
        game.playerData.current_user_name = "Nova";
        platform.clock.freeze(now);
    }

    // An entry with the given seconds of its flight still to go. With the defaults it started 200
    // seconds ago, arrives in 200 and is back in 600. Ids count up from 1 in the order of the
    // calls, and the panel tests rely on that to name the fleets they expect.
    VisionEntry fleet(std::vector<SystemCoord> path, int leg = FleetState::outbound, Seconds flight = 400,
                      Seconds left = 200) {
        VisionEntry entry{
            .fleet_id = ++lastId, .player = "Rival", .fleet_mess = leg, .path = std::move(path)};
        // Read from the clock, not from the member of the same name, so that an entry made after
        // the clock has moved is timed from that later moment.
        const Seconds now = platform.clock.now();
        entry.start_ts = now - (flight - left);
        entry.arrive_ts = entry.start_ts + flight;
        entry.back_ts = entry.arrive_ts + flight;
        entry.directionEndTS = now + left;
        return entry;
    }
    // Duplicates stay in the list, in the order the stage reports them, so that tests can count
    // how often a picture is drawn.
    std::vector<std::string> images() {
        std::vector<std::string> paths;
        for (const SeenObject& image : platform.stage.look().images)
            paths.push_back(image.content);
        return paths;
    }
    std::vector<std::string> texts() {
        std::vector<std::string> seen;
        for (const SeenObject& text : platform.stage.look().texts)
            seen.push_back(text.content);
        return seen;
    }
    // The step after each touch lets the game handle the press before the release comes.
    void tap(Point point) {
        platform.stage.touch(began, 1, point);
        platform.step();
        platform.stage.touch(ended, 1, point);
        platform.step();
    }

    // The members are built in this order: the scene needs the game, the host and the root before
    // it, and the constructor's body freezes the clock at this value.
    const Seconds now = 1'800'000'000;
    Id lastId = 0;
    Game game{platform};
    Kit kit{game};
    const Group root = kit.baseLayer.addGroup();
    FakeMapHost host;
    FleetPathScene scene{game, host, root, {}};
};

TEST_F(VisionPaths, ACourseGivesOneLegBetweenEachTwoSystemsFromStartPlanetToEndPlanet) {
    VisionEntry entry = fleet({{2, 10}, {3, 11}, {4, 10}, {5, 11}, {6, 10}});
    entry.start_planet = 2;
    entry.end_planet = 4;
    const FleetPath path(scene, entry);
    ASSERT_EQ(path.geometry().size(), 4u);
    // On the way a galaxy is 360 points wide and a system 600, half the numbers given here. The
    // first and last points depend on a planet as well, so they are worked out apart from the
    // systems between them.
    const Point start = SolarSystem::coordsToPos(2, 10, 2, 720, 1200);
    const Point end = SolarSystem::coordsToPos(6, 10, 4, 720, 1200);
    EXPECT_EQ(path.geometry()[0].origin, start);
    EXPECT_EQ(path.geometry()[1].origin, (Point{3 * 360, 11 * 600}));
    const FleetPath::Geometry& last = path.geometry()[3];
    EXPECT_EQ(last.origin, (Point{5 * 360, 11 * 600}));
    // Walking the leg's length from its origin, at its rotation in degrees, has to lead to the end
    // planet to within a point.
    EXPECT_NEAR(last.origin.x + last.length * std::cos(last.rotation * std::numbers::pi / 180), end.x, 1);
    EXPECT_NEAR(last.origin.y + last.length * std::sin(last.rotation * std::numbers::pi / 180), end.y, 1);

    // A returning fleet flies every leg the other way, from the end.
    const FleetPath back(scene, fleet({{2, 10}, {4, 10}}, FleetState::returning));
    EXPECT_EQ(back.geometry()[0].origin, (Point{4 * 360, 10 * 600}));
    EXPECT_EQ(back.geometry()[0].rotation, 180);

    struct Arrows {
        double length;
        std::vector<double> at;
    };
    // The first arrow is centred half a width in, at 7, and the others follow two widths apart: 7,
    // 35, 63, 91. The next would be at 119, beyond the 100 points. A leg exactly as long as an
    // arrow is wide gets none, and one point more is enough for the first.
    for (const Arrows& c : {Arrows{100, {7, 35, 63, 91}}, Arrows{14, {}}, Arrows{15, {7}}})
        EXPECT_EQ(FleetPath::arrowDistances(c.length, 14), c.at) << c.length;
}

TEST_F(VisionPaths, OnlyLegsWithAnEndInTheWindowAreDrawnAndTheyFollowIt) {
    // The window reaches two galaxies to each side but not three. So {2, 10} is inside and its leg
    // is drawn, while {8, 10} is outside, and so are both {1, 9} and {7, 11}.
    host.at = SystemCoord{4, 10};
    FleetPath path(scene, fleet({{2, 10}, {8, 10}, {10, 10}}));
    FleetPath crossing(scene, fleet({{1, 9}, {7, 11}}));
    EXPECT_TRUE(path.isPartDrawn(0));
    EXPECT_FALSE(path.isPartDrawn(1));
    EXPECT_FALSE(crossing.isPartDrawn(0)) << "both ends lie outside, though it crosses the window";
    EXPECT_TRUE(path.isShowing());
    EXPECT_FALSE(crossing.isShowing());

    host.at = SystemCoord{9, 11};
    path.optimize();
    crossing.optimize();
    EXPECT_TRUE(path.isPartDrawn(0) && path.isPartDrawn(1));
    EXPECT_TRUE(crossing.isPartDrawn(0));

    // With the map's fleet marks off, a move leaves the paths as they were.
    TerritoryMark marks;
    marks.fleets = false;
    (void)game.accountCache.setTerritoryMark(marks);
    // This centre is far from every end of the path, so an update that took notice of it would
    // have dropped both legs.
    host.at = SystemCoord{1, 300};
    path.optimize();
    EXPECT_TRUE(path.isPartDrawn(1));
    EXPECT_TRUE(path.isShowing());
}

TEST_F(VisionPaths, ALegAcrossTheUniverseHasOnlyTheArrowsNearTheWindowAndTheyFollowIt) {
    // From the window's centre to the far corner of the universe: thousands of arrows long.
    const VisionEntry entry = fleet({{4, 196}, {12, 400}});
    // Counts the arrows of every side, as their pictures share this prefix. The 300 ms beforehand
    // give the drawing time to catch up with the last change.
    const auto arrowsOnScreen = [&] {
        platform.advance(300);
        return std::ranges::count_if(images(), [](const std::string& picture) {
            return picture.starts_with("res/ui/fleet_path_arrow");
        });
    };
    // Returns how many arrows the screen should show with the window at the given centre, and
    // leaves the host at that centre. The tested path has to be made or optimized afterwards,
    // since it takes its window from the host.
    const auto windowAt = [&](SystemCoord centre) {
        const Point place = Point{400, 240} - Point{centre.galaxy * 360.0, centre.system * 600.0};
        root.setPosition(place);
        // The tested path hangs below the root. Hidden, it adds nothing to the count of the path
        // drawn for comparison.
        root.setVisible(false);
        // Without a window a map draws every arrow: what the screen shows of those is the measure.
        FakeMapHost everywhere;
        FleetPathScene apart{game, everywhere, kit.baseLayer.addGroup(place), {}};
        const auto whole = std::make_unique<FleetPath>(apart, entry);
        const auto all = arrowsOnScreen();
        // The comparison path's nodes leave the stage before the root is shown again, so they
        // count neither as arrows nor as nodes later on.
        apart.parent.remove();
        root.setVisible(true);
        host.at = centre;
        return all;
    };

    auto shown = windowAt({4, 196});
    // Taken after the comparison path is gone and before the tested one is made, so the difference
    // is what the tested path costs.
    const std::size_t before = platform.stage.nodeCount();
    const auto drawn = [&] { return platform.stage.nodeCount() - before; };
    FleetPath path(scene, entry);
    // The leg runs 8 galaxies and 204 systems, 2880 by 122400 points. At one arrow every 28 points
    // that makes over 4300.
    ASSERT_GT(FleetPath::arrowDistances(path.geometry()[0].length, 14).size(), 4000u);
    EXPECT_GT(shown, 5);
    EXPECT_EQ(arrowsOnScreen(), shown);
    EXPECT_LT(drawn(), 200u);

    shown = windowAt({4, 197});
    path.optimize();
    EXPECT_EQ(arrowsOnScreen(), shown) << "the arrows follow the window along the leg";
    EXPECT_LT(drawn(), 200u);

    // A leg within the window keeps every arrow: 13 in its 360 points. They are one node, so that a
    // fleet costs a few nodes however many arrows it shows.
    const std::size_t beforeNear = platform.stage.nodeCount();
    const FleetPath near(scene, fleet({{4, 197}, {5, 197}}));
    // From 7 in steps of 28 the thirteenth arrow is at 343. The next would be at 371, past the
    // leg's end.
    EXPECT_EQ(arrowsOnScreen(), shown + 13);
    EXPECT_LE(platform.stage.nodeCount() - beforeNear, 6u);
}

TEST_F(VisionPaths, ManyFleetsInViewCostThreeNodesForEachLegAndOneForEachIcon) {
    // Thousands of fleets may be in the window at once: each node of theirs is thousands of nodes.
    host.at = SystemCoord{4, 10};
    const std::size_t before = platform.stage.nodeCount();
    constexpr std::size_t fleets = 100;
    std::vector<std::unique_ptr<FleetPath>> paths;
    for (std::size_t i = 0; i < fleets; ++i)
        paths.push_back(std::make_unique<FleetPath>(scene, fleet({{3, 10}, {5, 10}, {5, 11}})));
    // Two legs at three nodes and one icon make 7 nodes for each fleet, 700 in all.
    EXPECT_EQ(platform.stage.nodeCount() - before, fleets * (2 * 3 + 1));

    // A staying fleet draws no legs, only its icon and, for all that stay at its system, one badge
    // of a picture and a count.
    const std::size_t moving = platform.stage.nodeCount();
    std::vector<VisionEntry>& seen = game.playerData.visionInfo;
    // The list is complete before the first path is made, so every path finds the whole group of a
    // hundred at the system.
    for (std::size_t i = 0; i < fleets; ++i)
        seen.push_back(fleet({{3, 10}, {4, 10}}, FleetState::staying));
    for (const VisionEntry& entry : seen)
        paths.push_back(std::make_unique<FleetPath>(scene, entry));
    // One icon for each fleet, and three nodes in all for the shared badge: 103 where a badge for
    // each fleet would make 400.
    EXPECT_EQ(platform.stage.nodeCount() - moving, fleets + 3);
}

TEST_F(VisionPaths, TheIconHopsFromLegToLegAtTheTimeItReachesEachEnd) {
    // Legs of 300 and 100 points, flown in 400 seconds: a point a second.
    host.spacing = 200;
    // With this spacing a galaxy is 100 points wide, so the course runs from x = 100 by way of 400
    // to 500.
    FleetPath path(scene, fleet({{1, 0}, {4, 0}, {5, 0}}));
    const auto place = path.getFleetIconLineIndex(now);
    ASSERT_TRUE(place && place->offset);
    EXPECT_EQ(place->index, 0u);
    EXPECT_EQ(*place->offset, 200);
    // 100 points of the leg are left, which is 100 seconds at a point a second. The result is two
    // seconds longer, which is why the icon appears 2 points into the second leg when it changes
    // over.
    EXPECT_EQ(FleetPath::reachSectionEndDuration(200, 300, 1), 102'000);

    // It slides along the leg, which starts at 100, from the place it has flown to, at most a hop of
    // half a point behind, and what it flies while its hop waits for a frame of the slow beat.
    const Image& icon = path.icon();
    EXPECT_EQ(icon.position(), (Point{300, 0}));
    platform.advance(50'000);
    // The slide spreads the remaining 100 points over 102 seconds, so after 50 seconds it has
    // covered about 49 of them and not 50.
    const double flown = 300 + 100 * 50.0 / 102;
    const double beatWait = 100.0 * static_cast<double>(slowBeat) / 102'000;
    EXPECT_LE(icon.x(), flown);
    EXPECT_GE(icon.x(), flown - 0.5 - beatWait);
    platform.advance(51'000);
    EXPECT_LE(path.icon().x(), 400) << "still on the first leg";
    // This makes 102 seconds in all. The fleet has then flown 302 points, 2 more than the first
    // leg is long.
    platform.advance(1'000);
    EXPECT_EQ(path.icon().position(), (Point{402, 0})) << "on the second leg, 2 points in";

    // Beyond its leg's end the fleet shows no icon; nor does a leg without a flight time.
    EXPECT_FALSE(path.getFleetIconLineIndex(now + 200));
    EXPECT_FALSE(FleetPath(scene, fleet({{1, 0}, {4, 0}}, FleetState::outbound, 0, 0)).icon().exists());

    // A fleet on its way back starts from the last leg.
    const FleetPath back(scene, fleet({{1, 0}, {4, 0}, {5, 0}}, FleetState::returning, 400, 350));
    // 50 of the 400 seconds are flown, counted from the far end at x = 500. That puts the icon at
    // 450, on the leg between 400 and 500, turned to face left.
    EXPECT_EQ(back.getFleetIconLineIndex(now)->index, 1u);
    EXPECT_NEAR(back.icon().x(), 450, 1e-9);
    EXPECT_NEAR(back.icon().y(), 0, 1e-9);
    EXPECT_EQ(back.icon().rotation(), 180);
}

TEST_F(VisionPaths, EachSideHasItsIconAndStayingFleetsAreCountedOnOneBadge) {
    // System (4, 10) in the middle of the screen.
    root.setPosition(Point{400, 240} - Point{4 * 360, 10 * 600});
    struct Case {
        std::string player;
        int relation;
        bool dangerous;
        const char* icon;
        const char* arrow;
    };
    // The player's own name comes first: Nova gets the own pictures in spite of relation 3 and the
    // danger. With relation 2 the danger decides, as Pirate and Partner differ in nothing else
    // that matters here.
    for (const Case& c :
         {Case{"Nova", 3, true, "res/ui/route_moving_point.png", "res/ui/fleet_path_arrow.png"},
          {"Ally", 1, false, "res/ui/route_moving_point_alliance.png",
           "res/ui/fleet_path_arrow_alliance.png"},
          {"Foe", 3, false, "res/ui/route_moving_point_enemy.png", "res/ui/fleet_path_arrow_enemy.png"},
          {"Pirate", 2, true, "res/ui/route_moving_point_enemy.png", "res/ui/fleet_path_arrow_enemy.png"},
          {"Partner", 2, false, "res/ui/route_moving_point_alliance.png",
           "res/ui/fleet_path_arrow_alliance.png"},
          // Red arrows, but the alliance's icon.
          {"Trader", 0, false, "res/ui/route_moving_point_alliance.png",
           "res/ui/fleet_path_arrow_enemy.png"}}) {
        VisionEntry entry = fleet({{4, 10}, {6, 10}});
        entry.player = c.player;
        entry.owner_relation = c.relation;
        entry.dangerous = c.dangerous;
        const FleetPath path(scene, entry);
        platform.advance(300);
        std::set<std::string> seen;
        for (const std::string& picture : images())
            seen.insert(picture);
        // The sets have to be equal, so a picture of another side, or any further picture on the
        // stage, fails the case.
        EXPECT_EQ(seen, (std::set<std::string>{c.icon, c.arrow})) << c.player;
        // Each case starts from an empty root, so that its set holds its own two pictures.
        root.clear();
    }

    // Three fleets staying at one system: one badge says 3, however many icons are drawn.
    std::vector<VisionEntry>& seen = game.playerData.visionInfo;
    for (int i = 0; i < 3; ++i)
        seen.push_back(fleet({{2, 10}, {4, 10}}, FleetState::staying));
    std::vector<std::unique_ptr<FleetPath>> paths;
    for (const VisionEntry& entry : seen)
        paths.push_back(std::make_unique<FleetPath>(scene, entry));
    EXPECT_FALSE(paths[0]->isPartDrawn(0)) << "a staying fleet draws no legs";
    EXPECT_EQ(std::ranges::count(texts(), "3"), 1);
    EXPECT_EQ(std::ranges::count(images(), "res/ui/stay_fleet_num_bg_alliance.png"), 1);

    root.clear();
    // The paths of a scene share its badges, and this record is kept apart from the nodes that
    // root.clear() removes. Both are emptied so that the second drawing starts afresh.
    scene.badges.clear();
    // The same three fleets, now with a planet as their end: no count of 3 may appear.
    for (VisionEntry& entry : seen)
        entry.end_planet = 2;
    paths.clear();
    for (const VisionEntry& entry : seen)
        paths.push_back(std::make_unique<FleetPath>(scene, entry));
    EXPECT_EQ(std::ranges::count(texts(), "3"), 0);
}

struct VisionManager : VisionPaths {
    VisionManager() {
        // The manager needs its host and parent before a test calls showPath(), so they are set
        // here for all tests of this fixture.
        manager.setParent(host, root);
        host.at = SystemCoord{4, 10};
    }
    VisionPath manager{game};
};

TEST_F(VisionManager, ATimedRefreshRedrawsTheEndsOfThePathsAndTheirNeighbours) {
    constexpr int farthest = std::numeric_limits<int>::max();
    const PlanetInfo universe{.galaxy_max = 12, .system_max = 400};
    // {5, 7} is the end of two paths but is listed once, followed by its six neighbours: two
    // galaxies to either side, and one galaxy with one system off in each diagonal. The two ends
    // at the limits of int lie outside the 12 by 400 universe. They add nothing, and must not
    // overflow when their neighbours are considered.
    EXPECT_THAT(
        VisionPath::redrawList({fleet({{3, 3}, {5, 7}}), fleet({{9, 9}, {5, 7}}),
                                fleet({{3, 3}, {farthest, farthest}}), fleet({{3, 3}, {-farthest, 7}})},
                               universe),
        ElementsAre(SystemCoord{5, 7}, SystemCoord{7, 7}, SystemCoord{3, 7}, SystemCoord{4, 8},
                    SystemCoord{4, 6}, SystemCoord{6, 8}, SystemCoord{6, 6}));

    // A course that leaves the universe, which would be drawn arrow by arrow, is left out.
    std::vector<VisionEntry>& seen = game.playerData.visionInfo;
    game.playerData.planetInfo.galaxy_max = 12;
    game.playerData.planetInfo.system_max = 400;
    seen = {fleet({{4, 10}, {6, 10}}, FleetState::outbound, 400, 5), fleet({{4, 10}, {1'000'000'000, 10}})};
    manager.showPath();
    EXPECT_TRUE(host.redrawn.empty()) << "a map opening draws no systems anew";
    ASSERT_EQ(manager.paths().size(), 1u);
    EXPECT_TRUE(manager.isTimerRunning());

    // The fleet had 5 seconds left, so this is the moment its leg ends. The timer then takes the
    // paths away, sets the mark and sends one request.
    platform.advance(5'000);
    EXPECT_TRUE(manager.paths().empty()) << "the paths leave the map until the answer";
    EXPECT_TRUE(manager.isRefreshMarked());
    EXPECT_EQ(countRequests("module=4096"), 1);

    // The answer: the window was drawn a second ago, so it asked for those systems already.
    host.lastDraw = platform.clock.now() - 1;
    seen = {fleet({{4, 10}, {6, 10}})};
    manager.showPath();
    EXPECT_TRUE(host.redrawn.empty());
    EXPECT_FALSE(manager.isRefreshMarked());

    // A refresh sets the time of the last draw back to 0. The next answer that brings paths
    // therefore no longer counts as coming just after a draw, and the systems are drawn anew.
    manager.refresh();
    EXPECT_EQ(host.lastDraw, 0);
    seen.clear();
    manager.showPath();
    EXPECT_TRUE(manager.isRefreshMarked()) << "an empty answer keeps the mark";
    seen = {fleet({{4, 10}, {6, 10}})};
    manager.showPath();
    ASSERT_EQ(host.redrawn.size(), 1u);
    EXPECT_EQ(host.redrawn[0].front(), (SystemCoord{6, 10}));
}

TEST_F(VisionManager, TheTimerWaitsOnlyForFleetsInViewAndStopsWithoutAny) {
    std::vector<VisionEntry>& seen = game.playerData.visionInfo;
    seen = {fleet({{4, 10}, {6, 10}}, FleetState::outbound, 400, 100),
            fleet({{10, 40}, {12, 40}}, FleetState::outbound, 400, 20)};
    manager.showPath();
    // The other fleet ends sooner, in 20 seconds, but lies outside the window and so does not set
    // the timer.
    EXPECT_EQ(manager.getNextRefreshVisionTS(), now + 100);

    host.at = SystemCoord{10, 40};
    manager.optimize();
    EXPECT_EQ(manager.getNextRefreshVisionTS(), now + 20);

    manager.removeSelf();
    // Once the manager has been removed, a late call to optimize() must not start the timer again.
    // The 200 seconds that follow would cover the ends of both fleets.
    manager.optimize();
    EXPECT_FALSE(manager.isTimerRunning());
    platform.advance(200'000);
    EXPECT_EQ(countRequests("module=4096"), 0);
}

TEST_F(VisionManager, ALegIsAskedAboutOnceAtItsEndThoughTheServerStillReportsIt) {
    // The star map shows the paths, and draws them again from each vision answer.
    struct : IStarView {
        VisionPath* paths = nullptr;
        bool isShowing() const override { return true; }
        // Each answer leads back into showPath(), which sets the timer again. A leg that has
        // already ended could therefore set off one request after another without a pause.
        void startVisionPathRefresher() override { paths->showPath(); }
    } map;
    map.paths = &manager;
    game.screens.starView.attach(map);
    // The server keeps answering with a leg that ends a second from now: in the second of its end, or
    // for as long as its clock is behind this device's.
    const std::string leg = R"({"fleet_id":1,"player":"Rival","fleet_mess":0,"path":[[4,10],[6,10]],)"
                            R"("start_ts":)" +
                            std::to_string(now - 100) + R"(,"arrive_ts":)" + std::to_string(now + 1) +
                            R"(,"back_ts":)" + std::to_string(now + 200) + "}";
    int asked = 0;
    platform.http.setResponder([&](const HttpRequest&) {
        ++asked;
        return HttpResponse{.status = 200,
                            .body = R"({"status":"ok","result":{"visionInfo":{"general":[)" + leg + "]}}}"};
    });
    game.user.getVisionInfo();
    platform.settle();
    ASSERT_EQ(manager.getNextRefreshVisionTS(), now + 1);

    // The first request was made by hand and the second is due after 1000 ms. Its answer brings
    // the same leg, now over, and for the remaining 999 ms nothing more may be asked.
    platform.advance(1'999);
    EXPECT_EQ(asked, 2) << "once at its end";
    // Then a few times more, three seconds apart, until it is left out.
    platform.advance(20'000);
    // Three repeats on top of the first two. At three seconds apart they take about nine of the 20
    // seconds, and after them the requests stop although the server still reports the leg.
    EXPECT_EQ(asked, 5);
    EXPECT_TRUE(manager.paths().empty());
}

struct Panels : VisionPaths {
    Panels() {
        // Each panel has to know the other to hide it when it opens. This is done in the body,
        // when both members exist.
        enemies.setTwin(routes);
        routes.setTwin(enemies);
    }
    VisionEntry dangerous(int leg, Seconds left) {
        VisionEntry entry = fleet({{4, 10}, {6, 10}}, leg, 400, left);
        entry.dangerous = true;
        return entry;
    }
    FleetRoute route(Id id, int mission, std::string target = "5:11:3") {
        return {.id = id,
                .mission = mission,
                .start_pos = "4:10:1",
                .end_pos = std::move(target),
                .reachtime = 300};
    }
    std::vector<double> rowYs(const SidePanel& panel) {
        std::vector<double> ys;
        for (const Group& row : panel.rows())
            ys.push_back(row.bounds().centre().y);
        return ys;
    }
    double middle() { return game.systemInfo.actualArea().centre().y; }

    SidePanel enemies{kit, SidePanel::Kind::enemies};
    SidePanel routes{kit, SidePanel::Kind::routes};
};

TEST_F(Panels, BeyondEightDangerousFleetsThoseOnTheWayComeFirstThenStayingThenReturning) {
    std::vector<VisionEntry> seen;
    for (const auto& [leg, left] : std::vector<std::pair<int, Seconds>>{
             {1, 10}, {0, 50}, {2, 30}, {1, 5}, {2, 10}, {0, 40}, {1, 70}, {2, 20}, {1, 60}})
        seen.push_back(dangerous(leg, left));
    seen.push_back(fleet({{1, 1}, {3, 1}})); // Not dangerous.
    std::vector<Id> chosen;
    for (const VisionEntry* entry : SidePanel::getEnemyVision(seen))
        chosen.push_back(entry->fleet_id);
    // By the numbers in the list above, 0 is on the way, 2 is staying and 1 is returning. Within
    // each group the fleet with the least time left comes first, so 6 with 40 seconds precedes 2
    // with 50. The ninth, fleet 7 with 70 seconds on its return, is dropped.
    EXPECT_THAT(chosen, ElementsAre(6, 2, 5, 8, 3, 4, 1, 9));

    // What getEnemyVision() returns points into this vector, so the loop above copies the ids out
    // before the vector is cut.
    seen.resize(3);
    chosen.clear();
    for (const VisionEntry* entry : SidePanel::getEnemyVision(seen))
        chosen.push_back(entry->fleet_id);
    EXPECT_THAT(chosen, ElementsAre(1, 2, 3)) << "eight or fewer keep their order";
}

TEST_F(Panels, FewRowsMoveApartSoThatTheTabsDoNotMeetAndFullListsAreCentred) {
    const double gap = SidePanel::rowGap;
    std::vector<VisionEntry>& seen = game.playerData.visionInfo;
    seen = {dangerous(0, 10), dangerous(0, 20), dangerous(0, 30)};
    for (int i = 0; i < 3; ++i)
        game.playerData.routes.push_back(route(i + 1, 3));
    enemies.show(host, root);
    routes.show(host, root);
    // Centred, three rows would lie at -1, 0 and +1 gaps from the middle. The enemies are moved
    // one gap one way and the routes one gap the other, and each tab goes with its middle row.
    EXPECT_THAT(rowYs(enemies), ElementsAre(middle(), middle() + gap, middle() + 2 * gap));
    EXPECT_EQ(enemies.tab().bounds().centre().y, middle() + gap);
    EXPECT_THAT(rowYs(routes), ElementsAre(middle() - 2 * gap, middle() - gap, middle()));
    EXPECT_EQ(routes.tab().bounds().centre().y, middle() - gap);

    seen.clear();
    for (int i = 0; i < 8; ++i)
        seen.push_back(dangerous(0, 10 + i));
    for (int i = 3; i < 10; ++i)
        game.playerData.routes.push_back(route(i + 1, 3));
    enemies.refresh();
    routes.refresh();
    // Eight rows span seven gaps, so a centred list starts 3.5 gaps before the middle, and ten
    // rows start 4.5 before it. The tabs do not follow the rows here but still keep one gap
    // between them.
    EXPECT_EQ(rowYs(enemies).front(), middle() - 3.5 * gap);
    EXPECT_EQ(enemies.tab().bounds().centre().y, middle() + gap);
    EXPECT_EQ(rowYs(routes).size(), 10u);
    EXPECT_EQ(rowYs(routes).front(), middle() - 4.5 * gap);
    EXPECT_EQ(routes.tab().bounds().centre().y, middle());
}

TEST_F(Panels, TheTabsCycleThroughTheStatesAndOpeningOneHidesTheOther) {
    game.playerData.visionInfo = {dangerous(0, 100)};
    game.playerData.routes = {route(1, 3)};
    enemies.show(host, root);
    routes.show(host, root);
    const double left = game.systemInfo.actualArea().x;
    // The panel's x tells its state: 222 points left of the area when hidden, 183 when half shown
    // and 2 when fully shown.
    EXPECT_EQ(routes.group().x(), left - 222);

    // From hidden, the first call leads to half shown and the second to fully shown. The 300 ms
    // then let the slide come to its end.
    routes.switchState();
    routes.switchState();
    platform.advance(300);
    EXPECT_EQ(routes.state(), SidePanelState::FULL_SHOW_STATE);
    EXPECT_EQ(routes.group().x(), left - 2);

    tap(enemies.tab().bounds().centre());
    platform.advance(300);
    EXPECT_EQ(routes.group().x(), left - 222);
    EXPECT_EQ(enemies.group().x(), left - 183);
    EXPECT_EQ(enemies.state(), SidePanelState::HALF_SHOW_STATE);

    // The state outlives the map, and an empty list hides the panel until its rows return.
    enemies.show(host, root);
    EXPECT_EQ(enemies.group().x(), left - 183);
    game.playerData.visionInfo.clear();
    enemies.refresh();
    EXPECT_EQ(enemies.state(), SidePanelState::FULL_HIDE_STATE);
    EXPECT_TRUE(enemies.rows().empty());
    // The rows come back but the earlier half shown state does not: the empty list has set the
    // panel to hidden, and there it stays.
    game.playerData.visionInfo = {dangerous(0, 100)};
    enemies.refresh();
    EXPECT_EQ(enemies.group().x(), left - 222);
}

TEST_F(Panels, ARowLeadsToItsFleetOrElseToItsTarget) {
    VisionEntry seen = dangerous(0, 100);
    seen.fleet_id = 7;
    game.playerData.visionInfo = {seen};
    // Fleet 7 is also in the vision list, so its row can open the fleet's details. Fleet 8 is not,
    // so its row jumps to the target, whose text is split into galaxy, system and planet.
    game.playerData.routes = {route(7, 1), route(8, 3, "5:11:3")};
    routes.show(host, root);
    // While hidden, the panel is 222 points off to the left, so it has to slide out before its
    // rows can be tapped.
    routes.switchState(SidePanelState::FULL_SHOW_STATE);
    platform.advance(300);
    EXPECT_EQ(std::ranges::count(images(), "res/ui/side_fleet_red_row_bg.png"), 1) << "the attack";
    EXPECT_EQ(std::ranges::count(images(), "res/ui/side_fleet_normal_row_bg.png"), 1);

    tap(routes.rows()[0].bounds().centre());
    EXPECT_THAT(host.detailsShown, ElementsAre(7));
    tap(routes.rows()[1].bounds().centre());
    ASSERT_EQ(host.jumps.size(), 1u);
    EXPECT_EQ(host.jumps[0], std::make_tuple(5, 11, std::optional<int>(3)));
}

TEST_F(Panels, ARowSaysWhoFliesFromWhichPlaceToWhich) {
    VisionEntry seen = dangerous(0, 100);
    seen.start_planet = 2;
    seen.end_planet = 5;
    game.playerData.visionInfo = {seen};
    FleetRoute own = route(3, 3, "6:10:0");
    own.fromName = "Home";
    own.targetName = "Depot";
    game.playerData.routes = {own};
    enemies.show(host, root);
    routes.show(host, root);
    // Opening one panel hides the other.
    enemies.switchState(SidePanelState::FULL_SHOW_STATE);
    platform.advance(300);
    // The places in an enemy's row are put together from the ends of its path and its start and
    // end planets. A route brings them ready as text, along with the names of both places.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Rival", "[ 4:10:2 ]", "[ 6:10:5 ]"}));
    routes.switchState(SidePanelState::FULL_SHOW_STATE);
    platform.advance(300);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Home", "[ 4:10:1 ]", "Depot", "[ 6:10:0 ]"}));
}

TEST_F(Panels, APanelRedrawsOnceATimeHasRunOutAndNotMoreOftenThanEverySevenSeconds) {
    // The time runs out after 3 seconds and the entry stays in the list, so from then on each
    // check finds a reason to redraw and just the pause between redraws holds it back.
    game.playerData.visionInfo = {dangerous(0, 3)};
    enemies.show(host, root);
    enemies.refresh();
    const Group firstRow = enemies.rows().front();
    // The checks come a second apart, from just after the drawing.
    platform.advance(4'000);
    EXPECT_TRUE(firstRow.exists()) << "six seconds have not passed since the last redraw";
    platform.advance(3'500);
    EXPECT_FALSE(firstRow.exists());
    const Group secondRow = enemies.rows().front();
    // The last redraw came about 7 seconds after the start, so the next is due at about 14. The
    // row still stands at 13.5 seconds and is gone at 14.5.
    platform.advance(6'000);
    EXPECT_TRUE(secondRow.exists());
    platform.advance(1'000);
    EXPECT_FALSE(secondRow.exists());
}

} // namespace
} // namespace vantrel
