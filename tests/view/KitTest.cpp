/*
 * Checks the shared interface kit through what a player would see and touch. The fixture drives a
 * fake platform: it sends touches to the stage, lets time pass and reads back the texts and
 * pictures on show. The tests cover buttons, tabs, notices, number entry, countdowns, hint arrows,
 * tooltips, screen lifting for the keyboard and closing all screens. Derived fixtures run the
 * keyboard tests on other devices.
 */
#include <gmock/gmock.h>

#include "model/data/Lang.h"
#include "model/data/LangController.h"
#include "model/state/PlayerData.h"
#include "support/TestPlatform.h"
#include "util/LangType.h"
#include "view/kit/AdjustBar.h"
#include "view/kit/Captions.h"
#include "view/kit/DisplayUtil.h"
#include "view/kit/Kit.h"
#include "view/kit/ProgressBar.h"
#include "view/kit/ProgressView.h"
#include "view/kit/Screen.h"

namespace vantrel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using enum TouchPhase;
using enum NoticeStyle;

// The device goes to the platform base, which is built before game and kit, so a derived fixture
// can choose another one in its constructor.
struct KitTest : testing::Test, TestPlatform {
    explicit KitTest(const Device& device = Device::profile(DeviceShape::phone)) : TestPlatform(device) {}

    // A step follows each touch, so its effects are in place before the test looks at the stage.
    void touch(TouchPhase phase, Point point) {
        platform.stage.touch(phase, 1, point);
        platform.step();
    }
    void tap(Point point) {
        touch(began, point);
        touch(ended, point);
    }
    static std::vector<std::string> contents(const std::vector<SeenObject>& objects) {
        std::vector<std::string> all;
        for (const SeenObject& object : objects)
            all.push_back(object.content);
        return all;
    }
    std::vector<std::string> texts() { return contents(platform.stage.look().texts); }
    std::vector<std::string> images() { return contents(platform.stage.look().images); }
    /// The topmost text or picture of that name.
    Point placeOf(const std::string& content) {
        // Later matches replace earlier ones and texts are searched after pictures, so the last
        // text of that name wins. If nothing matches, value() throws and the test fails there.
        const StageContents seen = platform.stage.look();
        std::optional<Point> place;
        for (const auto* list : {&seen.images, &seen.texts})
            for (const SeenObject& object : *list)
                if (object.content == content)
                    place = object.bounds.centre();
        return place.value();
    }
    void press(const std::string& content) { tap(placeOf(content)); }

    Game game{platform};
    Kit kit{game};
    // A reference, so the words follow a change of language made with setUserLang during a test.
    const Lang& lang = game.lang;
    int calls = 0;
    Action count = [this] { ++calls; };
};

TEST_F(KitTest, AButtonActsOnlyOnAReleaseInside) {
    const Point in{100, 100}, out{400, 400};
    const Button button = kit.button(kit.baseLayer, button::dialog, in, "Go", count);
    touch(began, in);
    EXPECT_THAT(images(), ElementsAre("res/ui/pressed_chat_view_send.png"));
    touch(moved, out);
    // Leaving the button disarms it and coming back arms it again, so the release inside still
    // counts.
    EXPECT_FALSE(button.isActive());
    touch(moved, in);
    touch(ended, in);
    EXPECT_EQ(calls, 1);

    touch(began, in);
    touch(ended, out);
    touch(began, in);
    touch(cancelled, in);
    button.setEnabled(false);
    tap(in);
    // Still 1: a release outside, a cancelled touch and a tap on the disabled button add nothing.
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(images(), ElementsAre("res/ui/disabled_chat_view_send.png"));
}

TEST_F(KitTest, AButtonSlidingAwayUnderAStillFingerIsStillTapped) {
    const Group panel = kit.baseLayer.addGroup({600, 100});
    kit.button(panel, button::dialog, {}, "Go", count);
    // The panel heads from x 600 to 300 within 400 ms, so the button moves on during the 100 ms in
    // which the finger stays down.
    const auto slide = [&] { panel.animate({.time = 400, .x = 300}); };
    slide();
    platform.advance(50);
    const Point under = panel.position();
    touch(began, under);
    platform.advance(100);
    touch(ended, under);
    EXPECT_EQ(calls, 1) << "released where it was pressed";

    // A finger that moves off a moving button has left it.
    panel.setPosition({600, 100});
    slide();
    touch(began, panel.position());
    platform.advance(100);
    touch(ended, panel.position() + Point{0, 60});
    EXPECT_EQ(calls, 1);
}

