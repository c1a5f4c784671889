/*
 * Runs the star map view inside a test game and checks it from outside: by the requests it sends,
 * the pictures and texts on the stage, and the cells it holds. A test sets `answers`, opens the
 * map, then touches it or calls it, moves time on and looks at the result. The base fixture owns
 * the views and the scripted server; the fixtures derived from it add fleet routes and popups.
 * Time stands still until a test advances it, and requests and drawing need a settle or an advance
 * before their effects can be asserted.
 */
#include <limits>
#include <map>

#include <gmock/gmock.h>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IFleetView.h"
#include "model/screens/ITerritoryView.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "support/MapSteps.h"
#include "support/TestGame.h"
#include "util/StringUtil.h"
#include "view/base/hud/OperationBar.h"
#include "view/kit/Kit.h"
#include "view/starmap/GalaxyBookmarkView.h"
#include "view/starmap/MiniMap.h"
#include "view/starmap/NaviPath.h"
#include "view/starmap/SolarSystem.h"
#include "view/starmap/StarTopPanel.h"
#include "view/starmap/StarView.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum TouchPhase;

// The start of test time, in seconds. Timestamps inside the JSON answers are written out against
// it: `arrive_ts` 100300 is 300 seconds after it, `end_ts` 100900 is 900 seconds after it.
// Changing this value means changing those too.
constexpr Seconds now = 100'000;
// Turns map distances into stage distances for the drags: 360 / scale is one galaxy across, 600 /
// scale one system down.
constexpr double scale = StarView::mapScale;

/// A player on the star map, with a server that answers each kind of request as the test says.
struct StarViewTest : testing::Test, TestGame {
    // Prepares the world but leaves the map closed, so a test can still change the planet, the
    // answers or the pirate before it calls `open`.
    StarViewTest() {
        platform.clock.freeze(now);
        // Answers are looked up when a request arrives, not when the responder is set, so a test
        // may swap `answers` between two requests. The request is recorded first, which lets
        // unanswered ones be counted as well.
        platform.http.setResponder([this](const HttpRequest& request) {
            requests.push_back(request);
            // The first entry whose text occurs anywhere in the URL wins. It is a plain substring
            // search, so "mode=2" would also match "mode=20", and the order of the entries counts.
            for (const auto& [part, body] : answers)
                if (request.url.find(part) != std::string::npos)
                    return HttpResponse{.status = 200, .body = body};
            // With no matching entry the server replies with success and an empty body. Tests that
            // care about the requests alone can thus leave `answers` empty.
            return HttpResponse{.status = 200};
        });
        game.screens.noticeView.attach(notices);
        game.screens.toolsView.attach(tools);
        game.screens.starView.attach(map);
        game.screens.operationBar.attach(bar);
        game.screens.miniMap.attach(mini);
        game.screens.naviPath.attach(navi);
        game.screens.galaxyBookmarkView.attach(bookmarks);
        // The universe has 12 galaxies of 400 systems, and both the home planet and the fortress
        // lie at 3:5. Many expectations below rest on these numbers, such as 13:5 and 3:401 being
        // just outside.
        PlanetInfo& planet = game.playerData.planetInfo;
        planet.galaxy_max = 12;
        planet.system_max = 400;
        planet.galaxy = 3;
        planet.system = 5;
        game.playerData.fortressPos = {3, 5};
    }

    // Each phase is followed by a step of the platform, so the phases of one gesture are handled
    // one by one.
    void touch(TouchPhase phase, Point point) {
        platform.stage.touch(phase, 1, point);
        platform.step();
    }
    /// From a point of the map where no item lies.
    void drag(Point by) {
        // The gesture moves by one point first and then to the full distance. `by` is measured
        // from the starting point, so that first point is part of it and not added on top.
        const Point from{120, 330};
        touch(began, from);
        touch(moved, from + Point{1, 1});
        touch(moved, from + by);
        touch(ended, from + by);
        platform.settle();
    }
    // Settling lets the answer for the first window arrive, so a test starts with the opening's
    // request already behind it.
    void open() {
        map.show();
        platform.settle();
    }
    // Coordinates come from the cells themselves, not from the keys they are stored under. The
    // order is that of the map's container, so compare the result without regard to order.
    std::vector<SystemCoord> drawn() const {
        std::vector<SystemCoord> systems;
        for (const auto& [at, cell] : map.solarSystems())
            systems.push_back({cell->mapCoordsX(), cell->mapCoordsY()});
        return systems;
    }
    /// The systems answer for the window around that system.
    static std::string windowAnswer(SystemCoord centre) {
        // Each record holds nothing but its coordinates. That is enough for a cell to count as
        // filled, which the test on redrawing a specified system relies on.
        std::string records;
        for (const SystemCoord system : StarLattice::windowAround(centre))
            records += (records.empty() ? "" : ",") + std::string(R"({"galaxy":)") +
                       std::to_string(system.galaxy) + R"(,"system":)" + std::to_string(system.system) + "}";
        return R"({"status":"ok","result":[)" + records + "]}";
    }
    int systemRequests() const { return countRequests("mode=2"); }
    std::vector<std::string> images() {
        std::vector<std::string> paths;
        for (const SeenObject& image : platform.stage.look().images)
            paths.push_back(image.content);
        return paths;
    }
    int countImages(std::string_view path) { return static_cast<int>(std::ranges::count(images(), path)); }
    /// A popup on dark glass draws its frame twice: over a darkened copy of itself.
    int countGlassPanels(std::string_view path) { return countImages(path) / 2; }
    // Compares the whole text, not a part of it, so blanks count: "Rax Lv.4 " is found with its
    // trailing space and not without it.
    bool seesText(std::string_view text) {
        return std::ranges::any_of(platform.stage.look().texts,
                                   [&](const SeenObject& seen) { return seen.content == text; });
    }

