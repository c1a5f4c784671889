/*
 * Gives wall time, elapsed time and calendar fields from the system's clocks, or from a frozen
 * time and a fixed zone where those are set. Once frozen, both times stand still until `advance`
 * moves them together. Moments outside the accepted years give an empty `CalendarTime`.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace vantrel {
namespace {

constexpr Seconds hour = 3600;

template <class Source>
Millis read() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Source::now().time_since_epoch()).count();
}

/// The years 1 to 9999.
bool hasDate(Seconds moment) {
    return moment >= -62'135'596'800 && moment < 253'402'300'800;
}

CalendarTime toCalendar(const std::tm& t) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

} // namespace

Clock::Clock() : start(read<std::chrono::steady_clock>()) {}

Seconds Clock::now() const {
    return (frozen ? frozen->wall : read<std::chrono::system_clock>()) / 1000;
}

Millis Clock::ticks() const {
    return frozen ? frozen->ticks : read<std::chrono::steady_clock>() - start;
}

CalendarTime Clock::local(Seconds moment) const {
    if (!hasDate(moment))
        return {};
    // Shifts the moment and reads it as UTC: moment 0 with an offset of 3600 and daylight saving
    // becomes 7200, so 02:00.
    if (fixedZone)
        return utc(moment + fixedZone->standardOffset + (fixedZone->daylightSaving ? hour : 0));
    const std::time_t time = moment;
    std::tm parts{};
    return localtime_r(&time, &parts) ? toCalendar(parts) : CalendarTime{};
}

CalendarTime Clock::utc(Seconds moment) {
    const std::time_t time = moment;
    std::tm parts{};
    return hasDate(moment) && gmtime_r(&time, &parts) ? toCalendar(parts) : CalendarTime{};
}

TimeZone Clock::zone() const {
    if (fixedZone)
        return *fixedZone;
    const std::time_t time = now();
    std::tm parts{};
    if (!localtime_r(&time, &parts))
        return {};
    const bool daylightSaving = parts.tm_isdst > 0;
    // `tm_gmtoff` already includes daylight saving, so it is taken out: 7200 in summer gives a
    // standard offset of 3600.
    return {parts.tm_gmtoff - (daylightSaving ? hour : 0), daylightSaving};
}

void Clock::freeze(Seconds moment) {
    // `ticks` is read before `frozen` changes, so elapsed time goes on from where it was without a
    // jump.
    frozen = Frozen{moment * 1000, ticks()};
}

void Clock::advance(Millis time) {
    if (!frozen)
        return;
    frozen->wall += time;
    frozen->ticks += time;
}

} // namespace vantrel
