/*
 * Plays the tutorial as a newcomer would, finding the next tap from the arrow on the screen, then
 * fights one battle unaided and checks that everything is still there after the server and the
 * game restart. A task reads its title, does any work of its own, and follows arrows until the
 * title shows again and the reward can be taken. Along the way the arrows themselves are checked:
 * one at a time, covering no text, pointing inside the screen. Assertions leave just the helper
 * they stand in, so the loops and tasks also look at HasFailure to stop early.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "journeys/FleetSteps.h"
#include "model/data/UnitID.h"

namespace vantrel {
namespace {

using namespace UnitID;

constexpr std::string_view countBar = "res/ui/pop_bar_bg.png";
/// From an arrow's place to the far end of its bob, and back.
constexpr Millis bobPeriod = 1000, glance = 100;
/// All the waiting that one task may ask of a player who came to play.
constexpr Millis patience = 120'000;
// How far past the tip the finger lands, so that it hits the target and not the arrow.
constexpr double beyondTip = 10;
// Bounds the loops below, so that a tutorial going round in circles fails instead of running
// forever.
constexpr int mostSteps = 40;

/// Knows only what the screen shows and what the commander has said.
struct NewPlayer : Journey, testing::Test {
    NewPlayer() : Journey("newcomer") {}

    /// The topmost such picture, unless a screen or dialog lies over it.
    std::optional<SeenObject> uncovered(std::string_view picture) {
        // A copy of its own, because the iterators below point into it.
        const std::vector<SeenObject> images = look().images;
        // Searched from the back, where the pictures drawn last are. Those passed on the way lie
        // over the one found, and one of at least 800 by 480 among them counts as a screen on top.
        const auto found = std::ranges::find(images.rbegin(), images.rend(), picture, &SeenObject::content);
        const auto fillsScreen = [](const SeenObject& image) {
            return image.shown.width >= 800 && image.shown.height >= 480;
        };
        if (found == images.rend() || std::any_of(images.rbegin(), found, fillsScreen))
            return {};
        return *found;
    }

    /// The texts that an arrow lies on: those drawn before it and not hidden by a picture between.
    std::vector<std::string> coveredBy(const SeenObject& arrow, const StageContents& seen) {
        // The arrow's own shape: a shaft, and a head towards its tip.
        const bool across = std::abs(std::remainder(arrow.rotation, 180)) > 45;
        const Rect box = arrow.bounds;
        const double length = across ? box.width : box.height, width = across ? box.height : box.width;
        // Unturned, the arrow points down. At 180 it points up and at 90 left, so its tip is at
        // the low end of the box.
        const bool tipFirst = arrow.rotation == 180 || arrow.rotation == 90;
        // A piece of the arrow: `from` and `to` are shares of its length counted from the tip, and
        // `share` is the part of its width, centred. For an arrow pointing down, 0 to 0.45 becomes
        // 0.55 to 1 of the box's height.
        const auto part = [&](double from, double to, double share) {
            const double start = tipFirst ? from : 1 - to, end = tipFirst ? to : 1 - from;
            const double side = width * (1 - share) / 2;
            return across
                       ? Rect{box.x + start * length, box.y + side, (end - start) * length, width - 2 * side}
                       : Rect{box.x + side, box.y + start * length, width - 2 * side, (end - start) * length};
        };
        // The box's corners are empty, and a text there is not covered. Hence a narrow shaft along
        // the whole length and a wide head over the 45% next to the tip.
        const Rect shaft = part(0, 1, 0.35), head = part(0, 0.45, 0.8);
        const auto overlaps = [](const Rect& a, const Rect& b) {
            return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
        };
        // A picture hides a text when it was drawn after the text but before the arrow, and covers
        // it entirely.
        const auto hides = [&](const SeenObject& text) {
            return std::ranges::any_of(seen.images, [&](const SeenObject& image) {
                return image.order > text.order && image.order < arrow.order &&
                       image.shown.x <= text.shown.x && image.shown.y <= text.shown.y &&
                       image.shown.right() >= text.shown.right() &&
                       image.shown.bottom() >= text.shown.bottom();
            });
        };
        std::vector<std::string> covered;
        for (const SeenObject& text : seen.texts)
            if (text.order < arrow.order && (overlaps(text.shown, shaft) || overlaps(text.shown, head)) &&
                !hides(text))
                covered.push_back(text.content);
        return covered;
    }

    /// Watches the arrow bob, and taps just beyond the farthest that its tip reaches.
    void followArrow() {
        std::optional<Point> tip;
        // The wait is in the loop's step, so ten looks, 100 apart, span one whole bob.
        for (Millis time = 0; time < bobPeriod; time += glance, wait(glance)) {
            const std::optional<SeenObject> arrow = uncovered(ui::tutorialArrow);
            ASSERT_TRUE(arrow) << "there is no arrow, or it went before it could be followed";
            const StageContents seen = look();
            EXPECT_EQ(std::ranges::count(seen.images, ui::tutorialArrow, &SeenObject::content), 1)
                << "one arrow at a time";
            EXPECT_EQ(coveredBy(*arrow, seen), std::vector<std::string>())
                << "an arrow stands beside what it points at";
            const double turn = arrow->rotation * std::numbers::pi / 180;
            // The direction the arrow points in, with y growing downwards: 0 degrees gives (0, 1),
            // 90 gives (-1, 0).
            const Point way{-std::sin(turn), std::cos(turn)};
            // From the centre to the tip is half the longer side. An arrow 60 long is thus tapped
            // 40 from its centre.
            const double reach = std::max(arrow->bounds.width, arrow->bounds.height) / 2 + beyondTip;
            const Point now = arrow->bounds.centre() + way * reach;
            // The product is positive when this place lies farther along the arrow's direction
            // than the best so far, whichever way it points.
            if (!tip || (now.x - tip->x) * way.x + (now.y - tip->y) * way.y > 0)
                tip = now;
        }
        ASSERT_TRUE(platform().device.visibleArea().contains(*tip)) << "an arrow points off the screen";
        // The label's box is widened by 20 on every side, to take in the button around it.
        for (const SeenObject& text : look().texts)
            EXPECT_FALSE(text.content == lang().word_speedup &&
                         Rect::around(text.bounds.centre(), {text.bounds.width + 40, text.bounds.height + 40})
                             .contains(*tip))
                << "no task asks to speed an order up";
        tap(*tip);
        // Gives the screen time to answer before anyone looks for the next arrow.
        wait(bobPeriod);
    }

    void followArrowsUntil(std::string_view text) {
        // The text is looked for before each step, so nothing is tapped if it is there already.
        for (int step = 0; step < mostSteps && !HasFailure() && !sees(text); ++step)
            takeStep();
        ASSERT_TRUE(shows(text));
    }

    // The foot bar may still be drawn under an open screen, so it has to be uncovered to count.
    bool isAtBase() { return uncovered("res/ui/foot_bar.png").has_value(); }

    // Takes one way out per call: a button labelled close or back if there is one, else the
    // closing picture. Callers repeat it for screens that lie over one another.
    void leaveScreen() {
        for (const std::string& label : {lang().word_close, lang().word_back})
            if (sees(label))
                return press(label);
        pressImage(ui::closeButton);
    }

    /// After an order has been given.
    void returnToBase() {
        for (int step = 0; step < mostSteps && !HasFailure() && !isAtBase(); ++step) {
            EXPECT_FALSE(uncovered(ui::tutorialArrow)) << "an arrow still asks for what has been done";
            leaveScreen();
        }
    }

    /// Follows an arrow. Without one: goes back to the base, and waits there for the next.
    void takeStep() {
        // An arrow comes first, even away from the base. Leaving a screen is a whole step, after
        // which the caller looks again.
        if (!uncovered(ui::tutorialArrow) && !isAtBase())
            return leaveScreen();
        // `waited` runs on through all the steps of a task and starts anew in doTask. Many short
        // waits therefore add up against the same limit.
        for (; !uncovered(ui::tutorialArrow); wait(1000))
            ASSERT_LE(waited += 1000, patience) << "no arrow shows the way";
        // The map may still be gliding towards it.
        wait(bobPeriod / 2);
        followArrow();
    }

    /// Reads the open task, does `work`, then follows the arrows to the reward.
    void doTask(std::string_view title, const Action& work = {}) {
        // An earlier failure leaves the game in an unknown place, so the tasks after it are
        // skipped rather than failing one by one.
        if (HasFailure())
            return;
        SCOPED_TRACE(title);
        waited = 0;
        ASSERT_TRUE(shows(title));
        press(lang().phrase_next_step);
        // A task that is already fulfilled offers no such button and goes straight to its reward.
        if (sees(lang().word_proceed)) {
            press(lang().word_proceed);
            // Without `work`, the arrows alone lead through the task.
            if (work)
                work();
            ASSERT_NO_FATAL_FAILURE(followArrowsUntil(title));
        }
        press(lang().phrase_next_step);
        EXPECT_TRUE(shows(lang().word_congratulation));
        press(lang().word_ok);
    }

    void upgrade(int building) {
        openBuilding(building);
        press(lang().word_upgrade);
        returnToBase();
    }

    /// On the count bar.
    void takeAll() {
        // The bar shows that the dialog for the count is open before its buttons are pressed.
        ASSERT_TRUE(seesImage(countBar));
        press(lang().word_max);
        press(lang().word_ok);
    }

    /// Follows the arrows to the choice of ships, and goes on with all of these kinds.
    void muster(std::initializer_list<int> ships) {
        // The arrows lead just to the list of ships. The choice is made by hand, so that kinds the
        // arrows do not ask for can go along.
        followArrowsUntil(lang().phrase_my_fleets);
        for (const int ship : ships) {
            tapShip(*this, ship);
            takeAll();
        }
        press(lang().phrase_next_step);
    }

    void send() {
        press(lang().word_send);
        returnToBase();
    }

    /// Everything that the player has built up, apart from the stocks, which go on growing.
    std::vector<std::string> possessions() {
        using std::to_string;
        const PlayerData& player = playerData();
        std::vector<std::string> list{"dark matter " + to_string(player.planetInfo.darkmatter)};
        for (const OwnPlanet& planet : player.my_planets)
            list.push_back(planet.name);
        // The place is included because buildings of the same type may differ in nothing else.
        for (const BuildingRecord& building : player.buildings)
            list.push_back(lang().unit(building.type_id).name + ' ' + to_string(building.level) + " on " +
                           to_string(building.pos_index));
        for (const UnitRecord& research : player.researches)
            list.push_back(lang().unit(research.type_id).name + ' ' + to_string(research.level));
        for (const UnitRecord& ships : player.fleets)
            list.push_back(lang().unit(ships.type_id).name + ' ' + to_string(ships.available));
        return list;
    }

    // Used before and after the restart, to show that the report outlives it.
    void readPirateReport() {
        pressImage(ui::mailButton);
        press("Subject: Attack on [1:12:9]");
        EXPECT_TRUE(shows("Winner : Cadet1001"));
    }

    Millis waited = 0;
};

TEST_F(NewPlayer, FollowsTheArrowsToTheEndAndFindsItAllAgainAfterARestart) {
    for (const char* title : {"Welcome, Commander", "First Ore", "Dig Deeper", "Power Up",
                              "Fuel for the Stars", "Supplies", "First Line of Defense"})
        doTask(title);
    // The work here is done without arrows, as by a player who knows the way to a building.
    doTask("A Growing Colony", [this] {
        upgrade(CRYSTAL_MINE);
        upgrade(SOLAR_PLANT);
    });
    doTask("Name Your World", [this] {
        followArrow();
        followArrow();
        // Typed after the name that is already in the field, which makes the "Haven Prime" looked
        // for after the restart.
        type(" Prime");
        press(lang().word_ok);
        press(lang().word_ok);
    });
    doTask("Among Friends");
    doTask("Wings");
    EXPECT_EQ(playerData().getItemInfo(LIGHT_FIGHTER)->available, 1) << "the first ship has been built";
    doTask("Know Your Enemy", [this] {
        followArrowsUntil(lang().phrase_my_fleets);
        followArrow();
        takeAll();
        followArrow();
        followArrow();
        returnToBase();
    });
    doTask("Into the Nebula", [this] {
        muster({SMALL_CARGO});
        send();
    });
    doTask("A Second World", [this] {
        // The arrows lead to a free place on the map; choosing it and pressing colonize is up to
        // the player.
        followArrowsUntil(lang().phrase_no_owner);
        press(lang().phrase_no_owner);
        wait(1000);
        press(lang().word_colonize);
        muster({COLONY_SHIP});
        send();
    });
    doTask("Supply Line", [this] {
        muster({SMALL_CARGO});
        followArrow();
        takeAll();
        send();
    });
    doTask("Garrison", [this] {
        muster({LIGHT_FIGHTER});
        send();
    });
    doTask("Baptism of Fire", [this] {
        muster({LIGHT_FIGHTER, CRUISER});
        send();
    });
    doTask("Waste Nothing", [this] {
        followArrowsUntil(lang().phrase_my_fleets);
        followArrow();
        takeAll();
        press(lang().phrase_next_step);
        send();
    });
    // The battle below needs the ships and the knowledge from the finished tutorial, so it is not
    // tried after a failure.
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(seesImage(ui::tutorialArrow) || seesImage("res/ui/alert_icon2.png"));

    press(lang().word_galaxy);
    wait(1000);
    press("Pirates Lv.2");
    wait(1000);
    press(lang().word_attack);
    muster({LIGHT_FIGHTER, CRUISER});
    send();
    // Long enough for the fleet to arrive and the report to come in.
    wait(patience);
    readPirateReport();
    pressImage("res/ui/battle_replay.png");
    // The replay is left to run to its end instead of being skipped.
    wait(60'000);
    EXPECT_TRUE(shows("WINNER : CADET1001"));
    pressImage("res/ui/warscene_ok.png");

    // Taken before the server goes down, since the relaunch loads the player's data again.
    const std::vector<std::string> before = possessions();
    const double metal = playerData().planetInfo.metal;
    ASSERT_TRUE(killServer() && startServer());
    relaunch();
    EXPECT_TRUE(isAtBase());
    EXPECT_TRUE(shows("Haven Prime"));
    EXPECT_EQ(possessions(), before);
    // Mines go on producing in the meantime, so metal is compared with some room and kept out of
    // the exact list.
    EXPECT_NEAR(playerData().planetInfo.metal, metal, 100);
    readPirateReport();
}

} // namespace
} // namespace vantrel
