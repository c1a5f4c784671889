#pragma once

#include <memory>
#include <vector>

#include "platform/Geometry.h"

namespace vantrel::detail {

class SceneNode;

/// The parts of the screen that no longer show the tree, in content points. It starts as the whole
/// screen and costs nothing in that state, which a stage that is never drawn never leaves.
class Damage {
public:
    explicit Damage(Rect screen) : screen(screen) {}

    /// Before a change: both where the node is now and where it will be at the next `take`.
    void noteChange(SceneNode& node);
    /// For a node that has just been given its parent.
    void noteArrival(SceneNode& node);
    void noteEverything() { everything = true; }

    /// A node that was drawn opaque over the whole screen, as the back of a panel is. What lies behind
    /// it causes no damage. Any change to it damages everything, and so finds the next cover.
    void setCover(std::weak_ptr<const SceneNode> node) { cover = std::move(node); }
    bool isCovered(const SceneNode& node) const;
    /// A node whose opaque pixels lie on that part of the screen: a change behind it there causes no
    /// damage. It is forgotten when it changes, or a group that holds it, or a node that it holds.
    void noteOccluder(const SceneNode& node, Rect area);
    void forgetOccluders() { occluders.clear(); }

    /// Rectangles that do not overlap. Starts afresh.
    std::vector<Rect> take();

private:
    struct Occluder {
        std::weak_ptr<const SceneNode> node;
        Rect area;
    };

    void addPlaceOf(const SceneNode& node);
    void add(Rect area);
    /// The part of `area` that no occluder in front of the node hides.
    Rect unhidden(const SceneNode& node, Rect area) const;
    void forgetOccludersIn(const SceneNode& node);

    Rect screen;
    bool everything = true;
    std::weak_ptr<const SceneNode> cover;
    std::vector<Rect> areas;
    std::vector<std::weak_ptr<SceneNode>> changed;
    std::vector<Occluder> occluders;
};

} // namespace vantrel::detail
