/*
 * Works out where tweened nodes and playing sprites stand at a given time, from the clock and not
 * from the previous frame. `interpolate` sets the values and marks tweens that have reached their
 * end; `complete` then ends those, runs their callbacks and drops what is finished; `nextChange`
 * tells when to wake for more. Each tween's state is owned by the animator's list, while the
 * handle given to the caller refers to it weakly.
 */
#include "platform/scene/Animator.h"

#include <array>
#include <utility>

#include "platform/scene/Leaves.h"
#include "platform/scene/StageCore.h"

namespace vantrel {

namespace detail {

namespace {

/// One value that a tween can move.
struct Channel {
    // An empty target leaves this value of the node alone.
    std::optional<double> Tween::*target;
    double (*get)(const SceneNode&);
    void (*set)(SceneNode&, double);
};

// The order is shared with `AnimationState::from`. Alpha is clamped because an elastic easing
// overshoots. Width and height each read the other's present value, so one tween can move both.
constexpr std::array<Channel, 8> channels{{
    {&Tween::x, [](const SceneNode& n) { return n.position.x; },
     [](SceneNode& n, double v) { n.set(n.position.x, v); }},
    {&Tween::y, [](const SceneNode& n) { return n.position.y; },
     [](SceneNode& n, double v) { n.set(n.position.y, v); }},
    {&Tween::xScale, [](const SceneNode& n) { return n.xScale; },
     [](SceneNode& n, double v) { n.set(n.xScale, v); }},
    {&Tween::yScale, [](const SceneNode& n) { return n.yScale; },
     [](SceneNode& n, double v) { n.set(n.yScale, v); }},
    {&Tween::rotation, [](const SceneNode& n) { return n.rotation; },
     [](SceneNode& n, double v) { n.set(n.rotation, v); }},
    {&Tween::alpha, [](const SceneNode& n) { return n.alpha; },
     [](SceneNode& n, double v) { n.set(n.alpha, std::clamp(v, 0.0, 1.0)); }},
    {&Tween::width, [](const SceneNode& n) { return n.size().width; },
     [](SceneNode& n, double v) {
         n.resize({v, n.size().height});
     }},
    {&Tween::height, [](const SceneNode& n) { return n.size().height; },
     [](SceneNode& n, double v) {
         n.resize({n.size().width, v});
     }},
}};

/// Runs `in` over the first half of the way, and its mirror image over the second.
double inAndOut(double share, double (*in)(double)) {
    // With `quadratic`, a share of 0.25 gives 0.125 and 0.75 gives 0.875.
    return share < 0.5 ? in(2 * share) / 2 : 1 - in(2 - 2 * share) / 2;
}

double quadratic(double share) {
    return share * share;
}
double exponential(double share) {
    // The formula gives 2^-10 at 0, which would make the value jump at the start, so 0 is set
    // apart.
    return share <= 0 ? 0 : std::exp2(10 * (share - 1));
}
double circular(double share) {
    return 1 - std::sqrt(1 - share * share);
}
/// A swing of a third of the way's length, dying away by a factor of 2^10 over the way.
double elastic(double share) {
    // At 1 the formula is still about 0.0005 off, so the ends are exact by decree. In between it
    // overshoots: a share of 0.15 gives about 1.35.
    if (share <= 0 || share >= 1)
        return std::clamp(share, 0.0, 1.0);
    constexpr double period = 0.3;
    return std::exp2(-10 * share) * std::sin((share - period / 4) * 2 * std::numbers::pi / period) + 1;
}

} // namespace

// Goes from waiting to `started`, `landed` and `over`. Landed means that the final values are set
// but the completion has not run; a cancelled tween is over without landing.
struct AnimationState {
    std::shared_ptr<SceneNode> node;
    Tween tween;
    Millis start = 0;
    Millis end = 0;
    bool started = false;
    bool landed = false;
    bool over = false;
    // Read at the first move and not when the tween is made, so a delayed tween sets out from
    // wherever the node is by then.
    std::array<double, channels.size()> from{};

    bool isRunning() const { return !over && !node->removed; }

    // Rounded up to whole frames: were a frame 50 ms, a beat of 70 would become 100.
    Millis beat() const { return frameAtOrAfter(std::max(tween.beat, frameTime)); }

    // Asked before waking for a frame. A tween without targets, used as a mere delay, moves
    // nothing and needs no frames.
    bool mayShow() const {
        const auto moves = [&](const Channel& channel) { return (tween.*channel.target).has_value(); };
        // A node that is fading in is not shown yet.
        return node->visible && (!node->parent || node->parent->isShown()) &&
               !node->stage.damage.isCovered(*node) && std::any_of(channels.begin(), channels.end(), moves);
    }

