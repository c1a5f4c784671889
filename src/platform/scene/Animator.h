#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/Animation.h"
#include "platform/Device.h"

namespace vantrel::detail {

class SceneNode;
class SpriteNode;

inline constexpr Millis frameTime = 1000 / framesPerSecond;
/// Flights are animated over the server's times; a year is as good as never, and cannot overflow.
inline constexpr Millis longestAnimation = Millis{365} * 24 * 3600 * 1000;

/// The first frame at or after that moment. All that moves keeps to this one beat, so that twenty
/// sprites cost no more wake-ups than one. A coarser beat is a multiple of it.
inline Millis frameAtOrAfter(Millis moment, Millis beat = frameTime) {
    return (moment + beat - 1) / beat * beat;
}

/// The last frame of the beat at or before that moment.
inline Millis frameAtOrBefore(Millis moment, Millis beat = frameTime) {
    return moment / beat * beat;
}

inline void keepEarlier(std::optional<Millis>& earliest, std::optional<Millis> other) {
    if (other && (!earliest || *other < *earliest))
        earliest = other;
}

/// The share of the way that has been covered after that share of the time.
double eased(Easing easing, double share);

/// Runs the tweens and the sprites of a stage. Their values follow from the time alone, so frames
/// that nobody would see can be left out.
///
/// While the stage is `watched`, they show the last frame of the beat rather than the present moment.
/// A wake-up between frames, for a count-down or a request, then changes nothing that moves, and
/// so draws only what it changed itself: all that moves is drawn once a frame, whatever else wakes.
class Animator {
public:
    explicit Animator(const Clock& clock) : clock(clock) {}

    Animation start(const std::shared_ptr<SceneNode>& node, Tween tween);
    void cancelAllOf(const SceneNode& node);
    void follow(const std::shared_ptr<SpriteNode>& sprite);

    /// Sets every value to that of the present moment. Runs no callback.
    void interpolate(bool watched);
    /// Ends what is over, and runs the completions.
    void complete(bool watched);
    /// The next start or end; when `watched`, also the next frame that could look different.
    std::optional<Millis> nextChange(bool watched) const;
    void clear();

private:
    const Clock& clock;
    std::vector<std::shared_ptr<AnimationState>> tweens;
    std::vector<std::shared_ptr<SpriteNode>> sprites;
};

} // namespace vantrel::detail
