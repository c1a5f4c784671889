#pragma once

#include "platform/scene/SceneNode.h"

class QWidget;

namespace vantrel::detail {

/// A node that is shown by a widget of the toolkit, which lies on the canvas above the scene.
class NativeNode : public SceneNode {
public:
    NativeNode(StageCore& stage, NodeKind kind, Size size);
    ~NativeNode() override;

    /// In content points; empty while it is hidden.
    Rect shownArea() const;
    /// Moves, clips or hides the widget. True when it shows.
    bool place();
    void releaseKeyboard();

protected:
    void retire() override;
    /// The widget now has so many pixels to the point.
    virtual void rescale(double scale) = 0;

    /// Owned. Null for a page that is only remembered.
    QWidget* widget = nullptr;

private:
    void hide();

    double shownScale = 0;
};

} // namespace vantrel::detail
