/*
 * Plays the big star map as a user would, through taps, drags and waits, and judges the result by
 * three things: what the screen shows, what the player data holds and which URLs were requested.
 * The fixture starts recording URLs before it opens the map, so the opening requests are in the
 * record too, and a test either clears the record or compares against an earlier count. Movements
 * are followed by a wait before the centre is read, because the map settles and asks for data
 * after the gesture. The later tests build on their own earlier steps, so their order within a
 * test matters.
 */
#include <algorithm>

#include "journeys/CellSteps.h"
#include "journeys/FleetSteps.h"
#include "model/data/UnitID.h"
#include "model/screens/IFleetView.h"
#include "model/screens/IOperationBar.h"
#include "model/screens/IStarView.h"
#include "model/screens/IWarScene.h"
#include "platform/Platform.h"
#include "view/kit/Places.h"
#include "view/starmap/StarView.h"

namespace vantrel {
namespace {

// Both are milliseconds: the first lets the map settle after it moves to another place, the second
// lets a panel finish opening before its contents are pressed or checked.
constexpr Millis fillTime = 1200, slideTime = 600;

/// The leader of an alliance on the big star map of the frontier world, with an eye on what it asks.
class StarMap : public testing::Test, public Journey {
protected:
    StarMap() : Journey("frontier") {
        // Installed before the map opens, so the requests of the opening are recorded as well. The
        // filter only notes the URL and leaves the response untouched.
        platform().http.setFilter(
            [this](const HttpRequest& request, HttpResponse&) { sent.push_back(request.url); });
        openStarMap(*this);
    }

    IStarView& map() { return *game().screens.starView; }
    // Counts requests rather than occurrences, by plain substring. A short part can therefore
    // match more than intended: "level=1" would also be found in "level=10".
    int countSent(std::string_view part) {
        return static_cast<int>(std::ranges::count_if(
            sent, [&](const std::string& url) { return url.find(part) != std::string::npos; }));
    }
    // Takes a fresh look at the stage and compares whole paths, so a result of 1 also proves that
    // no second copy of the image was left behind.
    int countImages(std::string_view path) {
        const StageContents seen = look();
        return static_cast<int>(std::ranges::count(seen.images, path, &SeenObject::content));
    }
    // Gives the centre of the last matching image, since later matches overwrite earlier ones, and
    // nothing when the image is absent. Callers that use value() on the result end the test with
    // an exception in that case.
    std::optional<Point> placeOf(std::string_view path) {
        std::optional<Point> place;
        for (const SeenObject& image : look().images)
            if (image.content == path)
                place = image.bounds.centre();
        return place;
    }
    // Measured from the top right corner of the visible area, so the tap follows the minimap on
    // screens of other widths.
    Point smallMiniMap() {
        const Rect screen = platform().device.visibleArea();
        return {screen.right() - 70, screen.y + 46};
    }
    /// Where a place of the large minimap lies on the screen.
    Point onLargeMap(Point place) { return platform().device.visibleArea().centre() + place; }
    std::string describe() { return shows("").message(); }

