/*
 * Plays presses, drags, wheel turns and typing on a simulated stage and compares what the nodes
 * hear of them. Listeners append words to the fixture's log; heard() joins them with spaces and
 * empties the log, so an expectation covers what came since the call before. Nodes added later lie
 * in front and hear a touch first. Coasting, springing back and timed scrolling go on with
 * platform.advance().
 */
#include "support/SceneFixture.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using SceneTouch = SceneFixture;

constexpr Rect square{0, 0, 100, 100};
constexpr Point inside{50, 50}, outside{500, 400};

// The second argument lets "taker" end the descent, so the square behind it stays silent. It gets
// no hold on the finger by that: the lift elsewhere is not told to it.
TEST_F(SceneTouch, GoesDownThroughAllThatIsHitAndReachesAGroupAfterItsChildren) {
    root.addRect(square, red).onTouch(listener("never"));
    root.addRect(square, red).onTouch(listener("taker", true));
    const Group group = root.addGroup();
    group.onTouch(listener("group"));
    group.addRect(square, red).onTouch(listener("lower"));
    group.addRect(square, red).onTouch(listener("upper"));
    // The group's shapes leave a gap from x 100 to 200. The move to 150 falls into it and nobody
    // hears it, so a group is hit through its shapes, not its bounds. The lift at 250 is on this
    // square, which has no listener, and goes to the group alone.
    group.addRect({200, 0, 100, 100}, red);

    press(inside);
    EXPECT_EQ(heard(), "upper lower group taker");
    move({150, 50});
    EXPECT_EQ(heard(), "");
    lift({250, 50});
    EXPECT_EQ(heard(), "group");
}

TEST_F(SceneTouch, MissesWhatIsHiddenFadedClippedOrBesideTheShape) {
    const auto add = [&](const char* name) {
        const Group group = root.addGroup();
        group.addRect(square, red).onTouch(listener(name));
        return group;
    };
    add("hidden").setVisible(false);
    add("faded").setAlpha(0);
    add("clipped").setClip(Rect{0, 0, 10, 10});
    add("flat").setScale(0);
    // The box of the circle holds (50, 50), but the point is about 56.6 from the centre and the
    // radius is 45. The triangle below ends at x + y = 90, and the point has 100.
    root.addCircle({10, 10}, 45, red).onTouch(listener("circle"));
    root.addPolygon({}, {{0, 0}, {90, 0}, {0, 90}}, red).onTouch(listener("triangle"));
    // A clear colour does not keep a shape from being hit; an alpha of 0 on the node, as for
    // "faded", does.
    root.addRect(square, red.withAlpha(0)).onTouch(listener("clear"));
    const Group insisting = add("insisting");
    insisting.setVisible(false);
    insisting.setHitTestable(true);

    press(inside);
    EXPECT_EQ(heard(), "insisting clear");
}

TEST_F(SceneTouch, FocusIsPerFingerAndCanBeHandedOver) {
    const Shape heir = root.addRect({700, 0, 10, 10}, red), holder = root.addRect(square, red);
    heir.onTouch([&](const TouchEvent& touch) {
        EXPECT_EQ(touch.start, inside);
        log.push_back(touch.phase == TouchPhase::cancelled ? "cancelled" : "heir");
        return true;
    });
    holder.onTouch([&](const TouchEvent& touch) {
        // Finger 1 passes to heir on its first move. Finger 2 is still held by the square when it
        // lifts, hence the last "holder", and the cancel then finds finger 1 alone.
        log.push_back("holder");
        (touch.phase == TouchPhase::began ? holder : heir).takeFocus(touch);
        return true;
    });
    press(inside, 1);
    press(inside, 2);
    move(outside, 1);
    move(outside, 1);
    lift(outside, 2);
    stage.cancelTouches();
    move(inside, 1);
    EXPECT_EQ(heard(), "holder holder holder heir holder cancelled");
}

TEST_F(SceneTouch, FurtherFingersAreIgnoredWhileMultiTouchIsOff) {
    root.addRect(square, red).onTouch(listener("hit"));
    stage.setMultiTouch(false);
    press(inside, 1);
    press(inside, 2);
    lift(inside, 1);
    lift(inside, 2);
    EXPECT_EQ(heard(), "hit hit");
}

TEST_F(SceneTouch, ATapBeginsAndEndsOnItsNode) {
    root.addRect(square, red).onTap(note("tap"));
    press(outside);
    lift(inside);
    press(inside);
    lift(outside);
    press(inside);
    stage.cancelTouches();
    EXPECT_EQ(heard(), "");
    tap(inside);
    EXPECT_EQ(heard(), "tap");
}

struct SceneList : SceneFixture {
    // The body runs after the members are initialised, so list exists here although it is declared
    // below. Twenty rows of 50 in a window of 200 allow offsets from 0 to 800.
    SceneList() { fill(20); }
    void fill(int rows) {
        for (int i = 0; i < rows; ++i)
            list.addRow(50).addRect({0, 0, 100, 50}, red).onTap(note(std::to_string(i)));
    }

    const ScrollView list = root.addScrollView({0, 0, 200, 200});
};

TEST_F(SceneList, TakesADragFromARowButLeavesItATap) {
    press({50, 180});
    move({50, 160});
    move({50, 60});
    lift({50, 60});
    // Of the 120 that the finger travels, the stretch from 160 to 60 shows in the offset; the
    // first 20 do not.
    EXPECT_EQ(list.offset(), 100);
    EXPECT_EQ(heard(), "");
    // At offset 100, y 25 is 125 in the content and so row 2. The tap at 225 is below the window
    // and must not reach the row clipped away there.
    tap({50, 25});
    tap({50, 225});
    EXPECT_EQ(heard(), "2");
}