TEST_F(KitTest, AButtonMayRemoveItselfAndHandsADragToItsList) {
    const ScrollView list = kit.baseLayer.addScrollView({0, 0, 300, 300});
    // The row is 900 high in a view of 300, which gives the drag room to scroll.
    const Button button = kit.button(list.addRow(900), button::dialog, {100, 200}, {});
    // The lambda holds its own copy of the list handle. Removing the list also removes the button
    // whose release is being handled.
    button.setDraggableLayer(list).onRelease([this, list] {
        list.remove();
        ++calls;
    });
    touch(began, {100, 200});
    for (const int y : {160, 120, 100})
        touch(moved, {100, y});
    touch(ended, {100, 100});
    EXPECT_GT(list.offset(), 0);
    // The finger went up over the list after dragging it from 200 to 100, which is a scroll and
    // not a tap.
    EXPECT_EQ(calls, 0);

    // The button moved along with the list, so its place is read again.
    tap(button.layer().bounds().centre());
    EXPECT_EQ(calls, 1);
    // The handle outlives the button, and a call through it reports false.
    EXPECT_FALSE(button.setLabel("gone"));
}

TEST_F(KitTest, TabsCallBackOncePerChange) {
    std::vector<int> shown;
    const TabView tabs = kit.tabView(kit.baseLayer, TabView::row({"A", "B"}, {400, 30}, {180, 40}),
                                     [&](int index, const Group& page) {
                                         shown.push_back(index);
                                         page.addText("page " + std::to_string(index), {400, 200}, {});
                                     });
    press("B");
    press("B");
    EXPECT_THAT(texts(), ElementsAre("A", "B", "page 2"));
    tabs.refresh();
    // Tabs count from 1. The first call comes from the creation, the second from the first press
    // on B, the third from refresh(); the repeated press adds none.
    EXPECT_THAT(shown, ElementsAre(1, 2, 2));
}

TEST_F(KitTest, ANoticeClosesBeforeItCallsBackAndHidesFieldsMeanwhile) {
    const TextField field = kit.textField(kit.baseLayer, {0, 0, 200, 40}, {}, 0);
    // The callback opens another notice. If the first closed after calling back, it would take the
    // second down with it.
    kit.noticeView.show("first", "", STYLE_YESNO,
                        [this] { kit.noticeView.show("second", "", STYLE_YESNO, count); });
    press(lang.word_ok);
    EXPECT_THAT(texts(), AllOf(Contains("second"), Not(Contains("first"))));
    EXPECT_FALSE(field.isVisible());
    press(lang.word_cancel);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(field.isVisible());
}

