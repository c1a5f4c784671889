#pragma once

#include <memory>
#include <string_view>

#include "platform/TextStyle.h"

class QFont;
class QPainter;

namespace vantrel::detail {

/// Breaks texts into lines, measures and draws them. Every text is set at one size without hinting
/// and then scaled, so that its lines and its width in points are the same on every screen.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    /// The constant that equals `name`, or the default font's.
    static std::string_view knownFont(std::string_view name);
    static QFont font(std::string_view name, int pixelSize);
    /// How much of a line's spare room lies before it.
    static double shareBefore(Align align);

    /// The width of the longest line and the height of all.
    Size measure(std::string_view text, const TextStyle& style);
    /// Draws the lines that reach into `wanted`, in a box of that width whose corner is the origin.
    void draw(QPainter& painter, std::string_view text, const TextStyle& style, double width,
              const Rect& wanted);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace vantrel::detail
