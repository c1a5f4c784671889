#include "platform/Timers.h"

#include <algorithm>

#include "platform/Device.h"
#include "platform/scene/Animator.h"

namespace vantrel {

namespace detail {
struct TimerState {
    Millis due;
    std::optional<Millis> period;
    Action action;
    bool onBeat = false;
    bool running = true;

    /// `due` keeps the period's own rhythm; a timer on the beat fires at the first frame after it, and
    /// one that repeats no faster than the slow beat waits for a frame of that beat. A screen of slow
    /// drifts and turns, each on a period of its own, is then drawn at most fifteen times a second.
    Millis firesAt() const { return firesAt(due); }
    Millis firesAt(Millis moment) const {
        if (!onBeat)
            return moment;
        return frameAtOrAfter(moment, period && *period >= slowBeat ? slowBeat : frameTime);
    }
};
} // namespace detail

namespace {

/// What a delay of 0 or less becomes, so that a timer that restarts itself cannot spin.
constexpr Millis nextFrame = 1000 / framesPerSecond;
/// Delays are computed from the server's figures; a year is as good as never, and cannot overflow.
constexpr Millis longestDelay = Millis{365} * 24 * 3600 * 1000;

} // namespace

bool TimerHandle::isRunning() const {
    const auto timer = state.lock();
    return timer && timer->running;
}

void TimerHandle::cancel() const {
    // The action may be running, so it is freed later, by the next pass.
    if (const auto timer = state.lock())
        timer->running = false;
}

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        cancel();
        handle_ = std::move(other.handle_);
    }
    return *this;
}

Timer Timers::after(Millis delay, Action action) {
    return start(delay, false, false, std::move(action));
}

Timer Timers::every(Millis period, Action action) {
    return start(period, true, false, std::move(action));
}

Timer Timers::everyOnBeat(Millis period, Action action) {
    return start(period, true, true, std::move(action));
}

Timer Timers::start(Millis delay, bool repeats, bool onBeat, Action action) {
    delay = delay <= 0 ? nextFrame : std::min(delay, longestDelay);
    const auto period = repeats ? std::optional(delay) : std::nullopt;
    timers.push_back(std::make_shared<detail::TimerState>(detail::TimerState{
        .due = clock.ticks() + delay, .period = period, .action = std::move(action), .onBeat = onBeat}));
    return Timer(TimerHandle(timers.back()));
}

void Timers::fireDue() {
    const Millis now = clock.ticks();
    std::vector<std::shared_ptr<detail::TimerState>> due;
    for (const auto& timer : timers)
        if (timer->running && timer->firesAt() <= now)
            due.push_back(timer);
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a->firesAt() < b->firesAt(); });

    for (const auto& timer : due) {
        if (!timer->running)
            continue;
        if (timer->period) {
            // A little late keeps the beat; a whole period late starts it anew. On the beat, the next
            // call is behind only once the frame that it waits for has passed: one due just after a
            // frame fires on the following one, and a wake a moment late would find its due time gone.
            const Millis next = timer->due + *timer->period;
            timer->due = timer->firesAt(next) > now ? next : now + *timer->period;
        } else {
            timer->running = false;
        }
        if (timer->action)
            timer->action();
    }
    std::erase_if(timers, [](const auto& timer) { return !timer->running; });
}

std::optional<Millis> Timers::nextDue() const {
    std::optional<Millis> next;
    for (const auto& timer : timers)
        if (timer->running && (!next || timer->firesAt() < *next))
            next = timer->firesAt();
    return next;
}

std::size_t Timers::count() const {
    return std::count_if(timers.begin(), timers.end(), [](const auto& timer) { return timer->running; });
}

} // namespace vantrel