TEST_F(KitTest, ATypedConfirmationTakesOnlyTheWord) {
    // Letter case does not matter, but a trailing blank does. A refused word leaves the notice
    // open, so the next round calls show() over it.
    for (const auto& [typed, accepted] : {std::pair{"", false}, {"confirm ", false}, {"CONfirm", true}}) {
        kit.noticeView.show("", "", STYLE_TEXT_CONFIRM, count);
        tap(platform.stage.look().fields.at(0).bounds.centre());
        platform.stage.type(typed);
        press(lang.word_ok);
        EXPECT_EQ(kit.noticeView.isShowing(), !accepted) << typed;
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(KitTest, AMoveNoticeClampsItsTargetAndWantsAnotherPlace) {
    std::optional<MovePlanetTarget> chosen;
    kit.noticeView.show({.style = STYLE_MOVE_SPECIFIED_PLANET,
                         .content = PlanetMove{{.galaxy = 2, .system = 30, .planet = 4},
                                               [&](const MovePlanetTarget& target) { chosen = target; }}});
    // The notice starts at the planet's own place, and confirming that chooses nothing.
    press(lang.word_ok);
    EXPECT_FALSE(chosen);
    // Pressing the system number 30 starts its entry, and the digits make 500, which is cut to
    // 400. The first OK ends the entry, the second confirms the target.
    for (const char* key : {"30", "5", "0", "0"})
        press(key);
    press(lang.word_ok);
    press(lang.word_ok);
    EXPECT_EQ(chosen.value().targetSystem, 400);
    EXPECT_TRUE(kit.noticeView.isShowing());
}

TEST_F(KitTest, ASpeedUpCostsNoMoreThanThePlayerHas) {
    game.playerData.planetInfo.darkmatter = 10;
    // The instant price of 11 is one more than the 10 held; the other entry, at 10, could be paid.
    const Notice prices{.style = STYLE_PART_SPEEDUP, .content = SpeedUpPriceTable{{0, 11}, {5, 10}}};
    kit.noticeView.show(prices);
    press(lang.word_instant + " (11 DM)");
    EXPECT_THAT(texts(), Contains(lang.word_sorry));
    EXPECT_TRUE(requests.empty());
}

TEST_F(KitTest, TheAdjustBarRepeatsWhileHeldAndStaysInItsRange) {
    AdjustBar bar(kit);
    std::int64_t chosen = 0;
    const AdjustBarOptions options{
        .min = 1, .max = 50, .value = 1, .onOk = [&](auto value) { chosen = value; }, .factor = 2};
    bar.show(kit.baseLayer.addGroup(contentCentre), options);
    platform.advance(300);
    const Point plus = placeOf("res/ui/plus_button.png");
    touch(began, plus);
    platform.advance(1000);
    // Off the button for the second of the three seconds. The two seconds on it bring the value
    // from 1 to 13.
    touch(moved, {0, 0});
    platform.advance(1000);
    touch(moved, plus);
    platform.advance(1000);
    touch(ended, plus);
    EXPECT_THAT(texts(), Contains("13"));

    press("13");
    press("1");
    const Point zero = placeOf("0");
    // A 1 and eleven zeros would be 100,000,000,000; the entry stops at 10,000,000,000.
    for (int i = 0; i < 11; ++i)
        tap(zero);
    EXPECT_THAT(texts(), Contains("10,000,000,000"));
    // The first OK takes over the typed number, which is cut to the maximum of 50, and the second
    // confirms the bar.
    press(lang.word_ok);
    press(lang.word_ok);
    EXPECT_EQ(chosen, 50);
    EXPECT_FALSE(bar.isShown());

    // A maximum below the minimum leaves no value to step to, so the plus button changes nothing.
    bar.show(kit.baseLayer, {.min = 1, .max = 0, .value = 1});
    platform.advance(300);
    tap(plus);
    EXPECT_THAT(texts(), Contains("1")) << "with nothing in range there is no step";
}

TEST_F(KitTest, CountDownsAllowForTimeAwayAndEndAsTheirStyleSays) {
    const auto show = [this](Seconds seconds, CountDownStyle style) {
        return kit.countDowns.show(kit.baseLayer, seconds, contentCentre, style);
    };
    const Text item = show(1, CountDownStyle::STORE_ITEM_STYLE);
    const Text radar = show(50, CountDownStyle::DETECT_RADAR_STYLE);
    const Text fleet = show(131, CountDownStyle::SIDE_FLEET_STYLE);
    // The time away is taken off along with the second of the update itself: 131 - 100 - 1 gives
    // 30.
    game.playerData.pause_delta = 100;
    kit.countDowns.updateAllText();
    EXPECT_EQ(fleet.text(), "30s");
    EXPECT_TRUE(item);
    // The deduction is kept although the pause is back at 0: the radar's 50 s are used up, and the
    // item, overdue since the first update, is removed by this one.
    game.playerData.pause_delta = 0;
    kit.countDowns.updateAllText();
    EXPECT_FALSE(item);
    EXPECT_EQ(radar.text(), lang.word_arrived);
}

TEST_F(KitTest, AProgressBarLightsANodeForEveryTwentiethAndThenGoes) {
    const auto lit = [this] { return std::ranges::count(images(), "res/ui/light_progress_node.png"); };
    // 21 of 40 s are left, so 19 have passed: 19 / 40 of 20 nodes is 9.5, shown as 10. After 3 s
    // it is 22 / 40, which makes 11.
    const Group bar = ProgressBar::newProgressBar(kit.baseLayer, 21, 40, {100, 100}, {310, 40});
    EXPECT_EQ(lit(), 10);
    platform.advance(3000);
    EXPECT_EQ(lit(), 11);
    platform.advance(20'000);
    EXPECT_FALSE(bar);
    // A total of 0 cannot be divided by, and the bar is shown full.
    ProgressBar::newProgressBar(kit.baseLayer, 5, 0, {100, 100}, {310, 40});
    EXPECT_EQ(lit(), 20);
}

TEST_F(KitTest, APeriodBarReportsItsEndOnlyWhileShown) {
    const Seconds now = platform.clock.now();
    const Group closed = kit.baseLayer.addGroup();
    ProgressView::showProgress(game, closed, now, now + 2, count);
    ProgressView::showProgress(game, kit.baseLayer, now, now + 2, count);
    // The first bar's end must go unreported once its group is removed, and the second must report
    // once even though 10 s go far beyond its 2 s.
    closed.remove();
    platform.advance(10'000);
    EXPECT_EQ(calls, 1);
}

TEST_F(KitTest, ThereIsOneArrowPerKeyAndNoneWithHintsOff) {
    const Node first = kit.hintView.show(kit.baseLayer, HintKey::TUTORIAL_CREW_HINT, {100, 100});
    const Node second = kit.hintView.show(kit.baseLayer, HintKey::TUTORIAL_CREW_HINT, {200, 200});
    // The second arrow has the same key, so it replaces the first.
    EXPECT_FALSE(first);
    platform.advance(1500);
    EXPECT_EQ(second.position(), Point(200, 180));
    game.playerData.setTutorialHintStatus(false);
    EXPECT_FALSE(kit.hintView.show(kit.baseLayer, HintKey::TUTORIAL_1_OK_HINT));
    EXPECT_FALSE(second);
}

TEST_F(KitTest, AnArrowStandsBesideItsTargetClearOfItsLabelsAndAloneInView) {
    // The box spans y 280 to 320, and the label at y 225 stands above it, where the arrow has to
    // find room.
    const Rect button = Rect::around({400, 300}, {120, 40});
    const Group screen = kit.baseLayer.addGroup();
    const Text level = screen.addText("Level: 1", {400, 225}, type::medium(19));
    const Node arrow = kit.hintView.show(screen, HintKey::TUTORIAL_BUILD_LIST_HINT, {.box = button});
    // The comparisons are strict, so boxes that merely touch do not overlap.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
    };
    // At rest, and at the far end of its bob.
    for (const Millis time : {0, 500}) {
        platform.advance(time);
        EXPECT_TRUE(arrow.isVisible());
        EXPECT_LE(arrow.bounds().bottom(), button.y) << "it points from above, never over the button";
        EXPECT_FALSE(overlap(arrow.bounds(), level.bounds())) << "and leaves the level in view";
    }

    // A dialog's arrow hides the screen's until the dialog goes.
    const Group dialog = kit.baseLayer.addGroup();
    // Another key is needed here, because the same one would replace the screen's arrow instead of
    // hiding it.
    const Node upper =
        kit.hintView.show(dialog, HintKey::TUTORIAL_ADJUST_BAR_OK_HINT, {.box = {300, 100, 80, 40}});
    platform.advance(50);
    EXPECT_TRUE(upper.isVisible());
    EXPECT_FALSE(arrow.isVisible());
    dialog.remove();
    platform.advance(500);
    EXPECT_TRUE(arrow.isVisible());
}

TEST_F(KitTest, LabelsSideBySideShrinkToOneSizeThatFitsEach) {
    std::vector<Text> labels;
    for (const char* word : {"Ally", "Enemy", "Unaligned"})
        labels.push_back(kit.baseLayer.addText(word, {}, type::medium(14)));
    DisplayUtil::shortenTogether(labels, 48);
    for (const Text& label : labels) {
        EXPECT_LE(label.width(), 48) << label.text();
        EXPECT_EQ(label.fontSize(), labels.back().fontSize()) << label.text();
    }
    // Proves that shrinking took place; otherwise labels that fitted at 14 from the start would
    // pass the checks above.
    EXPECT_LT(labels.back().fontSize(), 14);
}

TEST_F(KitTest, ALargeTooltipHoldsAllItsLinesAbovePointer) {
    for (const char* text :
         {"One line", "Attack of its fleet's ships.\nNow: +0%\nNext: +3%", "One\nTwo\nThree\nFour\nFive"}) {
        kit.toolsView.ShowTooltip(kit.baseLayer, {400, 200}, text, 250, TooltipStyle::large);
        const StageContents seen = platform.stage.look();
        // The bubble is found by its picture and the lines by their full text, so the test
        // compares where the two really stand.
        const auto bubble = std::ranges::find(seen.images, "res/ui/tooltip.png", &SeenObject::content);
        const auto lines = std::ranges::find(seen.texts, text, &SeenObject::content);
        ASSERT_NE(bubble, seen.images.end());
        ASSERT_NE(lines, seen.texts.end());
        // The picture's glass ends 66 of its 80 rows down; its pointer is below.
        const Rect glass{bubble->bounds.x, bubble->bounds.y, bubble->bounds.width,
                         bubble->bounds.height * 66 / 80};
        EXPECT_GE(lines->bounds.y, glass.y) << text;
        EXPECT_LE(lines->bounds.bottom(), glass.bottom()) << text;
        // Removed before the next one is shown, so that the search by picture cannot find the old
        // bubble.
        kit.toolsView.destroyTooltip();

        // Standing on the point, it keeps clear of all below it.
        kit.toolsView.ShowTooltip(kit.baseLayer, {400, 200}, text, 250, TooltipStyle::largeAbove);
        const StageContents standing = platform.stage.look();
        const auto raised = std::ranges::find(standing.images, "res/ui/tooltip.png", &SeenObject::content);
        ASSERT_NE(raised, standing.images.end());
        EXPECT_NEAR(raised->bounds.bottom(), 200, 0.5) << text;
        // Both styles use a bubble of the same height for the same text and differ in where it
        // stands.
        EXPECT_EQ(raised->bounds.height, bubble->bounds.height) << text;
        kit.toolsView.destroyTooltip();
    }
}

TEST_F(KitTest, TheWordsOnCornerButtonsAreReadableInEveryLanguage) {
    for (const std::string_view code : LangType::all) {
        SCOPED_TRACE(code);
        game.langController.setUserLang(code);
        for (const CloseStyle style : {CloseStyle::LABELLED_CLOSE_STYLE, CloseStyle::BACK_STYLE}) {
            const Panel panel =
                kit.loadUnchangeablePart(kit.baseLayer, {.title = lang.word_settings, .closeStyle = style});
            EXPECT_GE(panel.closeButton.label().fontSize(), 11) << panel.closeButton.label().text();
            // The panel goes before the next is built, so they do not pile up over the languages
            // and styles.
            panel.layer.remove();
        }
    }
}

struct TabletKitTest : KitTest {
    TabletKitTest() : KitTest(Device::profile(DeviceShape::tablet)) {}
};

TEST_F(TabletKitTest, TheScreenIsLiftedOnlyWhileAFieldIsEdited) {
    const TextField upper = kit.textField(kit.baseLayer, {0, 200, 200, 40}, {}, -90);
    const TextField lower = kit.textField(kit.baseLayer, {0, 300, 200, 40}, {}, -90);
    upper.focus();
    // Focus passes straight from one field to the other. The lift of 90 must not be applied twice:
    // 300 - 90 gives 210, while two lifts would give 120.
    lower.focus();
    EXPECT_TRUE(lower.isFocused());
    EXPECT_EQ(lower.bounds().y, 210);
    EXPECT_TRUE(kit.autoFitKeyboard.endInput());
    // The result tells whether there was an edit to end, so the second call reports false.
    EXPECT_FALSE(kit.autoFitKeyboard.endInput());

    upper.focus();
    // The field is removed while being edited, and the screen has to come back down without an
    // endInput() call.
    upper.remove();
    platform.advance(200);
    EXPECT_EQ(kit.baseLayer.y(), 0);
}

struct DesktopKitTest : KitTest {
    // A tablet's layout without a keyboard on the screen, so nothing is covered while typing.
    static Device tabletInAWindow() {
        Device device = Device::profile(DeviceShape::tablet);
        device.hasScreenKeyboard = false;
        return device;
    }
    DesktopKitTest() : KitTest(tabletInAWindow()) {}
};

TEST_F(DesktopKitTest, NothingIsLiftedForAKeyboardThatCoversNothing) {
    kit.textField(kit.baseLayer, {0, 400, 200, 40}, {}, -289).focus();
    EXPECT_EQ(kit.baseLayer.y(), 0);
    // The field was being edited all the same; just the lift of 289 was left out.
    EXPECT_TRUE(kit.autoFitKeyboard.endInput());
}

TEST_F(TabletKitTest, WhatALiftLaysBareCannotBeTouched) {
    bool touched = false;
    // High enough to lie under the finger even when lifted: at a lift of 289 the point y 400 falls
    // on row 689 of 1000.
    kit.baseLayer.addRect({0, 0, 800, 1000}, COLOR_WHITE).onTap([&touched] { touched = true; });
    kit.textField(kit.baseLayer, {0, 400, 200, 40}, {}, -289).focus();
    // This tap ends the edit and lowers the screen without reaching the rectangle. The same tap
    // afterwards gets through.
    tap({400, 400});
    EXPECT_FALSE(touched);
    EXPECT_EQ(kit.baseLayer.y(), 0);
    tap({400, 400});
    EXPECT_TRUE(touched);
}

TEST_F(KitTest, ClosingAllScreensForgetsTheWayBackToThem) {
    game.playerData.addIntoViewStack({.buildingId = 1});
    kit.closeAllScreens();
    EXPECT_EQ(game.playerData.viewStack.size(), 0u);
}

TEST_F(KitTest, ClosingAllScreensNeedsNothingOfAScreen) {
    // A screen whose reset() releases nothing of its own: the focused field, the web view and the
    // repeating timer are left for closeAllScreens() to clear.
    struct Forgetful : Screen {
        explicit Forgetful(Kit& kit, const Action& tick) : Screen(kit) {
            const Group layer = kit.modalLayer(parent);
            kit.textField(layer, {0, 0, 200, 40}, {}, 0).focus();
            kit.webView(layer, {0, 100, 200, 200});
            layer.every(100, tick);
        }
        void reset() override { wasReset = true; }
        bool wasReset = false;
    };
    // Taken before the screen exists. An equal count at the end means that the screen, the notice
    // and the waiting cursor left no node behind.
    const std::size_t nodes = platform.stage.nodeCount();
    const Forgetful screen(kit, count);
    kit.noticeView.show("", "", STYLE_TEXT_CONFIRM, count);
    kit.toolsView.showWaitingCursor();

    kit.closeAllScreens();
    // Time for ten ticks of the 100 ms timer, none of which may arrive.
    platform.advance(1000);
    EXPECT_TRUE(screen.wasReset);
    EXPECT_EQ(platform.stage.nodeCount(), nodes);
    EXPECT_EQ(calls, 0);
}

TEST_F(KitTest, ALabelTakesTheColonOfItsLanguage) {
    struct Case {
        std::string_view code;
        const char* withValue;
        const char* heading;
        const char* spaced; ///< where the English sets the colon between blanks
    };
    // French sets a no-break space before the colon, and Chinese uses a wide colon with no blank
    // after it. In the last column English alone differs from the plain label.
    const Case cases[] = {
        {LangType::enUS, "Rank: 5", "Rank:", "Rank : 5"},
        {LangType::ruRU, "Место: 5", "Место:", "Место: 5"},
        {LangType::deDE, "Rang: 5", "Rang:", "Rang: 5"},
        {LangType::frFR, "Rang\u00a0: 5", "Rang\u00a0:", "Rang\u00a0: 5"},
        {LangType::zhCN, "名次：5", "名次：", "名次：5"},
        {LangType::zhTW, "名次：5", "名次：", "名次：5"},
    };
    for (const Case& c : cases) {
        game.langController.setUserLang(c.code);
        EXPECT_EQ(labelled(lang, lang.word_inrank_rank, "5"), c.withValue) << c.code;
        EXPECT_EQ(withColon(lang, lang.word_inrank_rank), c.heading) << c.code;
        EXPECT_EQ(spacedLabelled(lang, lang.word_inrank_rank, "5"), c.spaced) << c.code;
        // A value set apart by blanks of its own keeps them only after a colon that is followed by one.
        const std::string apart = labelled(lang, lang.word_inrank_rank, "  5");
        // After "Rank:" come three blanks, one from the colon and two from the value. The Chinese
        // colon ends without a blank, so there the value loses its own.
        EXPECT_EQ(apart, lang.word_colon.ends_with(' ') ? std::string(c.heading) + "   5" : c.withValue)
            << c.code;
        EXPECT_EQ(shareText(lang, lang.word_inrank_rank, 2, 5), labelled(lang, lang.word_inrank_rank, "2/5"));
    }
}

} // namespace
} // namespace vantrel