    // URLs only, in the order they were requested. The record grows through the whole test unless
    // the test clears it.
    std::vector<std::string> sent;
};

TEST_F(StarMap, OpensFromTheBaseMovesByDragsAndLeadsBack) {
    EXPECT_EQ(map().centre(), (SystemCoord{56, 196}));
    EXPECT_TRUE(sees("Aurelia")) << describe();

    // A drag within the window asks for nothing; one across it asks once for the new window.
    sent.clear();
    // Moves the finger by only 30 and 20 points, which is too little to change the centre from
    // 56:196.
    drag({300, 330}, {330, 310});
    EXPECT_EQ(countSent("mode=2"), 0);
    EXPECT_EQ(map().centre(), (SystemCoord{56, 196}));

    // Two galaxies and two systems on.
    drag({600, 400}, {600 - 720 / 1.7, 400 - 1200 / 1.7});
    // The drag goes about 424 points left and 706 up, which takes the centre from 56:196 to
    // 58:198. The wait comes before the count, so that the request for the new window has gone
    // out.
    wait(fillTime);
    EXPECT_EQ(countSent("mode=2"), 1);
    EXPECT_EQ(map().centre(), (SystemCoord{58, 198}));

    // Far beyond the universe's edge, the map stops at its last galaxy.
    const int lastGalaxy = playerData().planetInfo.galaxy_max;
    // By the drag above, about 212 points make one galaxy, so a flick of 600 covers nearly three.
    // Half as many flicks as there are galaxies is thus more than enough to run past the edge from
    // any starting place.
    for (int flick = 0; flick < lastGalaxy / 2; ++flick)
        drag({700, 300}, {100, 300});
    wait(fillTime);
    EXPECT_EQ(map().centre()->galaxy, lastGalaxy);

    pressImage("res/ui/switch_mode_btn_planet.png");
    EXPECT_FALSE(map().isShowing());
    EXPECT_EQ(game().screens.operationBar->scene(), SceneName::PLANET_SCENE);
    EXPECT_TRUE(sees(lang().word_galaxy));
}

TEST_F(StarMap, TheMinimapMovesTheMapSearchesAndFindsTheFortress) {
    tap(smallMiniMap());
    wait(slideTime);
    ASSERT_TRUE(sees(lang().phrase_your_planet)) << describe();
    // The far bottom-right corner of the universe.
    tap(onLargeMap({250, 155}));
    wait(fillTime);
    // A tap in the corner centres on the galaxy before the last one, unlike the flicks in the
    // previous test, which reach the last.
    const int nextToLast = playerData().planetInfo.galaxy_max - 1;
    EXPECT_EQ(map().centre(), (SystemCoord{nextToLast, 393}));
    EXPECT_TRUE(sees(std::to_string(nextToLast)) && sees("393"));

    // The two fields are given as offsets from the screen's centre: the left one takes the galaxy
    // and the right one the system.
    tap(onLargeMap({-200, 206}));
    dial(9);
    tap(onLargeMap({100, 206}));
    dial(50);
    press(lang().word_search);
    wait(fillTime);
    // The dialled pair is 9:50 but the centre settles on 9:49, so the expected value is not simply
    // what was typed.
    EXPECT_EQ(map().centre(), (SystemCoord{9, 49}));
    EXPECT_FALSE(sees(lang().phrase_your_planet));

    // The search has closed the large minimap, so it has to be opened again before the fortress
    // mark can be pressed.
    tap(smallMiniMap());
    wait(slideTime);
    pressImage("res/ui/fortress_mark1.png");
    wait(fillTime);
    EXPECT_EQ(map().centre(), playerData().fortressPos);
}

TEST_F(StarMap, OtherPlayersFleetsToTheFortressAtWarComeAndGo) {
    // The fortress at war keeps asking who flies to it, and draws a line for each other player's fleet.
    openItem(*this, place::fortress);
    // Only the detail is closed; the map stays on the fortress, and the requests must go on
    // without the detail. Eleven seconds leave room for at least two of them.
    closeDetail(*this);
    wait(11'000);
    EXPECT_GE(countSent("mode=6"), 2);
    // The screen interface does not offer the refresher, so the concrete view is needed. The
    // reference cast throws if the map is some other class.
    const FortressRoutes& routes = dynamic_cast<StarView&>(map()).fortressRouteRefresher();
    // A copy, because the fleets that were drawn now are compared with those still drawn after the
    // wait.
    const std::vector<Id> drawn = routes.drawnFleets();
    ASSERT_FALSE(drawn.empty()) << describe();
    Seconds lastArrival = 0;
    for (const FortressInboundRoute& route : routes.routes().value())
        lastArrival = std::max(lastArrival, route.arrive_ts);

    // Each line goes when its fleet has arrived, and the player's own routes are asked for again.
    const int routeRequests = countSent("module=12");
    // The clock counts seconds and wait takes milliseconds. With the last arrival 40 seconds ahead
    // this waits 41,000 ms; the extra second carries the clock past the arrival itself. The loop
    // below looks for the old ids one by one instead of expecting an empty list, as new fleets may
    // have set out meanwhile.
    wait((lastArrival - platform().clock.now() + 1) * 1000);
    for (const Id fleet : drawn)
        EXPECT_EQ(std::ranges::count(routes.drawnFleets(), fleet), 0) << fleet;
    EXPECT_GT(countSent("module=12"), routeRequests);
}

TEST_F(StarMap, AFleetSeenByVisionShowsItsForcesIsRecalledAndLeadsToItsEnds) {
    // Finds the first fleet in sight that is, or is not, the player's own and is on the given leg.
    // It returns a copy, so the entry stays usable when the player data changes, and throws when
    // there is none, which fails the test at once.
    const auto fleet = [&](bool own, int leg) {
        for (const VisionEntry& entry : playerData().visionInfo)
            if ((entry.player == playerData().current_user_name) == own && entry.fleet_mess == leg)
                return entry;
        throw std::out_of_range("no such fleet");
    };
    const VisionEntry mine = fleet(true, FleetState::outbound);
    map().showVisionInfoDetail(mine);
    wait(slideTime);
    pressImage("res/ui/vision_troops_btn.png");
    EXPECT_TRUE(sees(lang().word_vision_troops));
    EXPECT_TRUE(sees(lang().unit(mine.troops.begin()->first).name)) << describe();
    pressImage("res/ui/troops_list_close.png");
    pressImage("res/ui/vision_fleet_back_btn.png");
    EXPECT_TRUE(sees(lang().sentence_sure_to_call_fleet_back));
    press(lang().word_ok);
    // Exactly one request, and the button has to go with it, so that the same fleet cannot be
    // called back twice from this panel.
    EXPECT_EQ(countSent("action=sendfleetback"), 1);
    EXPECT_FALSE(seesImage("res/ui/vision_fleet_back_btn.png"));

    map().showVisionInfoDetail(fleet(true, FleetState::returning));
    wait(slideTime);
    pressImage("res/ui/vision_fleet_back_btn.png");
    EXPECT_TRUE(sees(lang().word_fleet_on_way_back));
    press(lang().word_ok);
    // Still one: for a fleet already on its way back the button only explains the situation and
    // sends nothing.
    EXPECT_EQ(countSent("action=sendfleetback"), 1);

    const VisionEntry rival = fleet(false, FleetState::outbound);
    map().showVisionInfoDetail(rival);
    wait(slideTime);
    EXPECT_TRUE(sees(rival.player)) << describe();
    EXPECT_FALSE(seesImage("res/ui/vision_fleet_back_btn.png"));
    // The path holds systems only, so the planet for the text to press comes from the entry's own
    // field, while the map's centre is compared with the system alone.
    const SystemCoord end = rival.path.back();
    press(coordsText(end.galaxy, end.system, rival.end_planet));
    wait(fillTime);
    EXPECT_EQ(map().centre(), end);
    // The name alone may still stand elsewhere on the map, so the detail counts as open only if
    // its path button is seen together with the name.
    EXPECT_FALSE(sees(rival.player) && seesImage("res/ui/vision_path_btn.png"));
}

TEST_F(StarMap, TheCrossingPirateIsSearchedForAndAttacked) {
    // The ship comes out from under the minimap.
    wait(8'000);
    const auto ship = placeOf("res/ship/pirate_ship.png");
    ASSERT_TRUE(ship) << describe();
    tap(*ship);
    wait(slideTime);
    // A copy of the pirate as it was when tapped, taken before the search below asks for another.
    const PirateInfo pirate = playerData().pirate;
    EXPECT_TRUE(showsPart(pirate.name + " Lv.")) << describe();

    pressImage("res/ui/p_search_btn.png");
    EXPECT_TRUE(sees(lang().phase_pirate_level));
    press(lang().word_ok);
    EXPECT_EQ(countSent("mode=9&level=1"), 1);
    EXPECT_FALSE(sees(lang().phase_possible_drop + ":"));
    // The same ship crosses again from the start, with one handler and one crossing.
    EXPECT_EQ(countImages("res/ship/pirate_ship.png"), 1);
    // The press itself lets a moment pass.
    const Point restart = placeOf("res/ship/pirate_ship.png").value();
    // The tolerance of 10 points allows for the short way the ship has flown since it started
    // again.
    EXPECT_NEAR(restart.x, PirateFleet::crossingStart.x, 10);
    EXPECT_NEAR(restart.y, PirateFleet::crossingStart.y, 10);

    wait(8'000);
    tap(placeOf("res/ship/pirate_ship.png").value());
    wait(slideTime);
    EXPECT_EQ(countImages("res/ui/p_search_btn.png"), 1);
    // In flagship mode the wizard begins with the choice of a flagship.
    pressImage("res/ui/p_attack_btn.png");
    EXPECT_TRUE(sees(lang().word_skip)) << describe();
}

TEST_F(StarMap, APirateFightIsReplayedAtOnceAndRefusedWhileThePirateRegroups) {
    const auto openPirate = [this] {
        wait(8'000);
        tap(placeOf("res/ship/pirate_ship.png").value());
        wait(slideTime);
    };
    // Leads from the pirate's detail to the confirmed dispatch. It expects the wizard to begin
    // with the flagship choice, so it works only with the pirate's detail open and no wizard yet.
    const auto sendCruisers = [this](std::int64_t count) {
        pressImage("res/ui/p_attack_btn.png");
        press(lang().word_skip);
        chooseShips(*this, {{UnitID::CRUISER, count}});
        press(lang().word_send);
        EXPECT_TRUE(showsPart(lang().sentence_confirm_send));
        press(lang().word_ok);
    };
    openPirate();
    pressImage("res/ui/p_search_btn.png");
    setBar(*this, 2);
    EXPECT_EQ(countSent("mode=9&level=2"), 1);
    openPirate();
    EXPECT_TRUE(showsPart(" Lv.2 ")) << describe();

    // All available cruisers go, which makes the victory checked below certain enough to expect;
    // the second attempt takes just 10.
    const std::int64_t cruisers = playerData().getItemInfo(UnitID::CRUISER)->available;
    sendCruisers(cruisers);
    EXPECT_FALSE(wizardIsOpen(*this));
    EXPECT_TRUE(game().screens.warScene->isShowing());
    EXPECT_TRUE(shows("1/2")) << describe();
    pressImage("res/ui/warscene_skip.png");
    wait(1'000);
    EXPECT_TRUE(shows("WINNER : NOVA1001")) << describe();
    EXPECT_TRUE(shows("Drop Items:"));
    EXPECT_TRUE(shows("x2")) << "as many items as the pirate's level";
    EXPECT_FALSE(sees(lang().word_steal + ":"));
    pressImage("res/ui/warscene_ok.png");
    EXPECT_FALSE(game().screens.warScene->isShowing());
    EXPECT_TRUE(seesImage("res/ship/pirate_ship.png"));

    // At once again: the server refuses, and the ships may be changed and sent again.
    openPirate();
    sendCruisers(10);
    EXPECT_TRUE(showsPart("regrouping")) << describe();
    press(lang().word_ok);
    // The refusal leaves the wizard open, and the last part of the test depends on that: it
    // changes the ships there without tapping the pirate again.
    EXPECT_TRUE(wizardIsOpen(*this));
    EXPECT_TRUE(sees(lang().word_send));
    EXPECT_FALSE(game().screens.warScene->isShowing());

    // Once it has regrouped, a lone fighter is lost before the replay begins, and brings nothing home.
    wait(120'000);
    // The wizard still holds the 10 cruisers of the refused attempt, so they are set to zero
    // explicitly; otherwise they would fly along with the fighter.
    chooseShips(*this, {{UnitID::CRUISER, 0}, {UnitID::LIGHT_FIGHTER, 1}});
    const std::int64_t fighters = playerData().getItemInfo(UnitID::LIGHT_FIGHTER)->available;
    press(lang().word_send);
    press(lang().word_ok);
    // Checked before the replay is skipped, which shows that the loss is booked when the fleet is
    // sent and not when the replay ends.
    EXPECT_EQ(playerData().getItemInfo(UnitID::LIGHT_FIGHTER)->available, fighters - 1);
    pressImage("res/ui/warscene_skip.png");
    wait(1'000);
    EXPECT_TRUE(shows("WINNER : BLACK CORSAIR")) << describe();
    EXPECT_TRUE(sees(lang().word_steal + ":"));
    EXPECT_FALSE(sees("Drop Items:"));
    // One background only, so the second replay has not been laid over remains of the first.
    EXPECT_EQ(countImages("res/ui/warscene_bg.png"), 1);
}

} // namespace
} // namespace vantrel
