#include "platform/scene/Effects.h"

#include <algorithm>
#include <array>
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
