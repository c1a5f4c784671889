/*
 * Collects the rectangles of the screen that must be drawn again. A change adds the node's old
 * place at once and queues the node; `take` then adds the place where it ended up and hands over
 * the whole list. Occluders and the cover trim what cannot be seen, and both depend on the order
 * of siblings in the tree. Once `everything` is set, places are no longer gathered, and `take`
 * answers with the screen.
 */
#include "platform/scene/Damage.h"

#include <utility>

#include "platform/scene/SceneNode.h"

namespace vantrel::detail {

namespace {

/// Each area costs a walk of the tree; beyond this many, one walk over everything is cheaper.
constexpr std::size_t mostAreas = 48;
/// Keeps the list short while nothing is drawn, as in a minimised window.
constexpr std::size_t mostChangedNodes = 20'000;
constexpr double shareThatCountsAsAll = 0.8;

/// In the nearest group that holds both, the order of their two branches decides.
bool isBehind(const SceneNode& node, const SceneNode& front) {
    // Both walks go upwards from the nodes, so the first parent they share is the nearest. Earlier
    // children lie behind later ones. A node is not behind itself, nor behind a group that holds
    // it or a node that it holds: both branches are then the same child.
    for (const SceneNode* own = &node; own->parent; own = own->parent) {
        for (const SceneNode* other = &front; other->parent; other = other->parent) {
            if (own->parent != other->parent)
                continue;
            const auto& siblings = own->parent->children;
            const auto lower = std::find_if(siblings.begin(), siblings.end(), [&](const auto& child) {
                return child.get() == own || child.get() == other;
            });
            return lower->get() != other;
        }
    }
    // Without a common group the answer is the cautious one, since false keeps the damage.
    return false;
}

bool encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

bool holds(const SceneNode& group, const SceneNode& node) {
    for (const SceneNode* inside = &node; inside; inside = inside->parent)
        if (inside == &group)
            return true;
    return false;
}

} // namespace

void Damage::noteChange(SceneNode& node) {
    // A waiting node had its old place added at its first change. If it goes from A to B to C
    // before the next `take`, only A and C need drawing, as B was never shown.
    if (everything || node.awaitsDamage)
        return forgetOccludersIn(node);
    addPlaceOf(node);
    noteArrival(node);
}

void Damage::noteArrival(SceneNode& node) {
    forgetOccludersIn(node);
    // With `everything` set the flag is left alone, so a node is not marked as waiting without
    // being in `changed`.
    if (everything || std::exchange(node.awaitsDamage, true))
        return;
    changed.push_back(node.weak_from_this());
    everything = changed.size() > mostChangedNodes;
}

std::vector<Rect> Damage::take() {
    for (const auto& entry : changed) {
        if (const auto node = entry.lock()) {
            // Cleared even when everything is damaged; otherwise the node's later changes would be
            // passed over.
            node->awaitsDamage = false;
            addPlaceOf(*node);
        }
    }
    changed.clear();
    if (std::exchange(everything, false)) {
        areas = {screen};
        cover.reset();
    }
    return std::exchange(areas, {});
}

bool Damage::isCovered(const SceneNode& node) const {
    const auto front = cover.lock();
    return front && !everything && isBehind(node, *front);
}

void Damage::noteOccluder(const SceneNode& node, Rect area) {
    // One entry for each node, so a new area replaces the old one.
    std::erase_if(occluders, [&](const Occluder& known) { return known.node.lock().get() == &node; });
    occluders.push_back({node.weak_from_this(), area});
}

Rect Damage::unhidden(const SceneNode& node, Rect area) const {
    // Each occluder trims what the earlier ones left: from an area 0 to 100 wide, one over 0 to 40
    // and another over 70 to 100, both of full height, leave 40 to 70. One that covers only the
    // middle changes nothing, as the rest would not be a single rectangle.
    for (const Occluder& occluder : occluders) {
        const Rect& hiding = occluder.area;
        const auto front = occluder.node.lock();
        if (isEmpty(area) || !front || front->removed || !overlap(hiding, area) || !isBehind(node, *front))
            continue;
        if (encloses(hiding, area))
            return {};
        // Where it covers a whole side, what is left is a rectangle too.
        const bool across = hiding.x <= area.x && hiding.right() >= area.right();
        const bool down = hiding.y <= area.y && hiding.bottom() >= area.bottom();
        if (down && hiding.x <= area.x)
            area = {hiding.right(), area.y, area.right() - hiding.right(), area.height};
        else if (down && hiding.right() >= area.right())
            area.width = hiding.x - area.x;
        else if (across && hiding.y <= area.y)
            area = {area.x, hiding.bottom(), area.width, area.bottom() - hiding.bottom()};
        else if (across && hiding.bottom() >= area.bottom())
            area.height = hiding.y - area.y;
    }
    return area;
}

void Damage::forgetOccludersIn(const SceneNode& node) {
    // A snapshot that holds the node is drawn anew, and may hide less.
    std::erase_if(occluders, [&](const Occluder& occluder) {
        const auto front = occluder.node.lock();
        return !front || holds(node, *front) || holds(*front, node);
    });
}

void Damage::addPlaceOf(const SceneNode& node) {
    if (everything || !node.isExposed())
        return;
    // A snapshot is drawn anew as a whole, and its blur spreads what changed.
    const SceneNode* drawn = &node;
    // The walk goes on to the root, so the outermost snapshot is the one that counts.
    for (const GroupNode* group = node.parent; group; group = group->parent)
        if (group->kind == NodeKind::snapshot)
            drawn = group;
    add(unhidden(*drawn, drawn->onScreen(drawn->extent())));
}

void Damage::add(Rect area) {
    if (isEmpty(area))
        return;
    for (auto other = areas.begin(); other != areas.end();) {
        if (overlap(area, *other)) {
            area = enclosing(area, *other);
            areas.erase(other);
            // The grown area may now meet one already passed, so the search starts over. It ends
            // because each merge removes an entry.
            other = areas.begin();
        } else {
            ++other;
        }
    }
    areas.push_back(area);
    // `addPlaceOf` gets here only while `everything` is false, so this assignment cannot clear it.
    everything = areas.size() > mostAreas ||
                 area.width * area.height > shareThatCountsAsAll * screen.width * screen.height;
}

} // namespace vantrel::detail