    // Pairs of a URL part and the body to send back. Assigning a new list drops the old one
    // entirely, so after a switch to "mode=6" the window requests get empty bodies again.
    std::vector<std::pair<std::string, std::string>> answers;
    // Has to stay above the views, which are built from it. Members are destroyed in reverse
    // order, so it also outlives them.
    Kit kit{game};
    OperationBar bar{kit};
    MiniMap mini{kit};
    NaviPath navi;
    GalaxyBookmarkView bookmarks{kit};
    StarView map{kit};
};

// Systems exist where galaxy and system are both odd or both even, so a planet may have none at
// its own coordinates. For 3:4 the nearest is 2:4, one galaxy aside, since a step in systems is
// longer than a step in galaxies.
TEST_F(StarViewTest, TheMapOpensOnTheNearestSystemToThePlanetAndAsksForItsWindowOnce) {
    struct Case {
        SystemCoord planet;
        SystemCoord centre;
        std::size_t cells;
    };
    // A full window has nine cells, and cells beyond the universe are left out. Around 2:4 the
    // cell 0:4 falls away, which leaves eight; in the corners 1:1 and 12:400 four remain.
    for (const Case& c :
         {Case{{1, 1}, {1, 1}, 4}, {{3, 4}, {2, 4}, 8}, {{2, 5}, {3, 5}, 9}, {{12, 400}, {12, 400}, 4}}) {
        // Cleared for each case, so the count of one below belongs to this opening alone.
        requests.clear();
        game.playerData.planetInfo.galaxy = c.planet.galaxy;
        game.playerData.planetInfo.system = c.planet.system;
        open();
        EXPECT_EQ(map.centre(), c.centre);
        EXPECT_EQ(drawn().size(), c.cells);
        EXPECT_EQ(systemRequests(), 1);
        // The request names the centre of the window, not the planet: for a planet at 3:4 it
        // carries galaxy=2 and system=4.
        EXPECT_EQ(countRequests("galaxy=" + std::to_string(c.centre.galaxy) +
                                "&system=" + std::to_string(c.centre.system)),
                  1);
        // Closing forgets the centre. Without it the next case would not start from its own
        // planet.
        map.close();
    }
    game.playerData.planetInfo.galaxy = 1;
    game.playerData.planetInfo.system = 1;
    open();
    EXPECT_THAT(drawn(), UnorderedElementsAre(SystemCoord{1, 1}, SystemCoord{2, 2}, SystemCoord{3, 1},
                                              SystemCoord{1, 3}));
    EXPECT_EQ(bar.scene(), SceneName::STARVIEW_SCENE);
}

TEST_F(StarViewTest, ADragRedrawsOnlyANewWindowAndStaysWithinTheUniverse) {
    open();
    // Kept to compare addresses later: the same pointer means the cell was left in place and not
    // built again.
    const SolarSystem* const firstCell = map.findTargetSolarSystem(3, 5);
    // Too short to bring another system nearest to the middle, so no request goes out beyond the
    // one from opening.
    drag({40, 30});
    EXPECT_EQ(systemRequests(), 1);
    // The extra parentheses are needed because the preprocessor would take the comma inside the
    // braces as a separator between macro arguments.
    EXPECT_EQ(map.centre(), (SystemCoord{3, 5}));
    EXPECT_EQ(map.findTargetSolarSystem(3, 5), firstCell);

    // One galaxy to the right: the cells that stay are kept, three are new, one request goes.
    drag({-40 - 1.2 * 360 / scale, -30});
    // The -40 and -30 undo the first drag, which leaves 1.2 galaxies to the right of 3:5. From
    // there 5:5 is 0.8 galaxies away and 3:5 is 1.2, while 4:4 and 4:6 are a whole system up or
    // down, so 5:5 becomes the centre.
    EXPECT_EQ(map.centre(), (SystemCoord{5, 5}));
    EXPECT_EQ(systemRequests(), 2);
    EXPECT_EQ(drawn().size(), 9u);

    // Both directions go far beyond the universe, with the smaller number across, so that each
    // axis meets its limit.
    for (const Point far : {Point{-1e5, -1e6}, {1e5, 1e6}}) {
        touch(began, {120, 330});
        touch(moved, {121, 331});
        touch(moved, Point{120, 330} + far);
        // Read while the finger is still down: the limit must hold during the drag and not just
        // after it ends.
        const Point at = map.systemLayer().position();
        EXPECT_LE(at.x, 0);
        EXPECT_GE(at.x, -11 * 360 / scale);
        EXPECT_LE(at.y, 0);
        EXPECT_GE(at.y, -400 * 600 / scale);
        // Sideways the layer must stop exactly at an edge: 0 for galaxy 1, or eleven steps of 360
        // / scale for galaxy 12.
        EXPECT_TRUE(at.x == 0 || at.x == -11 * 360 / scale);
        touch(ended, Point{120, 330} + far);
    }
}

