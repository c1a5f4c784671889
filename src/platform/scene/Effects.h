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
/// Stamps are laid so many pixels at a time. A sheet whose rows hold clear pixels for a block past
/// their last inked column is laid the quickest: a row of a dash is seldom a block wide.
inline constexpr int stampBlock = 8;

/// A picture of premultiplied pixels to stamp from, with the inked columns of each row, found out about
/// once for many stamps. Refers to both.
struct StampSheet {
    StampSheet(const QImage& image, const std::vector<std::pair<int, int>>& inked);

    const uchar* lines;
    qsizetype pitch;
    int width;
    const std::vector<std::pair<int, int>>& inked;
};

/// Lays stamps over the `window` of an image, which may also be opaque. A line of dashes is some
/// thousand stamps of a few rows each, so what they need of the image is found once. It keeps to the
/// image's pixels as they were then: a copy of the image taken meanwhile would get the later stamps.
class Stamper {
public:
    Stamper(QImage& image, const QRect& window);

    /// The `rows` of the sheet from `firstRow`, with the corner of the first at `at`, looking only at
    /// the inked columns of each and, where the window and the sheet take them in, the clear ones up to
    /// the end of their last block, which are left as they were.
    void lay(const StampSheet& sheet, int firstRow, int rows, QPoint at) const;

private:
    uchar* lines;
    qsizetype pitch;
    QRect area;
    QRgb opaque;
};

/// The box around all that is not clear.
QRect inkedArea(const QImage& image);
/// A rectangle as large as can be found in which every pixel is opaque, in whole blocks of a few
/// pixels; empty when there is none.
QRect opaqueArea(const QImage& image);
bool isOpaque(const QImage& image);

} // namespace vantrel::detail
