/*
 * Changes nodes of a scene and reads back their bounds, order, text sizes, tweened values and
 * particles. seenTexts() and stage.look() tell what would be visible, from back to front. Tweens,
 * timers and emitters go on with platform.advance(), so the tests can stop a millisecond before an
 * end. Where nextChange() is empty, nothing is left running.
 */
#include "platform/Emitter.h"
#include "support/SceneFixture.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using SceneTree = SceneFixture;

TEST_F(SceneTree, BoundsFollowScaleMirrorRotationAndAnchor) {
    const Group group = root.addGroup({100, 100});
    const Shape box = group.addRect({10, 0}, {20, 10}, red, anchor::topLeft);
    // An empty group has no extent, so even one this far away must not widen the bounds.
    group.addGroup({500, 500});
    EXPECT_EQ(group.bounds(), Rect(110, 100, 20, 10));

    // The box spans x 10 to 30 in the group. Times -2 that is -20 to -60, and from the group's 100
    // it gives 40 to 80.
    group.setScale(-2, 1);
    EXPECT_EQ(box.bounds(), Rect(40, 100, 40, 10));
    group.setScale(1);
    // A quarter turn takes (x, y) to (-y, x): y 0 to 10 becomes x 90 to 100, and x 10 to 30
    // becomes y 110 to 130.
    group.setRotation(90);
    EXPECT_EQ(box.bounds(), Rect(90, 110, 10, 20));
    EXPECT_EQ(box.contentToLocal(box.localToContent({3, 4})), Point(3, 4));

    group.addCircle({-10, 0}, 5, red);
    // The size is measured in the group's own axes, though it is still turned: x from -15 to 30
    // and y from -5 to 10.
    EXPECT_EQ(group.size(), Size(45, 15));
}

TEST_F(SceneTree, OrdersAndReparentsButMakesNoCycle) {
    const Group outer = root.addGroup({100, 100}), inner = outer.addGroup();
    const Text a = outer.addText("a", {}, {}), b = outer.addText("b", {}, {}), c = inner.addText("c", {}, {});
    a.toFront();
    EXPECT_THAT(seenTexts(), ElementsAre("c", "b", "a"));
    inner.insert(a, 0);
    b.toBack();
    EXPECT_THAT(seenTexts(), ElementsAre("b", "a", "c"));

    // Taking in an ancestor or itself would close a circle, so these three calls must leave the
    // tree unchanged.
    inner.insert(outer);
    inner.insert(inner);
    inner.insert(root);
    EXPECT_EQ(outer.parent(), root);

    // An index past the end is accepted. The move also takes c out of inner, so c outlives the
    // removal of outer, while the handle of a turns false.
    root.insert(c, 99);
    outer.remove();
    EXPECT_TRUE(c);
    EXPECT_FALSE(a);
}

TEST_F(SceneTree, TextKnowsItsSizeAfterEveryChange) {
    const Text text = root.addText("Metal mine", {400, 240}, {.size = 20});
    const Size line = text.size();
    text.setFontSize(10);
    EXPECT_NEAR(text.width(), line.width / 2, 0.01);
    text.setFontSize(20);
    // The break \r\n counts as one and adds no width: three lines come out, and the first stays
    // the widest.
    text.setText("Metal mine\r\nШахта\n金属矿");
    EXPECT_EQ(text.width(), line.width);
    EXPECT_NEAR(text.height(), 3 * line.height, 0.01);

    const TextStyle style{.size = 20, .anchor = anchor::topLeft};
    // A limit of exactly the text's width must not wrap it; 5 less breaks it into two lines.
    EXPECT_EQ(root.addText("Metal mine", {}, style.wrapped(line.width)).size(), line);
    EXPECT_NEAR(root.addText("Metal mine", {}, style.wrapped(line.width - 5)).height(), 2 * line.height,
                0.01);
    const Text boxed = root.addText("Metal mine", {}, style.wrapped(line.width - 5, 10));
    EXPECT_EQ(boxed.height(), 10);
    EXPECT_NEAR(boxed.neededHeight(), 2 * line.height, 0.01);

    root.addText("Metal mine", {}, style.wrapped(300).aligned(Align::right));
    // The bounds are those of the text inside its 300 wide box, not of the box.
    EXPECT_NEAR(stage.look().texts.back().bounds.x, 300 - line.width, 0.01);
}

TEST_F(SceneTree, ALetterThatRunsPastItsRoomIsSetWiderAndKerningStays) {
    const auto width = [&](const char* text) {
        return root.addText(text, {}, {.font = font::orbitronMedium, .size = 48}).width();
    };
    // The bold face's hard sign has the soft sign's ink and more, but less room.
    EXPECT_GT(width("ъя"), width("ья"));
    EXPECT_NEAR(width("ья"), width("ь") + width("я"), 0.01);
    // The pair is set closer than its letters alone, so the widths may not simply be added up.
    EXPECT_LT(width("To"), width("T") + width("o") - 2);
}