TEST_F(StarViewTest, ASpecifiedSystemIsDrawnAnewAndOnlyItIsFilledAgain) {
    answers = {{"mode=2", windowAnswer({3, 5})}};
    open();
    // An assertion that ends the test, since the later checks tell nothing unless every cell
    // started out filled.
    ASSERT_TRUE(std::ranges::all_of(map.solarSystems(),
                                    [](const auto& drawn) { return drawn.second->solarSystemItemFilled(); }));
    SolarSystem* const kept = map.findTargetSolarSystem(4, 6);

    // The request goes out at once and the cell is replaced by an empty one, which is why it is
    // checked both before and after settling.
    map.redrawSystems({{2, 4}});
    EXPECT_EQ(systemRequests(), 2);
    EXPECT_FALSE(map.findTargetSolarSystem(2, 4)->solarSystemItemFilled());
    platform.settle();
    EXPECT_TRUE(map.findTargetSolarSystem(2, 4)->solarSystemItemFilled());
    // The answer lists 4:6 as well, yet that cell must remain the same object.
    EXPECT_EQ(map.findTargetSolarSystem(4, 6), kept);

    // 9:9 lies outside the window around 3:5, so nothing is asked and nothing is rebuilt.
    map.redrawSystems({{9, 9}});
    EXPECT_EQ(systemRequests(), 2);
    EXPECT_EQ(map.findTargetSolarSystem(4, 6), kept);
}

// `refreshOutpost` asks for the system again and leaves a pending detail, which opens the
// outpost's popup once the answer fills the cell. The test covers how that wait ends: with the
// outpost, with an answer lacking it, and with a refusal.
TEST_F(StarViewTest, ARefreshedOutpostOpensWithItsAnswerOrNotAtAll) {
    // The window's answer without 4:6, and with it: an outpost held by the player's alliance.
    std::string records;
    // Each record ends in a comma, so the list needs one more to be valid JSON. In `window` that
    // is 1:1, which lies outside this window; in `held` it is the outpost at 4:6.
    for (const SystemCoord system : StarLattice::windowAround({3, 5}))
        if (system != SystemCoord{4, 6})
            records += R"({"galaxy":)" + std::to_string(system.galaxy) + R"(,"system":)" +
                       std::to_string(system.system) + "},";
    const std::string window = R"({"status":"ok","result":[)" + records + R"({"galaxy":1,"system":1}]})";
    const std::string held = R"({"status":"ok","result":[)" + records +
                             R"({"galaxy":4,"system":6,"level":2,"outpost_type":4,"owner_ally_id":40,)"
                             R"("owner_ally_name":"Aurora","owner_relation":1}]})";
    // The level comes from `"level":2` in the answer, so the title also proves that the popup
    // shows the refreshed data.
    const std::string title = "Lv. 2 " + game.lang.word_territory;
    answers = {{"mode=2", held}};
    open();
    map.refreshOutpost(4, 6);
    platform.settle();
    EXPECT_TRUE(seesText(title));
    EXPECT_FALSE(map.pendingDetail());

    // An answer without the system, or a refusal, ends the wait: the outpost filled by a later
    // answer, when the player is elsewhere on the map, opens nothing.
    for (const std::string& answer : {window, std::string(R"({"status":"error"})")}) {
        // In both rounds the popup from the step before must be gone and the wait over, although
        // 4:6 was not delivered.
        answers = {{"mode=2", answer}};
        map.refreshOutpost(4, 6);
        platform.settle();
        EXPECT_FALSE(seesText(title)) << answer;
        EXPECT_FALSE(map.pendingDetail()) << answer;

        // Now the outpost does arrive, through a plain redraw. A wait left over from before would
        // open the popup at this point.
        answers = {{"mode=2", held}};
        map.redrawSystems({{4, 6}});
        platform.settle();
        EXPECT_TRUE(map.findTargetSolarSystem(4, 6)->solarSystemItemFilled());
        EXPECT_FALSE(seesText(title)) << answer;
    }
}

