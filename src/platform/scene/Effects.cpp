#include "platform/scene/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

/// The loops of the strokes and stamps below are written plainly, for the compiler to work on several
/// pixels at a time. A second version of each uses the wider instructions that newer processors of this
/// kind have, and is chosen when the program loads on one of them: two and a half times as fast.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define WIDER_WHERE_ABLE __attribute__((target_clones("avx2", "default")))
#else
#define WIDER_WHERE_ABLE
#endif

namespace vantrel::detail {

namespace {

constexpr int boxPasses = 3;
/// The toolkit shares out a fill of 96 rows or more.
constexpr int rowsAtATime = 90;

std::span<QRgb> pixelsOf(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()),
            static_cast<std::size_t>(image.sizeInBytes()) / sizeof(QRgb)};
}

std::span<const QRgb> rowOf(const QImage& image, int y) {
    return {reinterpret_cast<const QRgb*>(image.constScanLine(y)), static_cast<std::size_t>(image.width())};
}

/// The mean of a box of `2 * radius + 1` channel values from their sum, rounded as the division
/// `(sum + radius) / (2 * radius + 1)` does: a look-up costs a fraction of four divisions a pixel.
class Means {
public:
    explicit Means(int radius) : quotients(static_cast<std::size_t>(255 * (2 * radius + 1) + 1)) {
        const int width = 2 * radius + 1;
        for (std::size_t sum = 0; sum < quotients.size(); ++sum)
            quotients[sum] = static_cast<std::uint8_t>((static_cast<int>(sum) + radius) / width);
    }
    QRgb of(const std::array<int, 4>& sums) const {
        QRgb mean = 0;
        for (int channel = 0; channel < 4; ++channel)
            mean |= QRgb{quotients[static_cast<std::size_t>(sums[channel])]} << (8 * channel);
        return mean;
    }

private:
    std::vector<std::uint8_t> quotients;
};

/// Adds each channel of a pixel to its sum, or takes it away.
void add(int* sums, QRgb pixel, int sign) {
    for (int channel = 0; channel < 4; ++channel)
        sums[channel] += sign * static_cast<int>((pixel >> (8 * channel)) & 0xFF);
}

/// Averages each pixel of a row with its neighbours. Beyond the ends is clear.
void blurRow(QRgb* row, int count, int radius, const Means& means, std::vector<QRgb>& line) {
    // Clear pixels on both sides spare the sums a test at every step.
    line.assign(static_cast<std::size_t>(count + 2 * radius + 1), 0);
    QRgb* const padded = line.data() + radius + 1;
    std::copy(row, row + count, padded);
    std::array<int, 4> sums{};
    for (int i = 0; i < radius; ++i)
        add(sums.data(), padded[i], 1);
    for (int i = 0; i < count; ++i) {
        add(sums.data(), padded[i + radius], 1);
        add(sums.data(), padded[i - radius - 1], -1);
        row[i] = means.of(sums);
    }
}

/// As `blurRow` down every column of `area` at once, a row at a time, which the cache can follow.
void blurColumns(QImage& image, const QRect& area, int radius, const Means& means) {
    const QImage original = image.copy(area);
    std::vector<std::array<int, 4>> sums(static_cast<std::size_t>(area.width()));
    const auto addRow = [&](int y, int sign) {
        if (y < 0 || y >= area.height())
            return;
        const auto row = rowOf(original, y);
        for (int x = 0; x < area.width(); ++x)
            add(sums[x].data(), row[x], sign);
    };
    for (int y = 0; y < radius; ++y)
        addRow(y, 1);
    for (int y = 0; y < area.height(); ++y) {
        addRow(y + radius, 1);
        addRow(y - radius - 1, -1);
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(area.top() + y)) + area.left();
        for (int x = 0; x < area.width(); ++x)
            row[x] = means.of(sums[x]);
    }
}

/// `share` of 256 from `above`, the rest from `below`. Two channels go through each multiplication.
QRgb blend(QRgb below, QRgb above, unsigned share) {
    const auto pair = [share](QRgb under, QRgb over) {
        return ((over & 0xFF00FF) * share + (under & 0xFF00FF) * (256 - share)) & 0xFF00FF00;
    };
    return pair(below, above) >> 8 | pair(below >> 8, above >> 8);
}

/// `share` of 256 of a pixel; of 0 it is clear, of 256 exactly the pixel.
QRgb shareOf(QRgb pixel, unsigned share) {
    return ((pixel & 0xFF00FF) * share >> 8 & 0xFF00FF) | ((pixel >> 8 & 0xFF00FF) * share & 0xFF00FF00);
}

/// How much of a pixel lies in a band, by its distance from the band's middle.
double coverage(double distance, double bandWidth) {
    // By value: the standard clamp answers with a reference, which keeps every pixel's figures in memory.
    const double inside = (bandWidth + 1) / 2 - std::abs(distance), most = bandWidth < 1 ? bandWidth : 1;
    return inside < 0 ? 0 : inside > most ? most : inside;
}

