/*
 * Runs the modal number pad: its keys and the keyboard both change one number through `enter`,
 * which also writes it to the display. OK closes the pad before it hands the number to the
 * callback.
 */
#include "view/kit/Calculator.h"

#include <utility>

#include "model/data/Lang.h"
#include "model/services/Music.h"
#include "util/StringUtil.h"
#include "view/kit/Glass.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

// The limit itself can be entered. A digit that would pass it is ignored and the number stays as
// it was.
constexpr std::int64_t largestNumber = 10'000'000'000;
constexpr Size frameSize{382, 346};
constexpr Point closeAt{260, 113};
constexpr Point valueAt{564, 102};
constexpr TextStyle valueStyle = type::light(18, COLOR_WHITE, anchor::topRight);
constexpr ButtonStyle key = button::number.sounding(SoundName::calculateSound);
constexpr ButtonStyle okKey = button::dialog.sized(key.size);

/// The keys stand in four rows of three, counted from 0.
constexpr Point keyAt(int place) {
    // Place 11, the OK key, falls in column 2 of row 3: 280 + 232 = 512 across and 162 + 186 = 348
    // down.
    return {280 + 116 * (place % 3), 162 + 62 * (place / 3)};
}

} // namespace

void Calculator::show(NumberCallback callback) {
    close();
    onOk = std::move(callback);
    layer = kit.modalLayer(kit.baseLayer);
    addGlass(layer, picture::dialogFrame, contentCentre, frameSize);
    kit.button(layer, button::smallClose, closeAt, [this] { close(); });
    value_text = layer.addText("", valueAt, valueStyle);
    enter(0);

    for (int place = 0; place < 10; ++place) {
        // Places 0 to 8 give the digits 1 to 9, and place 9 gives 0.
        const int digit = (place + 1) % 10;
        kit.button(layer, key, keyAt(place), std::to_string(digit),
                   [this, digit] { enter(input_num * 10 + digit); });
    }
    kit.button(layer, key, keyAt(10), "del", [this] { enter(input_num / 10); });
    kit.button(layer, okKey, keyAt(11), kit.game.lang.word_ok, [this] { confirm(); });
}

// Keys count only while a pad is open. One that is neither a digit nor Backspace confirms, so the
// caller should pass on no others.
void Calculator::pressKey(Key pressed) {
    if (!layer)
        return;
    kit.game.music.playSound(pressed == Key::enter ? okKey.soundType : key.soundType);
    if (const std::optional<int> digit = digitOf(pressed))
        enter(input_num * 10 + *digit);
    else if (pressed == Key::backspace)
        enter(input_num / 10);
    else
        confirm();
}

void Calculator::confirm() {
    // The callback may open another pad, which takes the place of this one's.
    const NumberCallback done = std::exchange(onOk, nullptr);
    // Closing removes only the layer, so `input_num` can still be read below.
    close();
    if (done)
        done(input_num);
}

void Calculator::enter(std::int64_t number) {
    if (number > largestNumber)
        return;
    input_num = number;
    value_text.setText(StringUtil::commaNum(std::to_string(number)));
}

} // namespace vantrel
