/*
 * Removes nodes at awkward moments: from inside their own callbacks, while a touch is held, or
 * while a listener is being freed. A table of hooks hangs an action on one kind of callback after
 * another, and the fixture feeds in touches, wheel, typing and time to set them off. The tests
 * then look at what was called, how many nodes are left and whether a wake-up is still due, which
 * shows whether anything removed is still heard or kept.
 */
#include <map>

#include "support/SceneFixture.h"

namespace vantrel {
namespace {

constexpr Rect square{0, 0, 100, 100};
constexpr Point inside{50, 50};

std::shared_ptr<const SpriteSheet> someSheet() {
    return std::make_shared<SpriteSheet>(
        SpriteSheet{"res/icon.png", {2, 1}, {{.area = {0, 0, 1, 1}}, {.area = {1, 0, 1, 1}}}});
}

/// Every way in which the scene calls the game. Each hangs `action` on something new in `group`.
using Hook = void (*)(const Group& group, const Action& action);
const std::map<std::string, Hook> hooks{
    {"touch",
     [](const Group& g, const Action& action) {
         g.addRect(square, red).onTouch([=](const TouchEvent&) { return action(), false; });
     }},
    {"tap", [](const Group& g, const Action& action) { g.addRect(square, red).onTap(action); }},
    {"wheel", [](const Group& g,
                 const Action& action) { g.addRect(square, red).onWheel([=](Point, double) { action(); }); }},
    {"timer", [](const Group& g, const Action& action) { g.addGroup().every(50, action); }},
    {"tween",
     [](const Group& g, const Action& action) { g.addGroup().animate({.x = 5, .onComplete = action}); }},
    {"sprite",
     [](const Group& g, const Action& action) {
         g.addSprite(someSheet(), inside).play(SpriteSequence::run(1, 2, 100, 1), action);
     }},
    {"scroll",
     [](const Group& g, const Action& action) {
         const ScrollView view = g.addScrollView(square);
         // Content ten times as long as the view gives the drag and the wheel something to scroll.
         view.setContentExtent(1000);
         view.onScroll(action);
     }},
    {"row",
     [](const Group& g, const Action& action) {
         g.addTableView(
             square, {.rowCount = 50, .drawRow = [=](Group, int index) { index > 3 ? action() : void(); }});
     }},
    {"line", [](const Group& g,
                const Action& action) { g.addTextField(square, {}).onInput([=](auto) { action(); }); }},
    {"box",
     [](const Group& g, const Action& action) {
         g.addTextField(square, {.multiline = true}).onInput([=](InputPhase phase) {
             phase == InputPhase::editing ? action() : void();
         });
     }},
};

struct SceneRemoval : SceneFixture {
    void provokeEverything() {
        // The drag goes 50 upwards within 20. The 1000 at the end outlasts the timer's 50 and the
        // sprite's 100.
        press({50, 90});
        platform.advance(20);
        move({50, 40});
        lift({50, 40});
        stage.wheel(inside, -1);
        stage.type("x");
        stage.submit();
        platform.advance(1000);
    }
};

TEST_F(SceneRemoval, AScreenRemovedFromAnyOfItsCallbacksIsHeardNoMoreAndFreed) {
    for (const auto& [name, hook] : hooks) {
        SCOPED_TRACE(name);
        const Group screen = root.addGroup();
        auto calls = std::make_shared<int>(0);
        for (int twin = 0; twin < 2; ++twin) {
            // Both twins carry the same action, but the first call removes the screen that holds
            // them. One call in all shows that the other twin and all later input went unheard.
            hook(screen, [screen, calls] {
                screen.remove();
                ++*calls;
            });
        }
        provokeEverything();
        provokeEverything();
        EXPECT_EQ(*calls, 1);
        // Each stored action owns a share of the counter, so a count of one proves that all of
        // them were freed.
        EXPECT_EQ(calls.use_count(), 1);
        EXPECT_EQ(stage.nodeCount(), 0u);
        EXPECT_EQ(platform.nextWake(), std::nullopt);
    }
}

TEST_F(SceneRemoval, HandlesOutliveTheirNodesAndTheirStage) {
    Group group;
    Text text;
    Animation animation;
    const auto useAll = [&] {
        EXPECT_FALSE(text);
        text.setText("x");
        text.toFront();
        animation.cancel();
        root.insert(text);
        EXPECT_EQ(text.bounds(), Rect());
        EXPECT_FALSE(group.addScrollView(square).addRow(10).addText("x", {}, {}));
        EXPECT_FALSE(group.after(1, note("fired")).isRunning());
        EXPECT_EQ(stage.nodeCount(), 0u);
    };
    const auto fill = [&](const Group& parent) {
        group = parent.addGroup();
        text = group.addText("a", {}, {});
        group.addTextField(square, {}).focus();
        animation = text.animate({.x = 1, .onComplete = note("landed")});
    };

    fill(root);
    root.clear();
    useAll();
    platform.advance(1000);
    useAll();
    // The temporary platform is gone once this statement ends, so the handles now outlive a whole
    // stage and not just their nodes.
    fill(TestPlatform().platform.stage.root());
    useAll();
    EXPECT_EQ(heard(), "");
}

TEST_F(SceneRemoval, RemovalFreesTheTouchAndAListenerMayReplaceItself) {
    root.addRect(square, red).onTouch(listener("behind"));
    const Shape holder = root.addRect(square, red);
    // Replacing the listener must not free the one still running: it reads its captured string
    // after onTouch(). At 100 characters the string lives on the heap, where a sanitizer can
    // notice a read after it is freed.
    holder.onTouch([this, holder, name = std::string(100, 'x')](const TouchEvent& touch) {
        holder.takeFocus(touch);
        holder.onTouch(listener("second"));
        return name.size() == 100;
    });
    press(inside);
    move(inside);
    // The press logs nothing and the move goes to the new listener; with the holder gone, the lift
    // falls to the rectangle behind.
    holder.remove();
    lift(inside);
    EXPECT_EQ(heard(), "second behind");
}

TEST_F(SceneRemoval, WhatAListenerCapturedMayRemoveMoreAsItIsFreed) {
    const Group first = root.addGroup(), second = root.addGroup();
    // A shared_ptr runs its deleter even for a null pointer, so freeing this listener removes the
    // second group in the middle of the clean-up.
    first.onTap([guard = std::shared_ptr<void>(nullptr, [second](void*) { second.remove(); })] {});
    first.remove();
    stage.collect();
    EXPECT_FALSE(second);
}

/// The sanitizers judge this one.
TEST_F(SceneRemoval, SurvivesCallbacksThatRearrangeTheTreeAtRandom) {
    Random& random = platform.random;
    random.seed(7);
    std::vector<Node> known{root};
    std::vector<Group> groups{root};
    const auto anyOf = [&](const auto& list) {
        return list[random.between(0, static_cast<int>(list.size()) - 1)];
    };
    int calls = 0, depth = 0;
    // Declared before grow(), which hangs it on new nodes, and filled in afterwards, as it calls
    // grow() itself. The hooks copy it, so it must be set before grow() first runs.
    Action meddle;
    const auto grow = [&] {
        const Group group = groups.emplace_back(anyOf(groups).addGroup());
        std::next(hooks.begin(), random.between(0, static_cast<int>(hooks.size()) - 1))
            ->second(group, meddle);
        known.push_back(group);
        for (const Node& child : group.children())
            known.push_back(child);
    };
    meddle = [&] {
        ++calls;
        // A change may set off further callbacks at once. From the fourth level on they are only
        // counted, which bounds the nesting.
        if (++depth < 4) {
            switch (random.between(0, 6)) {
            case 0: anyOf(known).remove(); break;
            case 1: anyOf(groups).clear(); break;
            case 2: anyOf(groups).insert(anyOf(known), random.between(-1, 3)); break;
            case 3: anyOf(known).setVisible(random.between(0, 1)); break;
            case 4: anyOf(known).takeFocus({}); break;
            case 5: stage.clearKeyboardFocus(); break;
            default: grow();
            }
        }
        --depth;
    };

    for (int round = 0; round < 300; ++round) {
        // Dead handles are dropped only between rounds, so callbacks within a round still meet
        // them.
        std::erase_if(known, [](const Node& node) { return !node; });
        std::erase_if(groups, [](const Node& node) { return !node; });
        grow();
        grow();
        provokeEverything();
        stage.look();
    }
    // Keeps the test from passing merely because few callbacks fired.
    EXPECT_GT(calls, 500);
    root.clear();
    platform.advance(1);
    EXPECT_EQ(platform.nextWake(), std::nullopt);
}

} // namespace
} // namespace vantrel