TEST_F(StarViewTest, APlaceBeyondTheUniverseIsLeftOutWhereItArrives) {
    // At the limits of int, adding even one step overflows, which is undefined in C++. Coordinates
    // like these therefore have to be turned away before any arithmetic on them.
    constexpr int farthest = std::numeric_limits<int>::max();
    // Covers each side alone and both together, from the extremes down to the first places
    // outside: 0:5 and 13:5 by galaxy, 3:401 by system.
    const SystemCoord beyond[] = {{farthest, farthest},
                                  {farthest, 5},
                                  {3, -farthest},
                                  {-farthest, -farthest},
                                  {-1, -1},
                                  {0, 5},
                                  {13, 5},
                                  {3, 401}};
    open();
    // Drops the request from opening, so the zero below covers the jumps alone.
    requests.clear();
    const auto centre = map.centre();
    for (const SystemCoord place : beyond) {
        // The third argument asks for a detail as well. A refused jump must leave neither a new
        // centre nor a pending detail.
        map.jumpToCoords(place.galaxy, place.system, 1);
        platform.settle();
        EXPECT_EQ(map.centre(), centre) << place.galaxy << ":" << place.system;
        EXPECT_FALSE(map.pendingDetail());
    }
    EXPECT_EQ(systemRequests(), 0);

    // Far out, or not a number at all, the lattice still gives a point whose window lies far out.
    const StarLattice lattice;
    const double nowhere = std::numeric_limits<double>::quiet_NaN();
    // Points go through `nearest` and then `windowAround`. NaN compares false with everything and
    // a huge double does not fit in an int, so neither may end up as a place inside the universe.
    for (const Point at : {lattice.placeOf({farthest, farthest}), lattice.placeOf({-farthest, farthest}),
                           Point{1e300, -1e300}, Point{nowhere, nowhere}}) {
        for (const SystemCoord cell : StarLattice::windowAround(lattice.nearest(at)))
            EXPECT_FALSE((Universe{12, 400}.holds(cell))) << cell.galaxy << ":" << cell.system;
    }

    // Of these three, one lies inside the universe. The other two stay in the player's data but
    // must not be listed.
    game.playerData.bookmarkInfo = {{.id = 1, .name = "Harbour", .g = 3, .s = 5, .p = 1, .type = 1},
                                    {.id = 2, .name = "Edge", .g = farthest, .s = farthest, .type = 1},
                                    {.id = 3, .name = "Under", .g = -4, .s = 2, .type = 1}};
    map.showBookmarks();
    platform.settle();
    EXPECT_TRUE(seesText("Harbour"));
    EXPECT_FALSE(seesText("Edge"));
    EXPECT_FALSE(seesText("Under"));
    // Two bookmarks remain, both outside the universe, so the list has to say that there are none
    // even though the data is not empty.
    game.playerData.bookmarkInfo.erase(game.playerData.bookmarkInfo.begin());
    map.hideBookmarks();
    map.showBookmarks();
    platform.settle();
    EXPECT_TRUE(seesText(game.lang.phrase_no_bookmark));

    // A valid jump still works after all the refused ones, and moves the centre without waiting
    // for an answer.
    map.jumpToCoords(5, 7);
    EXPECT_EQ(map.centre(), (SystemCoord{5, 7}));
}

TEST_F(StarViewTest, AJumpOnAClosedMapWaitsForTheNextOpening) {
    // The jump neither opens the map nor asks the server. Its place and planet are stored until
    // `show`, where they take precedence over the home planet.
    map.jumpToCoords(7, 9, 2);
    EXPECT_FALSE(map.isShowing());
    EXPECT_EQ(systemRequests(), 0);
    open();
    EXPECT_EQ(map.centre(), (SystemCoord{7, 9}));
    EXPECT_EQ(map.pendingDetail()->p, 2);

    // The planet button goes home and forgets the centre; the territory button hands both the
    // centre and its detail over to the twin.
    map.close();
    EXPECT_FALSE(map.centre());
    open();
    EXPECT_EQ(map.centre(), (SystemCoord{3, 5}));
    // The territory map's key sets where the star map opens.
    map.clearViews();
    map.setCentre(SystemCoord{9, 11});
    open();
    EXPECT_EQ(map.centre(), (SystemCoord{9, 11}));
    // Taps the first image with that path and returns at once, because the tap may change what is
    // on the stage.
    const auto press = [&](const char* picture) {
        for (const SeenObject& image : platform.stage.look().images)
            if (image.content == picture) {
                touch(began, image.bounds.centre());
                touch(ended, image.bounds.centre());
                return;
            }
        // Leaves the lambda and not the test: the failure is recorded and the checks after the
        // press still run.
        FAIL() << picture;
    };
    // Stands in for the territory map and notes what it is handed. It shows nothing, so the star
    // map's side of the switch is tested alone.
    struct : ITerritoryView {
        void setCentre(std::optional<SystemCoord> centre) override { given = centre; }
        void show() override { ++openings; }
        void expect(std::optional<PendingDetail> wanted, DetailWait) override { detail = wanted; }
        std::optional<SystemCoord> given;
        std::optional<PendingDetail> detail;
        int openings = 0;
    } twin;
    game.screens.territoryView.attach(twin);
    press("res/ui/switch_mode_btn_territory.png");
    EXPECT_FALSE(map.isShowing());
    EXPECT_EQ(twin.openings, 1);
    EXPECT_EQ(twin.given, (SystemCoord{9, 11}));
    // Ends the test if no detail was handed over, since the next line reads through the optional.
    ASSERT_TRUE(twin.detail);
    EXPECT_EQ(std::pair(twin.detail->g, twin.detail->s), std::pair(9, 11));
    open();
    press("res/ui/switch_mode_btn_planet.png");
    EXPECT_FALSE(map.isShowing());
    EXPECT_EQ(bar.scene(), SceneName::PLANET_SCENE);
}