    // Does nothing before the start or after landing, so a landed tween no longer overwrites what
    // others set on the node.
    void moveTo(Millis now) {
        if (!isRunning() || landed || now < start)
            return;
        const bool isFirst = !std::exchange(started, true);
        landed = now >= end;
        // `Animator::start` keeps the end at least 1 ms after the start, so this does not divide
        // by zero.
        const double time = static_cast<double>(now - start) / static_cast<double>(end - start);
        const double way = landed ? 1 : eased(tween.easing, time);
        for (std::size_t i = 0; i < channels.size(); ++i) {
            const auto& target = tween.*channels[i].target;
            if (!target)
                continue;
            if (isFirst)
                from[i] = channels[i].get(*node);
            channels[i].set(*node, std::lerp(from[i], tame(*target), way));
        }
    }
};

double eased(Easing easing, double share) {
    switch (easing) {
    case Easing::linear: break;
    case Easing::inQuad: return quadratic(share);
    case Easing::outQuad: return 1 - quadratic(1 - share);
    case Easing::inOutQuad: return inAndOut(share, quadratic);
    case Easing::inOutSine: return (1 - std::cos(share * std::numbers::pi)) / 2;
    case Easing::outExpo: return 1 - exponential(1 - share);
    case Easing::inOutExpo: return inAndOut(share, exponential);
    case Easing::inOutCirc: return inAndOut(share, circular);
    case Easing::outElastic: return elastic(share);
    }
    return share;
}

Animation Animator::start(const std::shared_ptr<SceneNode>& node, Tween tween) {
    const Millis now = clock.ticks();
    // A negative delay counts as none.
    const Millis start = now + std::clamp<Millis>(tween.delay, 0, longestAnimation);
    // Never ends in the moment it starts, so a completion that starts it again cannot spin.
    const Millis end = start + std::clamp<Millis>(tween.time, 1, longestAnimation);
    tweens.push_back(std::make_shared<AnimationState>(AnimationState{node, std::move(tween), start, end}));
    // Without a delay this records the starting values at once, before later code can change the
    // node.
    tweens.back()->moveTo(now);
    return Animation(tweens.back());
}

// Marks the tweens and leaves the list as it is, so a completion may call this while `complete`
// walks the list. Their completions do not run.
void Animator::cancelAllOf(const SceneNode& node) {
    for (const auto& state : tweens)
        if (state->node.get() == &node)
            state->over = true;
}

void Animator::follow(const std::shared_ptr<SpriteNode>& sprite) {
    if (std::find(sprites.begin(), sprites.end(), sprite) == sprites.end())
        sprites.push_back(sprite);
}

// When watched, each tween keeps its own beat: at 1234 with a beat of 50 it shows 1200. A beat
// that falls before its start leaves it unmoved.
void Animator::interpolate(bool watched) {
    const Millis now = clock.ticks();
    for (const auto& state : tweens)
        state->moveTo(watched ? frameAtOrBefore(now, state->beat()) : now);
    for (const auto& sprite : sprites)
        if (sprite->isPlaying())
            sprite->moveTo(watched ? frameAtOrBefore(now) : now);
}

void Animator::complete(bool watched) {
    const Millis now = watched ? frameAtOrBefore(clock.ticks()) : clock.ticks();
    // Completions may start more, so the lists are walked by index and only as far as they reach now.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (!tweens[i]->landed || !tweens[i]->isRunning())
            continue;
        // Set before the callback, which thus finds this animation no longer running.
        tweens[i]->over = true;
        if (const Action onComplete = std::move(tweens[i]->tween.onComplete))
            onComplete();
    }
    for (std::size_t i = 0, count = sprites.size(); i < count; ++i) {
        // Refers to the node and not to its slot in the list, which may move if `finish` leads to
        // another sprite being followed.
        SpriteNode& sprite = *sprites[i];
        // A sprite without an end gets `now + 1` and so is not finished here.
        if (sprite.isPlaying() && sprite.endsAt().value_or(now + 1) <= now) {
            sprite.moveTo(now);
            sprite.finish();
        }
    }
    // Erasing waits until both walks are done, since it shifts the indices. Cancelled tweens and
    // those of removed nodes go as well.
    std::erase_if(tweens, [](const auto& state) { return !state->isRunning(); });
    std::erase_if(sprites, [](const auto& sprite) { return !sprite->isPlaying(); });
}

std::optional<Millis> Animator::nextChange(bool watched) const {
    const Millis now = clock.ticks();
    // What is shown at the beat starts and ends on it as well.
    const auto onBeat = [watched](std::optional<Millis> moment, Millis beat = frameTime) {
        // Rounded up because `interpolate` rounds down: with a beat of 50, an end at 1234 is first
        // seen at 1250, and waking at 1234 would find nothing landed.
        return watched && moment ? std::optional(frameAtOrAfter(*moment, beat)) : moment;
    };
    std::optional<Millis> next;
    for (const auto& state : tweens) {
        if (!state->isRunning())
            continue;
        keepEarlier(next, onBeat(state->started ? state->end : state->start, state->beat()));
        // The added 1 asks for a later frame: at 1200 with a beat of 50 it gives 1250, where 1200
        // itself would wake at once, again and again.
        if (watched && state->started && state->mayShow())
            keepEarlier(next, frameAtOrAfter(now + 1, state->beat()));
    }
    for (const auto& sprite : sprites) {
        if (!sprite->isPlaying())
            continue;
        keepEarlier(next, onBeat(sprite->endsAt()));
        // A sprite that is hidden or off the screen still wakes for its end, but not for its
        // frames.
        if (watched && sprite->isExposed() &&
            !isEmpty(sprite->onScreen(*sprite->boundsUnder(sprite->toParent()))))
            keepEarlier(next, frameAtOrAfter(sprite->nextFrameAt(now)));
    }
    return next;
}

// Drops everything without running completions. Handles still held then report that nothing is
// running.
void Animator::clear() {
    tweens.clear();
    sprites.clear();
}

} // namespace detail

bool Animation::isRunning() const {
    const auto animation = state.lock();
    return animation && animation->isRunning();
}

// The node stays where the tween has brought it, and the completion does not run. Cancelling a
// finished tween has no effect.
void Animation::cancel() const {
    if (const auto animation = state.lock())
        animation->over = true;
}

} // namespace vantrel
