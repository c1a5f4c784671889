/*
 * Plays fleet missions through the screens, from the map or the wizard to the fleet's return, and
 * checks the posted forms, the player's data and what is on screen. The fixture is itself the
 * player, and its HTTP filter notes the latest fleet form and can replace the preview. A test
 * picks ships, goes on to the mission page, sends, and then waits by the times of the newest
 * route. Sending has to come before the waits and the check for reports, because it notes the mail
 * count and adds the route they rely on.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "journeys/FleetSteps.h"
#include "journeys/GalaxySteps.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IFleetRouteView.h"
#include "util/Json.h"
#include "util/StringUtil.h"

namespace vantrel {
namespace {

using namespace UnitID;
using namespace UnitID::mission;
using namespace slot;

// Baseline for the route counts: send() expects one more than this, and waitForReturn() expects
// exactly this again, so a test that uses both can have only one extra fleet in flight.
constexpr std::size_t fleetsAtStart = 3;
constexpr MissionTarget toForge{.mission = TRANSPORT, .galaxy = 1, .system = 13, .planet = 5};

class Fleets : public testing::Test, public Journey {
protected:
    Fleets() : Journey("veteran") {
        // The added ampersands let sent() match whole fields, even the first and the last. With
        // them "planet=5" is not found in a form that holds "planet=55".
        platform().http.setFilter([this](const HttpRequest& request, HttpResponse& response) {
            if (request.url.find("fleet") != std::string::npos ||
                request.url.find("sandbox") != std::string::npos)
                lastForm = "&" + request.body + "&";
            // The text in preview is pasted in after maxspeed, so it must be a list of JSON fields
            // without outer braces. While it is empty, the answer is left as it came.
            if (request.url.find("my_fleet1") != std::string::npos && !preview.empty())
                response.body = R"({"status":"ok","result":{"token":"t","maxspeed":1000,)" + preview + "}}";
        });
    }

    // Counts on the body the player is at now, so after enterPlanet() the same call speaks of
    // another place.
    std::int64_t atHome(int shipId) { return playerData().getItemInfo(shipId)->available; }

    // Looks only at the latest recorded form, and a failure prints that form.
    testing::AssertionResult sent(const std::string& field) {
        return testing::AssertionResult(lastForm.find("&" + field + "&") != lastForm.npos) << lastForm;
    }

    void startFromMap(int slot, const std::string& icon) {
        openGalaxy(*this);
        actOn(*this, slot, icon);
    }

    // Counts are set, not added, and ships chosen earlier stay chosen. A second call after a
    // refusal therefore extends the first selection.
    void goOnWith(const UnitCounts& ships) {
        chooseShips(*this, ships);
        press(lang().phrase_next_step);
    }

    /// Expects that notice, and confirms it.
    void confirm(const std::string& text) {
        EXPECT_TRUE(showsPart(text));
        press(lang().word_ok);
    }

    /// On the open count bar.
    void takeMost() {
        press(lang().word_max);
        press(lang().word_ok);
    }

    /// Sends from the mission page, which leads to the list of routes.
    void send() {
        // Has to be read before the press, or a report that comes in early would be missed by
        // expectOneReport().
        mailBefore = playerData().sys_mail_total;
        press(lang().word_send);
        // The result of shows("") is not tested here; just its message is printed on failure. The
        // assertion ends send() alone, so a caller goes on unless it checks for fatal failures, as
        // fly() does.
        ASSERT_EQ(playerData().routes.size(), fleetsAtStart + 1) << shows("").message();
        EXPECT_TRUE(game().screens.fleetRouteView->isShowing());
    }

    // Looks up the last route at each call. Once the sent fleet is gone from the list, this is one
    // of the fleets of the start.
    const FleetRoute& newest() { return playerData().routes.back(); }

    void waitForArrival() {
        ASSERT_EQ(newest().state, FleetState::outbound);
        // Route times are seconds still to go and wait() takes milliseconds: a reachtime of 60
        // gives 63,000, with three seconds to spare for the arrival to be handled.
        wait(static_cast<Millis>(newest().reachtime + 3) * 1000);
    }

    /// Lets the newest fleet come home, which leaves the fleets of the start.
    void waitForReturn() {
        // Without this check a failed send would make the next line wait for a fleet of the start.
        ASSERT_EQ(playerData().routes.size(), fleetsAtStart + 1);
        wait(static_cast<Millis>(newest().backtime + 5) * 1000);
        EXPECT_EQ(playerData().routes.size(), fleetsAtStart);
    }

    /// The whole round trip of a mission that reports once.
    void fly() {
        // Stops here if the fleet did not leave, since newest() would then be a different fleet
        // and the checks below would mislead.
        ASSERT_NO_FATAL_FAILURE(send());
        waitForArrival();
        EXPECT_EQ(newest().state, FleetState::returning);
        waitForReturn();
        expectOneReport();
    }

    void expectOneReport() { EXPECT_EQ(playerData().sys_mail_total, mailBefore + 1); }

    // Body of the latest request whose URL has "fleet" or "sandbox" in it, wrapped in ampersands.
    // It stays empty until there is such a request.
    std::string lastForm;
    /// Fields that take the place of the server's preview.
    std::string preview;
    int mailBefore = 0;
};

TEST_F(Fleets, TheMapHandsOverItsTargetAndTheOutlawsRefreshTime) {
    const struct {
        int slot;
        const char* icon;
        int ship, mission, position, type;
        bool hasRefreshTime;
    } cases[] = {
        {korvath, "recycle_icon", RECYCLER_SHIP, RECYCLE, 1, DEBRIS_TYPE, false},
        {lyra, "transport_icon2", SMALL_CARGO, TRANSPORT, 4, PLANET_TYPE, false},
        {pirates, "spy_icon", SPY_PROBE, SPY, 9, PLANET_TYPE, false},
        {pirates, "attack_icon", SMALL_CARGO, ATTACK, 9, PLANET_TYPE, true},
        {polluted, "spy_icon", SPY_PROBE, SPY, 10, PLANET_TYPE, true},
    };
    // With the flagship on, an attack first shows a page that has to be skipped, as the other
    // attack tests do. The loop below has no such step.
    playerData().flagship_mode = false;
    openGalaxy(*this);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + " " + c.icon);
        actOn(*this, c.slot, c.icon);
        goOnWith({{c.ship, 1}});
        // Nothing has been sent yet: going on to the mission page already posts a form with the
        // target, and that is the one examined here.
        EXPECT_TRUE(sent("mission=" + std::to_string(c.mission)));
        EXPECT_TRUE(sent("planet=" + std::to_string(c.position)));
        EXPECT_TRUE(sent("type=" + std::to_string(c.type)));
        EXPECT_EQ(lastForm.find("&last_refresh_time=") != lastForm.npos, c.hasRefreshTime);
        // Once back to the ship page and once more to the map, where the next case needs to find
        // its slot.
        press(lang().word_back);
        press(lang().word_back);
    }
}

TEST_F(Fleets, ProbesAloneSpyOnAMoonAndReturn) {
    startFromMap(korvath, "spy_icon");
    // Each try runs through to the choice of the moon, and the notice is expected only after that.
    const auto next = [this] {
        press(lang().phrase_next_step);
        press("Moon");
    };
    next();
    confirm(lang().sentence_no_ship_selected);
    chooseShips(*this, {{SMALL_CARGO, 1}});
    next();
    confirm(lang().sentence_atleast_onespy);
    chooseShips(*this, {{SPY_PROBE, 3}});
    next();
    confirm(lang().sentence_only_probe_can_do);
    // Setting the count to zero takes the cargo ship out again, while the three probes remain.
    // They alone make up the fleet that leaves, so 75 at home become 72.
    chooseShips(*this, {{SMALL_CARGO, 0}});
    next();
    EXPECT_TRUE(sent("type=3"));
    EXPECT_TRUE(shows("N/A"));

    send();
    EXPECT_EQ(atHome(SPY_PROBE), 72);
    waitForArrival();
    waitForReturn();
    expectOneReport();
    EXPECT_EQ(atHome(SPY_PROBE), 75);
}

TEST_F(Fleets, AFlagshipLeadsAnAttackThatBringsLootHome) {
    startFromMap(pirates, "attack_icon");
    press(lang().word_skip);
    // The size limit is 1500 without the flagship and 1900 once it is selected.
    EXPECT_TRUE(showsPart(": 0/1500  -1 "));
    chooseShips(*this, {{CRUISER, 10}});
    // Goes back to the flagship's page with ten cruisers chosen. The count of 0 after selecting it
    // shows that this choice was dropped.
    press(lang().word_back);
    press(lang().word_select);
    EXPECT_TRUE(showsPart(": 0/1900  -1 "));
    goOnWith({{LARGE_CARGO, 10}, {CRUISER, 100}});
    const double metal = playerData().planetInfo.metal;
    fly();
    EXPECT_GT(playerData().planetInfo.metal, metal + 2000);
    EXPECT_TRUE(sent("flagship=1"));
    // All hundred cruisers are back, as 180 is also the count at home after the stationed fleet's
    // return.
    EXPECT_EQ(atHome(CRUISER), 180);
}

TEST_F(Fleets, TheFleetSizeBoundsTheBarButNotABookmark) {
    openWizard(*this, toForge);
    chooseShips(*this, {{LIGHT_FIGHTER, 300}});
    press(lang().phrase_my_fleets);
    press(lang().word_save);
    fill(0, "Swarm");
    press(lang().word_ok);

    // Lowered only after the bookmark of 300 fighters is saved, so that the saved fleet is larger
    // than the limit.
    playerData().planetInfo.shipyard_fleetsize = 100;
    openWizard(*this, {.mission = ATTACK, .galaxy = 1, .system = 12, .planet = 6});
    press(lang().word_skip);
    chooseShips(*this, {{LIGHT_FIGHTER, 60}});
    tapShip(*this, CRUISER);
    // With 60 fighters chosen and a limit of 100, the most the bar gives is 40 cruisers, however
    // many are at home.
    takeMost();
    EXPECT_TRUE(showsPart(": 100/100 "));
    EXPECT_TRUE(shows("40"));
    press(lang().phrase_my_fleets);
    press("Swarm");
    EXPECT_TRUE(showsPart(": 300/100 "));
}

TEST_F(Fleets, TheSourcesOfTheFleetSizeAreReadableAndHideNoShip) {
    openWizard(*this, {.mission = ATTACK, .galaxy = 1, .system = 12, .planet = 6});
    press(lang().word_skip);
    pressImage("res/ui/fs_info.png");
    // One snapshot serves for the tooltip and the names, so their places belong to the same
    // moment. The iterators and references below point into it.
    const StageContents seen = look();
    const auto sources = std::ranges::find_if(
        seen.texts, [](const SeenObject& text) { return text.content.find(": +1500") != std::string::npos; });
    ASSERT_NE(sources, seen.texts.end());
    EXPECT_GE(sources->bounds.height, 2 * 13) << "two lines of the smallest size";
    const Rect& box = sources->bounds;
    for (const int ship : {SMALL_CARGO, LARGE_CARGO, SPY_PROBE, COLONY_SHIP}) {
        const auto name = std::ranges::find(seen.texts, lang().unit(ship).name, &SeenObject::content);
        ASSERT_NE(name, seen.texts.end());
        const Rect& title = name->bounds;
        // Two boxes are apart if one lies wholly to the right, left, below or above the other, so
        // a single true term is enough.
        EXPECT_TRUE(title.x > box.right() || title.right() < box.x || title.y > box.bottom() ||
                    title.bottom() < box.y)
            << name->content << " lies under the tooltip";
    }
}

TEST_F(Fleets, ATransportAtHalfSpeedDeliversItsCargo) {
    openWizard(*this, {.mission = TRANSPORT, .galaxy = 2, .system = 40, .planet = 2});
    goOnWith({{LARGE_CARGO, 4}});
    // Without cargo the send is refused, and the mission page stays open for the steps that
    // follow.
    press(lang().word_send);
    confirm(lang().sentence_no_goods_trans);

    tapCargo(*this, DEU);
    setBar(*this, 7000);
    const Seconds atFullSpeed = playerData().missionInfo.duration;
    // The button carries the current speed as its caption. Five steps down lead from 100% to 50%,
    // which is posted as speed=5 and doubles the flight time.
    press("100%");
    for (int i = 0; i < 5; ++i)
        pressImage("res/ui/minus_button.png");
    press(lang().word_ok);
    EXPECT_NEAR(playerData().missionInfo.duration, 2 * atFullSpeed, 1);
    // Opened again, the bar starts at 100% and not at the chosen 50%. Cancelling keeps the choice,
    // as the posted speed shows.
    press("50%");
    EXPECT_TRUE(shows("100%")) << "the bar opens at full speed";
    press(lang().word_cancel);

    // Worked out after the speed is settled, because the consumption has to be that of the slower
    // flight, and before send(), which takes both amounts from the stock. The tolerance below
    // leaves room for what the mines add.
    const double left = playerData().planetInfo.deuterium - 7000 - playerData().missionInfo.consumption;
    send();
    EXPECT_TRUE(sent("speed=5"));
    EXPECT_NEAR(playerData().planetInfo.deuterium, left, 50);
    waitForArrival();
    waitForReturn();
    expectOneReport();
    EXPECT_EQ(atHome(LARGE_CARGO), 64);
    enterPlanet("Farpoint");
    EXPECT_NEAR(playerData().planetInfo.deuterium, 7000, 100);
}

TEST_F(Fleets, AnUnreadableLastAnswerIsToldAndTheRefreshShowsWhetherTheFleetLeft) {
    std::string last;
    // Takes the place of the fixture's filter, so lastForm is not kept up here. Only the answer's
    // body is swapped, after the request has had its effect.
    platform().http.setFilter([&last](const HttpRequest& request, HttpResponse& response) {
        if (request.url.find("page=fleet3") != std::string::npos)
            response.body = last;
    });
    // Grows by one per body, from 4 to 8 over the five. The route list shows the fleets as 3/8 at
    // the start, so a sixth body may find no slot free.
    std::size_t flying = fleetsAtStart;
    for (const char* body : {R"({"status":"ok"})", R"({"status":"ok","result":[]})",
                             "<html>Bad Gateway</html>", "", R"({"status":"ok","result":{"fleet_id":)"}) {
        SCOPED_TRACE(body);
        last = body;
        openWizard(*this, toForge);
        goOnWith({{SMALL_CARGO, 1}});
        tapCargo(*this, METAL);
        setBar(*this, 10);
        // send() would not do here: it expects exactly one fleet more than at the start and the
        // list of routes on screen.
        press(lang().word_send);
        confirm(lang().sentence_server_rspn_no_data);
        EXPECT_FALSE(wizardIsOpen(*this));
        EXPECT_EQ(playerData().routes.size(), ++flying) << "the server sent it all the same";
    }
}

TEST_F(Fleets, ShipsDeployedToTheOwnMoonStayThere) {
    startFromMap(home, "deploy_icon2");
    goOnWith({{CRUISER, 25}});
    press("Planet");
    EXPECT_TRUE(shows(lang().phrase_choose_fleet_target)) << "the fleet is on the planet already";
    press("Moon");
    send();
    waitForArrival();
    // A deployed fleet is gone from the list on arrival, so waitForReturn() would fail on its
    // first check.
    EXPECT_EQ(playerData().routes.size(), fleetsAtStart);
    expectOneReport();
    // The 25 cruisers have changed sides: 180 less 25 on the planet, and 30 plus 25 on the moon.
    EXPECT_EQ(atHome(CRUISER), 155);
    enterPlanet("Selene");
    EXPECT_EQ(atHome(CRUISER), 55);
}

TEST_F(Fleets, AColonyShipFoundsTheLastPlanetThatResearchAllows) {
    const std::size_t bodies = playerData().my_planets.size();
    startFromMap(unclaimed, "colony_icon");
    goOnWith({{SMALL_CARGO, 1}});
    confirm(lang().sentence_atleast_onecolony);
    goOnWith({{COLONY_SHIP, 1}});
    fly();
    EXPECT_EQ(playerData().my_planets.size(), bodies + 1);
    // One colony ship has to be left, so that the second attempt is refused for research and not
    // for want of a ship.
    EXPECT_EQ(atHome(COLONY_SHIP), 1);

    openWizard(*this, {.mission = COLONIZE, .galaxy = 1, .system = 14, .planet = 5});
    goOnWith({{COLONY_SHIP, 1}});
    confirm(lang().sentence_need_upgrade_expedition);
}

TEST_F(Fleets, RecyclersClearTheDebrisWithoutBeingAskedForTheMoon) {
    startFromMap(korvath, "recycle_icon");
    goOnWith({{SMALL_CARGO, 1}});
    confirm(lang().sentence_atleast_onerecycle);
    goOnWith({{RECYCLER_SHIP, 40}});
    const double metal = playerData().planetInfo.metal;
    // Sends straight from the page that Next opened. Had a choice between planet and moon been
    // asked for, no fleet would leave and send() would fail.
    fly();
    EXPECT_GT(playerData().planetInfo.metal, metal + 10'000);
    EXPECT_EQ(atHome(RECYCLER_SHIP), 40);
}

TEST_F(Fleets, ExplorersStayAsLongAsChosen) {
    startFromMap(nebula, "explore_icon");
    goOnWith({{LARGE_CARGO, 2}});
    press("1 H");
    setBar(*this, 5);
    // Going back drops the stay of 5 hours: the press on "1 H" further down needs the button to
    // start from one again.
    press(lang().word_back);
    press(lang().phrase_next_step);
    press("1 H");
    setBar(*this, 3);
    press("3 H");
    // Asking for 2 after 3 changes nothing, so the form still says 3.
    setBar(*this, 2);
    send();
    EXPECT_TRUE(sent("staytime=3")) << "a stay is only ever raised";
    waitForArrival();
    // An explorer's arrival starts its stay, not its way home, which is why fly() with its check
    // for a returning fleet is not used.
    EXPECT_EQ(newest().state, FleetState::staying);
    waitForReturn();
    expectOneReport();
    EXPECT_EQ(atHome(LARGE_CARGO), 64);
}

TEST_F(Fleets, AFleetStationedWithAnAllyComesBack) {
    startFromMap(lyra, "deploy_icon2");
    press(lang().word_skip);
    goOnWith({{CRUISER, 5}});
    send();
    waitForArrival();
    EXPECT_EQ(newest().state, FleetState::staying);
    waitForReturn();
    EXPECT_EQ(atHome(CRUISER), 180);
}

TEST_F(Fleets, MissilesCannotBeRecalled) {
    startFromMap(draven, "nuclear_icon");
    goOnWith({{CRUISER, 4}});
    send();
    // The fourth route is the last in the list and has to be scrolled into view before its button
    // can be pressed.
    drag({400, 380}, {400, 200});
    wait(600);
    press(lang().word_cancel);
    EXPECT_FALSE(sees(lang().sentence_sure_cancel_fleet));
    waitForArrival();
    waitForReturn();
    expectOneReport();
    EXPECT_EQ(atHome(NUCLEAR_MISSILE), 8);
}

TEST_F(Fleets, ATeleportArrivesAtOnceAndCostsNoFuel) {
    enterPlanet("Selene");
    const double fuel = playerData().planetInfo.deuterium;
    press(lang().word_planets);
    press(lang().word_teleport);
    goOnWith({{CRUISER, 12}});
    EXPECT_TRUE(shows("Warp"));
    // Asks for the refresh that follows the use of an item, and the short wait gives a request
    // time to go out. The form must still be empty, so no fleet request has been made since the
    // test began.
    game().screens.fleetView->refreshAfterUserItem();
    wait(100);
    EXPECT_EQ(lastForm, "") << "its preview would be the jump itself";

    press(lang().word_send);
    confirm(lang().phase_teleport_done);
    EXPECT_FALSE(wizardIsOpen(*this));
    // The jump takes effect at once, without a route: the moon goes from 30 cruisers to 18, and
    // the 12 are found on Anvil.
    EXPECT_EQ(atHome(CRUISER), 18);
    EXPECT_EQ(playerData().planetInfo.deuterium, fuel);
    EXPECT_FALSE(playerData().isTeleportAvailable());
    enterPlanet("Anvil");
    EXPECT_EQ(atHome(CRUISER), 12);
}

TEST_F(Fleets, FuelTakesCargoRoomAndStock) {
    // Must be set before Next is pressed, as that is when the preview is fetched.
    preview = R"("fleetroom":1000,"consumption":300,"duration":900,"pirate_refresh_cd":600)";
    openWizard(*this, toForge);
    goOnWith({{SMALL_CARGO, 1}});
    playerData().planetInfo.deuterium = 500;
    playerData().buildings.clear(); // No mine adds to it meanwhile.
    tapCargo(*this, DEU);
    // Stock is the limit here: 500 deuterium less 300 for fuel leaves 200 to load.
    takeMost();
    tapCargo(*this, METAL);
    // Room is the limit here: 1000 less 300 for fuel and 200 for deuterium leaves 500 for metal.
    takeMost();

    press(lang().word_send);
    // The flight of 900 seconds ends after the refresh due in 600, so the player is warned before
    // the form goes out.
    confirm("likely to change after " + game().stringUtil.formatTime(600));
    EXPECT_TRUE(sent("deuterium=200"));
    EXPECT_TRUE(sent("metal=500"));
    EXPECT_TRUE(wizardIsOpen(*this)) << "the server's refusal of the token is still being read";
    press(lang().word_ok);
    EXPECT_FALSE(wizardIsOpen(*this));

    // The fuel of 300 alone is more than the room of 200, so the fleet cannot leave even without
    // cargo.
    preview = R"("fleetroom":200,"consumption":300)";
    openWizard(*this, toForge);
    goOnWith({{SMALL_CARGO, 1}});
    press(lang().word_send);
    confirm(lang().sentence_no_storage);
}

TEST_F(Fleets, BuildersStayAsLongAsTheServerSays) {
    preview = R"("fleetroom":1000,"max_stay_time":12)";
    openWizard(*this, {.mission = BUILD, .galaxy = 1, .system = 13, .type = OUTPOST_TYPE});
    goOnWith({{SMALL_CARGO, 1}});
    // The button reads 12 hours only if the page took its stay from max_stay_time. The 3 entered
    // next does not lower it.
    press("12 H");
    setBar(*this, 3);
    press(lang().word_send);
    EXPECT_TRUE(sent("staytime=12"));
    EXPECT_TRUE(sent("type=4"));
}

TEST_F(Fleets, ABoostShowsInThePreviewAtOnce) {
    openWizard(*this, toForge);
    goOnWith({{LARGE_CARGO, 1}});
    // Kept as a number from before the boost, since missionInfo is updated in place when the
    // boosted preview comes in.
    const double room = playerData().missionInfo.fleetroom;
    pressImage("res/ui/boost_inactive.png");
    press(lang().word_use);
    EXPECT_GT(playerData().missionInfo.fleetroom, room);
    EXPECT_TRUE(shows(numberText(playerData().missionInfo.fleetroom)));
    EXPECT_FALSE(seesImage("res/ui/boost_inactive.png"));
}

TEST_F(Fleets, StartRefusesWhatThePlanetCannotDo) {
    // Calls start() where openWizard() calls show(), because the conditions are checked at the
    // start and a refusal must leave the wizard closed.
    const auto refuses = [this](const MissionTarget& target, const std::string& reason) {
        game().screens.fleetView->setMissionInfo(target);
        game().screens.fleetView->start();
        confirm(reason);
        EXPECT_FALSE(wizardIsOpen(*this));
    };
    enterPlanet("Farpoint");
    refuses(toForge, lang().sentence_build_shipyard_first);
    enterPlanet("Forge");
    refuses({.mission = SPY}, lang().sentence_build_probe_first);
    refuses({.mission = COLONIZE}, lang().sentence_build_colony_first);
    // Taken away just before the last case, so that the attack far off at 50:50 fails for want of
    // an alliance.
    playerData().alliance_info.reset();
    refuses({.mission = ATTACK, .galaxy = 50, .system = 50}, lang().sentence_join_alliance_first);
}

TEST_F(Fleets, APirateFightIsSentFromTheShipPage) {
    playerData().pirate.cost_mv = 3;
    game().screens.fleetView->setMissionInfo(
        {.mission = ATTACK, .galaxy = 299, .system = 299, .planet = 8, .targlv = 4});
    // In this mode the ship page has the send button itself, with no mission page between.
    game().screens.fleetView->start(FleetMode::MODE_SEND);
    press(lang().word_skip);
    EXPECT_TRUE(showsPart("  -3 "));
    // Nothing goes out without ships, nor when the player thinks better of it.
    lastForm.clear();
    press(lang().word_send);
    confirm(lang().sentence_no_ship_select);
    chooseShips(*this, {{CRUISER, 7}});
    press(lang().word_send);
    EXPECT_TRUE(showsPart(lang().sentence_confirm_send));
    press(lang().word_cancel);
    EXPECT_TRUE(lastForm.empty()) << lastForm;

    press(lang().word_send);
    confirm(lang().sentence_confirm_send);
    EXPECT_TRUE(sent("targlv=4"));
    EXPECT_TRUE(sent("ship206=7"));
    // Ships that were not chosen are posted too, with a count of zero.
    EXPECT_TRUE(sent("ship207=0"));
    // Fields of the mission page must be absent. The leading ampersand ties each search to the
    // start of a field's name.
    for (const char* field : {"&speed=", "&token=", "&metal="})
        EXPECT_EQ(lastForm.find(field), lastForm.npos) << field;
}

TEST_F(Fleets, BookmarksOutliveARestartAndAreCutToWhatThePlanetHas) {
    openWizard(*this, toForge);
    press(lang().phrase_my_fleets);
    press(lang().word_save);
    confirm(lang().sentence_no_ship_select);
    pressImage(ui::closeButton);
    chooseShips(*this, {{LIGHT_FIGHTER, 100}});
    press(lang().phrase_my_fleets);
    // The first round saves the bookmark, and the second meets the same name and gets the notice
    // checked below.
    for (int time = 0; time < 2; ++time) {
        press(lang().word_save);
        fill(0, "Raiders");
        press(lang().word_ok);
    }
    EXPECT_TRUE(showsPart(lang().sentence_fleet_name_exist));
    // Put straight into the cache, because the ship page offers no launchers to choose. After the
    // restart the bookmark must not be listed.
    game().accountCache.addFleetBookmark("Damaged", {{ROCKET_LAUNCHER, 5}});

    relaunch();
    enterPlanet("Forge");
    openWizard(*this, {.mission = DEPLOY, .galaxy = 1, .system = 12, .planet = 3});
    press(lang().phrase_my_fleets);
    EXPECT_FALSE(sees("Damaged"));
    press("Raiders");
    // The bookmark asks for 100 fighters and Forge has 60, so 40 are reported missing. The 60
    // remain chosen even after the bookmark is deleted, and they are what is sent.
    confirm("40 " + lang().unit(LIGHT_FIGHTER).name);
    pressImage("res/ui/delete_account.png");
    confirm(lang().sentence_sure_remove_fleet_config);
    EXPECT_TRUE(shows(lang().sentence_save_ships_words));
    press(lang().phrase_next_step);
    send();
    EXPECT_EQ(newest().fleetList, (UnitCounts{{LIGHT_FIGHTER, 60}}));
}

TEST_F(Fleets, TheTutorialLeadsFromTheProbeToSend) {
    playerData().current_task_info = TaskInfo{.id = 12};
    openWizard(*this, {.mission = SPY, .galaxy = 1, .system = 12, .planet = 9});
    // Its tip, wherever its bob has taken it, lies in the cell or on the button of that text.
    const auto arrowsOver = [this](const std::string& text) {
        // Looks afresh at every call, since the arrow keeps moving and the page changes between
        // calls.
        const StageContents seen = look();
        const auto aim = std::ranges::find(seen.texts, text, &SeenObject::content);
        return aim != seen.texts.end() && std::ranges::any_of(seen.images, [&](const SeenObject& image) {
                   const double turn = image.rotation * std::numbers::pi / 180;
                   const double reach = std::max(image.bounds.width, image.bounds.height) / 2;
                   // The tip lies half the longer side from the centre. As y grows downwards, a
                   // turn of 0 gives (0, 1), straight down, and 90 degrees gives (-1, 0), to the
                   // left.
                   const Point way = image.bounds.centre() + Point{-std::sin(turn), std::cos(turn)} * reach -
                                     aim->bounds.centre();
                   return image.content == ui::tutorialArrow && std::hypot(way.x, way.y) < 110;
               });
    };
    EXPECT_TRUE(arrowsOver(lang().unit(SPY_PROBE).name));
    EXPECT_FALSE(arrowsOver(lang().phrase_next_step));
    chooseShips(*this, {{SPY_PROBE, 1}});
    EXPECT_TRUE(arrowsOver(lang().phrase_next_step));
    press(lang().phrase_next_step);
    EXPECT_TRUE(arrowsOver(lang().word_send));
}

TEST_F(Fleets, ARecalledFleetTurnsRound) {
    openRoutes(*this);
    EXPECT_TRUE(shows(lang().word_fleets + ": [ 3/8 ] "));
    pressImage(ui::overviewButton);
    EXPECT_TRUE(shows(lang().unit(HEAVY_FIGHTER).name));
    EXPECT_TRUE(shows(lang().word_num + ": 50"));
    pressImage(ui::closeButton);

    press(lang().word_cancel);
    confirm(lang().sentence_sure_cancel_fleet);
    EXPECT_EQ(newest().state, FleetState::returning);
    // The fleet is already on its way back, so a second press must not bring up the question
    // again.
    press(lang().word_cancel);
    EXPECT_FALSE(sees(lang().sentence_sure_cancel_fleet));

    // Sets the first fleet to the moment of arrival by hand, and the refresh redraws the list from
    // that data.
    playerData().routes.front().reachtime = 0;
    game().screens.fleetRouteView->refresh();
    EXPECT_TRUE(shows("LOCKED"));
    EXPECT_FALSE(seesImage("res/ui/inactive_acs_btn_icon.png"));
}

// Adds the step that turns a flying attack into a joint one. It leaves the page open whose only
// text field takes the name of the player to invite.
class JointAttack : public Fleets {
protected:
    void create() {
        openRoutes(*this);
        pressImage("res/ui/inactive_acs_btn_icon.png");
        confirm(fillIn(lang().sentence_create_acs_on, ""));
    }
};

TEST(MissionPage, ShowsTheChosenShipsWholeAndInsideItsPanelOnEveryDevice) {
    constexpr double rim = 12;
    // Compares the visible part with the full bounds; half a unit is allowed for rounding.
    const auto whole = [](const SeenObject& object) {
        return object.shown.width > object.bounds.width - 0.5 &&
               object.shown.height > object.bounds.height - 0.5;
    };
    for (const DeviceShape shape : {DeviceShape::phone, DeviceShape::longPhone, DeviceShape::tablet}) {
        SCOPED_TRACE(static_cast<int>(shape));
        Journey player({.scenario = "veteran", .device = Device::profile(shape)});
        openWizard(player, toForge);
        chooseShips(player,
                    {{SMALL_CARGO, 1}, {LARGE_CARGO, 1}, {SPY_PROBE, 1}, {LIGHT_FIGHTER, 1}, {CRUISER, 1}});
        player.press(player.lang().phrase_next_step);

        const StageContents seen = player.look();
        const auto panel =
            std::ranges::find(seen.images, "res/ui/production_view_bottom.png", &SeenObject::content);
        ASSERT_NE(panel, seen.images.end());
        int tiles = 0;
        for (const SeenObject& tile : seen.images) {
            // Frames scrolled fully out of sight have no visible width and are passed over.
            if (tile.content != "res/ui/item_frame.png" || tile.shown.width == 0)
                continue;
            ++tiles;
            EXPECT_TRUE(whole(tile)) << "a ship is cut short";
            EXPECT_LE(tile.bounds.right(), panel->bounds.right() - rim);
            for (const SeenObject& count : seen.texts) {
                // A text counts as this tile's number if it lies within the tile's width and
                // begins under its lower edge.
                const bool below = count.bounds.x >= tile.bounds.x &&
                                   count.bounds.right() <= tile.bounds.right() + 1 &&
                                   count.bounds.y > tile.bounds.bottom();
                if (below) {
                    EXPECT_TRUE(whole(count)) << "\"" << count.content << "\" is cut short";
                }
            }
        }
        // Five types are chosen and at least four have to be in view, so the loop cannot pass by
        // finding no tiles.
        EXPECT_GE(tiles, 4);
    }
}

TEST_F(JointAttack, ItsCreatorInvitesAnAllyAndBuysASlot) {
    create();
    // The underscore makes the name invalid, and the notice comes up in place of an invitation.
    fill(0, "Ly_ra");
    press(lang().word_invite);
    EXPECT_TRUE(shows(lang().sentence_only_alphanum_nickname));
    pressImage(ui::closeButton);

    pressImage("res/ui/acs_btn_icon.png");
    fill(0, "Lyra");
    press(lang().word_invite);
    EXPECT_TRUE(shows(lang().word_invited));
    EXPECT_TRUE(shows(lang().word_slots + ": 2/3"));
    pressImage(ui::overviewButton);
    EXPECT_TRUE(look().fields.empty());
    pressImage(ui::closeButton);
    EXPECT_EQ(look().fields.size(), 1u);

    wait(6000);
    pressImage(ui::boostButton);
    EXPECT_TRUE(look().fields.empty());
    press(lang().word_use);
    // The bought slot raises the limit from 3 to 4 while the two players stay, and the name field
    // is back for another invitation.
    EXPECT_TRUE(shows(lang().word_slots + ": 2/4"));
    EXPECT_FALSE(sees(lang().word_invited));
    EXPECT_EQ(look().fields.size(), 1u);
}

TEST_F(JointAttack, APastedNameIsCutAtAWholeCharacter) {
    create();
    std::string pasted;
    for (int i = 0; i < 50; ++i)
        pasted += "星";
    // The player's own name has 8 of the 100 bytes.
    fill(0, pasted);
    // Each character takes 3 bytes in UTF-8. Of the 92 bytes left, 30 characters fill 90, and a
    // 31st would need 93.
    EXPECT_EQ(look().fields.at(0).content, pasted.substr(0, 90));
}

TEST_F(JointAttack, AnInvitedPlayerJoinsAnAttackOnAMoon) {
    openRoutes(*this);
    press("ACS");
    game().screens.fleetRouteView->refresh();
    // Copied before joining, so that the new route can be compared with it whatever becomes of the
    // list of invitations.
    const int invitation = playerData().acsInvitations.back().id;
    press(lang().word_join);
    press(lang().word_skip);
    goOnWith({{CRUISER, 100}, {BATTLESHIP, 90}});
    send();
    EXPECT_TRUE(sent("mission=2"));
    EXPECT_TRUE(sent("type=3"));
    EXPECT_EQ(newest().acsID, invitation);

    drag({400, 380}, {400, 200});
    wait(600);
    pressImage("res/ui/acs_btn_icon.png");
    EXPECT_TRUE(shows("Volkov"));
    EXPECT_TRUE(look().fields.empty()) << "only the creator invites";
    waitForArrival();
    waitForReturn();
    expectOneReport();
}

TEST_F(JointAttack, WithoutAnIdItFoundsANewOne) {
    openWizard(*this, {.mission = ACS, .galaxy = 1, .system = 12, .planet = 6, .acsID = 0});
    press(lang().word_skip);
    goOnWith({{CRUISER, 1}});
    send();
    // An id of 0 stands for no existing joint attack, so the fleet is listed as a plain attack
    // with the player as its creator.
    EXPECT_EQ(newest().mission, ATTACK);
    EXPECT_TRUE(newest().isCreator);
}

TEST_F(JointAttack, ARefusedListDoesNotClaimTheNextAnswer) {
    openRoutes(*this);
    platform().http.setFilter([](const HttpRequest&, HttpResponse& response) {
        response.body = R"({"status":"error","err_msg":"Busy"})";
    });
    press("ACS");
    confirm("Busy");
    // Lifts the refusal, then asks for the invitations directly and not through the screen. The
    // list must not open on that answer, as the request it belonged to has already failed.
    platform().http.setFilter({});
    game().user.getAcsInvitations();
    wait(100);
    EXPECT_FALSE(sees(lang().word_leader));
}

} // namespace
} // namespace vantrel
