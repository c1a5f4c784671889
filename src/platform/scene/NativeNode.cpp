#include "platform/scene/NativeNode.h"

#include <utility>

#include "platform/scene/Canvas.h"
#include "platform/scene/Conversions.h"
#include "platform/scene/StageCore.h"

namespace vantrel::detail {

namespace {

constexpr int longestSide = 8192;
constexpr double smallestScale = 0.05;
constexpr double largestScale = 20;

} // namespace

NativeNode::NativeNode(StageCore& stage, NodeKind kind, Size size) : SceneNode(stage, kind) {
    size_ = tame(size);
}

NativeNode::~NativeNode() {
    // In a window, a widget may be running an event loop of its own, as while text is dragged.
    if (widget && stage.watched)
        widget->deleteLater();
    else
        delete widget;
}

Rect NativeNode::shownArea() const {
    return isShown() ? onScreen(extent()) : Rect{};
}

bool NativeNode::place() {
    if (!widget)
        return false;
    const Rect shown = shownArea();
    if (isEmpty(shown)) {
        // One that is only out of view keeps the keyboard.
        if (isShown())
            widget->move(-2 * longestSide, 0);
        else
            hide();
        return false;
    }
    const Affine toWidget = stage.canvas().contentToWidget();
    const Affine transform = toWidget * toContent();
    QRect geometry = snapped(transform.map(anchoredBox()));
    geometry.setSize(geometry.size().boundedTo({longestSide, longestSide}));
    const QRect uncovered = snapped(toWidget.map(shown));
    const QRegion cut = uncovered.contains(geometry) ? QRegion() : uncovered.translated(-geometry.topLeft());

    const double scale = std::clamp(tame(transform.yScale()), smallestScale, largestScale);
    if (std::exchange(shownScale, scale) != scale)
        rescale(scale);
    widget->setGeometry(geometry);
    if (widget->mask() != cut)
        widget->setMask(cut);
    widget->show();
    return true;
}

void NativeNode::releaseKeyboard() {
    const QWidget* holder = widget ? stage.canvas().focusWidget() : nullptr;
    if (holder && (holder == widget || widget->isAncestorOf(holder)))
        stage.canvas().setFocus();
}

void NativeNode::hide() {
    // Else the toolkit would pass the keyboard on to the next field.
    releaseKeyboard();
    if (widget)
        widget->hide();
}

void NativeNode::retire() {
    SceneNode::retire();
    hide();
}

} // namespace vantrel::detail
