#pragma once

#include <string_view>

#include "platform/Geometry.h"

namespace vantrel {

/// The font names that screens use. One table in the platform maps them to installed faces.
namespace font {
inline constexpr std::string_view orbitronLight = "Orbitron-Light";
inline constexpr std::string_view orbitronMedium = "Orbitron-Medium";
inline constexpr std::string_view helvetica = "Helvetica";
inline constexpr std::string_view helveticaLight = "Helvetica-Light";
inline constexpr std::string_view helveticaBold = "Helvetica-Bold";
inline constexpr std::string_view helveticaNeueLight = "HelveticaNeue-Light";
} // namespace font

enum class Align { left, centre, right };

/// How a text looks. Screens keep a few as constants and derive the rest:
/// `label.colored(COLOR_RED).anchored(anchor::left)`.
struct TextStyle {
    std::string_view font = font::orbitronLight; ///< One of the constants above.
    double size = 16;
    Color color;
    Anchor anchor;
    /// With a width the text wraps and is that wide; with a height too it is a fixed, clipped box.
    Size box;
    Align align = Align::left;

    constexpr TextStyle sized(double value) const { return with(&TextStyle::size, value); }
    constexpr TextStyle colored(Color value) const { return with(&TextStyle::color, value); }
    constexpr TextStyle anchored(Anchor value) const { return with(&TextStyle::anchor, value); }
    constexpr TextStyle aligned(Align value) const { return with(&TextStyle::align, value); }
    constexpr TextStyle wrapped(double width, double height = 0) const {
        return with(&TextStyle::box, Size{width, height});
    }

private:
    template <class T>
    constexpr TextStyle with(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

} // namespace vantrel
