#pragma once

#include <functional>

#include "platform/Clock.h"
#include "platform/Geometry.h"

namespace vantrel {

enum class TouchPhase { began, moved, ended, cancelled };

/// One step of one finger, in content coordinates.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    int id = 0;
    Point point;
    Point start;
    Millis time = 0; ///< In `Clock::ticks`.

    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

/// Returns true to take the event, so that nothing behind or around the node hears it.
using TouchListener = std::function<bool(const TouchEvent&)>;

/// The mouse wheel turned over `point`; `steps` is positive away from the user.
using WheelListener = std::function<void(Point point, double steps)>;

} // namespace vantrel