// Of the three times given for 2:4 the earliest, now + 5, must win whatever the order of the
// calls. The other system is due sooner but lies outside the window.
TEST_F(StarViewTest, ASystemIsRedrawnOnceAtTheEarlierOfItsTimesAndOnlyInTheWindow) {
    open();
    map.addSystemToRefresher(2, 4, now + 20);
    map.addSystemToRefresher(2, 4, now + 5);
    map.addSystemToRefresher(2, 4, now + 30);
    map.addSystemToRefresher(11, 300, now + 1);
    // Two entries for four calls: a system holds one entry, not one per call.
    EXPECT_EQ(map.systemRefresher().pending().size(), 2u);

    // Four seconds on, 11:300 has come due and left the list without a request, while 2:4 still
    // waits.
    platform.advance(4'000);
    EXPECT_EQ(systemRequests(), 1) << "a system outside the window asks for nothing";
    EXPECT_EQ(map.systemRefresher().pending().size(), 1u);
    // At six seconds 2:4 has been due for one. The request names the centre 3:5, so that pair now
    // counts two: the opening and this redraw.
    platform.advance(2'000);
    EXPECT_EQ(systemRequests(), 2);
    EXPECT_EQ(countRequests("galaxy=3&system=5"), 2);
    // Goes past now + 20 and now + 30, which must not cause further requests.
    platform.advance(40'000);
    EXPECT_EQ(systemRequests(), 2);

    // Each opening runs one chain, which ends with it.
    const std::size_t timers = platform.timers.count();
    for (int jump = 0; jump < 3; ++jump) {
        map.jumpToCoords(5, 5);
        platform.settle();
    }
    platform.advance(3'000);
    EXPECT_EQ(platform.timers.count(), timers);
}

// Adds the answers for fleets on their way to the fortress, and a view of which of them have a
// line.
struct FortressRoutesTest : StarViewTest {
    void answerRoutes(const std::string& routes) {
        answers = {{"mode=6", R"({"status":"ok","result":)" + routes + "}"}};
    }
    std::vector<Id> lines() const { return map.fortressRouteRefresher().drawnFleets(); }

    // One fleet of the alliance (7), one of another player (8) and one of the player's own (9).
    // With 300 seconds left of a 600 second flight, each is halfway, so its marker lies between
    // the two ends.
    const std::string three = R"([
        {"fleet_id":7,"start_galaxy":2,"start_system":4,"start_planet":2,"arrive_ts":100300,"flight_time":600,
         "is_my_fleet":false,"is_alliance_fleet":true},
        {"fleet_id":8,"start_galaxy":4,"start_system":6,"start_planet":1,"arrive_ts":100300,"flight_time":600,
         "is_my_fleet":false,"is_alliance_fleet":false},
        {"fleet_id":9,"start_galaxy":4,"start_system":4,"start_planet":1,"arrive_ts":100300,"flight_time":600,
         "is_my_fleet":true}])";
};

TEST_F(FortressRoutesTest, OtherPlayersFleetsToTheFortressGetALineUntilTheyArriveOrGo) {
    open();
    answerRoutes(three);
    map.startFortressRouteRefresher();
    // Time enough for the first answer to arrive and the lines to be drawn. The player's own fleet
    // 9 gets none.
    platform.advance(600);
    EXPECT_THAT(lines(), ElementsAre(7, 8));
    EXPECT_EQ(countImages("res/ui/route_moving_point_alliance.png"), 1);
    EXPECT_EQ(countImages("res/ui/route_moving_point_enemy.png"), 1);
    // Both fleets arrive at the same moment, which leaves a single redraw pending.
    EXPECT_EQ(map.systemRefresher().pending().size(), 1u);

    answerRoutes(R"([{"fleet_id":7,"start_galaxy":2,"start_system":4,"arrive_ts":100300,"flight_time":600,
                      "is_my_fleet":false,"is_alliance_fleet":true}])");
    // Ten seconds bring the next request of the refresher. Fleet 8 is missing from its answer, so
    // its line goes while 7 keeps its own.
    platform.advance(10'000);
    EXPECT_THAT(lines(), ElementsAre(7));
    EXPECT_EQ(countRequests("module=12"), 1);
    platform.advance(1'000);
    EXPECT_EQ(countRequests("module=12"), 1);

    // The last fleet's line goes with the answer that no longer lists it.
    answerRoutes("[]");
    platform.advance(10'000);
    EXPECT_THAT(lines(), IsEmpty());
    EXPECT_EQ(countImages("res/ui/route_moving_point_alliance.png"), 0);
}

/// A line is drawn dash by dash, so one from a place far outside the universe would take all memory:
/// from a billion galaxies away, as a hostile answer had it, some 18 GB. These are nearer, but as wrong.
TEST_F(FortressRoutesTest, AFleetFromOutsideTheUniverseGetsNoLine) {
    open();
    // Fleet 8 is far out by galaxy and 9 by system, while 10 is just past the corner at 12:400.
    // Fleet 7 starts inside and shows that the bad entries do not cost the good one its line.
    answerRoutes(R"([
        {"fleet_id":7,"start_galaxy":2,"start_system":4,"arrive_ts":100300,"flight_time":600,"is_my_fleet":false},
        {"fleet_id":8,"start_galaxy":100000,"start_system":4,"arrive_ts":100300,"flight_time":600,"is_my_fleet":false},
        {"fleet_id":9,"start_galaxy":2,"start_system":-100000,"arrive_ts":100300,"flight_time":600,"is_my_fleet":false},
        {"fleet_id":10,"start_galaxy":13,"start_system":402,"arrive_ts":100300,"flight_time":600,"is_my_fleet":false}])");
    map.startFortressRouteRefresher();
    platform.advance(600);
    EXPECT_THAT(lines(), ElementsAre(7));
}

TEST_F(FortressRoutesTest, AJumpDrawsTheLinesAgainInTheNewWindow) {
    open();
    answerRoutes(three);
    map.startFortressRouteRefresher();
    platform.advance(600);
    // A jump to the present centre also clears the lines. The refresher is not started again here,
    // so it must draw them anew by itself.
    map.jumpToCoords(3, 5);
    platform.settle();
    EXPECT_THAT(lines(), IsEmpty());
    platform.advance(600);
    EXPECT_THAT(lines(), ElementsAre(7, 8));
    // One marker and not two: nothing of the earlier drawing may be left beneath the new one.
    EXPECT_EQ(countImages("res/ui/route_moving_point_enemy.png"), 1);
}

TEST_F(FortressRoutesTest, TheFortresssNameStaysAboveTheLinesThatEndThere) {
    answers = {{"mode=2", R"({"status":"ok","result":[{"galaxy":3,"system":5,"planets":{"300":
                  {"name":"Bastion","conqueror":"Aurora","state":1,"end_ts":100900}}}]})"}};
    open();
    // The fortress at war has asked for its fleets already: the next request finds them.
    answerRoutes(three);
    // Ten seconds until the refresher's next request, and 600 milliseconds for the lines to
    // appear.
    platform.advance(10'600);
    ASSERT_THAT(lines(), ElementsAre(7, 8));
    const StageContents seen = platform.stage.look();
    // A higher order means drawn later, hence on top. Content that is not found gives 0, which
    // cannot be greater than the marker's order, so a missing name fails the check too.
    const auto orderOf = [&](const std::vector<SeenObject>& objects, std::string_view content) {
        const auto found = std::ranges::find(objects, content, &SeenObject::content);
        return found == objects.end() ? std::size_t{0} : found->order;
    };
    const std::size_t marker = orderOf(seen.images, "res/ui/route_moving_point_enemy.png");
    EXPECT_GT(orderOf(seen.texts, "Bastion"), marker);
    EXPECT_GT(orderOf(seen.texts, "[Aurora]"), marker);

    // The name goes with its cell.
    map.jumpToCoords(9, 9);
    platform.settle();
    EXPECT_FALSE(seesText("Bastion"));
}

