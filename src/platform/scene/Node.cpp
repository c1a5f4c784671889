/*
 * Implements the public node handle over a weak pointer to a SceneNode. Calls lock that pointer
 * first and treat a removed node as gone, so on a stale handle setters do nothing and getters
 * return defaults. Plain properties are written through the node's set(), while touch focus,
 * animations and timers are handed to services of the stage. Taps are built on top of the touch
 * listener and touch focus.
 */
#include "platform/Scene.h"
#include "platform/scene/Pictures.h"
#include "platform/scene/ScrollNode.h"
#include "platform/scene/StageCore.h"

namespace vantrel {

using namespace detail;

namespace {

// The member pointer picks the property. A node that is gone reads as T{}, so its scale and alpha
// are 0, not 1.
template <class T>
T read(const std::shared_ptr<SceneNode>& node, T SceneNode::*field) {
    return node ? (*node).*field : T{};
}

template <class T>
void write(const std::shared_ptr<SceneNode>& node, T SceneNode::*field, T value) {
    if (node)
        node->set((*node).*field, value);
}

// An empty listener becomes a null pointer, so passing one clears what was set before.
template <class Listener>
std::shared_ptr<const Listener> shared(Listener listener) {
    return listener ? std::make_shared<const Listener>(std::move(listener)) : nullptr;
}

} // namespace

std::shared_ptr<SceneNode> Node::lock() const {
    // A removed node may live on while someone still holds it, as Natives does until
    // forgetRemoved(), so a successful lock alone does not prove that it exists.
    auto locked = node.lock();
    return locked && !locked->removed ? locked : nullptr;
}

bool Node::exists() const {
    return lock() != nullptr;
}

bool Node::operator==(const Node& other) const {
    // Compares ownership rather than locked pointers, so two handles to different nodes stay
    // unequal after both nodes are gone, when locking would give null for each.
    return !node.owner_before(other.node) && !other.node.owner_before(node);
}

void Node::remove() const {
    if (const auto self = lock())
        self->remove();
}

Group Node::parent() const {
    const auto self = lock();
    return self && self->parent ? Group(self->parent->weak_from_this()) : Group();
}

void Node::toFront() const {
    parent().insert(*this);
}

void Node::toBack() const {
    parent().insert(*this, 0);
}

Point Node::position() const {
    return read(lock(), &SceneNode::position);
}

void Node::setPosition(Point position) const {
    write(lock(), &SceneNode::position, tame(position));
}

double Node::xScale() const {
    return read(lock(), &SceneNode::xScale);
}

double Node::yScale() const {
    return read(lock(), &SceneNode::yScale);
}

void Node::setScale(double x, double y) const {
    write(lock(), &SceneNode::xScale, tame(x));
    write(lock(), &SceneNode::yScale, tame(y));
}

double Node::rotation() const {
    return read(lock(), &SceneNode::rotation);
}

void Node::setRotation(double degrees) const {
    write(lock(), &SceneNode::rotation, tame(degrees));
}

Anchor Node::anchor() const {
    return read(lock(), &SceneNode::anchor);
}

void Node::setAnchor(Anchor anchor) const {
    const auto self = lock();
    write(self, &SceneNode::anchor, {tame(anchor.x), tame(anchor.y)});
    // The anchor has changed but the size has not; resizing a scroll view to its present size
    // makes it work out again what depends on both.
    if (const auto view = as<ScrollNode>(self))
        view->resize(view->size());
}

double Node::alpha() const {
    return read(lock(), &SceneNode::alpha);
}

void Node::setAlpha(double alpha) const {
    // The stored value stays between 0 and 1: 1.7 becomes 1 and -0.2 becomes 0.
    write(lock(), &SceneNode::alpha, std::clamp(tame(alpha), 0.0, 1.0));
}

bool Node::isVisible() const {
    return read(lock(), &SceneNode::visible);
}

void Node::setVisible(bool visible) const {
    if (const auto self = lock()) {
        self->set(self->visible, visible);
        // Must follow the change: if the focused field no longer shows, it loses the keyboard and
        // hears "ended".
        self->stage.natives.dropHiddenFocus();
    }
}

Size Node::size() const {
    const auto self = lock();
    return self ? self->size() : Size{};
}

void Node::setSize(Size size) const {
    if (const auto self = lock())
        self->resize(size);
}

Rect Node::bounds() const {
    const auto self = lock();
    if (!self)
        return {};
    // With no bounds to report, the result is an empty rectangle where the node's origin falls in
    // the content, so the caller still learns a position.
    return self->boundsUnder(self->toContent()).value_or(Rect::around(localToContent({}), {}));
}

Point Node::localToContent(Point local) const {
    const auto self = lock();
    return self ? self->toContent().map(local) : Point{};
}

Point Node::contentToLocal(Point content) const {
    const auto self = lock();
    // Where the transform cannot be undone, the answer is the default point.
    return self ? self->toContent().unmap(content).value_or(Point{}) : Point{};
}

void Node::setMask(const Picture& mask, std::optional<Size> size) const {
    const auto self = lock();
    if (!self)
        return;
    // If the picture cannot be had, the mask that was there stays.
    if (const auto file = requirePicture(self->stage, mask)) {
        // Called while the old mask is still in place, so the node is told of the change before
        // its look differs.
        self->willChange();
        // The box is centred on the node's origin and takes the picture's natural size unless one
        // is given.
        self->mask = std::make_unique<const Mask>(
            Mask{file, Rect::around({}, tame(size.value_or(file->naturalSize())))});
    }
}

void Node::onTouch(TouchListener listener) const {
    if (const auto self = lock()) {
        self->touchListener = shared(std::move(listener));
        // Lifts the wheel block of an earlier swallowTouches(), since that listener has just been
        // replaced.
        self->stopsWheel = false;
    }
}

void Node::onTap(Action action) const {
    // Captures a handle, which holds the node weakly. A shared pointer here would form a cycle, as
    // the node owns its listener, and the node would never be freed.
    onTouch([self = *this, action = std::move(action)](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began)
            self.takeFocus(touch);
        // Once the focus has gone elsewhere the action can no longer run for this touch, yet the
        // touch still counts as handled.
        if (!self.hasFocus(touch))
            return true;
        // Dereferencing lock() relies on hasFocus(), which is true only for a live node. A finger
        // that slides off and lifts outside the bounds runs no action.
        if (touch.phase == TouchPhase::moved)
            ScrollNode::handOverIfDragged(*self.lock(), touch);
        else if (touch.phase == TouchPhase::ended && self.bounds().contains(touch.point) && action)
            action();
        return true;
    });
}