/// Narrows `low` to `high` to the x at which `start + slope * x` lies in a band around 0.
void keepInBand(double& low, double& high, double start, double slope, double bandWidth) {
    const double reach = (bandWidth + 1) / 2;
    if (slope == 0) {
        high = std::abs(start) < reach ? high : low - 1;
        return;
    }
    const double middle = -start / slope, half = reach / std::abs(slope);
    low = std::max(low, middle - half);
    high = std::min(high, middle + half);
}

} // namespace

QImage clearImage(QSize size) {
    QImage image(size, translucentFormat);
    image.fill(0);
    return image;
}

void inBands(const QRect& reach, const std::function<void(const QRect&)>& draw) {
    for (int top = reach.top(); top <= reach.bottom(); top += rowsAtATime)
        draw({reach.left(), top, reach.width(), std::min(rowsAtATime, reach.bottom() + 1 - top)});
}

void makeGrey(QImage& image) {
    for (QRgb& pixel : pixelsOf(image)) {
        const int grey = qGray(pixel);
        pixel = qRgba(grey, grey, grey, qAlpha(pixel));
    }
}

void multiply(QImage& image, Color tint) {
    const auto scaled = [&](int value, int factor) { return value * factor * tint.a / (255 * 255); };
    for (QRgb& pixel : pixelsOf(image))
        pixel = qRgba(scaled(qRed(pixel), tint.r), scaled(qGreen(pixel), tint.g),
                      scaled(qBlue(pixel), tint.b), scaled(qAlpha(pixel), 255));
}

void lightToOpacity(QImage& image) {
    for (QRgb& pixel : pixelsOf(image))
        pixel = qRgba(0, 0, 0, qGray(pixel));
}

void blur(QImage& image, int xReach, int yReach) {
    const auto radius = [](int reach, int pass) { return (reach + pass) / boxPasses; };
    int xSpread = 0, ySpread = 0;
    for (int pass = 0; pass < boxPasses; ++pass) {
        xSpread += radius(xReach, pass);
        ySpread += radius(yReach, pass);
    }
    // Beyond the ink and the blur's reach from it every pixel stays clear, so that part is left alone.
    const QRect area = inkedArea(image).adjusted(-xSpread, -ySpread, xSpread, ySpread) & image.rect();
    std::vector<QRgb> line;
    for (int pass = 0; pass < boxPasses && !area.isEmpty(); ++pass) {
        if (const int across = radius(xReach, pass)) {
            const Means means(across);
            for (int y = area.top(); y <= area.bottom(); ++y)
                blurRow(reinterpret_cast<QRgb*>(image.scanLine(y)) + area.left(), area.width(), across, means,
                        line);
        }
        if (const int down = radius(yReach, pass))
            blurColumns(image, area, down, Means(down));
    }
}

WIDER_WHERE_ABLE void strokeSegment(QImage& image, const QRect& window, Point from, Point to, double width,
                                    Color color, double opacity) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (!(length > 0))
        return;
    const Point way = (to - from) * (1 / length), middle = (from + to) * 0.5;
    const QRgb ink = qRgb(color.r, color.g, color.b);
    const double strength = 256 * opacity * color.a / 255;
    // No pixel beyond half the width and a pixel from its ends is inked: a short line in a large window
    // looks at its own rows alone.
    const double reach = (width + 1) / 2 + 1;
    const auto rowAt = [&](double y) {
        return static_cast<int>(std::clamp(y, -1.0, double(image.height())));
    };
    const QRect rows(QPoint(window.left(), rowAt(std::floor(std::min(from.y, to.y) - reach))),
                     QPoint(window.right(), rowAt(std::ceil(std::max(from.y, to.y) + reach))));
    const QRect area = window & image.rect() & rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Where the row's first pixel lies along and across the line.
        const Point start = Point{0.5, y + 0.5} - middle;
        const double along = start.x * way.x + start.y * way.y, across = start.x * way.y - start.y * way.x;
        double low = area.left(), high = area.right();
        keepInBand(low, high, along, way.x, length);
        keepInBand(low, high, across, way.y, width);
        if (!(low <= high))
            continue;
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = static_cast<int>(low); x <= high; ++x) {
            const double cover = coverage(along + x * way.x, length) * coverage(across + x * way.y, width);
            row[x] = blend(row[x], ink, static_cast<unsigned>(cover * strength + 0.5));
        }
    }
}

std::vector<std::pair<int, int>> inkedColumns(const QImage& image) {
    std::vector<std::pair<int, int>> columns;
    for (int y = 0; y < image.height(); ++y) {
        const auto row = rowOf(image, y);
        const auto isInked = [](QRgb pixel) { return qAlpha(pixel) != 0; };
        const auto first = std::find_if(row.begin(), row.end(), isInked);
        const auto last = std::find_if(row.rbegin(), row.rend(), isInked).base();
        columns.emplace_back(static_cast<int>(first - row.begin()), static_cast<int>(last - row.begin()) - 1);
    }
    return columns;
}

