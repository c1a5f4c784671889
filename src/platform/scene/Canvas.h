#pragma once

#include <QImage>
#include <QWidget>

#include "platform/scene/Affine.h"

namespace vantrel::detail {

class StageCore;

/// The widget that shows a stage, as large as fits without changing its shape, and is the parent of
/// its fields and web pages. The game shows it as its window; elsewhere it stays off the screen.
class Canvas : public QWidget {
public:
    explicit Canvas(StageCore& stage);

    /// Draws what has changed, and moves the native views to their places. True if it drew.
    bool present();
    /// The whole screen, native views included.
    QImage screenshot();

    Affine contentToWidget() const;
    Point toContent(QPointF position) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect viewport() const;

    StageCore& stage;
};

} // namespace vantrel::detail