TEST_F(SceneTree, LookShowsOnlyWhatCanBeSeen) {
    const Group hidden = root.addGroup(), faded = root.addGroup();
    hidden.addText("hidden", {100, 100}, {});
    hidden.setVisible(false);
    faded.addText("faded", {100, 100}, {});
    faded.setAlpha(0);
    root.addText("far", {900, 100}, {});
    root.addSnapshot({100, 100}, {200, 50}, 4).addText("glow", {}, {});
    const Group list = root.addScrollView({0, 0, 200, 100}).content();
    list.addText("cut", {100, 100}, {});
    list.addText("below", {100, 150}, {});

    // An ASSERT, because the next line reads the first text. "cut" straddles the lower edge of the
    // list at y 100 and is shown down to there; "below" lies past it.
    ASSERT_THAT(seenTexts(), ElementsAre("cut"));
    EXPECT_NEAR(stage.look().texts[0].shown.bottom(), 100, 0.01);
}

TEST_F(SceneTree, TweenWaitsThenStartsFromThePresentValueAndLandsExactly) {
    const Shape box = root.addRect({0, 0}, {10, 10}, red);
    const Animation flight =
        box.animate({.time = 300, .delay = 100, .x = 0.7, .width = 40, .onComplete = note("done")});
    // Falls into the delay, so the tween starts from 0.1. At 250 ms, 150 of its 300 ms are over,
    // and 0.1 + 0.6 / 2 gives 0.4.
    box.setX(0.1);
    box.after(250, [&] { EXPECT_DOUBLE_EQ(box.x(), 0.4); });
    platform.advance(399);
    EXPECT_EQ(heard(), "");
    platform.advance(1);
    EXPECT_EQ(heard(), "done");
    EXPECT_EQ(box.x(), 0.7);
    EXPECT_EQ(box.width(), 40);
    EXPECT_FALSE(flight.isRunning());
}

TEST_F(SceneTree, TweenTakesItsTimeWithoutChangeAndStaysWhereCancelled) {
    const Shape box = root.addRect({0, 0}, {10, 10}, red);
    // The alpha is 1 already, but the tween still runs its 3000 ms before it reports.
    box.animate({.time = 3000, .alpha = 1, .onComplete = note("held")});
    const Animation flight = box.animate({.time = 1000, .y = 100, .onComplete = note("flown")});
    platform.advance(500);
    // Halfway, y is 50 and stays there, and the callback of a cancelled tween is not called.
    flight.cancel();
    platform.advance(2499);
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(box.y(), 50);
    platform.advance(1);
    EXPECT_EQ(heard(), "held");
    EXPECT_EQ(stage.nextChange(), std::nullopt);
}

TEST_F(SceneTree, EasingsHaveTheirShapes) {
    // Percent of the way after 100 and 300 of 400 ms. For inQuad, 0.25 squared is 6.25 % and 0.75
    // squared 56.25 %; outElastic overshoots its target.
    const std::tuple<Easing, double, double> atQuarters[] = {
        {Easing::linear, 25, 75},         {Easing::inQuad, 6.25, 56.25},   {Easing::outQuad, 43.75, 93.75},
        {Easing::inOutQuad, 12.5, 87.5},  {Easing::inOutSine, 14.6, 85.4}, {Easing::outExpo, 82.3, 99.4},
        {Easing::inOutExpo, 1.56, 98.44}, {Easing::inOutCirc, 6.7, 93.3},  {Easing::outElastic, 91.2, 100.6},
    };
    for (const auto& [easing, first, third] : atQuarters) {
        const Group group = root.addGroup();
        group.animate({.time = 400, .easing = easing, .x = 100});
        platform.advance(100);
        EXPECT_NEAR(group.x(), first, 0.1);
        platform.advance(200);
        EXPECT_NEAR(group.x(), third, 0.1);
    }
}

TEST_F(SceneTree, EmittersThrowFadingParticlesUntilRemovedAndNeedAReadableFile) {
    EXPECT_EQ(EmitterLibrary::decode("{"), std::nullopt);
    EXPECT_EQ(EmitterLibrary::decode(R"({"width": 4})"), std::nullopt);
    // Numbers out of range are brought to the nearest limit rather than refused: 1 becomes 16, and
    // 9999 becomes 50.
    const auto decoded = EmitterLibrary::decode(R"({"picture": "res/a.png", "period": 1, "perBurst": 9999})");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->period, 16);
    EXPECT_EQ(decoded->perBurst, 50);

    const Group layer = root.addGroup({100, 100});
    EXPECT_EQ(platform.emitters.add(layer, "res/nothing_here.json", {}), std::nullopt);
    // Counted while in the scene: one goes with its parent.
    const Group doomed = layer.addGroup({});
    ASSERT_TRUE(platform.emitters.add(doomed, "res/in_battle_territory.json", {0, 40}));
    const auto emitter = platform.emitters.add(layer, "res/in_battle_territory.json", {0, 20});
    ASSERT_TRUE(emitter);
    EXPECT_EQ(platform.emitters.count(), 2);
    doomed.remove();
    EXPECT_EQ(platform.emitters.count(), 1);
    platform.advance(1000);
    const int thrown = emitter->childCount();
    EXPECT_GT(thrown, 0);
    for (const Node& particle : emitter->children())
        EXPECT_LE(particle.alpha(), 1);
    platform.advance(5000);
    // After a second about as many particles must end as are thrown, so five more seconds may add
    // no more than a few.
    EXPECT_LE(emitter->childCount(), thrown + 2) << "particles outlive their lifetime";
    emitter->remove();
    EXPECT_EQ(platform.emitters.count(), 0);
    EXPECT_EQ(stage.nextChange(), std::nullopt);
}

} // namespace
} // namespace vantrel
