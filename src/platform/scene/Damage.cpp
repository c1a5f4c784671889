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

} // namespace

void Damage::noteChange(SceneNode& node) {
    if (everything || node.awaitsDamage)
        return;
    addPlaceOf(node);
    noteArrival(node);
}

void Damage::noteArrival(SceneNode& node) {
    if (everything || std::exchange(node.awaitsDamage, true))
        return;
    changed.push_back(node.weak_from_this());
    everything = changed.size() > mostChangedNodes;
}

std::vector<Rect> Damage::take() {
    for (const auto& entry : changed) {
        if (const auto node = entry.lock()) {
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
    if (!front || everything)
        return false;
    // In the nearest group that holds both, the order of their two branches decides.
    for (const SceneNode* own = &node; own->parent; own = own->parent) {
        for (const SceneNode* other = front.get(); other->parent; other = other->parent) {
            if (own->parent != other->parent)
                continue;
            const auto& siblings = own->parent->children;
            const auto lower = std::find_if(siblings.begin(), siblings.end(), [&](const auto& child) {
                return child.get() == own || child.get() == other;
            });
            return lower->get() != other;
        }
    }
    return false;
}

void Damage::addPlaceOf(const SceneNode& node) {
    if (everything || !node.isExposed())
        return;
    // A snapshot is drawn anew as a whole, and its blur spreads what changed.
    const SceneNode* drawn = &node;
    for (const GroupNode* group = node.parent; group; group = group->parent)
        if (group->kind == NodeKind::snapshot)
            drawn = group;
    add(drawn->onScreen(drawn->extent()));
}

void Damage::add(Rect area) {
    if (isEmpty(area))
        return;
    for (auto other = areas.begin(); other != areas.end();) {
        if (overlap(area, *other)) {
            area = enclosing(area, *other);
            areas.erase(other);
            other = areas.begin();
        } else {
            ++other;
        }
    }
    areas.push_back(area);
    everything = areas.size() > mostAreas ||
                 area.width * area.height > shareThatCountsAsAll * screen.width * screen.height;
}

} // namespace vantrel::detail
