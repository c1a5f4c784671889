#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "platform/scene/LruCache.h"

namespace vantrel::detail {

class SceneNode;
class StageCore;

/// Pixels ready to be copied to the screen, without their clear border.
struct Raster {
    QImage image;
    QPoint offset;
    /// For a stamp that is laid over many places: the first and last inked column of each row.
    std::vector<std::pair<int, int>> inked;
    /// Of the image, where it hides what lies behind it; it is found only for large images.
    QRect opaque;
};

/// Keeps a frame that shows the stage, and draws again only those parts of it that have changed.
class Renderer {
public:
    explicit Renderer(StageCore& stage);

    void resize(QSize pixels);
    /// Brings the frame up to date, and gives the parts of it that were drawn.
    std::vector<QRect> update();
    /// Draws everything, at full quality even where it is being scaled or turned.
    const QImage& finished();
    const QImage& frame() const { return frame_; }

    /// When `update` would redraw, at full quality, something that has come to rest.
    std::optional<Millis> nextUpdate() const;
    /// Lets go of pixels that have not been used for some calls. True while it may free more.
    bool tidy();
    std::size_t cachedBytes() const { return rasters.cost(); }

private:
    friend class Painter;

    std::vector<QRect> draw(bool exactly);
    void repaintAtRest(const SceneNode& node);
    /// The node has just laid opaque pixels on that part of the frame.
    void noteOccluder(const SceneNode& node, const QRect& pixels);

    StageCore& stage;
    QImage frame_;
    LruCache<Raster> rasters{0};
    std::vector<std::weak_ptr<SceneNode>> restless;
    /// The topmost node that was last seen to fill the frame with opaque pixels.
    std::weak_ptr<const SceneNode> backdrop;
    bool drewSinceTidy = false;
};

} // namespace vantrel::detail
