#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace vantrel {

class Config;

enum class TimeForm {
    words, ///< 1d2h0m5s, in the language's unit words.
    hours, ///< As `words`, but days and hours only from one day up.
    colon, ///< 01:02:00:05
};

enum class DateForm { dateAndTime, dateOnly };

/// The current language's unit words. They are references, and so follow a change of language.
struct TimeWords {
    const std::string& days;
    const std::string& hours;
    const std::string& minutes;
    const std::string& seconds;
};

/// A place in the universe: galaxy, system and position.
struct GSP {
    int galaxy = 0;
    int system = 0;
    int planet = 0;

    bool operator==(const GSP&) const = default;
};

/// Renders times and numbers, takes paths and coordinates apart, and checks what the player types.
/// What needs neither the language nor the clock is static.
class StringUtil {
public:
    StringUtil(TimeWords words, const Clock& clock, const Config& config)
        : words(words), clock(clock), config(config) {}

    std::string formatTime(Seconds time, TimeForm form = TimeForm::words) const;
    /// The word form with a blank after every field but the seconds.
    std::string formatGameEventTime(Seconds time) const;
    /// The largest unit alone, with an English letter: "23h".
    static std::string formatShortTime(Seconds time);
    /// Local time, in English: "Tue, 05 Mar 2024, 14:07 PM".
    std::string formatDate(Seconds moment, DateForm form = DateForm::dateAndTime) const;
    /// The key of today's daily record, whose day begins five hours late: "05Mar2024".
    std::string getESTString() const;

    /// Rounded up, then cut by thousands until it has at most `maxDigits`: "123 K". "" for nothing.
    static std::string shortenNumber(std::optional<double> value, int maxDigits = 5);
    /// As `shortenNumber`, with thousands commas. "N/A" for nothing.
    static std::string alliancePointNumberStyle(std::optional<double> value, int maxDigits = 5);
    static std::string buildingViewBuffNumStyle(std::optional<double> value);
    /// Puts thousands commas into the first run of digits.
    static std::string commaNum(std::string_view text);
    static std::string commaNum(double value);
    /// The whole part of the magnitude.
    static int getIntPart(double value);

    /// Reads "1:24:7". Nothing unless all three parts are numbers.
    static std::optional<GSP> coordsToGSP(std::string_view text);
    /// What follows the last separator if that has an extension, else "". A bare name is returned whole.
    static std::string getFileName(std::string_view path);
    /// What precedes the file name, or the whole path when it has none.
    static std::string getFilePath(std::string_view path);
    /// Resolves the two marks that the server leaves in mail and board texts.
    static std::string formatHtmlString(std::string_view text);
    static std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

    /// False when empty or only blanks.
    static bool isValidString(std::string_view text);
    /// Removes the blanks. Tabs stay.
    static std::string removeSpacesAndTabs(std::string_view text);
    /// True when an address occurs anywhere in the text.
    static bool isValidEmail(std::string_view text);
    /// ASCII letters and digits only.
    static bool isValidPassword(std::string_view text);
    static bool isValidNickname(std::string_view text) { return isValidPassword(text); }

    static std::string md5(std::string_view text);
    /// The request-signing key.
    std::string genKey() const;

    static constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static constexpr bool isAlphanumeric(char c) {
        return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

private:
    std::string wordForm(Seconds time, TimeForm form, std::string_view gap) const;

    TimeWords words;
    const Clock& clock;
    const Config& config;
};

} // namespace vantrel
