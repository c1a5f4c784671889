/*
 * Holds the tree of nodes, whose transforms and extents are worked out on demand and kept until a
 * change. `willChange` reports the damage, drops the node's own cached geometry and the extents of
 * its ancestors, and raises the ancestors' revisions. A group lists its open children again only
 * when its revision has moved on. Nodes enter a group through `attach` and leave through `detach`,
 * which both go by way of that same upkeep.
 */
#include "platform/scene/SceneNode.h"

#include <utility>

#include "platform/scene/StageCore.h"

namespace vantrel::detail {

void SceneNode::resize(Size size) {
    set(size_, tame(size));
}

Rect SceneNode::anchoredBox() const {
    // An anchor of 0.5, 0.5 on a node of 100 by 40 puts the box at -50, -20.
    const Size own = size();
    return {-anchor.x * own.width, -anchor.y * own.height, own.width, own.height};
}

std::optional<Rect> SceneNode::boundsUnder(const Affine& transform) const {
    return transform.map(box().value_or(Rect{}));
}

bool SceneNode::hear(const TouchEvent& event) {
    const auto listener = touchListener;
    return listener && (*listener)(event);
}

bool SceneNode::hearWheel(Point point, double steps) {
    const auto listener = wheelListener;
    if (listener)
        (*listener)(point, steps);
    // A listener takes the wheel whatever it does with it; `stopsWheel` takes it without one.
    return listener || stopsWheel;
}

bool SceneNode::isShown() const {
    return !removed && isOpen() && (!parent || parent->isShown());
}

bool SceneNode::isExposed() const {
    return isShown() && !stage.damage.isCovered(*this);
}

const Affine& SceneNode::toParent() const {
    if (!hasToParent) {
        toParent_ = Affine::placing(position, xScale, yScale, rotation);
        hasToParent = true;
    }
    return toParent_;
}

Affine SceneNode::toContent() const {
    return parent ? parent->toContent() * toParent() : toParent();
}

const Rect& SceneNode::extent() const {
    if (!hasExtent) {
        // The mask's box lies in the node's own plane, so it must cut before the transform is
        // applied.
        extent_ = toParent().map(mask ? intersection(paintBox(), mask->box) : paintBox());
        hasExtent = true;
    }
    return extent_;
}

Pose& SceneNode::pose() const {
    if (!pose_)
        pose_ = std::make_unique<Pose>();
    return *pose_;
}

Rect SceneNode::onScreen(Rect area) const {
    // Each clip is in its group's own plane, so it cuts the area before that group's transform
    // carries it up.
    for (const GroupNode* group = parent; group; group = group->parent)
        area = group->toParent().map(group->clip ? intersection(area, *group->clip) : area);
    return intersection(area, stage.visibleArea);
}

void SceneNode::willChange() {
    // Noted before the geometry is dropped, and before the caller writes the new value, while the
    // node still has its old place.
    stage.damage.noteChange(*this);
    forgetGeometry();
}

void SceneNode::forgetGeometry() {
    hasToParent = false;
    hasExtent = false;
    // Descendants need no visit: what they cache is relative to their own parent. The node's own
    // revision stays, since its contents have not changed.
    for (GroupNode* group = parent; group; group = group->parent) {
        group->hasExtent = false;
        ++group->revision;
    }
}

void SceneNode::remove() {
    if (removed || !parent)
        return;
    // The stage gets a shared pointer first, because `detach` drops the one that the group holds.
    stage.bury(shared_from_this());
    parent->detach(*this);
    retire();
}

void SceneNode::retire() {
    removed = true;
    timers.clear();
}

TimerHandle SceneNode::keep(Timer timer) {
    std::erase_if(timers, [](const Timer& old) { return !old.isRunning(); });
    return timers.emplace_back(std::move(timer)).handle();
}

Rect GroupNode::paintBox() const {
    const Rect all = placing().box.value_or(Rect{});
    return clip ? intersection(all, *clip) : all;
}

const std::vector<GroupNode::Placed>& GroupNode::placed() const {
    return placing().children;
}

const GroupNode::Placing& GroupNode::placing() const {
    // Every change inside the group counts in its revision; moving the group itself does not.
    if (placedRevision == revision)
        return placing_;
    placing_.children.clear();
    placing_.box.reset();
    for (const auto& child : children) {
        if (child->isOpen() && !isEmpty(child->extent())) {
            placing_.children.push_back({child.get(), child->extent()});
            include(placing_.box, child->extent());
        }
    }
    // The list holds bare pointers. They stay valid because `detach` raises the revision, which
    // forces a new list before the next use.
    placedRevision = revision;
    return placing_;
}

std::optional<Rect> GroupNode::boundsUnder(const Affine& transform) const {
    std::optional<Rect> all;
    // Each child is measured under the whole transform, which keeps the box tight: a 10 by 10
    // square turned 45 degrees in a group turned 45 gives 10 by 10, not 20 by 20.
    for (const auto& child : children)
        if (const auto bounds = child->boundsUnder(transform * child->toParent()))
            include(all, *bounds);
    return all && clip ? intersection(*all, transform.map(*clip)) : all;
}

void GroupNode::insert(const std::shared_ptr<SceneNode>& child, std::optional<int> index) {
    if (&child->stage != &stage)
        return;
    // A node put into itself or its own descendant would make a loop, and walks up the parents
    // would not end.
    for (const SceneNode* ancestor = this; ancestor; ancestor = ancestor->parent)
        if (ancestor == child.get())
            return;
    // The child must already have a parent. It leaves before the index is clamped, so within one
    // group the index counts the others: of three children, the first moved to 2 ends on top.
    child->parent->detach(*child);
    const int top = static_cast<int>(children.size());
    attach(child, std::clamp(index.value_or(top), 0, top));
}

void GroupNode::clear() {
    // From the top, where taking a child out moves no other.
    while (!children.empty())
        children.back()->remove();
}

void GroupNode::retire() {
    SceneNode::retire();
    readied.clear();
    // The children stay in the list with their parent set, but a later `remove` on one does
    // nothing, as it is marked removed.
    for (const auto& child : children)
        child->retire();
}

void GroupNode::attach(std::shared_ptr<SceneNode> child, std::size_t index) {
    // The parent comes first, so that `forgetGeometry` reaches the new ancestors.
    child->parent = this;
    child->forgetGeometry();
    stage.damage.noteArrival(*child);
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void GroupNode::detach(SceneNode& child) {
    // This needs the parent still set, to reach the ancestors that lose the child.
    child.willChange();
    child.parent = nullptr;
    // The search runs from the top, where `clear` takes its children. `std::next(found).base()` is
    // the forward iterator to the same element.
    const auto found = std::find_if(children.rbegin(), children.rend(),
                                    [&](const auto& other) { return other.get() == &child; });
    children.erase(std::next(found).base());
}

SnapshotNode::SnapshotNode(StageCore& stage, Size size, double blur)
    : GroupNode(stage, NodeKind::snapshot), blur(tameLength(blur)), serial(stage.nextSerial()) {
    // `paintBox` and `boundsUnder` read the clip unchecked, so it must stay set.
    clip = Rect::around({}, tame(size));
}

} // namespace vantrel::detail
