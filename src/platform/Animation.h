#pragma once

#include <memory>
#include <optional>

#include "platform/Timers.h"

namespace vantrel {

namespace detail {
struct AnimationState;
}

/// `outElastic` overshoots its target and settles on it in a few shrinking swings.
enum class Easing {
    linear,
    inQuad,
    outQuad,
    inOutQuad,
    inOutSine,
    outExpo,
    inOutExpo,
    inOutCirc,
    outElastic
};

/// Fifteen steps a second, every other frame: smooth enough for a slow drift or a soft particle.
inline constexpr Millis slowBeat = 66;

/// Where an animation takes a node. It starts from the values the node has when the delay is over,
/// lands exactly, and takes its full time even when nothing changes.
struct Tween {
    Millis time = 500;
    Millis delay = 0;
    Easing easing = Easing::linear;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> width;
    std::optional<double> height;
    /// For what moves too little from one frame to the next for a player to tell, as slow drifts and
    /// small soft particles do: in a window it moves on, and is drawn, only at this coarser beat, a
    /// multiple of the frames'. 0 is every frame.
    Millis beat = 0;
    /// Not called when the animation is cancelled or its node removed.
    Action onComplete;
};

/// Refers to a running animation. Copy or drop it freely: the animation belongs to its node.
class Animation {
public:
    Animation() = default;
    explicit Animation(std::weak_ptr<detail::AnimationState> state) : state(std::move(state)) {}

    bool isRunning() const;
    /// Leaves the node where it is now.
    void cancel() const;

private:
    std::weak_ptr<detail::AnimationState> state;
};

} // namespace vantrel
