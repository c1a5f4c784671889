#pragma once

#include <QImage>

#include "platform/Geometry.h"

namespace vantrel::detail {

/// The format of all that is drawn through. The effects below expect it.
inline constexpr QImage::Format translucentFormat = QImage::Format_ARGB32_Premultiplied;

QImage clearImage(QSize size);

void makeGrey(QImage& image);
void multiply(QImage& image, Color tint);
/// Makes each pixel as opaque as it is light.
void lightToOpacity(QImage& image);
/// Close to a Gaussian blur that reaches so many pixels.
void blur(QImage& image, int xReach, int yReach);

/// Draws a smooth straight line with flat ends onto the `window` of an image, which may also be opaque.
void strokeSegment(QImage& image, const QRect& window, Point from, Point to, double width, Color color,
                   double opacity);

/// The first and last column of each row that is not clear; an empty row gives a first beyond its last.
std::vector<std::pair<int, int>> inkedColumns(const QImage& image);
/// Lays the `part` of a picture of premultiplied pixels over the `window` of an image, with the part's
/// top-left corner at `at`, looking only at the columns that `inked` gives for each row of the picture.
void stampOver(QImage& image, const QRect& window, const QImage& stamp,
               const std::vector<std::pair<int, int>>& inked, const QRect& part, QPoint at);

/// The box around all that is not clear.
QRect inkedArea(const QImage& image);
bool isOpaque(const QImage& image);

} // namespace vantrel::detail
