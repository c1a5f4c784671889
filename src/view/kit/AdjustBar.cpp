/*
 * Builds the bar anew on each show() and keeps the chosen number in `options.value`. The number
 * pad, the max button and the step buttons change it through inputNum(), which clamps it and
 * redraws the text. OK removes the bar and hands the number to the caller, while cancel only
 * removes it.
 */
#include "view/kit/AdjustBar.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "util/SystemInfo.h"
#include "view/kit/Glass.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

constexpr Point usualPlace{396, 409};
constexpr Size barSize{656, 143};
constexpr Point titleAt{-278, -30};
constexpr TextStyle titleStyle = type::medium(20, COLOR_LIGHT_BLUE, anchor::topLeft);
constexpr double titleWidth = 325;
constexpr Point boxAt{3, 31};
constexpr Size boxSize{100, 45};
constexpr Point valueAt{3, 31};
constexpr TextStyle valueStyle = type::medium(20);
constexpr double valueWidth = 88;
constexpr Point minusAt{-110, 31}, plusAt{110, 31}, maxAt{124, -18}, cancelAt{-231, 31}, okAt{231, 31};
constexpr ButtonStyle stepButton{.size = {90, 45}, .soundType = SoundName::calculateSound};
constexpr ButtonStyle maxButton = button::amber.sized({89, 36}).sounding(SoundName::calculateSound);
constexpr Millis fadeTime = 300;
constexpr Millis repeatPeriod = 200;

} // namespace

void AdjustBar::show(const Group& parent, AdjustBarOptions chosen) {
    const Lang& lang = kit.game.lang;
    destroy();
    options = std::move(chosen);

    const Point foot = usualPlace - Point{0, kit.game.systemInfo.offsetY} + kit.baseLayer.position();
    bar = parent.addGroup(options.at.value_or(parent.contentToLocal(foot)));
    bar.swallowTouches();
    const Group frame = addGlass(bar, "res/ui/pop_bar_bg.png", {}, barSize);
    DisplayUtil::addFittedText(bar, options.title, titleAt, titleStyle, titleWidth);

    const Image box = bar.addImage(button::number.picture, boxAt, boxSize);
    if (options.enableInput)
        box.onTap([this] { kit.calculator.show([this](std::int64_t number) { inputNum(number); }); });
    numText = bar.addText("", valueAt, valueStyle);
    // With nothing in range the start value stands, so that the server can say why it refuses.
    options.max < options.min ? showValue() : inputNum(options.value);

    kit.button(bar, maxButton, maxAt, lang.word_max, [this] { inputNum(options.max); });
    addStepButton("res/ui/minus_button.png", minusAt, -1);
    addStepButton("res/ui/plus_button.png", plusAt, 1);
    kit.cancelButton(bar, cancelAt, [this] { destroy(); });
    const Button ok = kit.button(bar, button::dialog, okAt, lang.word_ok, [this] {
        // The callback is copied because it may call show() again, which overwrites `options`. The
        // bar goes first, so that destroy() cannot take down one that the callback opens. Without
        // a callback, OK leaves the bar open.
        if (const NumberCallback onOk = options.onOk) {
            destroy();
            onOk(options.value);
        }
    });
    if (options.isHintOk)
        kit.hintView.show(bar, HintKey::TUTORIAL_ADJUST_BAR_OK_HINT,
                          {.box = ok.layer().bounds(), .within = frame.bounds()});

    bar.setAlpha(0);
    bar.animate({.time = fadeTime, .alpha = 1});
}

// Unlike std::clamp, this stays defined when `max` is below `min`, and then gives `max`.
void AdjustBar::inputNum(std::int64_t value) {
    options.value = std::min(std::max(value, options.min), options.max);
    showValue();
}

void AdjustBar::showValue() {
    DisplayUtil::setFittedText(numText, std::to_string(options.value) + options.unit, valueStyle, valueWidth);
}

// The first step comes with the press, and more follow every 200 ms until the button's action, or
// a tick that finds the button inactive, cancels the timer. Both buttons share `count_timer`, so a
// press first stops an older run.
void AdjustBar::addStepButton(const char* picture, Point at, int direction) {
    const auto step = [this, direction] {
        // The last step may be shorter than `factor`: from 95, with a factor of 10 and a maximum
        // of 100, plus gives 100.
        if (direction > 0 ? options.value < options.max : options.value > options.min)
            inputNum(options.value + direction * options.factor);
    };
    const Button button = kit.pictureButton(bar, picture, stepButton, at, [this] { count_timer.cancel(); });
    button.onPress([this, button, step] {
        step();
        count_timer.cancel();
        count_timer = bar.every(repeatPeriod,
                                [this, button, step] { button.isActive() ? step() : count_timer.cancel(); });
    });
}

} // namespace vantrel
