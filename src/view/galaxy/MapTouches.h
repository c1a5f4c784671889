#pragma once

#include <functional>

#include "platform/Scene.h"

namespace vantrel {

/// How the galaxy map's objects take touches: each keeps a touch that began on it, and for as long as
/// the finger is down the legend of the name colours shows.
struct MapTouches {
    void listen(const Node& node, std::function<void(const TouchEvent&)> listener) const;
    /// Acts when the finger lifts on the node.
    void onTap(const Node& node, Action action) const;

    Node legend;
};

/// A touch shorter than this that moved is a flick.
inline constexpr Millis flickTime = 300;

/// A finger's way along the horizontal.
struct Swipe {
    double x = 0;
    Millis beganAt = 0;
    /// Of its last step: 1 to the right, -1 to the left, 0 before the first.
    int direction = 0;
    bool moved = false;

    void step(double offset) {
        moved = true;
        if (offset != 0)
            direction = offset > 0 ? 1 : -1;
    }
    bool isFlick(const TouchEvent& end) const { return direction != 0 && end.time - beganAt < flickTime; }
};

} // namespace vantrel
