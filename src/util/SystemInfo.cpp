/*
 * Turns raw device facts into the values that layouts and the login use, all within the
 * constructor. The screen's shape comes from its pixels and its offsets from the visible area,
 * while small helpers map the system's language and time zone to what the server understands.
 * Unrecognised languages become English.
 */
#include "util/SystemInfo.h"

#include <algorithm>
#include <cmath>

#include "platform/Device.h"
#include "util/LangType.h"

namespace vantrel {

namespace {

constexpr double tabletRatio = 1.5;
constexpr double longRatio = 2;
constexpr double normalPhoneInches = 5;

std::string_view iosLanguage(std::string_view code) {
    // Chinese is told apart by script: "zh-Hant-HK" gives "tw", and "zh-Hans-CN" or a plain "zh"
    // gives "cn".
    const auto contains = [code](std::string_view text) { return code.find(text) != code.npos; };
    if (contains("Hant"))
        return LangType::zhTW;
    if (code == "zh" || contains("Hans"))
        return LangType::zhCN;
    if (code == "de" || code == "ger" || contains("de-"))
        return LangType::deDE;
    if (code == "ru" || code == "rus" || contains("ru-"))
        return LangType::ruRU;
    if (code == "fr" || code == "fre" || contains("fr-"))
        return LangType::frFR;
    return LangType::enUS;
}

std::string_view androidLanguage(std::string_view locale) {
    if (locale == "zh_TW")
        return LangType::zhTW;
    if (locale == "zh_CN")
        return LangType::zhCN;
    // Without an underscore the whole locale is kept, so "de" and "de_AT" both give German.
    const std::string_view language = locale.substr(0, locale.find('_'));
    for (std::string_view code : {LangType::deDE, LangType::ruRU, LangType::frFR}) {
        if (language == code)
            return code;
    }
    return LangType::enUS;
}

double serverTimeZone(TimeZone zone) {
    double hours = static_cast<double>(zone.standardOffset) / 3600;
    if (std::abs(hours) > 12)
        hours = -5;
    if (zone.daylightSaving)
        return hours;
    // An offset of 1 outside daylight saving gives 0. For -12 the subtraction would leave the
    // range, and 1 is sent instead.
    return hours - 1 < -12 ? 1 : hours - 1;
}

} // namespace

SystemInfo::SystemInfo(const Device& facts, TimeZone zone) {
    const Rect visible = facts.visibleArea();
    screenWidth = contentSize.width;
    screenHeight = contentSize.height;
    offsetX = visible.x;
    offsetY = visible.y;
    actualWidth = visible.width;
    actualHeight = visible.height;

    // Sorting the sides makes the tests independent of orientation. 2048 by 1536 is tablet-shaped,
    // 2340 by 1080 is long, and 1920 by 1080 is neither.
    const auto [shortSide, longSide] = std::minmax(facts.pixels.width, facts.pixels.height);
    isIpad = longSide < shortSide * tabletRatio;
    isiPhoneXLikeScreen = longSide >= shortSide * longRatio;

    // "iPad" must be tested first, because it also starts with "iP".
    device = facts.model.starts_with("iPad") ? "iPad" : facts.model.starts_with("iP") ? "iP" : "";
    // A device that does not report its size in inches is not counted as a normal phone.
    isNormalAndroidPhone =
        facts.inches && std::max(facts.inches->width, facts.inches->height) <= normalPhoneInches;
    deviceLanguage = facts.system == OperatingSystem::ios ? iosLanguage(facts.preferredLanguage)
                                                          : androidLanguage(facts.locale);
    deviceTimeZone = serverTimeZone(zone);
}

} // namespace vantrel
