#pragma once

#include <QPainter>

#include "platform/scene/Leaves.h"
#include "platform/scene/Renderer.h"

namespace vantrel::detail {

/// One pass over the tree onto one image. Pictures, texts and snapshots are made into rasters at
/// the size they have on the screen, so that drawing them again is a plain copy.
class Painter {
public:
    /// By snapping and smoothing, a node's pixels may lie this far outside its extent.
    static constexpr double spill = 2.5;

    Painter(Renderer& renderer, QImage& target, Millis now, bool exactly);

    /// Replaces that part of the image.
    void drawScene(const SceneNode& root, const Affine& toPixels, const QRect& area);

private:
    /// How a node's own plane reaches the image.
    struct Placing {
        Affine transform;
        double opacity;
        /// Nothing outside it can be seen.
        QRect window;
        /// Where it shows on the whole screen, as far as the clips of its groups let it.
        QRect visible;
    };

    void draw(const SceneNode& node, const Placing& ofParent);
    void drawMasked(const SceneNode& node, const Placing& placing);
    void drawUnmasked(const SceneNode& node, const Placing& placing);
    void drawGroup(const GroupNode& group, const Placing& placing);
    void drawChildren(const GroupNode& group, const Placing& placing);

    void drawImage(const ImageNode& image, const Placing& placing);
    /// One copy of the picture, at the node's origin under `placing`.
    void drawOneImage(const ImageNode& image, const Placing& placing);
    void drawSprite(const SpriteNode& sprite, const Placing& placing);
    /// Straight from the sheet, or from a copy of it at half its size or less where the frame is
    /// shown that small; `area` is the frame's, in the sheet's pixels.
    void drawPassingFrame(const SpriteNode& sprite, const Rect& area, const Placing& placing);
    /// The sheet ready to draw, at its own size or, for a `level` above 0, halved that many times.
    QImage sheetOf(const SpriteNode& sprite, int level);
    void drawText(const TextNode& text, const Placing& placing);
    void drawSnapshot(const SnapshotNode& snapshot, const Placing& placing);
    void drawShape(const ShapeNode& shape, const Placing& placing);
    void drawDashes(const ShapeNode& line, const Placing& placing);
    void drawProgress(const ProgressNode& bar, const Placing& placing);

    /// Makes an image of that size, from the transform of the node's plane into it.
    using Render = std::function<QImage(QSize, const Affine&)>;
    void drawRaster(const SceneNode& node, const Rect& box, CacheKey content, const Placing& placing,
                    const Render& render);
    /// Chooses the scale of the node's raster. False while the node is being scaled or turned.
    bool updatePose(const SceneNode& node, const Affine& transform);
    Raster cached(CacheKey key, const std::function<Raster()>& make);
    double largestRaster() const;
    void applyMask(QImage& image, const Mask& mask, const Affine& transform);

    /// Of a small picture whose pixels are all the same; nothing for any other.
    std::optional<QColor> soleColour(const PictureFile& file);
    void fill(const SceneNode& node, const QRect& pixels, const QColor& colour, const Placing& placing);
    /// The node has just filled `area` with opaque pixels.
    void noteOpaque(const SceneNode& node, const QRect& area, const Placing& placing);
    void prepare(const Affine& transform, double opacity, bool smooth);
    void stretch(const Raster& raster, const Affine& transform, const Placing& placing, bool inMotion);
    void copy(const Raster& raster, QPoint at, double opacity);
    /// And notes where it hid what lies behind it.
    void copyOpaque(const SceneNode& node, const Raster& raster, QPoint at, const Placing& placing);

    Renderer& renderer;
    StageCore& stage;
    QImage& target;
    QPainter painter;
    const Millis now;
    const bool exactly;
    /// What lies behind this node is left out, and `unfilled` is empty once the node has hidden it.
    const SceneNode* startAt = nullptr;
    QRect unfilled;
};

} // namespace vantrel::detail
