#include <algorithm>
#include <array>
#include <limits>

#include "platform/scene/Conversions.h"
#include "platform/scene/Effects.h"
#include "platform/scene/Painter.h"
#include "platform/scene/Pictures.h"
#include "platform/scene/StageCore.h"
#include "platform/scene/Typesetter.h"

namespace vantrel::detail {

namespace {

constexpr Color progressTrack{8, 20, 36, 220};
constexpr Color progressEdge{63, 159, 214, 200};
constexpr Color progressFill{110, 210, 250};
constexpr double progressInset = 1.5;
constexpr double mostUnevenScale = 0.01;
constexpr double furthestBlur = 200;
constexpr double widestTextRaster = 8000;
/// Where a dash may start within a pixel, in steps across and down.
constexpr int stampPhases = 4;
/// Larger pictures are not searched for a single colour.
constexpr int mostPixelsOfOneColour = 64 * 64;
constexpr int mostSheetHalvings = 3;

/// Enlarged both ways, the toolkit's smooth scaling comes to the same bilinear interpolation as its
/// painter, which takes half the time.
QImage enlarged(const QImage& image, QSize size) {
    QImage large(size, image.format());
    QPainter painter(&large);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    inBands(large.rect(), [&](const QRect& band) {
        painter.setClipRect(band);
        painter.drawImage(large.rect(), image);
    });
    return large;
}

/// Of a picture that is ready to draw.
QImage resized(const QImage& image, QSize size) {
    if (size.width() >= image.width() && size.height() >= image.height() && size != image.size())
        return enlarged(image, size);
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// A dash along `way` drawn from each of a grid of points within a pixel, one above the other: the
/// picture of the phase across and down (x, y) is the band of rows from (x + y * stampPhases) * its height.
/// Its offset is that of every band's corner from the pixel.
Raster dashStamps(Point way, double width, Color color) {
    const double reach = width / 2 + 1;
    const int left = static_cast<int>(std::floor(std::min(0.0, way.x) - reach));
    const int top = static_cast<int>(std::floor(std::min(0.0, way.y) - reach));
    const int right = static_cast<int>(std::ceil(std::max(1.0, 1 + way.x) + reach));
    const int bottom = static_cast<int>(std::ceil(std::max(1.0, 1 + way.y) + reach));
    const int height = bottom - top;
    // Clear to a block past the ink, for the stamps to be laid a block at a time.
    QImage image = clearImage({right - left + stampBlock - 1, height * stampPhases * stampPhases});
    for (int phase = 0; phase < stampPhases * stampPhases; ++phase) {
        const Point start{(phase % stampPhases + 0.5) / stampPhases,
                          (phase / stampPhases + 0.5) / stampPhases};
        const Point corner{left, top - phase * height};
        strokeSegment(image, QRect(0, phase * height, image.width(), height), start - corner,
                      start + way - corner, width, color, 1);
    }
    std::vector<std::pair<int, int>> inked = inkedColumns(image);
    return {std::move(image), {left, top}, std::move(inked)};
}

/// Of a picture that is ready to draw, or null.
QImage scaledTo(const QImage& image, QSize size) {
    return image.isNull() ? image : resized(image, size);
}

/// Cut from a sheet that is ready to draw, without copying the frame first.
QImage frameOf(const QImage& sheet, const QRect& frame, QSize size) {
    const QImage cut(sheet.constScanLine(frame.top()) + std::ptrdiff_t{frame.left()} * 4, frame.width(),
                     frame.height(), sheet.bytesPerLine(), sheet.format());
    // At its own size it would still refer to the sheet.
    return cut.size() == size ? cut.copy() : resized(cut, size);
}

} // namespace

std::optional<QColor> Painter::soleColour(const PictureFile& file) {
    if (file.width * file.height > mostPixelsOfOneColour)
        return std::nullopt;
    // A raster of one pixel stands for the colour, and none for a picture of several.
    const auto findColour = [&] {
        const QImage pixels = stage.pictures().pixels(file);
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                if (pixels.pixel(x, y) != pixels.pixel(0, 0))
                    return Raster{};
        return Raster{pixels.isNull() ? QImage() : pixels.copy(0, 0, 1, 1), {}};
    };
    const QImage sole = cached(CacheKey("sole colour", file.key), findColour).image;
    if (sole.isNull())
        return std::nullopt;
    return QColor::fromRgba(sole.pixel(0, 0));
}

void Painter::drawImage(const ImageNode& image, const Placing& placing) {
    if (image.copies.empty())
        return drawOneImage(image, placing);
    const auto toNode = placing.transform.inverse();
    if (!toNode)
        return;
    for (const double offset : image.copiesIn(toNode->map(fromQt(placing.window))))
        drawOneImage(image, {placing.transform * Affine::placing({offset, 0}, 1, 1, 0), placing.opacity,
                             placing.window, placing.visible});
}

void Painter::drawOneImage(const ImageNode& image, const Placing& placing) {
    const Rect box = image.anchoredBox();
    // The shade behind every dialog is one colour: filling it is twice as fast as blending a raster
    // of the whole screen, and keeps none.
    const Affine& transform = placing.transform;
    if (!image.mask && !image.grey && image.tint == Color{} && transform.isUpright() && transform.a > 0 &&
        transform.d > 0)
        if (const auto colour = soleColour(*image.file)) {
            const Point corner = transform.map(box.origin());
            return fill(image,
                        {QPoint(nearestPixel(corner.x), nearestPixel(corner.y)),
                         QSize(pixelsFor(box.width * transform.xScale()),
                               pixelsFor(box.height * transform.yScale()))},
                        *colour, placing);
        }
    CacheKey content(image.file->key, image.tint, int{image.grey});
    if (image.mask)
        content = CacheKey(content, image.mask->file->key, image.mask->box, box);
    drawRaster(image, box, content, placing, [&](QSize size, const Affine&) {
        QImage pixels = scaledTo(stage.pictures().toDraw(*image.file), size);
        if (pixels.isNull() || !(image.grey || image.tint != Color{} || image.mask))
            return pixels;
        pixels.convertTo(translucentFormat);
        if (image.grey)
            makeGrey(pixels);
        if (image.tint != Color{})
            multiply(pixels, image.tint);
        if (image.mask)
            applyMask(pixels, *image.mask, fitting(box, size));
        return pixels;
    });
}

void Painter::drawSprite(const SpriteNode& sprite, const Placing& placing) {
    const Size units = sprite.sheet->size;
    const Rect area =
        fitting({0, 0, units.width, units.height}, QSizeF(sprite.file->width, sprite.file->height))
            .map(sprite.current().area);
    // Turned, a frame is drawn from its raster, whose clear edge lets it fade out at its sides.
    if (sprite.showsPassingFrames() && placing.transform.isUpright())
        return drawPassingFrame(sprite, area, placing);
    drawRaster(sprite, sprite.paintBox(), CacheKey(sprite.file->key, area), placing,
               [&](QSize size, const Affine&) {
                   const QImage sheet = sheetOf(sprite, 0);
                   const QRect frame = snapped(area) & sheet.rect();
                   return frame.isEmpty() ? QImage() : frameOf(sheet, frame, size);
               });
}

void Painter::drawPassingFrame(const SpriteNode& sprite, const Rect& area, const Placing& placing) {
    const Rect box = sprite.paintBox();
    // From the frame's corner on the sheet, in the sheet's pixels.
    const Affine toFrame = placing.transform *
                           Affine::placing(box.origin(), box.width / area.width, box.height / area.height, 0);
    // Smoothing takes in every pixel only down to half the size: below that, from a smaller copy.
    int level = 0;
    for (double scale = std::max(toFrame.xScale(), toFrame.yScale());
         scale <= 0.5 && level < mostSheetHalvings; scale *= 2)
        ++level;
    const QImage sheet = sheetOf(sprite, level);
    if (sheet.isNull())
        return;
    const double across = sheet.width() / static_cast<double>(sprite.file->width),
                 down = sheet.height() / static_cast<double>(sprite.file->height);
    const QRect frame =
        snapped({area.x * across, area.y * down, area.width * across, area.height * down}) & sheet.rect();
    if (frame.isEmpty())
        return;
    // Refers to the sheet, and smoothing stops at its edges rather than reaching the next frame. In a
    // halved copy the pixels on a frame's edge already hold a little of the next one.
    const QImage cut(sheet.constScanLine(frame.top()) + std::ptrdiff_t{frame.left()} * 4, frame.width(),
                     frame.height(), sheet.bytesPerLine(), sheet.format());
    const Affine toCut = Affine::placing({frame.left() / across - area.x, frame.top() / down - area.y},
                                         1 / across, 1 / down, 0);
    stretch(Raster{cut, {}}, toFrame * toCut, placing, false);
}

QImage Painter::sheetOf(const SpriteNode& sprite, int level) {
    // Each frame is cut and scaled at every size it is shown at, so the sheet is unpacked once for
    // all of them.
    const auto make = [&] {
        if (level == 0)
            return Raster{stage.pictures().toDraw(*sprite.file), {}};
        const QImage larger = sheetOf(sprite, level - 1);
        return Raster{larger.isNull() ? larger : resized(larger, (larger.size() + QSize(1, 1)) / 2), {}};
    };
    return cached(CacheKey("sheet", sprite.file->key, level), make).image;
}

void Painter::drawText(const TextNode& text, const Placing& placing) {
    const TextStyle& style = text.style;
    const Rect whole = text.anchoredBox(), box = text.paintBox();
    const auto write = [&](QPainter& onto, const Rect& wanted) {
        onto.translate(toQt(whole.origin()));
        stage.typesetter().draw(onto, text.text(), style, whole.width,
                                {wanted.x - whole.x, wanted.y - whole.y, wanted.width, wanted.height});
    };

    const Rect reach = placing.transform.map(box);
    if (reach.width * reach.height > largestRaster() ||
        std::max(reach.width, reach.height) > widestTextRaster) {
        // Too long to keep as pixels: only the lines in view are drawn, each time.
        painter.save();
        prepare(placing.transform, placing.opacity, true);
        painter.setClipRect(toQt(box), Qt::IntersectClip);
        write(painter, placing.transform.inverse().value_or(Affine{}).map(fromQt(placing.window)));
        painter.restore();
        return;
    }
    const CacheKey content(text.text(), style.font, style.size, style.color, style.box.width,
                           style.box.height, static_cast<int>(style.align));
    drawRaster(text, box, content, placing, [&](QSize size, const Affine& toRaster) {
        QImage pixels = clearImage(size);
        QPainter onto(&pixels);
        onto.setRenderHint(QPainter::Antialiasing);
        onto.setTransform(toQt(toRaster));
        write(onto, box);
        return pixels;
    });
}

void Painter::drawSnapshot(const SnapshotNode& snapshot, const Placing& placing) {
    const CacheKey content("snapshot", snapshot.serial, snapshot.revision);
    drawRaster(snapshot, *snapshot.clip, content, placing, [&](QSize size, const Affine& toRaster) {
        QImage pixels = clearImage(size);
        Painter(renderer, pixels, now, true)
            .drawChildren(snapshot, {toRaster, 1, pixels.rect(), pixels.rect()});
        const auto reach = [&](double scale) {
            return nearestPixel(std::min(snapshot.blur * scale, furthestBlur));
        };
        blur(pixels, reach(toRaster.a), reach(toRaster.d));
        return pixels;
    });
}

void Painter::drawShape(const ShapeNode& shape, const Placing& placing) {
    using Form = ShapeNode::Form;
    const Rect box = *shape.box();
    const bool stroked = shape.strokeWidth > 0 && shape.stroke.a > 0;
    if (shape.form == Form::rectangle && shape.cornerRadius == 0 && !stroked &&
        placing.transform.isUpright()) {
        QRect pixels = snapped(placing.transform.map(box));
        // A rule thinner than a pixel still shows.
        pixels.setSize(pixels.size().expandedTo({1, 1}));
        return fill(shape, pixels, toQt(shape.fill), placing);
    }

    if (!shape.dashes.empty())
        return drawDashes(shape, placing);

    // The toolkit's general stroker is many times slower, and wakes its thread pool for a long line.
    const Affine& transform = placing.transform;
    if (shape.form == Form::line && shape.points.size() == 2 && stroked && transform.isUpright() &&
        std::abs(transform.xScale() / transform.yScale() - 1) < mostUnevenScale)
        return strokeSegment(target, placing.window, transform.map(shape.points[0]),
                             transform.map(shape.points[1]), shape.strokeWidth * transform.xScale(),
                             shape.stroke, placing.opacity);

    prepare(placing.transform, placing.opacity, true);
    painter.setBrush(shape.fill.a > 0 ? QBrush(toQt(shape.fill)) : QBrush());
    painter.setPen(
        stroked ? QPen(toQt(shape.stroke), shape.strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin)
                : QPen(Qt::NoPen));
    QPolygonF points;
    for (const Point point : shape.points)
        points.append(toQt(point));
    switch (shape.form) {
    case Form::rectangle: return painter.drawRoundedRect(toQt(box), shape.cornerRadius, shape.cornerRadius);
    case Form::ellipse: return painter.drawEllipse(toQt(box));
    case Form::polygon: return painter.drawPolygon(points);
    case Form::line: return painter.drawPolyline(points);
    }
}

void Painter::drawDashes(const ShapeNode& line, const Placing& placing) {
    if (line.points.size() != 2 || !(line.strokeWidth > 0) || line.stroke.a == 0)
        return;
    const Affine& transform = placing.transform;
    const Point from = line.points[0], way = line.points[1] - from;
    const double length = std::hypot(way.x, way.y);
    if (!(length > 0))
        return;
    const Point unit = way * (1 / length);
    const auto stretchesIn = [&](const Rect& window, double reach, auto&& inked) {
        // Where the endless line through the stretches crosses the window, as distances along it.
        const Rect area = inflated(window, reach);
        double low = -std::numeric_limits<double>::infinity(), high = -low;
        for (const auto [start, step, lowEdge, highEdge] :
             {std::array{from.x, unit.x, area.x, area.right()},
              std::array{from.y, unit.y, area.y, area.bottom()}}) {
            if (step == 0) {
                if (start < lowEdge || start > highEdge)
                    return;
                continue;
            }
            const double enter = (lowEdge - start) / step, leave = (highEdge - start) / step;
            low = std::max(low, std::min(enter, leave));
            high = std::min(high, std::max(enter, leave));
        }
        auto dash = std::ranges::lower_bound(line.dashes, low, {}, [](const auto& d) { return d.second; });
        for (; dash != line.dashes.end() && dash->first <= high; ++dash)
            inked(from + unit * dash->first, from + unit * dash->second);
    };

    const auto toLine = transform.inverse();
    if (!toLine)
        return;
    const Rect window = toLine->map(fromQt(placing.window));
    if (transform.isUpright() && std::abs(transform.xScale() / transform.yScale() - 1) < mostUnevenScale) {
        const double width = line.strokeWidth * transform.xScale();
        // Most dashes are alike, and so is the first of every line of a kind: each is a copy of one of a
        // few pictures of it, made for where it falls within a pixel, and only the others are stroked one
        // by one.
        const auto lengthOf = [](const std::pair<double, double>& dash) { return dash.second - dash.first; };
        const std::array<double, 2> stamped{line.dashes.size() > 2 ? lengthOf(line.dashes[1]) : -1,
                                            line.dashes.size() > 1 ? lengthOf(line.dashes.front()) : -1};
        const Point step = transform.map(from + unit) - transform.map(from);
        struct Stamps {
            explicit Stamps(Raster made)
                : raster(std::move(made)),
                  sheet(raster.image, raster.inked),
                  rows(raster.image.height() / (stampPhases * stampPhases)) {}
            // The sheet refers to this raster's rows and inked columns.
            Stamps(const Stamps&) = delete;

            const Raster raster;
            const StampSheet sheet;
            const int rows;
        };
        std::array<std::optional<Stamps>, 2> stampsOf;
        std::optional<Stamper> stamper;
        stretchesIn(window, line.strokeWidth, [&](Point start, Point stop) {
            const Point a = transform.map(start), b = transform.map(stop);
            const double length = (stop.x - start.x) * unit.x + (stop.y - start.y) * unit.y;
            const auto kind =
                std::ranges::find_if(stamped, [&](double each) { return std::abs(length - each) < 1e-6; });
            if (placing.opacity == 1 && kind != stamped.end()) {
                const QPoint pixel(static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)));
                const int phase =
                    std::min(static_cast<int>((a.x - pixel.x()) * stampPhases), stampPhases - 1) +
                    stampPhases *
                        std::min(static_cast<int>((a.y - pixel.y()) * stampPhases), stampPhases - 1);
                auto& stamps = stampsOf[static_cast<std::size_t>(kind - stamped.begin())];
                if (!stamps)
                    stamps.emplace(cached(CacheKey("dashes", step.x, step.y, *kind, width, line.stroke),
                                          [&] { return dashStamps(step * *kind, width, line.stroke); }));
                if (!stamper)
                    stamper.emplace(target, placing.window);
                return stamper->lay(stamps->sheet, phase * stamps->rows, stamps->rows,
                                    pixel + stamps->raster.offset);
            }
            const QRect reach = snapped(inflated(
                between(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)),
                width + 1));
            strokeSegment(target, reach & placing.window, a, b, width, line.stroke, placing.opacity);
        });
        return;
    }
    prepare(transform, placing.opacity, true);
    painter.setPen(QPen(toQt(line.stroke), line.strokeWidth, Qt::SolidLine, Qt::FlatCap));
    stretchesIn(window, line.strokeWidth,
                [&](Point start, Point stop) { painter.drawLine(toQt(start), toQt(stop)); });
}

void Painter::drawProgress(const ProgressNode& bar, const Placing& placing) {
    const auto drawPill = [&](const Rect& area) {
        if (!isEmpty(area))
            painter.drawRoundedRect(toQt(area), area.height / 2, area.height / 2);
    };
    prepare(placing.transform, placing.opacity, true);
    painter.setPen(QPen(toQt(progressEdge), 1));
    painter.setBrush(toQt(progressTrack));
    drawPill(inflated(bar.anchoredBox(), -0.5));

    Rect filled = inflated(bar.anchoredBox(), -progressInset);
    filled.width *= bar.fraction;
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQt(progressFill));
    drawPill(filled);
}

} // namespace vantrel::detail
