/*
 * Follows each finger from its beginning to its end or cancellation and decides which nodes hear
 * of it. A node that holds the finger gets its events alone; otherwise the nodes under the point
 * are asked in turn until one accepts. Wheel steps use the same hit test but have no holder.
 * Listeners may remove nodes, so hits are shared pointers and are checked before each call.
 */
#include "platform/scene/TouchRouter.h"

#include "platform/scene/Pictures.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/StageCore.h"

namespace vantrel::detail {

void TouchRouter::touch(TouchPhase phase, int id, Point point) {
    point = tame(point);
    if (phase == TouchPhase::began && !begin(id, point))
        return;
    Finger* finger = find(id);
    // A finger refused at its beginning is not in the list, so its later events end here.
    if (!finger)
        return;
    finger->point = point;
    const TouchEvent event{phase, id, point, finger->start, stage.clock.ticks()};
    deliver(event, finger->focus.lock());
    // Erased by id, since a listener may have changed the list and left the pointer dangling.
    if (event.isOver())
        std::erase_if(fingers, [id](const Finger& other) { return other.id == id; });
}

bool TouchRouter::begin(int id, Point point) {
    // A finger that begins twice is first cancelled at its last point, which keeps ids unique.
    if (const Finger* stale = find(id))
        touch(TouchPhase::cancelled, id, stale->point);
    if ((!multiTouch && !fingers.empty()) || stage.natives.press(point))
        return false;
    fingers.push_back({id, point, point, {}});
    return true;
}

void TouchRouter::deliver(const TouchEvent& event, const std::shared_ptr<SceneNode>& focus) {
    if (focus && !focus->removed) {
        focus->hear(event);
        return;
    }
    for (const auto& node : hitsAt(event.point))
        if (!node->removed && node->hear(event))
            return;
}

void TouchRouter::wheel(Point point, double steps) {
    point = tame(point);
    for (const auto& node : hitsAt(point))
        if (!node->removed && node->hearWheel(point, tame(steps)))
            return;
}

void TouchRouter::cancelAll() {
    // Each cancelled finger leaves the list, hence the copy.
    for (const Finger& finger : std::vector(fingers))
        touch(TouchPhase::cancelled, finger.id, finger.point);
}

void TouchRouter::setFocus(int id, const std::shared_ptr<SceneNode>& node) {
    if (Finger* finger = find(id))
        finger->focus = node;
}

bool TouchRouter::holds(const SceneNode& node, int id) const {
    return std::any_of(fingers.begin(), fingers.end(), [&](const Finger& finger) {
        return finger.id == id && finger.focus.lock().get() == &node;
    });
}

TouchRouter::Finger* TouchRouter::find(int id) {
    for (Finger& finger : fingers)
        if (finger.id == id)
            return &finger;
    return nullptr;
}

TouchRouter::Hits TouchRouter::hitsAt(Point point) const {
    Hits hits;
    collectHits(*stage.root, point, false, hits);
    return hits;
}

// Children are tried last to first and a node is added after them, so a parent hears after its
// children. The result tells the parent that something below it was hit, even a child that does
// not listen.
bool TouchRouter::collectHits(SceneNode& node, Point inParent, bool ancestorListens, Hits& hits) const {
    const bool listens = node.listens();
    // A leaf matters only if it or an ancestor listens, but groups are entered regardless, as
    // listeners may lie deeper.
    if (!(node.isOpen() || node.alwaysHit) || !(listens || ancestorListens || node.isGroup()))
        return false;
    const auto local = node.toParent().unmap(inParent);
    if (!local || (node.mask && !stage.pictures().lets(*node.mask, *local)))
        return false;

    bool hit = node.covers(*local);
    if (node.isGroup()) {
        const auto& group = static_cast<const GroupNode&>(node);
        // Outside the clip the group itself is not hit either, whatever covers() said.
        if (group.clip && !group.clip->contains(*local))
            return false;
        for (auto child = group.children.rbegin(); child != group.children.rend(); ++child)
            hit |= collectHits(**child, *local, listens || ancestorListens, hits);
    }
    if (hit && listens)
        hits.push_back(node.shared_from_this());
    return hit;
}

} // namespace vantrel::detail
