/*
 * Checks what SystemInfo derives from a device and a time zone: the screen class and visible area,
 * the game's language code, and the offset sent to the server.
 */
#include <gtest/gtest.h>

#include "platform/Device.h"
#include "util/SystemInfo.h"

namespace vantrel {
namespace {

TEST(SystemInfo, ScreenShapes) {
    const SystemInfo tablet(Device{.model = "iPad7,5", .pixels = {1024, 768}}, {});
    EXPECT_TRUE(tablet.isIpad);
    EXPECT_EQ(tablet.device, "iPad");
    // The width is always 800 here, so the height is 800 * 768 / 1024 = 600. The -60 centres that
    // on a height of 480.
    EXPECT_EQ(tablet.actualArea(), Rect(0, -60, 800, 600));
    EXPECT_FALSE(SystemInfo(Device{.pixels = {960, 640}}, {}).isIpad);
    EXPECT_TRUE(SystemInfo(Device{.pixels = {960, 480}}, {}).isiPhoneXLikeScreen);
    EXPECT_FALSE(SystemInfo(Device{.pixels = {959, 480}}, {}).isiPhoneXLikeScreen);
}

TEST(SystemInfo, DeviceLanguage) {
    using Case = std::pair<std::string, std::string>;
    // Unsupported languages fall back to English.
    for (const auto& [code, language] :
         {Case{"zh-Hant-HK", "tw"}, {"zh", "cn"}, {"de-AT", "de"}, {"rus", "ru"}, {"da", "en"}}) {
        const Device device{.system = OperatingSystem::ios, .preferredLanguage = code};
        EXPECT_EQ(SystemInfo(device, {}).deviceLanguage, language) << code;
    }
    for (const auto& [locale, language] :
         {Case{"zh_TW", "tw"}, {"zh_CN", "cn"}, {"zh_HK", "en"}, {"fr_CA", "fr"}})
        EXPECT_EQ(SystemInfo(Device{.locale = locale}, {}).deviceLanguage, language) << locale;
}

TEST(SystemInfo, TimeZoneAsTheServerExpectsIt) {
    const auto tz = [](double hours, bool summer) {
        return SystemInfo({}, {static_cast<Seconds>(hours * 3600), summer}).deviceTimeZone;
    };
    // Without summer time an hour comes off, so 5.5 gives 4.5. At the ends, 14 and -12 give -6 and
    // 1, not 13 and -13.
    EXPECT_EQ(tz(1, true), 1);
    EXPECT_EQ(tz(5.5, false), 4.5);
    EXPECT_EQ(tz(14, false), -6);
    EXPECT_EQ(tz(-12, false), 1);
}

} // namespace
} // namespace vantrel