TEST_F(SceneList, CoastsAfterAFlingAndSpringsBackFromItsEnds) {
    // The rest before the lift decides: 500 ms let the speed die and the list stays at 50, while
    // with none it coasts on. At x 150 the finger is beside the rows, which are 100 wide.
    const auto fling = [&](double from, double to, Millis rest) {
        press({150, from});
        platform.advance(50);
        move({150, to});
        platform.advance(rest);
        lift({150, to});
    };
    fling(150, 100, 500);
    platform.advance(5000);
    EXPECT_EQ(list.offset(), 50);

    fling(150, 130, 0);
    platform.advance(9000);
    EXPECT_GT(list.offset(), 200);
    fling(190, 10, 0);
    platform.advance(9000);
    EXPECT_EQ(list.offset(), 800);

    list.scrollTo(0);
    fling(10, 100, 0);
    EXPECT_LT(list.offset(), 0);
    platform.advance(1000);
    EXPECT_EQ(list.offset(), 0);
    EXPECT_EQ(stage.nextChange(), std::nullopt);
}

TEST_F(SceneList, KeepsItsPlaceAsFarAsNewContentAllows) {
    list.scrollTo(500, 200);
    platform.advance(300);
    list.clear();
    fill(20);
    EXPECT_EQ(list.offset(), 500);
    list.clear();
    fill(6);
    // Six rows are 300 high and allow an offset of 100 at most, so y 25 is 125 in the content,
    // again row 2.
    tap({50, 25});
    EXPECT_EQ(heard(), "2");
}

TEST_F(SceneList, FollowsTheWheelUnlessSomethingCoversIt) {
    stage.wheel(inside, -1);
    const double scrolled = list.offset();
    EXPECT_GT(scrolled, 0);
    root.addRect(square, red).swallowTouches();
    stage.wheel(inside, -1);
    EXPECT_EQ(list.offset(), scrolled);
}

TEST_F(SceneTouch, ATableHoldsOnlyTheRowsNearItsWindow) {
    const auto drawRow = [](Group row, int index) { row.addText(std::to_string(index), {50, 20}, {}); };
    const TableView table = root.addTableView({0, 0, 100, 80}, {.rowCount = 1'000'000, .drawRow = drawRow});
    table.scrollToRow(5000);
    table.scrollToRow(4999);
    EXPECT_THAT(seenTexts(), ElementsAre("4999", "5000"));
    EXPECT_LT(stage.nodeCount(), 20u);
    // With three rows left, the old place is past the end, and the window goes back to the last
    // ones.
    table.reload(3);
    EXPECT_THAT(seenTexts(), ElementsAre("1", "2"));
}

struct SceneField : SceneFixture {
    TextField add(const std::string& name, Rect area, FieldOptions options = {}) {
        const TextField field = form.addTextField(area, std::move(options));
        field.onInput([this, name](InputPhase phase) {
            // The words are indexed by the value of the phase, so they must stand in the order of
            // InputPhase.
            constexpr const char* names[] = {"began", "editing", "ended", "submitted"};
            log.push_back(name + ":" + names[static_cast<int>(phase)]);
        });
        return field;
    }

    const Group form = root.addGroup();
};

TEST_F(SceneField, ReportsItsPhasesAndIsTouchedAboveTheScene) {
    const TextField line = add("a", square, {.masked = true});
    const TextField box = add("b", {200, 0, 100, 100}, {.text = "x", .multiline = true});
    // Lies in front of the first field, yet the tap goes to the field and "scene" is not heard.
    root.addRect(square, red).onTouch(listener("scene"));
    EXPECT_FALSE(stage.type("lost"));

    tap(inside);
    stage.type("пароль");
    stage.submit();
    // Submitting keeps the focus: "a:ended" comes when the other field is tapped.
    EXPECT_EQ(heard(), "a:began a:editing a:submitted");
    EXPECT_EQ(line.text(), "пароль");
    EXPECT_THAT(stage.look().fields[0].content, testing::Not(testing::HasSubstr("п")));

    tap({250, 50});
    box.setText("1");
    stage.type("2");
    stage.clearKeyboardFocus();
    EXPECT_EQ(heard(), "a:ended b:began b:editing b:ended");
    EXPECT_EQ(box.text(), "12");
}

TEST_F(SceneField, LosesTheFocusWhenHiddenAndSilentlyWhenRemoved) {
    const TextField field = add("a", square, {.type = InputType::number});
    field.focus();
    stage.type("12");
    stage.type("x");
    EXPECT_EQ(field.text(), "12");
    heard();

    form.setVisible(false);
    tap(inside);
    EXPECT_EQ(heard(), "a:ended");
    form.setVisible(true);
    field.focus();
    // Hiding reported an end, but removal reports none; that the focus is gone shows in submit()
    // returning false.
    form.remove();
    EXPECT_FALSE(stage.submit());
    EXPECT_EQ(heard(), "a:began");
}

TEST_F(SceneField, AWebViewLoadsOnlyFromTheWebOrTheResources) {
    const WebView page = root.addWebView(square);
    page.load("https://example.test/faq");
    page.load("file:///etc/passwd");
    page.load("javascript:alert(1)");
    page.loadResource("../../etc/passwd");
    // A refused address leaves the page as it was, so the first one outlasts the three refusals.
    EXPECT_EQ(page.url(), "https://example.test/faq");
}

} // namespace
} // namespace vantrel
