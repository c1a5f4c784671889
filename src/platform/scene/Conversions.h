#pragma once

#include <QColor>
#include <QRectF>
#include <QTransform>

#include "platform/scene/Affine.h"

namespace vantrel::detail {

inline QColor toQt(Color color) {
    return {color.r, color.g, color.b, color.a};
}
inline QPointF toQt(Point point) {
    return {point.x, point.y};
}
inline QRectF toQt(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}
inline QTransform toQt(const Affine& m) {
    return {m.a, m.b, m.c, m.d, m.dx, m.dy};
}
inline Rect fromQt(const QRectF& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

inline int nearestPixel(double value) {
    return static_cast<int>(std::floor(tame(value) + 0.5));
}

/// Rounds up, so that tiles placed at their nearest pixels never part.
inline int pixelsFor(double length) {
    return std::max(static_cast<int>(std::ceil(length - 0.01)), 1);
}

/// Each edge at its nearest pixel, so that rectangles that meet leave no gap.
inline QRect snapped(const Rect& r) {
    const int left = nearestPixel(r.x), top = nearestPixel(r.y);
    return {left, top, nearestPixel(r.right()) - left, nearestPixel(r.bottom()) - top};
}

/// Maps `from` onto a rectangle of that size whose corner is the origin.
inline Affine fitting(const Rect& from, QSizeF size) {
    const double x = size.width() / from.width, y = size.height() / from.height;
    return {x, 0, 0, y, -from.x * x, -from.y * y};
}

} // namespace vantrel::detail
