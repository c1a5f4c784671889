#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/Geometry.h"

namespace vantrel::detail {

/// Figures from the server end up in layouts. Each is tamed as it enters the tree, so that nothing
/// inside has to expect a NaN or an infinity.
inline double tame(double value) {
    constexpr double limit = 1e8;
    return std::isnan(value) ? 0 : std::clamp(value, -limit, limit);
}
inline double tameLength(double value) {
    return std::max(tame(value), 0.0);
}
inline Point tame(Point p) {
    return {tame(p.x), tame(p.y)};
}
inline Size tame(Size size) {
    return {tameLength(size.width), tameLength(size.height)};
}
inline Rect tame(Rect r) {
    return {tame(r.x), tame(r.y), tameLength(r.width), tameLength(r.height)};
}

inline Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}
inline bool isEmpty(const Rect& r) {
    return !(r.width > 0 && r.height > 0);
}
inline bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}
inline Rect inflated(const Rect& r, double by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}
inline Rect intersection(const Rect& a, const Rect& b) {
    if (!overlap(a, b))
        return {};
    return between(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.right(), b.right()),
                   std::min(a.bottom(), b.bottom()));
}
inline Rect enclosing(const Rect& a, const Rect& b) {
    return between(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.right(), b.right()),
                   std::max(a.bottom(), b.bottom()));
}
inline void include(std::optional<Rect>& all, const Rect& part) {
    all = all ? enclosing(*all, part) : part;
}

/// Maps (x, y) to (a x + c y + dx, b x + d y + dy).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, dx = 0, dy = 0;

    static Affine placing(Point at, double xScale, double yScale, double degrees) {
        if (degrees == 0)
            return {xScale, 0, 0, yScale, at.x, at.y};
        const double angle = degrees * std::numbers::pi / 180;
        // Right angles come out exact, so that what they turn stays on the pixel grid.
        const auto snapped = [](double value) { return std::abs(value) < 1e-12 ? 0 : value; };
        const double sine = snapped(std::sin(angle)), cosine = snapped(std::cos(angle));
        return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, at.x, at.y};
    }

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.dx + c * inner.dy + dx, b * inner.dx + d * inner.dy + dy};
    }
    bool operator==(const Affine&) const = default;

    Point map(Point p) const { return {a * p.x + c * p.y + dx, b * p.x + d * p.y + dy}; }
    /// The upright box around the mapped rectangle.
    Rect map(const Rect& r) const {
        const double ax = a * r.width, cx = c * r.height, by = b * r.width, ey = d * r.height;
        const Point origin = map(r.origin());
        return {origin.x + std::min(ax, 0.0) + std::min(cx, 0.0),
                origin.y + std::min(by, 0.0) + std::min(ey, 0.0), std::abs(ax) + std::abs(cx),
                std::abs(by) + std::abs(ey)};
    }
    /// Nothing where a scale of 0 has flattened the plane.
    std::optional<Affine> inverse() const {
        const double det = a * d - b * c;
        if (!std::isnormal(det))
            return std::nullopt;
        return Affine{d / det, -b / det, -c / det, a / det, (c * dy - d * dx) / det, (b * dx - a * dy) / det};
    }
    std::optional<Point> unmap(Point p) const {
        const auto back = linear().inverse();
        return back ? std::optional(back->map(p - Point{dx, dy})) : std::nullopt;
    }

    Affine linear() const { return {a, b, c, d, 0, 0}; }
    bool isUpright() const { return b == 0 && c == 0; }
    double xScale() const { return std::sqrt(a * a + b * b); }
    double yScale() const { return std::sqrt(c * c + d * d); }
};

} // namespace vantrel::detail