void Node::swallowTouches() const {
    onTouch([](const TouchEvent&) { return true; });
    // Set after onTouch(), which clears the flag; in the other order the wheel would not be
    // stopped.
    if (const auto self = lock())
        self->stopsWheel = true;
}

void Node::setHitTestable(bool always) const {
    if (const auto self = lock())
        self->alwaysHit = always;
}

void Node::onWheel(WheelListener listener) const {
    if (const auto self = lock())
        self->wheelListener = shared(std::move(listener));
}

void Node::takeFocus(const TouchEvent& touch) const {
    if (const auto self = lock())
        self->stage.touches.setFocus(touch.id, self);
}

void Node::releaseFocus(const TouchEvent& touch) const {
    // Only the holder gets here, so a node cannot take the focus away from another one.
    if (hasFocus(touch))
        lock()->stage.touches.setFocus(touch.id, nullptr);
}

bool Node::hasFocus(const TouchEvent& touch) const {
    const auto self = lock();
    return self && self->stage.touches.holds(*self, touch.id);
}

Animation Node::animate(Tween tween) const {
    const auto self = lock();
    return self ? self->stage.animator.start(self, std::move(tween)) : Animation();
}

void Node::cancelAnimations() const {
    if (const auto self = lock())
        self->stage.animator.cancelAllOf(*self);
}

TimerHandle Node::after(Millis delay, Action action) const {
    const auto self = lock();
    // The handle goes through the node's keep() on its way out, as in the two calls below. If the
    // node is gone, no timer starts and the action is dropped.
    return self ? self->keep(self->stage.timers.after(delay, std::move(action))) : TimerHandle();
}

TimerHandle Node::every(Millis period, Action action) const {
    const auto self = lock();
    return self ? self->keep(self->stage.timers.every(period, std::move(action))) : TimerHandle();
}

TimerHandle Node::everyOnBeat(Millis period, Action action) const {
    const auto self = lock();
    return self ? self->keep(self->stage.timers.everyOnBeat(period, std::move(action))) : TimerHandle();
}

} // namespace vantrel
