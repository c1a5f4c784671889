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

    /// Rectangles that do not overlap. Starts afresh.
    std::vector<Rect> take();

private:
    void addPlaceOf(const SceneNode& node);
    void add(Rect area);

    Rect screen;
    bool everything = true;
    std::vector<Rect> areas;
    std::vector<std::weak_ptr<SceneNode>> changed;
};

} // namespace vantrel::detail
