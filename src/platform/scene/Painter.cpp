#include "platform/scene/Painter.h"

#include "platform/scene/Conversions.h"
#include "platform/scene/Effects.h"
#include "platform/scene/Pictures.h"
#include "platform/scene/StageCore.h"

namespace vantrel::detail {

namespace {

/// How long a scale, or an angle that keeps changing, must hold before pixels are made for it.
constexpr Millis restingTime = 150;
/// A raster stands in for sizes within these factors of its own.
constexpr double mostEnlargement = 1.5;
constexpr double mostReduction = 0.5;
/// In pixels a point, and in pixels.
constexpr double denseScreen = 2;
constexpr int largestSmoothedInMotion = 200 * 200;
constexpr double screensInLargestRaster = 4;
constexpr double longestRasterSide = 16'000;
/// In pixels: the opaque part of a smaller picture hides too little to be worth keeping track of.
constexpr int smallestOccluder = 256 * 256;
/// A turn this close to a mirror is one, but for rounding.
constexpr double mostUnevenMirror = 1e-9;
/// What is scaled beyond these cannot be made out, and would overflow the rasteriser.
constexpr double smallestScale = 1e-5;
constexpr double largestScale = 1e5;

bool isDrawable(const Affine& transform) {
    const auto isSane = [](double scale) { return scale > smallestScale && scale < largestScale; };
    return isSane(transform.xScale()) && isSane(transform.yScale());
}

Raster trimmed(QImage image, QPoint offset = {}) {
    if (image.isNull() || !image.hasAlphaChannel())
        return {image, offset, {}, image.rect()};
    const QRect inked = inkedArea(image);
    if (inked.isEmpty())
        return {};
    if (inked != image.rect())
        image = image.copy(inked);
    if (isOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    const bool mayHide = image.width() * image.height() >= smallestOccluder;
    return {image, offset + inked.topLeft(), {}, mayHide ? opaqueArea(image) : QRect()};
}

bool isMirror(const Affine& turn) {
    const auto isOne = [](double scale) { return std::abs(std::abs(scale) - 1) < mostUnevenMirror; };
    return turn.isUpright() && isOne(turn.a) && isOne(turn.d);
}

/// Turned or scaled with a clear pixel around it, a picture fades out at its edges without the
/// toolkit's antialiasing, which would cut each row into many spans and so defeat the bands.
Raster withClearEdge(const Raster& raster) {
    if (raster.image.isNull())
        return raster;
    QImage edged = clearImage(raster.image.size() + QSize(2, 2));
    QPainter(&edged).drawImage(1, 1, raster.image);
    return {edged, raster.offset - QPoint(1, 1)};
}

/// Flips the pixels in place where no one else holds them.
Raster turned(Raster upright, const Affine& turn) {
    const QRect box(upright.offset, upright.image.size());
    // Every toy of the side on the right is mirrored: flipping its pixels is exact and a tenth of the cost.
    if (isMirror(turn)) {
        const QPoint corner(turn.a < 0 ? -box.right() - 1 : box.left(),
                            turn.d < 0 ? -box.bottom() - 1 : box.top());
        const QSize size = upright.image.size();
        const QRect opaque = upright.opaque;
        return {std::move(upright.image).mirrored(turn.a < 0, turn.d < 0),
                corner,
                {},
                opaque.isEmpty() ? opaque
                                 : QRect(turn.a < 0 ? size.width() - 1 - opaque.right() : opaque.left(),
                                         turn.d < 0 ? size.height() - 1 - opaque.bottom() : opaque.top(),
                                         opaque.width(), opaque.height())};
    }
    // The star map turns a score of pictures a few times a second; each in one go would wake the
    // toolkit's thread pool for a picture of a few dozen rows.
    const Raster edged = withClearEdge(upright);
    const QRect area = toQt(turn.map(fromQt(QRect(edged.offset, edged.image.size())))).toAlignedRect();
    QImage image = clearImage(area.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    inBands(image.rect(), [&](const QRect& band) {
        painter.resetTransform();
        painter.setClipRect(band);
        painter.translate(-area.topLeft());
        painter.setTransform(toQt(turn), true);
        painter.drawImage(edged.offset, edged.image);
    });
    painter.end();
    return trimmed(image, area.topLeft());
}

bool sameScale(const Affine& a, const Affine& b) {
    constexpr double tolerance = 1e-9;
    const auto near = [](double x, double y) { return std::abs(x - y) <= tolerance * std::max(x, y); };
    return near(a.xScale(), b.xScale()) && near(a.yScale(), b.yScale());
}

} // namespace

Painter::Painter(Renderer& renderer, QImage& target, Millis now, bool exactly)
    : renderer(renderer),
      stage(renderer.stage),
      target(target),
      painter(&target),
      now(now),
      exactly(exactly) {}

void Painter::drawScene(const SceneNode& root, const Affine& toPixels, const QRect& area) {
    const Placing whole{toPixels, 1, area, target.rect()};
    prepare({}, 1, false);
    painter.setClipRect(area);
    // Betting that the last backdrop still hides all behind it costs one wasted pass when it does not.
    if (const auto backdrop = renderer.backdrop.lock(); backdrop && !backdrop->removed) {
        startAt = backdrop.get();
        unfilled = area;
        draw(root, whole);
        startAt = nullptr;
        if (unfilled.isEmpty())
            return;
        renderer.backdrop.reset();
        prepare({}, 1, false);
    }
    painter.fillRect(area, Qt::black);
    draw(root, whole);
}

void Painter::draw(const SceneNode& node, const Placing& ofParent) {
    if (!node.isOpen() || isEmpty(node.extent()))
        return;
    const Placing placing{ofParent.transform * node.toParent(), ofParent.opacity * node.alpha,
                          ofParent.window, ofParent.visible};
    if (!isDrawable(placing.transform))
        return;
    // A picture's mask goes into its raster.
    if (node.mask && node.kind != NodeKind::image)
        drawMasked(node, placing);
    else
        drawUnmasked(node, placing);
}

void Painter::drawUnmasked(const SceneNode& node, const Placing& placing) {
    switch (node.kind) {
    case NodeKind::group:
    case NodeKind::scroll: return drawGroup(static_cast<const GroupNode&>(node), placing);
    case NodeKind::snapshot: return drawSnapshot(static_cast<const SnapshotNode&>(node), placing);
    case NodeKind::image: return drawImage(static_cast<const ImageNode&>(node), placing);
    case NodeKind::sprite: return drawSprite(static_cast<const SpriteNode&>(node), placing);
    case NodeKind::text: return drawText(static_cast<const TextNode&>(node), placing);
    case NodeKind::shape: return drawShape(static_cast<const ShapeNode&>(node), placing);
    case NodeKind::progress: return drawProgress(static_cast<const ProgressNode&>(node), placing);
    case NodeKind::field:
    case NodeKind::page: return;
    }
}

void Painter::drawMasked(const SceneNode& node, const Placing& placing) {
    const QRect area = snapped(placing.transform.map(node.mask->box)) & placing.window;
    if (area.isEmpty())
        return;
    const Affine toLayer = Affine::placing({-area.x(), -area.y()}, 1, 1, 0) * placing.transform;
    QImage layer = clearImage(area.size());
    Painter(renderer, layer, now, exactly).drawUnmasked(node, {toLayer, 1, layer.rect(), layer.rect()});
    applyMask(layer, *node.mask, toLayer);
    copy({layer, {}}, area.topLeft(), placing.opacity);
}

void Painter::applyMask(QImage& image, const Mask& mask, const Affine& transform) {
    const Raster opacities = cached(CacheKey("mask", mask.file->key), [&] {
        QImage light = stage.pictures().pixels(*mask.file).convertToFormat(translucentFormat);
        lightToOpacity(light);
        return Raster{light, {}};
    });
    QImage cover = clearImage(image.size());
    QPainter coverPainter(&cover);
    coverPainter.setRenderHint(QPainter::SmoothPixmapTransform);
    coverPainter.setTransform(toQt(transform));
    coverPainter.drawImage(toQt(mask.box), opacities.image);
    coverPainter.end();

    QPainter imagePainter(&image);
    imagePainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    imagePainter.drawImage(0, 0, cover);
}

void Painter::drawGroup(const GroupNode& group, const Placing& placing) {
    if (!group.clip)
        return drawChildren(group, placing);
    const QRect clip = snapped(placing.transform.map(*group.clip)), window = clip & placing.window;
    if (window.isEmpty())
        return;
    painter.save();
    prepare({}, 1, false);
    painter.setClipRect(window, Qt::IntersectClip);
    if (!placing.transform.isUpright()) {
        prepare(placing.transform, 1, false);
        painter.setClipRect(toQt(*group.clip), Qt::IntersectClip);
    }
    drawChildren(group, {placing.transform, placing.opacity, window, clip & placing.visible});
    painter.restore();
}

void Painter::drawChildren(const GroupNode& group, const Placing& placing) {
    // Culling in the group's own plane costs four comparisons for each child off the screen.
    const auto toGroup = placing.transform.inverse();
    if (!toGroup)
        return;
    const Rect window = toGroup->map(inflated(fromQt(placing.window), spill));
    const SceneNode* first = startAt;
    while (first && first->parent != &group)
        first = first->parent;
    for (const auto& [child, extent] : group.placed()) {
        if (child == first)
            first = nullptr;
        if (!first && overlap(extent, window))
            draw(*child, placing);
    }
}

double Painter::largestRaster() const {
    return screensInLargestRaster * renderer.frame().width() * renderer.frame().height();
}

bool Painter::updatePose(const SceneNode& node, const Affine& transform) {
    Pose& pose = node.pose();
    if (pose.linear && *pose.linear != transform.linear()) {
        // A picture that turns in steps far apart, as the star map's planets do, is drawn exactly at
        // each step: one frame, where the motion's way would take one now and another once it rests.
        const bool turnsAlone = sameScale(*pose.linear, transform);
        if (!turnsAlone || (pose.changedAt && now < *pose.changedAt + restingTime))
            pose.restsAt = now + restingTime;
        pose.changedAt = now;
    }
    pose.linear = transform.linear();

    const auto serves = [](double have, double wanted) {
        return wanted <= have * mostEnlargement && wanted >= have * mostReduction;
    };
    const bool atRest = exactly || pose.restsAt <= now;
    if (atRest || !serves(pose.xScale, transform.xScale()) || !serves(pose.yScale, transform.yScale())) {
        pose.xScale = transform.xScale();
        pose.yScale = transform.yScale();
    }
    if (!atRest)
        renderer.repaintAtRest(node);
    return atRest;
}

void Painter::drawRaster(const SceneNode& node, const Rect& box, CacheKey content, const Placing& placing,
                         const Render& render) {
    const Affine& transform = placing.transform;
    const bool atRest = updatePose(node, transform);
    const double width = box.width * node.pose().xScale, height = box.height * node.pose().yScale;
    const double shrink = std::min({1.0, std::sqrt(largestRaster() / (width * height)),
                                    longestRasterSide / width, longestRasterSide / height});
    const QSize size(pixelsFor(width * shrink), pixelsFor(height * shrink));
    const CacheKey key(content, size.width(), size.height());
    const auto fresh = [&] { return trimmed(render(size, fitting(box, {width * shrink, height * shrink}))); };
    const auto upright = [&] { return cached(key, fresh); };

    const Point corner = transform.map(box.origin());
    const QPoint at(nearestPixel(corner.x), nearestPixel(corner.y));
    const Rect reach = transform.map(box);
    if (!atRest || shrink < 1 || reach.width * reach.height > largestRaster()) {
        const Affine toBox =
            Affine::placing(box.origin(), box.width / size.width(), box.height / size.height(), 0);
        const Raster raster = transform.isUpright() ? upright() : cached(CacheKey(key, "clear edge"), [&] {
            return withClearEdge(upright());
        });
        stretch(raster, transform * toBox, placing, !atRest && shrink == 1);
    } else if (transform.isUpright() && transform.a > 0 && transform.d > 0) {
        copyOpaque(node, upright(), at, placing);
    } else {
        const Affine turn = transform.linear() * Affine{1 / node.pose().xScale, 0, 0, 1 / node.pose().yScale};
        const auto make = [&] {
            // What shows of a mirrored node is its mirror image alone, so its upright pixels are kept
            // only if they were there already.
            const Raster* known = isMirror(turn) ? renderer.rasters.find(key) : nullptr;
            Raster raster = !isMirror(turn) ? upright() : known ? *known : fresh();
            return raster.image.isNull() ? raster : turned(std::move(raster), turn);
        };
        copyOpaque(node, cached(CacheKey(key, turn.a, turn.b, turn.c, turn.d), make), at, placing);
    }
}

void Painter::copyOpaque(const SceneNode& node, const Raster& raster, QPoint at, const Placing& placing) {
    copy(raster, at, placing.opacity);
    if (!raster.opaque.isEmpty())
        noteOpaque(node, raster.opaque.translated(at + raster.offset), placing);
}

Raster Painter::cached(CacheKey key, const std::function<Raster()>& make) {
    if (const Raster* known = renderer.rasters.find(key))
        return *known;
    const Raster made = make();
    return renderer.rasters.insert(key, made, static_cast<std::size_t>(made.image.sizeInBytes()));
}

void Painter::fill(const SceneNode& node, const QRect& pixels, const QColor& colour, const Placing& placing) {
    prepare({}, placing.opacity, false);
    inBands(pixels & placing.window, [&](const QRect& band) { painter.fillRect(band, colour); });
    if (colour.alpha() == 255)
        noteOpaque(node, pixels, placing);
}

void Painter::noteOpaque(const SceneNode& node, const QRect& area, const Placing& placing) {
    const QImage& frame = renderer.frame();
    if (painter.device() != &frame || placing.opacity != 1)
        return;
    if (&node == startAt && (area & placing.window).contains(unfilled))
        unfilled = {};
    const QRect shown = area & placing.visible;
    if (shown == frame.rect()) {
        stage.damage.setCover(node.weak_from_this());
        renderer.backdrop = node.weak_from_this();
    } else if (shown.width() * shown.height() >= smallestOccluder) {
        renderer.noteOccluder(node, shown);
    }
}

void Painter::prepare(const Affine& transform, double opacity, bool smooth) {
    // The smoothing hints slow down even plain copies, so they are on only where they show.
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing, smooth);
    painter.setTransform(toQt(transform));
    painter.setOpacity(opacity);
}

void Painter::stretch(const Raster& raster, const Affine& transform, const Placing& placing, bool inMotion) {
    // Smoothing is most of the cost of a zooming map, and on a dense screen nobody sees it missing.
    const bool rough = inMotion && transform.isUpright() &&
                       raster.image.width() * raster.image.height() > largestSmoothedInMotion &&
                       renderer.frame().width() >= denseScreen * stage.visibleArea.width;
    // The rough way may drop a last row or column, which would part opaque tiles.
    const double bleed = rough && !raster.image.hasAlphaChannel() ? 1 : 0;
    const Rect area = inflated(fromQt(QRect(raster.offset, raster.image.size())), bleed);
    const auto draw = [&] {
        prepare(transform, placing.opacity, !rough);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawImage(toQt(area), raster.image);
    };
    // The rough way is a plain scaled copy, which the toolkit does in one go.
    if (rough)
        return draw();
    inBands(snapped(inflated(transform.map(area), 1)) & placing.window, [&](const QRect& band) {
        painter.save();
        painter.resetTransform();
        painter.setClipRect(band, Qt::IntersectClip);
        draw();
        painter.restore();
    });
}

void Painter::copy(const Raster& raster, QPoint at, double opacity) {
    prepare({}, opacity, false);
    painter.drawImage(at + raster.offset, raster.image);
}

} // namespace vantrel::detail
