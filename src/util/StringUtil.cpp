/*
 * Renders durations, dates and numbers as text, and picks apart or checks text that comes in.
 * Durations pass through `split`, which yields four fields, and `largestField`, which tells the
 * word and short forms where to start. Big numbers are first cut by `shortenNumber` and then given
 * commas by `commaNum`, which leaves the suffix alone. The static functions keep no state; the
 * others read the unit words, the clock or the configuration that the object was built with.
 */
#include "util/StringUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Config.h"
#include "platform/Digest.h"
#include "util/Json.h"
#include "util/MathUtil.h"

namespace vantrel {

namespace {

constexpr auto npos = std::string_view::npos;
constexpr Seconds dayKeyShift = 5 * 3600;
constexpr const char* weekdayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* monthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Indexes `TimeFields`, the unit list in `wordForm` and the letters in `formatShortTime`, so all
// of them must keep this order.
enum TimeField : std::size_t { dayField, hourField, minuteField, secondField };
using TimeFields = std::array<Seconds, 4>;

TimeFields split(Seconds time) {
    // A negative duration counts as zero, which keeps every field from going negative. 93784
    // seconds split into 1 day, 2 hours, 3 minutes and 4 seconds.
    time = std::max<Seconds>(time, 0);
    return {time / 86400, time % 86400 / 3600, time % 3600 / 60, time % 60};
}

/// The seconds when all are zero.
std::size_t largestField(const TimeFields& fields) {
    std::size_t field = dayField;
    // Stops at the seconds without testing them, so the index stays within the array.
    while (field < secondField && fields[field] == 0)
        ++field;
    return field;
}

std::string twoDigits(Seconds value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string colonForm(Seconds time) {
    const auto [days, hours, minutes, seconds] = split(time);
    // The days appear only from one day up: 3600 gives "01:00:00" and 90000 gives "01:01:00:00".
    return (days > 0 ? twoDigits(days) + ":" : "") + twoDigits(hours) + ":" + twoDigits(minutes) + ":" +
           twoDigits(seconds);
}

std::string dayMonthYear(const CalendarTime& date, const char* gap) {
    // Months count from 1, unlike weekdays, which index their table directly from Sunday as 0.
    return twoDigits(date.day) + gap + monthNames[date.month - 1] + gap + std::to_string(date.year);
}

bool isEmailCharacter(char c) {
    return StringUtil::isAlphanumeric(c) || c == '.' || c == '%' || c == '+' || c == '-';
}

bool startsWithDomain(std::string_view text) {
    // The bound keeps both characters after the dot inside the text. The dot needs something
    // before it and two letters or digits after it: "a.de" passes, "a.d" does not.
    for (std::size_t i = 0; i + 2 < text.size() && isEmailCharacter(text[i]); ++i) {
        if (i > 0 && text[i] == '.' && StringUtil::isAlphanumeric(text[i + 1]) &&
            StringUtil::isAlphanumeric(text[i + 2]))
            return true;
    }
    return false;
}

} // namespace

// Writes every field from the largest to the smallest that is not zero, including zeros in
// between: 86405 seconds give "1d0h0m5s" with English letters as units, 3600 give "1h", and 0
// gives "0s".
std::string StringUtil::wordForm(Seconds time, TimeForm form, std::string_view gap) const {
    const TimeFields fields = split(time);
    const std::size_t first = largestField(fields);
    std::size_t last = secondField;
    while (last > first && fields[last] == 0)
        --last;
    // Taking the smaller index only ever shortens the text. Two days and five minutes become
    // "2d0h", while exactly two days stay "2d".
    if (form == TimeForm::hours && first == dayField)
        last = std::min<std::size_t>(last, hourField);

    const std::string* units[] = {&words.days, &words.hours, &words.minutes, &words.seconds};
    std::string text;
    for (std::size_t field = first; field <= last; ++field) {
        text += std::to_string(fields[field]) + *units[field];
        if (field != secondField)
            text += gap;
    }
    return text;
}

std::string StringUtil::formatTime(Seconds time, TimeForm form) const {
    return form == TimeForm::colon ? colonForm(time) : wordForm(time, form, "");
}

std::string StringUtil::formatGameEventTime(Seconds time) const {
    return wordForm(time, TimeForm::words, " ");
}

std::string StringUtil::formatShortTime(Seconds time) {
    const TimeFields fields = split(time);
    const std::size_t field = largestField(fields);
    // The smaller units are dropped, not rounded: 86399 seconds give "23h".
    return std::to_string(fields[field]) + "dhms"[field];
}

std::string StringUtil::formatDate(Seconds moment, DateForm form) const {
    const CalendarTime date = clock.local(moment);
    std::string text = std::string(weekdayNames[date.weekday]) + ", " + dayMonthYear(date, " ");
    if (form == DateForm::dateAndTime)
        text += ", " + twoDigits(date.hour) + ":" + twoDigits(date.minute) + (date.hour < 12 ? " AM" : " PM");
    return text;
}

std::string StringUtil::getESTString() const {
    // Moving the moment back before taking the date keeps 04:59 on the previous day's key; 05:00
    // starts the new one.
    return dayMonthYear(clock.local(clock.now() - dayKeyShift), "");
}

std::string StringUtil::shortenNumber(std::optional<double> value, int maxDigits) {
    if (!value)
        return "";
    // The magnitude is rounded up and the sign put back at the end, so -1.2 gives "-2". NaN ends
    // as "0".
    std::string digits = std::to_string(MathUtil::getNumIntPart(std::ceil(std::abs(*value))));
    const char* suffix = "";
    for (const char* next : {" K", " M", " B"}) {
        // Cutting a number of three digits would leave none.
        if (std::ssize(digits) <= std::max(maxDigits, 3))
            break;
        // Each cut drops three digits without rounding. With five digits allowed, 123999 becomes
        // "123 K" and 1234567 becomes "1234 K". After " B" nothing more is cut, however long the
        // number still is.
        digits.resize(digits.size() - 3);
        suffix = next;
    }
    return (*value < 0 ? "-" : "") + digits + suffix;
}

std::string StringUtil::alliancePointNumberStyle(std::optional<double> value, int maxDigits) {
    // Commas go in after the cut, so `maxDigits` counts digits alone: 1234567 gives "1,234 K".
    return value ? commaNum(shortenNumber(value, maxDigits)) : "N/A";
}

std::string StringUtil::buildingViewBuffNumStyle(std::optional<double> value) {
    return alliancePointNumberStyle(value, 6);
}

std::string StringUtil::commaNum(std::string_view text) {
    const auto first = std::ranges::find_if(text, isDigit);
    const auto end = std::find_if_not(first, text.end(), isDigit);
    std::string grouped(text.begin(), first);
    for (auto digit = first; digit != end; ++digit) {
        // A comma goes where the digits left in the run are a multiple of three, though never
        // before the first one. A sign, fraction or suffix is copied as it stands: "-1234.5678"
        // gives "-1,234.5678". Text without digits comes back unchanged.
        if (digit != first && (end - digit) % 3 == 0)
            grouped += ',';
        grouped += *digit;
    }
    return grouped.append(end, text.end());
}

std::string StringUtil::commaNum(double value) {
    return commaNum(numberText(value));
}

int StringUtil::getIntPart(double value) {
    return MathUtil::toInt(std::abs(value));
}

std::optional<GSP> StringUtil::coordsToGSP(std::string_view text) {
    const std::size_t first = text.find(':');
    const std::size_t second = first == npos ? npos : text.find(':', first + 1);
    if (second == npos)
        return std::nullopt;
    const auto galaxy = Json(text.substr(0, first)).toInt();
    const auto system = Json(text.substr(first + 1, second - first - 1)).toInt();
    // The third part runs to the end of the text, so any further colon falls into it.
    const auto planet = Json(text.substr(second + 1)).toInt();
    if (!galaxy || !system || !planet)
        return std::nullopt;
    return GSP{*galaxy, *system, *planet};
}

std::string StringUtil::getFileName(std::string_view path) {
    std::size_t separator = path.rfind('/');
    if (separator == npos)
        separator = path.rfind('\\');
    if (separator == npos)
        return std::string(path);

    const std::string_view name = path.substr(separator + 1);
    const std::size_t dot = name.rfind('.');
    // `all_of` accepts an empty range, so a name that ends in a dot has to be ruled out
    // separately.
    const bool hasExtension =
        dot != npos && dot + 1 < name.size() && std::ranges::all_of(name.substr(dot + 1), isAlphanumeric);
    return separator > 0 && hasExtension ? std::string(name) : "";
}

std::string StringUtil::getFilePath(std::string_view path) {
    const std::string name = getFileName(path);
    // The separator stays on the path: "res/ui/a.png" gives "res/ui/". A bare file name leaves "".
    return std::string(name.empty() ? path : path.substr(0, path.find(name)));
}

std::string StringUtil::formatHtmlString(std::string_view text) {
    return replaceAll(replaceAll(text, "&quot;", "\""), "<br>", "");
}

std::string StringUtil::replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the start for ever, so it leaves the text as it is. The
    // search continues behind each match, so `to` may itself contain `from`.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool StringUtil::isValidString(std::string_view text) {
    // Only the blank counts as empty here; a tab or line break makes the text valid.
    return text.find_first_not_of(' ') != npos;
}

std::string StringUtil::removeSpacesAndTabs(std::string_view text) {
    return replaceAll(text, " ", "");
}

bool StringUtil::isValidEmail(std::string_view text) {
    for (std::size_t at = text.find('@', 1); at != npos; at = text.find('@', at + 1)) {
        if (isEmailCharacter(text[at - 1]) && startsWithDomain(text.substr(at + 1)))
            return true;
    }
    return false;
}

bool StringUtil::isValidPassword(std::string_view text) {
    // An empty text passes, as no character in it fails; a minimum length is not checked here.
    return std::ranges::all_of(text, isAlphanumeric);
}

std::string StringUtil::md5(std::string_view text) {
    return hexDigest(Digest::md5, text);
}

std::string StringUtil::genKey() const {
    return config.get("VANTREL_SIGNING_KEY");
}

} // namespace vantrel
