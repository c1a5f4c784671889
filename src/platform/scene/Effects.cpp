#include "platform/scene/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace vantrel::detail {

namespace {

constexpr int boxPasses = 3;

std::span<QRgb> pixelsOf(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()),
            static_cast<std::size_t>(image.sizeInBytes()) / sizeof(QRgb)};
}

std::span<const QRgb> rowOf(const QImage& image, int y) {
    return {reinterpret_cast<const QRgb*>(image.constScanLine(y)), static_cast<std::size_t>(image.width())};
}

/// Averages each of `count` pixels, `stride` apart, with its neighbours. Beyond the ends is clear.
void boxBlur(QRgb* first, int count, std::ptrdiff_t stride, int radius, std::vector<QRgb>& line) {
    line.resize(count);
    for (int i = 0; i < count; ++i)
        line[i] = first[i * stride];
    std::array<int, 4> sum{};
    const auto add = [&](int i, int sign) {
        if (i >= 0 && i < count)
            for (int channel = 0; channel < 4; ++channel)
                sum[channel] += sign * static_cast<int>((line[i] >> (8 * channel)) & 0xFF);
    };
    for (int i = 0; i < radius; ++i)
        add(i, 1);
    for (int i = 0; i < count; ++i) {
        add(i + radius, 1);
        add(i - radius - 1, -1);
        QRgb mean = 0;
        for (int channel = 0; channel < 4; ++channel)
            mean |= static_cast<QRgb>((sum[channel] + radius) / (2 * radius + 1)) << (8 * channel);
        first[i * stride] = mean;
    }
}

/// `share` of 256 from `above`, the rest from `below`. Two channels go through each multiplication.
QRgb blend(QRgb below, QRgb above, unsigned share) {
    const auto pair = [share](QRgb under, QRgb over) {
        return ((over & 0xFF00FF) * share + (under & 0xFF00FF) * (256 - share)) & 0xFF00FF00;
    };
    return pair(below, above) >> 8 | pair(below >> 8, above >> 8);
}

/// How much of a pixel lies in a band, by its distance from the band's middle.
double coverage(double distance, double bandWidth) {
    return std::clamp((bandWidth + 1) / 2 - std::abs(distance), 0.0, std::min(bandWidth, 1.0));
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
    QRgb* const pixels = pixelsOf(image).data();
    const int width = image.width(), height = image.height();
    std::vector<QRgb> line;
    for (int pass = 0; pass < boxPasses; ++pass) {
        if (const int radius = (xReach + pass) / boxPasses)
            for (int y = 0; y < height; ++y)
                boxBlur(pixels + std::ptrdiff_t{y} * width, width, 1, radius, line);
        if (const int radius = (yReach + pass) / boxPasses)
            for (int x = 0; x < width; ++x)
                boxBlur(pixels + x, height, width, radius, line);
    }
}

void strokeSegment(QImage& image, const QRect& window, Point from, Point to, double width, Color color,
                   double opacity) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (!(length > 0))
        return;
    const Point way = (to - from) * (1 / length), middle = (from + to) * 0.5;
    const QRgb ink = qRgb(color.r, color.g, color.b);
    const double strength = 256 * opacity * color.a / 255;
    const QRect area = window & image.rect();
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

void stampOver(QImage& image, const QRect& window, const QImage& stamp,
               const std::vector<std::pair<int, int>>& inked, const QRect& part, QPoint at) {
    const QRect area = QRect(at, part.size()) & window & image.rect();
    const QRgb opaque = image.hasAlphaChannel() ? 0 : 0xFF000000;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int row = y - at.y() + part.y();
        const auto [first, last] = inked[static_cast<std::size_t>(row)];
        const QRgb* from = reinterpret_cast<const QRgb*>(stamp.constScanLine(row)) - at.x();
        QRgb* onto = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int end = std::min(area.right(), at.x() + last);
        for (int x = std::max(area.left(), at.x() + first); x <= end; ++x) {
            // Premultiplied: what is there shows through as much as the ink is clear.
            const QRgb ink = from[x];
            const unsigned clear = 255 - (ink >> 24);
            onto[x] = (ink + blend(0, onto[x], clear + (clear >> 7))) | opaque;
        }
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

bool isOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (const QRgb pixel : rowOf(image, y))
            if (qAlpha(pixel) != 255)
                return false;
    return true;
}

} // namespace vantrel::detail
