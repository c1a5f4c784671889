#pragma once

#include <cstdint>
#include <type_traits>

namespace vantrel {

/// Layout code mixes whole numbers and fractions freely, so the geometry types take either.
template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A place or an offset in content points; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto x, Number auto y) : x(static_cast<double>(x)), y(static_cast<double>(y)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<double>(width)), height(static_cast<double>(height)) {}

    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle, given by its top-left corner and its size.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : x(static_cast<double>(x)),
          y(static_cast<double>(y)),
          width(static_cast<double>(width)),
          height(static_cast<double>(height)) {}

    static constexpr Rect around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    /// The edges count as inside.
    constexpr bool contains(Point p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Which point of an object lies at its position, as fractions of its width and height.
struct Anchor {
    double x = 0.5;
    double y = 0.5;

    constexpr bool operator==(const Anchor&) const = default;
};

namespace anchor {
inline constexpr Anchor topLeft{0, 0}, top{0.5, 0}, topRight{1, 0};
inline constexpr Anchor left{0, 0.5}, centre{0.5, 0.5}, right{1, 0.5};
inline constexpr Anchor bottomLeft{0, 1}, bottom{0.5, 1}, bottomRight{1, 1};
} // namespace anchor

/// Red, green, blue and opacity, each 0 to 255. White by default.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace vantrel
