#pragma once

#include <memory>
#include <vector>

#include "platform/Touch.h"

namespace vantrel::detail {

class SceneNode;
class StageCore;

/// Follows each finger, and takes its events to the node that holds it or else to those it hits.
class TouchRouter {
public:
    explicit TouchRouter(StageCore& stage) : stage(stage) {}

    void touch(TouchPhase phase, int id, Point point);
    void wheel(Point point, double steps);
    void cancelAll();

    /// A null node frees the touch.
    void setFocus(int id, const std::shared_ptr<SceneNode>& node);
    bool holds(const SceneNode& node, int id) const;

    bool multiTouch = true;

private:
    struct Finger {
        int id;
        Point start;
        Point point;
        std::weak_ptr<SceneNode> focus;
    };
    using Hits = std::vector<std::shared_ptr<SceneNode>>;

    Finger* find(int id);
    bool begin(int id, Point point);
    void deliver(const TouchEvent& event, const std::shared_ptr<SceneNode>& focus);
    /// The listening nodes under the point, in the order in which they hear of it.
    Hits hitsAt(Point point) const;
    bool collectHits(SceneNode& node, Point inParent, bool ancestorListens, Hits& hits) const;

    StageCore& stage;
    std::vector<Finger> fingers;
};

} // namespace vantrel::detail
