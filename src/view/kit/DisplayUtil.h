#pragma once

#include <span>
#include <string_view>

#include "platform/Scene.h"

namespace vantrel::DisplayUtil {

/// Lowers the font size a point at a time, down to 6, until the text is no wider than `maxWidth`.
void shortenText(const Text& text, double maxWidth);

/// Shrinks texts that stand side by side, as in a row of buttons or a legend, to the one size at which
/// each is no wider than `maxWidth`: fitted one by one, the short words would stand out.
void shortenTogether(std::span<const Text> texts, double maxWidth);

/// A one-line text, shrunk to `maxWidth`.
Text addFittedText(const Group& parent, std::string_view text, Point at, const TextStyle& style,
                   double maxWidth);

/// Changes a text made by `addFittedText`, starting again from the style's own size.
void setFittedText(const Text& label, std::string_view text, const TextStyle& style, double maxWidth);

/// A text on one line at the style's own size, cut to `maxWidth` and ended with "..." where it is longer.
Text addCutText(const Group& parent, std::string_view text, Point at, const TextStyle& style,
                double maxWidth);

/// One line of what a player or the server wrote, however long it is: shrunk to `maxWidth` as far as
/// `leastSize`, and then cut short.
Text addOneLine(const Group& parent, std::string_view text, Point at, const TextStyle& style, double maxWidth,
                double leastSize = 12);

/// A wrapped text from the top of `area`, shrunk as far as stays readable until all of it shows.
Text addParagraph(const Group& parent, std::string_view text, Rect area, const TextStyle& style);

/// Puts a half-transparent black copy one point right of and below the text.
void addShadowEffect(const Text& text);

/// Fades a node out, and then removes it.
void fadeAway(const Node& node, Millis time, Easing easing = Easing::linear, Millis delay = 0);

/// Turns a node for as long as it lives.
void spin(const Node& node, Millis turnTime);

/// Animates a node by `there`, then by `back`, for as long as it lives.
void swing(const Node& node, const Tween& there, const Tween& back);

/// Lets a node breathe between the scales 0.98 and 1.02, taking `step` for each change of direction.
void pulse(const Node& node, Millis step);

} // namespace vantrel::DisplayUtil