TEST_F(FortressRoutesTest, OneRefresherRunsAndItStopsWhenTheMapCloses) {
    open();
    answerRoutes(three);
    for (int start = 0; start < 3; ++start)
        map.startFortressRouteRefresher();
    platform.advance(10'100);
    // Each of the three starts asks at once, and one shared timer adds a fourth request after ten
    // seconds. Three separate timers would have made it six.
    EXPECT_EQ(countRequests("mode=6"), 4);

    map.close();
    platform.advance(600);
    EXPECT_FALSE(map.fortressRouteRefresher().isRunning());
    // Three more periods would pass in this time, so a refresher that outlived the map would show
    // up in the count.
    platform.advance(30'000);
    EXPECT_EQ(countRequests("mode=6"), 4);
}

TEST_F(StarViewTest, ATouchOnTheDarkMatterAsksForTheStoreOnceAsItBegins) {
    DarkMatterTouch store;
    // The second count is taken after the touch has ended and still says one, so lifting the
    // finger does not ask again.
    const StoreAsks asks = store.run(*this, [this] { open(); });
    EXPECT_EQ(asks.began, 1);
    EXPECT_EQ(asks.ended, 1);
}

TEST_F(StarViewTest, TheTopPanelShowsNoDebtAndWarnsAtTheLimits) {
    struct Case {
        int id;
        double amount, limit;
        std::string text;
        Color color;
    };
    // Energy may show as negative, but a negative resource reads 0. Reaching the limit is enough
    // for the warning, as with 12'345 of 12'345, and a storage of 0 counts as full even at 0. Dark
    // matter has no limit and keeps its own colour.
    for (const Case& c : {Case{UnitID::ENERGY, -5, 0, "-5", COLOR_ORANGE},
                          {UnitID::METAL, -5, 100, "0", COLOR_LIGHT_BLUE},
                          {UnitID::METAL, -5, 0, "0", COLOR_ORANGE},
                          {UnitID::CRY, 123'456, 1e6, "123 K", COLOR_LIGHT_BLUE},
                          {UnitID::DEU, 12'345, 12'345, "12345", COLOR_ORANGE},
                          {UnitID::DARK_MATTER, 123'456, 0, "123 K", COLOR_YELLOW},
                          {UnitID::DARK_MATTER, 1'234, 0, "1234", COLOR_YELLOW}}) {
        // Each resource against its own storage alone: the others' are far from it.
        PlanetInfo planet{.metal_max = 1e9, .crystal_max = 1e9, .deuterium_max = 1e9};
        // Energy and dark matter have no entry, so for them the case's limit is not used.
        const std::map<int, double PlanetInfo::*> storages{{UnitID::METAL, &PlanetInfo::metal_max},
                                                           {UnitID::CRY, &PlanetInfo::crystal_max},
                                                           {UnitID::DEU, &PlanetInfo::deuterium_max}};
        if (const auto storage = storages.find(c.id); storage != storages.end())
            planet.*storage->second = c.limit;
        planet.set(c.id, c.amount);
        const BigMapTopPanel::Figure figure = BigMapTopPanel::figureOf(planet, c.id);
        EXPECT_EQ(figure.text, c.text) << c.id << " at " << c.amount;
        EXPECT_EQ(figure.color, c.color) << c.id << " at " << c.amount;
    }
    open();
    game.playerData.planetInfo.metal = 4'321;
    // The panel does not follow the data at once but catches up within the next second.
    EXPECT_FALSE(seesText("4321"));
    platform.advance(1'000);
    EXPECT_TRUE(seesText("4321"));
}

struct PopupsTest : StarViewTest {
    // A transport from 2:4:1 to 4:6:3 that ends 30 seconds after the start of test time, however
    // far the clock has moved by then.
    VisionEntry fleet(const std::string& player, int state, UnitCounts troops = {}) {
        return {.fleet_id = 31,
                .player = player,
                .alliance = "Others",
                .fleet_mission = UnitID::mission::TRANSPORT,
                .fleet_mess = state,
                .path = {{2, 4}, {4, 6}},
                .start_planet = 1,
                .end_planet = 3,
                .troops = std::move(troops),
                .directionEndTS = now + 30};
    }
    // Gives -1 when no such image is on the stage, which cannot be mistaken for the 180 expected
    // of a turned arrow.
    double rotationOf(std::string_view path) {
        for (const SeenObject& image : platform.stage.look().images)
            if (image.content == path)
                return image.rotation;
        return -1;
    }
};

TEST_F(PopupsTest, AFleetSeenByVisionCountsDownAndOffersWhatItsOwnerMayDo) {
    game.playerData.current_user_name = "Me";
    open();
    // A fleet of someone else, without troops: the popup shows its route and time but neither of
    // the two buttons.
    map.showVisionInfoDetail(fleet("Rival", FleetState::outbound));
    platform.advance(500);
    EXPECT_TRUE(seesText("ETA"));
    EXPECT_TRUE(seesText(game.stringUtil.formatTime(30, TimeForm::colon)));
    EXPECT_TRUE(seesText("[2:4:1]") && seesText("[4:6:3]"));
    EXPECT_EQ(countImages("res/ui/vision_troops_btn.png") + countImages("res/ui/vision_fleet_back_btn.png"),
              0);

    // The player's own fleet on its way home. Its larger panel replaces the first popup, and the
    // arrow is turned around.
    map.showVisionInfoDetail(fleet("Me", FleetState::returning, {{202, 5}}));
    platform.advance(500);
    EXPECT_EQ(countImages("res/ui/vision_info_bg.png"), 0);
    EXPECT_EQ(countGlassPanels("res/ui/vision_info_bg_l.png"), 1);
    EXPECT_EQ(rotationOf("res/ui/side_fleet_normal_arrow.png"), 180);
    EXPECT_TRUE(seesText(game.lang.word_retrun));
    for (const SeenObject& image : platform.stage.look().images)
        if (image.content == "res/ui/vision_fleet_back_btn.png") {
            touch(began, image.bounds.centre());
            touch(ended, image.bounds.centre());
        }
    // The button is there, but a fleet already returning cannot be called back, so pressing it
    // brings a notice. The assertion guards the index that follows.
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0].style, NoticeStyle::STYLE_YES);
    EXPECT_EQ(notices.lastText(), game.lang.word_fleet_on_way_back);

    // With the two half seconds before, this comes to about 30 seconds, the fleet's last moment,
    // and the panel is still open. A second and a half later it must have closed itself.
    platform.advance(29'000);
    EXPECT_EQ(countGlassPanels("res/ui/vision_info_bg_l.png"), 1);
    platform.advance(1'500);
    EXPECT_EQ(countImages("res/ui/vision_info_bg_l.png"), 0);
    VisionEntry ended = fleet("Rival", FleetState::outbound);
    // This time has already passed on the clock, so the popup must not open at all.
    ended.directionEndTS = now;
    map.showVisionInfoDetail(ended);
    EXPECT_EQ(countImages("res/ui/vision_info_bg.png"), 0);
}

TEST_F(PopupsTest, APirateWithoutLootGreetsInsteadOfOpeningItsPanel) {
    game.playerData.flagship_mode = true;
    // `dropItemlist` is left unset here, which is not the same as empty: the search at the end of
    // the next test returns an empty list, and its panel does open.
    game.playerData.pirate = {.name = "Rax", .level = 4};
    open();
    platform.advance(8'000);
    std::optional<Rect> ship;
    for (const SeenObject& image : platform.stage.look().images)
        if (image.content == "res/ship/pirate_ship.png")
            ship = image.bounds;
    ASSERT_TRUE(ship);
    // The ship lies along a diagonal of its picture: a tap in a clear corner is the map's.
    const Point corner = ship->centre() + Point{-ship->width * 0.4, -ship->height * 0.4};
    // The point lies 40% of the width and height from the centre, while the picture reaches to
    // 50%. It is therefore inside the bounds, and a check of the rectangle alone would take it for
    // a hit.
    touch(began, corner);
    touch(ended, corner);
    platform.advance(100);
    EXPECT_FALSE(seesText("Hello Galaxy."));
    touch(began, ship->centre());
    touch(ended, ship->centre());
    platform.advance(100);
    EXPECT_TRUE(seesText("Hello Galaxy."));
    EXPECT_FALSE(seesText("Rax Lv.4 "));
    EXPECT_EQ(countImages("res/ui/p_attack_btn.png"), 0);
}

TEST_F(PopupsTest, ThePiratesPanelShowsItsLootAndSendsTheWizardToItsBase) {
    // Records the mission and the mode passed on by the attack button, in place of the real fleet
    // screen.
    struct : IFleetView {
        std::optional<MissionTarget> target;
        std::optional<FleetMode> started;
        void setMissionInfo(const MissionTarget& given) override { target = given; }
        void start(FleetMode mode) override { started = mode; }
    } wizard;
    game.screens.fleetView.attach(wizard);
    game.playerData.flagship_mode = true;
    // Two of the four drops can be shown. An empty picture name has nothing to draw, and one with
    // a path would lead out of the item folder.
    game.playerData.pirate = {.name = "Rax",
                              .level = 4,
                              .max = 9,
                              .dropItemlist = std::vector<DropItem>{{.img = "admiral.png", .num = 2},
                                                                    {.img = "", .num = 1},
                                                                    {.img = "../../secret.png", .num = 1},
                                                                    {.img = "commander.png", .num = 3}}};
    open();
    // It starts beneath the minimap, and comes out in a few seconds.
    const auto tapShip = [&] {
        platform.advance(8'000);
        for (const SeenObject& image : platform.stage.look().images)
            if (image.content == "res/ship/pirate_ship.png") {
                touch(began, image.bounds.centre());
                touch(ended, image.bounds.centre());
                return;
            }
        FAIL() << "no ship";
    };
    tapShip();
    platform.advance(500);
    EXPECT_TRUE(seesText("Rax Lv.4 "));
    EXPECT_FALSE(seesText("[Danger]") || seesText("[Weak]"));
    std::vector<double> drops;
    // Matches by the folder's prefix, so a picture whose path climbs out of the folder again would
    // be counted as well and break the expected two.
    for (const SeenObject& image : platform.stage.look().images)
        if (image.content.starts_with("res/store_item/"))
            drops.push_back(image.bounds.centre().x);
    ASSERT_EQ(drops.size(), 2u);
    // The drops shown stand side by side. Had the two between them kept their places in an evenly
    // spaced row, the distance would be 3 × 54 = 162.
    EXPECT_NEAR(drops[1] - drops[0], 54, 0.5);
    EXPECT_TRUE(seesText("x2") && seesText("x3"));

    for (const SeenObject& image : platform.stage.look().images)
        if (image.content == "res/ui/p_attack_btn.png") {
            touch(began, image.bounds.centre());
            touch(ended, image.bounds.centre());
        }
    ASSERT_TRUE(wizard.target);
    // The base is at 299:299:8, far beyond the 12 galaxies of this universe, so the target must
    // reach the wizard without the map's limits applied to it.
    EXPECT_EQ(std::tuple(wizard.target->mission, wizard.target->galaxy, wizard.target->system,
                         wizard.target->planet),
              std::tuple(UnitID::mission::ATTACK, 299, 299, 8));
    EXPECT_EQ(wizard.target->targlv, 4);
    EXPECT_EQ(wizard.started, FleetMode::MODE_SEND);

    // A search starts the crossing again, and the ship keeps one way into its panel.
    answers = {
        {"mode=9", R"({"status":"ok","pirate":{"name":"Rax","level":6,"danger":1,"dropItemlist":[]}})"}};
    // The answer brings a pirate of level 6, and the panel of the old one has to close by itself.
    game.user.getPirate(6);
    platform.settle();
    EXPECT_FALSE(seesText("Rax Lv.4 "));
    tapShip();
    platform.advance(500);
    EXPECT_TRUE(seesText("Rax Lv.6 "));
    EXPECT_TRUE(seesText("[Danger]"));
    // The ship has now been through two crossings. One panel shows that a tap still opens it once.
    EXPECT_EQ(countGlassPanels("res/ui/vision_info_bg_l.png"), 1);
}

} // namespace
} // namespace vantrel
