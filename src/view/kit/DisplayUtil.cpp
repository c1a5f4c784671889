#include "view/kit/DisplayUtil.h"

#include <algorithm>

namespace vantrel::DisplayUtil {
namespace {

constexpr double smallestSize = 6;
constexpr double smallestParagraphSize = 10;
constexpr Color shadow{0, 0, 0, 128};

} // namespace

void shortenText(const Text& text, double maxWidth) {
    while (text.width() > maxWidth && text.fontSize() > smallestSize)
        text.setFontSize(std::max(text.fontSize() - 1, smallestSize));
}

Text addFittedText(const Group& parent, std::string_view text, Point at, const TextStyle& style,
                   double maxWidth) {
    const Text label = parent.addText(text, at, style);
    shortenText(label, maxWidth);
    return label;
}

void setFittedText(const Text& label, std::string_view text, const TextStyle& style, double maxWidth) {
    if (label.text() == text)
        return;
    label.setText(text);
    label.setFontSize(style.size);
    shortenText(label, maxWidth);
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
    text.toFront();
}

void spin(const Node& node, Millis turnTime) {
    node.setRotation(0);
    node.animate(
        {.time = turnTime, .rotation = 360, .onComplete = [node, turnTime] { spin(node, turnTime); }});
}

void swing(const Node& node, const Tween& there, const Tween& back) {
    Tween move = there;
    move.onComplete = [node, there, back] { swing(node, back, there); };
    node.animate(std::move(move));
}

} // namespace vantrel::DisplayUtil
