#pragma once

#include <QImage>
#include <functional>

#include "platform/Geometry.h"

namespace vantrel::detail {

/// The format of all that is drawn through. The effects below expect it.
inline constexpr QImage::Format translucentFormat = QImage::Format_ARGB32_Premultiplied;

QImage clearImage(QSize size);

/// Runs `draw` for each band of rows of `reach`. The toolkit hands a fill of many rows to its thread
/// pool, whose waking costs several times the work on a small picture, and more on a busy phone; a
/// band is few enough rows to stay on this thread.
void inBands(const QRect& reach, const std::function<void(const QRect&)>& draw);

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
/// A rectangle as large as can be found in which every pixel is opaque, in whole blocks of a few
/// pixels; empty when there is none.
QRect opaqueArea(const QImage& image);
bool isOpaque(const QImage& image);

} // namespace vantrel::detail
