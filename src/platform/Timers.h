#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Clock.h"

namespace vantrel {

using Action = std::function<void()>;

namespace detail {
struct TimerState;
}

/// Refers to a timer that something else keeps alive, as a node does its own. Copy it freely.
class TimerHandle {
public:
    TimerHandle() = default;

    /// False once cancelled, and for a one-shot from the moment its callback starts.
    bool isRunning() const;
    /// Safe at any time, also from the timer's own callback.
    void cancel() const;

private:
    friend class Timers;
    explicit TimerHandle(std::weak_ptr<detail::TimerState> state) : state(std::move(state)) {}

    std::weak_ptr<detail::TimerState> state;
};

/// A timer as a member: it is cancelled when destroyed or assigned to.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    explicit Timer(TimerHandle handle) : handle_(std::move(handle)) {}
    Timer(Timer&& other) noexcept = default;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { cancel(); }

    bool isRunning() const { return handle_.isRunning(); }
    void cancel() const { handle_.cancel(); }
    TimerHandle handle() const { return handle_; }

private:
    TimerHandle handle_;
};

/// Delayed and repeating calls on the event thread. A timer never fires in the pass that made it,
/// whatever its delay, and a repeating one that fell behind fires once, not once per missed period.
class Timers {
public:
    explicit Timers(const Clock& clock) : clock(clock) {}

    Timer after(Millis delay, Action action);
    Timer every(Millis period, Action action);
    /// Repeats as `every` does, on average, but each call waits for the next frame of the animations'
    /// beat. What only changes the picture costs no wake-up of its own then: a screen of many such
    /// timers, each started at its own moment, is drawn once a frame, not once for each of them. With a
    /// period of `slowBeat` or more it keeps to that beat's frames, those of the slow tweens.
    Timer everyOnBeat(Millis period, Action action);

    /// Fires what is due, earliest first, and in order of creation where times are equal.
    void fireDue();
    /// When the next timer is due, in `Clock::ticks`.
    std::optional<Millis> nextDue() const;
    std::size_t count() const;

private:
    Timer start(Millis delay, bool repeats, bool onBeat, Action action);

    const Clock& clock;
    std::vector<std::shared_ptr<detail::TimerState>> timers;
};

} // namespace vantrel
