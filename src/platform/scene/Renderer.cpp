/*
 * Keeps one image in step with the stage by drawing again only its damaged areas. `draw` lays the
 * stage out, turns nodes that have come to rest into damage, then maps the damage to pixels and
 * runs a painter over each area. The painter reports back through `noteOccluder` and
 * `repaintAtRest`, for the benefit of later draws.
 */
#include "platform/scene/Renderer.h"

#include <utility>

#include "platform/scene/Conversions.h"
#include "platform/scene/Painter.h"
#include "platform/scene/Pictures.h"
#include "platform/scene/StageCore.h"

namespace vantrel::detail {

namespace {

constexpr std::size_t cachedScreens = 20;
constexpr std::uint64_t tidiesARasterOutlives = 4;

} // namespace

Renderer::Renderer(StageCore& stage) : stage(stage) {
    resize({nearestPixel(stage.devicePixels.width), nearestPixel(stage.devicePixels.height)});
}

void Renderer::resize(QSize pixels) {
    pixels = pixels.expandedTo({1, 1});
    if (pixels == frame_.size())
        return;
    frame_ = QImage(pixels, QImage::Format_RGB32);
    // The budget follows the frame: 1000 by 500 pixels of 4 bytes take 2,000,000 bytes, so the
    // rasters may cost 40,000,000. The new cache starts empty.
    rasters = LruCache<Raster>(cachedScreens * static_cast<std::size_t>(frame_.sizeInBytes()));
    // A new QImage holds undefined pixels, so all of it must be drawn before it is shown.
    stage.damage.noteEverything();
    stage.damage.forgetOccluders();
}

std::vector<QRect> Renderer::update() {
    return draw(false);
}

const QImage& Renderer::finished() {
    stage.damage.noteEverything();
    draw(true);
    return frame_;
}

std::vector<QRect> Renderer::draw(bool exactly) {
    stage.layOut();
    const Millis now = stage.clock.ticks();
    // This comes before the damage is taken, so that settled nodes are drawn in this very pass.
    // With the flag cleared, the painter can list a node anew.
    std::erase_if(restless, [&](const auto& entry) {
        const auto node = entry.lock();
        if (node && node->pose().restsAt <= now) {
            node->pose().awaitsRepaint = false;
            stage.damage.noteChange(*node);
        }
        return !node || !node->pose().awaitsRepaint;
    });

    const Affine toPixels = fitting(stage.visibleArea, frame_.size());
    std::vector<QRect> drawn;
    for (const Rect& area : stage.damage.take())
        drawn.push_back(snapped(inflated(toPixels.map(area), Painter::spill)) & frame_.rect());
    if (drawn.empty())
        return drawn;

    drewSinceTidy = true;
    Painter painter(*this, frame_, now, exactly);
    for (const QRect& area : drawn)
        painter.drawScene(*stage.root, toPixels, area);
    return drawn;
}

void Renderer::noteOccluder(const SceneNode& node, const QRect& pixels) {
    // What a node behind it draws may spill a little beyond its own place.
    const int margin = static_cast<int>(std::ceil(Painter::spill));
    // With a margin of 1, 100 by 50 pixels shrink to 98 by 48, and a strip 2 wide becomes empty
    // and is not noted.
    const QRect inner = pixels.adjusted(margin, margin, -margin, -margin);
    if (const auto toContent = fitting(stage.visibleArea, frame_.size()).inverse();
        toContent && !inner.isEmpty())
        stage.damage.noteOccluder(node, toContent->map(fromQt(QRectF(inner))));
}

void Renderer::repaintAtRest(const SceneNode& node) {
    // The flag keeps a waiting node from being listed twice.
    if (!std::exchange(node.pose().awaitsRepaint, true))
        restless.push_back(std::const_pointer_cast<SceneNode>(node.shared_from_this()));
}

std::optional<Millis> Renderer::nextUpdate() const {
    std::optional<Millis> next;
    for (const auto& entry : restless)
        if (const auto node = entry.lock())
            keepEarlier(next, node->pose().restsAt);
    return next;
}

bool Renderer::tidy() {
    // A still screen keeps its rasters: the next change will want them.
    if (std::exchange(drewSinceTidy, false))
        rasters.sweep(tidiesARasterOutlives);
    return stage.pictures().tidy();
}

} // namespace vantrel::detail
