/*
 * Plays the frontier scenario through its star and territory maps and checks the drawn fleets, the
 * side panels, the recall and sending of fleets, and the list of forces. The fixture opens the
 * star map and records the address of each request, so tests can tell from the counts when the
 * game asked the server again. Time moves on through `wait`, and results are read from the player
 * data and from what is on the screen. The tests without the fixture build their own journeys, as
 * they vary the clock or the device or need no record of addresses.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "journeys/CellSteps.h"
#include "journeys/FleetSteps.h"
#include "model/data/UnitID.h"
#include "model/screens/IStarView.h"
#include "model/screens/ITerritoryView.h"
#include "model/screens/IVisionPath.h"
#include "platform/Platform.h"
#include "view/starmap/VisionPath.h"

namespace vantrel {
namespace {

// Waited after opening a detail or the forces list, before the test looks for what it shows.
constexpr Millis slideTime = 600, fillTime = 1200;

/// The leader of the frontier on the star map at home, among the fleets that its vision sees.
class Vision : public testing::Test, public Journey {
protected:
    // The filter is set before the map opens, so the requests made by opening it are recorded too.
    // Tests on repeated requests therefore compare with an earlier count instead of expecting a
    // fixed total.
    Vision() : Journey("frontier") {
        platform().http.setFilter(
            [this](const HttpRequest& request, HttpResponse&) { sent.push_back(request.url); });
        openStarMap(*this);
    }

    // The cast to a reference throws if the game holds another kind of vision path, so callers
    // need no null check.
    VisionPath& manager() { return dynamic_cast<VisionPath&>(*game().screens.visionPath); }
    int countSent(std::string_view part) {
        return static_cast<int>(std::ranges::count_if(
            sent, [&](const std::string& url) { return url.find(part) != std::string::npos; }));
    }
    // Gives the centres of the full boxes, even of pictures that are partly cut off. Pictures with
    // no shown width are left out, so the result may be empty.
    std::vector<Point> placesOf(std::string_view path) {
        std::vector<Point> places;
        for (const SeenObject& image : look().images)
            if (image.content == path && image.shown.width > 0)
                places.push_back(image.bounds.centre());
        return places;
    }
    /// The path drawn for that fleet.
    const FleetPath& pathOf(Id fleet) {
        for (const auto& path : manager().paths())
            if (path->entry().fleet_id == fleet)
                return *path;
        throw std::out_of_range("no path for that fleet");
    }
    /// Where, on the screen, a point lies that is `along` the way down a drawn leg of that path.
    Point onLeg(const FleetPath& path, std::size_t leg, double along) {
        // A leg is kept as an origin, a length and a rotation in degrees. With origin (100, 50),
        // rotation 90, length 200 and `along` 0.5 the point is (100, 150) in the system layer,
        // which is then converted to the screen.
        const FleetPath::Geometry& place = path.geometry().at(leg);
        const double turn = place.rotation * std::numbers::pi / 180;
        const Point inLayer = place.origin + Point{std::cos(turn), std::sin(turn)} * (place.length * along);
        return game().screens.starView->systemLayer().localToContent(inLayer);
    }
    std::string describe() { return shows("").message(); }
    /// Where a tab or the sliver of the hidden panel lies over a row of the panel that is out.
    std::vector<std::string> sidePanelClashes() {
        // Boxes that only touch do not meet: one that ends at x 100 and one that starts there are
        // apart.
        const auto meet = [](const Rect& a, const Rect& b) {
            return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
        };
        const auto isRow = [](const SeenObject& image) {
            return image.content == "res/ui/side_fleet_normal_row_bg.png" ||
                   image.content == "res/ui/side_fleet_red_row_bg.png";
        };
        std::vector<std::string> clashes;
        const std::vector<SeenObject>& images = look().images;
        for (const SeenObject& row : images) {
            // A row without shown width cannot be covered, so the rows of a panel that is put away
            // do not count.
            if (!isRow(row) || row.shown.width <= 0)
                continue;
            for (const SeenObject& other : images) {
                const bool tab = other.content == "res/ui/fleet_tip_icon.png" ||
                                 other.content == "res/ui/fleet_tip_enemy.png";
                // The background behind a row is drawn before it and has a lower order, so only a
                // panel drawn over the row is counted.
                const bool above = other.content == "res/ui/side_fleet_bg.png" && other.order > row.order;
                if ((tab || above) && other.shown.width > 0 && meet(other.shown, row.shown))
                    clashes.push_back(other.content + " at y " + std::to_string(other.shown.y) +
                                      " over a row at y " + std::to_string(row.shown.y));
            }
        }
        return clashes;
    }

    std::vector<std::string> sent;
};

TEST_F(Vision, FleetsMoveAlongTheirPathsAndTheirIconAndPathOpenTheirDetail) {
    const auto mine = std::ranges::find_if(playerData().visionInfo, [this](const VisionEntry& entry) {
        return entry.player == playerData().current_user_name && entry.fleet_mess == FleetState::outbound;
    });
    ASSERT_NE(mine, playerData().visionInfo.end());
    // The id is copied because the entry lives in the player data, which a later vision answer may
    // replace during the wait.
    const Id fleet = mine->fleet_id;
    // Finds the path afresh at each call, so the second reading is right even if the paths were
    // redrawn in between.
    const auto iconAt = [&] { return pathOf(fleet).icon().bounds().centre(); };
    const Point before = iconAt();
    wait(20'000);
    EXPECT_NE(iconAt(), before) << "an own fleet flies on";

    // An icon that no other object covers opens its fleet's detail, with its forces.
    std::vector<Point> icons;
    // The places are collected before the first tap, so the loop that taps does not walk the
    // manager's list while the game reacts.
    for (const auto& path : manager().paths())
        if (path->icon().exists())
            icons.push_back(path->icon().bounds().centre());
    for (const Point icon : icons) {
        // Once a detail with the forces button is open, the remaining icons are left alone, as
        // another tap could change or close it.
        if (!seesImage("res/ui/vision_troops_btn.png")) {
            tap(icon);
            wait(slideTime);
        }
    }
    pressImage("res/ui/vision_troops_btn.png");
    EXPECT_TRUE(sees(lang().word_vision_troops));
    pressImage("res/ui/troops_list_close.png");

    // A leg of a hostile patrol, tapped halfway along: its owner's detail.
    const auto raider = std::ranges::find_if(playerData().visionInfo, [](const VisionEntry& entry) {
        return entry.player == "Draven" && entry.path.size() == 3 && entry.fleet_mess == FleetState::outbound;
    });
    ASSERT_NE(raider, playerData().visionInfo.end());
    const FleetPath& path = pathOf(raider->fleet_id);
    // `onLeg` reads the geometry of the same index, and a tap can only hit a leg that is drawn, so
    // this is settled first.
    ASSERT_TRUE(path.isPartDrawn(1));
    tap(onLeg(path, 1, 0.5));
    wait(slideTime);
    EXPECT_TRUE(sees("Draven")) << describe();
    // This button recalls a fleet, as the next test shows, so the detail of a hostile one must be
    // without it.
    EXPECT_FALSE(seesImage("res/ui/vision_fleet_back_btn.png"));
}

TEST_F(Vision, BothSidePanelsCycleThroughTheirStatesAndARowLeadsToItsFleet) {
    // The tab moves with its panel, so its x tells the panel's state. `at(0)` throws if the tab is
    // not on the screen.
    const auto xOf = [this](std::string_view tab) { return placesOf(tab).at(0).x; };
    const double hidden = xOf("res/ui/fleet_tip_icon.png");
    pressImage("res/ui/fleet_tip_icon.png");
    const double half = xOf("res/ui/fleet_tip_icon.png");
    pressImage("res/ui/fleet_tip_icon.png");
    const double full = xOf("res/ui/fleet_tip_icon.png");
    // The tab moves 39 points from hidden to half open and 181 more to fully open, 220 in all.
    // Both steps are compared exactly, so a change in the panel's layout must be followed here.
    EXPECT_EQ(half - hidden, 39);
    EXPECT_EQ(full - half, 181);
    const FleetRoute& route = playerData().routes.front();
    EXPECT_TRUE(sees(route.fromName)) << describe();
    ASSERT_GE(playerData().routes.size(), 3U) << "enough rows to reach the enemy tab";
    EXPECT_THAT(sidePanelClashes(), testing::IsEmpty()) << "the enemy tab makes way for the route rows";

    // The enemy tab hides the route panel and half opens its own.
    pressImage("res/ui/fleet_tip_enemy.png");
    // Back at the first x, the route panel is fully hidden and not just half closed.
    EXPECT_EQ(xOf("res/ui/fleet_tip_icon.png"), hidden);
    pressImage("res/ui/fleet_tip_enemy.png");
    EXPECT_TRUE(sees("Draven")) << describe();
    EXPECT_THAT(sidePanelClashes(), testing::IsEmpty()) << "the route tab makes way for the enemy rows";
    // The third press takes the enemy panel on from its full state, so that the route tab starts
    // from a clear side.
    pressImage("res/ui/fleet_tip_enemy.png");

    // A route row opens its own fleet's detail on the map.
    pressImage("res/ui/fleet_tip_icon.png");
    pressImage("res/ui/fleet_tip_icon.png");
    const auto outbound = std::ranges::find_if(
        playerData().routes, [](const FleetRoute& each) { return each.state == FleetState::outbound; });
    ASSERT_NE(outbound, playerData().routes.end());
    press(outbound->targetName);
    wait(slideTime);
    EXPECT_TRUE(seesImage("res/ui/vision_troops_btn.png")) << describe();

    // Which it recalls from there.
    const int visionAsked = countSent("module=4096");
    pressImage("res/ui/vision_fleet_back_btn.png");
    press(lang().word_ok);
    wait(500);
    // Exactly one, so a recall sent twice by the same confirmation would fail too.
    EXPECT_EQ(countSent("action=sendfleetback"), 1);
    EXPECT_GT(countSent("module=4096"), visionAsked) << "the recall asks for the vision again";
}

TEST_F(Vision, WhenALegEndsTheVisionIsAskedAgainAndTheMapDrawsTheEndsAnew) {
    const auto ally = std::ranges::find_if(playerData().visionInfo,
                                           [](const VisionEntry& entry) { return entry.player == "Lyra"; });
    ASSERT_NE(ally, playerData().visionInfo.end());
    EXPECT_EQ(ally->fleet_mess, FleetState::outbound);
    // Kept by id, because the list is expected to be replaced by the answer and `ally` must not be
    // used after that.
    const Id lyra = ally->fleet_id;
    const int visionAsked = countSent("module=4096"), systemsAsked = countSent("mode=2");

    // The frontier's fleets fly legs of minutes, so the map keeps still until the first of them ends.
    const Seconds arrival = ally->directionEndTS;
    // The wait below stops 5 seconds before the end, so the leg needs enough time left for that
    // wait to be a real one.
    ASSERT_GE(arrival - platform().clock.now(), 60) << "a leg of minutes";
    // Clock values are in seconds and `wait` takes milliseconds. With 180 seconds left this waits
    // 175,000 ms, and the 10 seconds after it reach 5 seconds past the end.
    wait((arrival - platform().clock.now() - 5) * 1000);
    // This holds only while no other fleet's leg ends earlier, so the scenario must keep this
    // ally's arrival the first.
    EXPECT_EQ(countSent("module=4096"), visionAsked) << "nothing ended before it";
    wait(10'000);
    EXPECT_GT(countSent("module=4096"), visionAsked);
    EXPECT_GT(countSent("mode=2"), systemsAsked) << "the ends of the paths are drawn again";
    // Searched again by id, since the answer may have replaced the entries.
    const auto arrived = std::ranges::find_if(
        playerData().visionInfo, [lyra](const VisionEntry& entry) { return entry.fleet_id == lyra; });
    ASSERT_NE(arrived, playerData().visionInfo.end());
    EXPECT_EQ(arrived->fleet_mess, FleetState::staying);
    EXPECT_FALSE(manager().paths().empty()) << "drawn again after the answer";
    // The timer has to go on after the redraw, or the end of the next leg would pass unnoticed.
    EXPECT_TRUE(manager().isTimerRunning());
}

TEST_F(Vision, AFleetSentFromTheMapGetsItsPathAndItsRowAtOnce) {
    // Only the number is kept, as sending the fleet adds to the list itself.
    const std::size_t routes = playerData().routes.size();
    openWizard(*this, {.mission = UnitID::mission::ATTACK, .galaxy = 56, .system = 196, .planet = 6});
    press(lang().word_skip);
    chooseShips(*this, {{UnitID::LIGHT_FIGHTER, 10}});
    press(lang().phrase_next_step);
    press(lang().word_send);
    // Stops here if nothing was added, because `back()` would otherwise give an older route and
    // the checks below would be about the wrong fleet.
    ASSERT_EQ(playerData().routes.size(), routes + 1) << describe();
    // Within this test the name hides the fixture's list of sent addresses.
    const FleetRoute& sent = playerData().routes.back();

    // The answer carried the course, so the path is drawn before the server is asked again.
    const FleetPath& path = pathOf(sent.id);
    EXPECT_EQ(path.entry().player, playerData().current_user_name);
    EXPECT_EQ(path.entry().path.back(), (SystemCoord{56, 196}));
    EXPECT_EQ(path.entry().end_planet, 6);
    EXPECT_TRUE(path.icon().exists());
    pressImage("res/ui/fleet_tip_icon.png");
    // The first press only half opens the panel; the second opens it fully, so that the rows can
    // be read.
    pressImage("res/ui/fleet_tip_icon.png");
    EXPECT_TRUE(sees("[ " + sent.end_pos + " ]")) << describe();
}

TEST(VisionClocks, NeitherMapAsksAgainAndAgainWhileTheDeviceClockIsAMinuteOff) {
    // The vision asked for at the end of a leg comes back with that same end while the server's clock has
    // not reached it, and with legs that have not begun while the server's clock is ahead.
    for (const Seconds ahead : {60, -60}) {
        SCOPED_TRACE(ahead);
        // A fresh journey for each offset, so that nothing asked for under one clock is carried
        // over to the other.
        Journey player(DriverOptions{.scenario = "frontier", .clockAhead = ahead});
        int sent = 0;
        player.platform().http.setFilter([&sent](const HttpRequest&, HttpResponse&) { ++sent; });
        openStarMap(player);
        // Starts from zero, plays 60 seconds and returns the number of requests of any kind, so
        // the requests made by opening a map before it do not count.
        const auto minuteOfPlay = [&] {
            sent = 0;
            player.wait(60'000);
            return sent;
        };
        // Fewer than 60 requests in 60 seconds is less than one a second. A map that asked again
        // at each second's tick would reach the limit and fail.
        EXPECT_LT(minuteOfPlay(), 60) << "on the star map";
        player.pressImage("res/ui/switch_mode_btn_territory.png");
        EXPECT_LT(minuteOfPlay(), 60) << "on the territory map";
    }
}

TEST(VisionTroops, TheForcesListLeavesTheMinimapAndTheTwinSwitchFreeOnEveryDevice) {
    const auto meet = [](const Rect& a, const Rect& b) {
        return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
    };
    // The layout depends on the shape of the screen, so each device gets its own journey and opens
    // the map from the start.
    for (const DeviceShape shape : {DeviceShape::phone, DeviceShape::longPhone, DeviceShape::tablet}) {
        SCOPED_TRACE(static_cast<int>(shape));
        Journey player({.scenario = "frontier", .device = Device::profile(shape)});
        openStarMap(player);
        const std::vector<VisionEntry>& seen = player.playerData().visionInfo;
        // Any fleet with known forces will do. The test does not depend on its name or place in
        // the list, only on there being one.
        const auto armed =
            std::ranges::find_if(seen, [](const VisionEntry& entry) { return !entry.troops.empty(); });
        ASSERT_NE(armed, seen.end());
        // The detail is opened through the view and not by a tap, so the test does not depend on
        // where the fleet's icon lies on each device.
        player.game().screens.starView->showVisionInfoDetail(*armed);
        player.wait(slideTime);
        player.pressImage("res/ui/vision_troops_btn.png");
        player.wait(slideTime);

        // The picture of the screen is kept in a variable because `frame` and `control` are
        // iterators into its list.
        const StageContents look = player.look();
        const auto frame =
            std::ranges::find(look.images, "res/ui/outpost_troops_bg.png", &SeenObject::content);
        ASSERT_NE(frame, look.images.end());
        // The minimap, the coordinates and the switch between the maps must each be on the screen,
        // or the assertion stops the test; a control that is absent does not pass as free.
        for (const char* corner : {"res/ui/small_minimap_bg.png", "res/ui/coords_bg.png",
                                   "res/ui/switch_mode_btn_territory.png"}) {
            const auto control = std::ranges::find(look.images, corner, &SeenObject::content);
            ASSERT_NE(control, look.images.end()) << corner;
            // Compares the full boxes, not the shown parts, so an overlap counts even where one of
            // them is cut off.
            EXPECT_FALSE(meet(frame->bounds, control->bounds)) << corner;
        }
        EXPECT_TRUE(player.sees(player.lang().unit(armed->troops.begin()->first).name));
        EXPECT_TRUE(player.sees(player.lang().word_vision_troops));
    }
}

TEST(VisionTroops, TheTerritoryMapNamesTheListInItsOwnWord) {
    Journey player("frontier");
    openStarMap(player);
    player.pressImage("res/ui/switch_mode_btn_territory.png");
    // Gives the change of maps time to finish before the territory view is asked to show a detail.
    player.wait(1500);
    const std::vector<VisionEntry>& seen = player.playerData().visionInfo;
    const auto armed =
        std::ranges::find_if(seen, [](const VisionEntry& entry) { return !entry.troops.empty(); });
    ASSERT_NE(armed, seen.end());
    // The same entry data and the same button picture as on the star map, but opened through the
    // territory view, which has its own title for the list.
    player.game().screens.territoryView->showVisionInfoDetail(*armed);
    player.wait(slideTime);
    player.pressImage("res/ui/vision_troops_btn.png");
    player.wait(slideTime);
    EXPECT_TRUE(player.sees(player.lang().word_troops));
    // The star map's title must be absent too, so showing both words does not pass.
    EXPECT_FALSE(player.sees(player.lang().word_vision_troops));
}

} // namespace
} // namespace vantrel
