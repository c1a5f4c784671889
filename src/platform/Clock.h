#pragma once

#include <cstdint>
#include <optional>

namespace vantrel {

using Millis = std::int64_t;
/// A length of time, or a moment counted from the Unix epoch.
using Seconds = std::int64_t;

struct CalendarTime {
    int year = 1970;
    int month = 1; ///< 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4; ///< 0 is Sunday
};

struct TimeZone {
    Seconds standardOffset = 0; ///< East of UTC, daylight saving not counted.
    bool daylightSaving = false;
};

/// The game's only source of time and dates. It follows the machine's clock until it is frozen;
/// from then on it moves only when told, which is how the driver and the tests own time.
class Clock {
public:
    Clock();

    /// The wall clock, in Unix seconds.
    Seconds now() const;
    /// Time since the start, unaffected by changes to the wall clock. Timers and animations use it.
    Millis ticks() const;

    /// Moments that no calendar holds give the default date.
    CalendarTime local(Seconds moment) const;
    static CalendarTime utc(Seconds moment);
    TimeZone zone() const;

    /// Stops the clock at the given moment.
    void freeze(Seconds moment);
    bool isFrozen() const { return frozen.has_value(); }
    /// Moves a frozen clock on. This runs no timers: see `Platform::advance`.
    void advance(Millis time);
    /// Replaces the machine's time zone.
    void setZone(TimeZone zone) { fixedZone = zone; }

private:
    struct Frozen {
        Millis wall;
        Millis ticks;
    };

    Millis start;
    std::optional<Frozen> frozen;
    std::optional<TimeZone> fixedZone;
};

} // namespace vantrel
