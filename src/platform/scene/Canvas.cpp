/*
 * Shows the renderer's frame in a widget, centred and with black margins. `present` has the
 * renderer redraw what changed and asks Qt to repaint just those parts; `paintEvent` later copies
 * them out of the frame. Painting and pointer mapping both start from `viewport`, so they agree.
 */
#include "platform/scene/Canvas.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/scene/Conversions.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/StageCore.h"

namespace vantrel::detail {

Canvas::Canvas(StageCore& stage) : stage(stage) {
    // Qt then leaves the old pixels in place before a paint, so `paintEvent` has to fill the
    // margins as well.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(nearestPixel(stage.devicePixels.width), nearestPixel(stage.devicePixels.height));
    // Holds the keyboard while no field does, but a click on the scene takes it from none.
    setFocusPolicy(Qt::NoFocus);
    setFocus();
}

// A stage of 1600 by 800 in a widget of 1000 by 1000 gets 1000 by 500, 250 from the top.
QRect Canvas::viewport() const {
    const QSize shape = QSizeF(stage.devicePixels.width, stage.devicePixels.height).toSize();
    const QSize fitted = shape.scaled(size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    return {QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
}

Affine Canvas::contentToWidget() const {
    const QRect view = viewport();
    return Affine::placing({view.x(), view.y()}, 1, 1, 0) * fitting(stage.visibleArea, view.size());
}

Point Canvas::toContent(QPointF position) const {
    return contentToWidget().unmap({position.x(), position.y()}).value_or(Point{});
}

bool Canvas::present() {
    const QRect view = viewport();
    const double ratio = devicePixelRatioF();
    stage.renderer().resize(view.size() * ratio);
    const std::vector<QRect> areas = stage.renderer().update();
    // Areas come in device pixels but updates go in widget units, rounded outwards: at a ratio of
    // 1.5 with no margin, pixels 10 to 20 become 6 to 14.
    for (const QRect& drawn : areas)
        update(QRectF(QPointF(drawn.topLeft()) / ratio + view.topLeft(), QSizeF(drawn.size()) / ratio)
                   .toAlignedRect());
    stage.natives.place();
    return !areas.empty();
}

QImage Canvas::screenshot() {
    const QImage frame = stage.renderer().finished();
    if (!stage.natives.place())
        return frame;
    // `grab` paints the child widgets too, so the pages are awaited first.
    stage.natives.awaitPages();
    return grab().toImage();
}

void Canvas::paintEvent(QPaintEvent* event) {
    const QRect view = viewport();
    QPainter painter(this);
    for (const QRect& margin : event->region().subtracted(view))
        painter.fillRect(margin, Qt::black);
    // Under a clip of several rectangles the toolkit would wake a thread pool to copy line by line.
    for (const QRect& area : event->region()) {
        painter.setClipRect(area);
        painter.drawImage(view, stage.renderer().frame());
    }
}

} // namespace vantrel::detail
