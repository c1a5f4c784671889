/*
 * Fits texts into given widths or areas, and runs small animations on nodes. One-line texts shrink
 * through `shortenText`, cutting works on the string itself, and `addOneLine` joins the two. The
 * endless animations start their next round from `onComplete`, so no caller has to keep them
 * going.
 */
#include "view/kit/DisplayUtil.h"

#include <algorithm>

#include "util/Utf8.h"

namespace vantrel::DisplayUtil {
namespace {

constexpr double smallestSize = 6;
constexpr double smallestParagraphSize = 10;
/// In bytes; more than any line of the screen holds.
constexpr std::size_t longestLine = 512;
constexpr Color shadow{0, 0, 0, 128};

} // namespace

void shortenText(const Text& text, double maxWidth) {
    // A size of 6.5 goes to 6 and not to 5.5. At the smallest size the loop ends even if the text
    // is still too wide.
    while (text.width() > maxWidth && text.fontSize() > smallestSize)
        text.setFontSize(std::max(text.fontSize() - 1, smallestSize));
}

void shortenTogether(std::span<const Text> texts, double maxWidth) {
    // 0 stands for no text measured yet. Texts that fit at 16, 12 and 14 all end at 12, which is
    // known only after the whole first pass.
    double size = 0;
    for (const Text& text : texts) {
        shortenText(text, maxWidth);
        size = size == 0 ? text.fontSize() : std::min(size, text.fontSize());
    }
    for (const Text& text : texts)
        text.setFontSize(size);
}

Text addFittedText(const Group& parent, std::string_view text, Point at, const TextStyle& style,
                   double maxWidth) {
    const Text label = parent.addText(text, at, style);
    shortenText(label, maxWidth);
    return label;
}

void setFittedText(const Text& label, std::string_view text, const TextStyle& style, double maxWidth) {
    // An unchanged text keeps its fitted size, so a new style or width alone has no effect here.
    if (label.text() == text)
        return;
    label.setText(text);
    // `shortenText` only ever lowers the size, so without this a short text would stay as small as
    // a longer one before it.
    label.setFontSize(style.size);
    shortenText(label, maxWidth);
}

Text addCutText(const Group& parent, std::string_view text, Point at, const TextStyle& style,
                double maxWidth) {
    std::string line(utf8::truncated(text, longestLine));
    std::ranges::replace_if(
        line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    const Text label = parent.addText(line, at, style);
    while (label.width() > maxWidth && !line.empty()) {
        // By the share that is too much, so that a few steps are enough.
        const auto fitting =
            static_cast<std::size_t>(static_cast<double>(line.size()) * maxWidth / label.width());
        // A line of 100 bytes, 300 wide, with room for 200 is cut to at most 66 bytes. Taking at
        // least one byte off each time makes the loop end, even when the added dots keep the text
        // too wide.
        line.resize(utf8::truncated(line, std::min(fitting, line.size() - 1)).size());
        label.setText(line + "...");
    }
    return label;
}

Text addOneLine(const Group& parent, std::string_view text, Point at, const TextStyle& style, double maxWidth,
                double leastSize) {
    // Cut at the full size to the width that shrinks to `maxWidth` at `leastSize`: for a width of
    // 200, size 18 and least size 12, that is 300.
    const Text label = addCutText(parent, text, at, style, maxWidth * style.size / leastSize);
    shortenText(label, maxWidth);
    return label;
}

Text addParagraph(const Group& parent, std::string_view text, Rect area, const TextStyle& style) {
    const Text paragraph =
        parent.addText(text, area.origin(), style.anchored(anchor::topLeft).wrapped(area.width, area.height));
    while (paragraph.neededHeight() > area.height && paragraph.fontSize() > smallestParagraphSize)
        paragraph.setFontSize(paragraph.fontSize() - 1);
    return paragraph;
}

void addShadowEffect(const Text& text) {
    text.parent().addText(text.text(), text.position() + Point{1, 1},
                          text.style().colored(shadow).anchored(text.anchor()));
    // The shadow was added later and would otherwise lie over the text.
    text.toFront();
}

void fadeAway(const Node& node, Millis time, Easing easing, Millis delay) {
    const auto remove = [node] { node.remove(); };
    node.animate({.time = time, .delay = delay, .easing = easing, .alpha = 0, .onComplete = remove});
}

void spin(const Node& node, Millis turnTime) {
    // The tween turns to 360, so each round has to start from 0 again.
    node.setRotation(0);
    node.animate(
        {.time = turnTime, .rotation = 360, .onComplete = [node, turnTime] { spin(node, turnTime); }});
}

void swing(const Node& node, const Tween& there, const Tween& back) {
    Tween move = there;
    // Replaces any `onComplete` that the caller's tween carries. The two tweens change places at
    // every turn.
    move.onComplete = [node, there, back] { swing(node, back, there); };
    node.animate(std::move(move));
}

void pulse(const Node& node, Millis step) {
    swing(node, {.time = step, .xScale = 0.98, .yScale = 0.98},
          {.time = step, .xScale = 1.02, .yScale = 1.02});
}

} // namespace vantrel::DisplayUtil