StampSheet::StampSheet(const QImage& image, const std::vector<std::pair<int, int>>& inked)
    : lines(image.constBits()), pitch(image.bytesPerLine()), width(image.width()), inked(inked) {}

Stamper::Stamper(QImage& image, const QRect& window)
    : lines(image.bits()),
      pitch(image.bytesPerLine()),
      area(window & image.rect()),
      opaque(image.hasAlphaChannel() ? 0 : 0xFF000000) {}

WIDER_WHERE_ABLE void Stamper::lay(const StampSheet& sheet, int firstRow, int rows, QPoint at) const {
    // Premultiplied: what is there shows through as much as the ink is clear, and clear ink leaves it
    // exactly as it was. Without a branch for solid or clear ink the loops work on several pixels at a
    // time.
    const auto over = [opaque = opaque](const QRgb* __restrict from, QRgb* __restrict onto, int count) {
        for (int x = 0; x < count; ++x) {
            const QRgb ink = from[x];
            const unsigned clear = 255 - (ink >> 24);
            onto[x] = (ink + shareOf(onto[x], clear + (clear >> 7))) | opaque;
        }
    };
    // Copied, so that the compiler need not read them again after each row it writes: for all it knows,
    // the frame's pixels could be these very figures.
    const int leftmost = area.left(), rightmost = area.right(), sheetWidth = sheet.width;
    const uchar* const stamps = sheet.lines;
    const qsizetype stampPitch = sheet.pitch, framePitch = pitch;
    uchar* const frame = lines;
    const std::pair<int, int>* const inked = sheet.inked.data();
    const int top = std::max(area.top(), at.y()), bottom = std::min(area.bottom(), at.y() + rows - 1);
    for (int y = top; y <= bottom; ++y) {
        const int row = y - at.y() + firstRow;
        const auto [first, last] = inked[row];
        if (first > last)
            continue;
        const QRgb* from = reinterpret_cast<const QRgb*>(stamps + row * stampPitch) - at.x();
        QRgb* onto = reinterpret_cast<QRgb*>(frame + y * framePitch);
        // Whole blocks, clear ink and all, where the sheet has them and the window takes them in.
        const int start = at.x() + first, blocks = (last - first + stampBlock) / stampBlock,
                  end = start + blocks * stampBlock - 1;
        if (start >= leftmost && end <= rightmost && first + blocks * stampBlock <= sheetWidth) {
            // Most rows are one block, and laid without a loop.
            if (blocks == 1)
                over(from + start, onto + start, stampBlock);
            else
                for (int block = 0; block < blocks; ++block)
                    over(from + start + block * stampBlock, onto + start + block * stampBlock, stampBlock);
            continue;
        }
        const int left = std::max(leftmost, start), right = std::min(rightmost, at.x() + last);
        if (left <= right)
            over(from + left, onto + left, right - left + 1);
    }
}

QRect inkedArea(const QImage& image) {
    const auto isInked = [](QRgb pixel) { return qAlpha(pixel) != 0; };
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const auto row = rowOf(image, y);
        const auto first = std::find_if(row.begin(), row.end(), isInked);
        if (first == row.end())
            continue;
        const auto end = std::find_if(row.rbegin(), row.rend(), isInked).base();
        area |= QRect(static_cast<int>(first - row.begin()), y, static_cast<int>(end - first), 1);
    }
    return area;
}

QRect opaqueArea(const QImage& image) {
    if (!image.hasAlphaChannel())
        return image.rect();
    constexpr int block = 8;
    const int columns = image.width() / block, rows = image.height() / block;
    std::vector<int> heights(static_cast<std::size_t>(columns)), stack;
    std::vector<char> solid(static_cast<std::size_t>(columns));
    QRect best;
    for (int row = 0; row < rows; ++row) {
        std::fill(solid.begin(), solid.end(), 1);
        for (int y = row * block; y < (row + 1) * block; ++y) {
            const auto line = rowOf(image, y);
            for (int column = 0; column < columns; ++column)
                solid[column] = solid[column] && std::all_of(line.begin() + column * block,
                                                             line.begin() + (column + 1) * block,
                                                             [](QRgb pixel) { return qAlpha(pixel) == 255; });
        }
        for (int column = 0; column < columns; ++column)
            heights[column] = solid[column] ? heights[column] + 1 : 0;
        // The largest rectangle under the heights of the columns of blocks that end in this row.
        stack.clear();
        for (int column = 0; column <= columns; ++column) {
            const int height = column < columns ? heights[column] : 0;
            while (!stack.empty() && heights[stack.back()] >= height) {
                const int tall = heights[stack.back()];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const QRect found(left * block, (row + 1 - tall) * block, (column - left) * block,
                                  tall * block);
                if (found.width() * found.height() > best.width() * best.height())
                    best = found;
            }
            stack.push_back(column);
        }
    }
    return best;
}

bool isOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (const QRgb pixel : rowOf(image, y))
            if (qAlpha(pixel) != 255)
                return false;
    return true;
}

} // namespace vantrel::detail
