/*
 * Checks the text helpers that format times, dates and numbers, split paths and coordinates, and
 * validate what a player types. The time and date tests share a fixture, since those formats
 * depend on unit names and a clock; the others call static functions.
 */
#include <gtest/gtest.h>

#include "platform/Config.h"
#include "util/MathUtil.h"
#include "util/StringUtil.h"

namespace vantrel {
namespace {

// The util is built from the members above it, so it has to stay last. It sees later changes to
// the clock, which the date test relies on.
struct StringUtilTest : testing::Test {
    std::string d = "D", h = "H", m = "M", s = "S";
    Clock clock;
    Config config;
    StringUtil util{{d, h, m, s}, clock, config};
};

TEST_F(StringUtilTest, TimesInEveryForm) {
    // Negative times count as zero. The hours form drops minutes and seconds once there is a full
    // day: 86460 gives 1D0H. The event form puts a space after each unit but the seconds, hence
    // the trailing space in "1M ". The brief form keeps the largest unit only.
    const struct {
        Seconds time;
        std::string words, hours, colon, event, brief;
    } cases[] = {
        {-5, "0S", "0S", "00:00:00", "0S", "0s"},
        {59, "59S", "59S", "00:00:59", "59S", "59s"},
        {60, "1M", "1M", "00:01:00", "1M ", "1m"},
        {3601, "1H0M1S", "1H0M1S", "01:00:01", "1H 0M 1S", "1h"},
        {86400, "1D", "1D", "01:00:00:00", "1D ", "1d"},
        {86460, "1D0H1M", "1D0H", "01:00:01:00", "1D 0H 1M ", "1d"},
        {8643661, "100D1H1M1S", "100D1H", "100:01:01:01", "100D 1H 1M 1S", "100d"},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(util.formatTime(expected.time), expected.words);
        EXPECT_EQ(util.formatTime(expected.time, TimeForm::hours), expected.hours);
        EXPECT_EQ(util.formatTime(expected.time, TimeForm::colon), expected.colon);
        EXPECT_EQ(util.formatGameEventTime(expected.time), expected.event);
        EXPECT_EQ(StringUtil::formatShortTime(expected.time), expected.brief);
    }
}

TEST_F(StringUtilTest, DatesAreLocalAndTheDayKeyLagsFiveHours) {
    const Seconds moment = 1709644020; // 5 March 2024, 13:07 UTC
    clock.setZone({3600, false});
    EXPECT_EQ(util.formatDate(moment), "Tue, 05 Mar 2024, 14:07 PM");
    EXPECT_EQ(util.formatDate(moment, DateForm::dateOnly), "Tue, 05 Mar 2024");
    // The five hours count from local time. Here it is 04:07 on 6 March, which still belongs to
    // the 5th; an hour later, at 05:07, the key changes.
    clock.freeze(moment + 14 * 3600);
    EXPECT_EQ(util.getESTString(), "05Mar2024");
    clock.freeze(moment + 15 * 3600);
    EXPECT_EQ(util.getESTString(), "06Mar2024");
}

TEST(StringUtil, Numbers) {
    EXPECT_EQ(StringUtil::shortenNumber(99999), "99999");
    // The fraction is enough to leave the full form, which 99999 still keeps.
    EXPECT_EQ(StringUtil::shortenNumber(99999.2), "100 K");
    EXPECT_EQ(StringUtil::shortenNumber(1234567, 3), "1 M");
    EXPECT_EQ(StringUtil::shortenNumber(-1500.2, 3), "-1 K");
    // Huge values are capped at about 2^53, which is 9007199 billions.
    EXPECT_EQ(StringUtil::shortenNumber(1e300), "9007199 B");
    EXPECT_EQ(StringUtil::shortenNumber({}), "");
    // Thousands are cut off, not rounded: 12345.678 gives 12,345.
    EXPECT_EQ(StringUtil::alliancePointNumberStyle(-12345678), "-12,345 K");
    EXPECT_EQ(StringUtil::alliancePointNumberStyle({}), "N/A");
    EXPECT_EQ(StringUtil::commaNum(-123456.7891), "-123,456.7891");
    // This one drops the sign, unlike getNumIntPart below.
    EXPECT_EQ(StringUtil::getIntPart(-2.5), 2);
    EXPECT_EQ(MathUtil::getNumIntPart(-1.5), -1);
    EXPECT_EQ(MathUtil::makeNumInRange(12, 3, 10), 10);
}

TEST(StringUtil, PathsAndCoordinates) {
    // After a slash, a last part without a dot counts as folder, so "res/ui/btn" has no file name.
    const std::string cases[][3] = {
        {"res/ui/btn.png", "res/ui/", "btn.png"}, {"res\\btn.png", "res\\", "btn.png"}, {"btn", "", "btn"},
        {"res/ui/btn", "res/ui/btn", ""},         {"/btn.png", "/btn.png", ""},
    };
    for (const auto& [path, folder, name] : cases) {
        EXPECT_EQ(StringUtil::getFilePath(path), folder);
        EXPECT_EQ(StringUtil::getFileName(path), name);
    }
    EXPECT_EQ(StringUtil::coordsToGSP("2:140:7"), (GSP{2, 140, 7}));
    EXPECT_FALSE(StringUtil::coordsToGSP("2:140"));
    EXPECT_FALSE(StringUtil::coordsToGSP("2:x:7"));
}

TEST(StringUtil, TypedText) {
    // An address anywhere in the text is enough, as the second case shows.
    for (const char* email : {"a@b.cd", "@x a+b@c-d.e.fg!", "a_b@c.de"})
        EXPECT_TRUE(StringUtil::isValidEmail(email)) << email;
    for (const char* email : {"", "a@b.c", "@b.cd", "a@.cd", "a_@b.cd", "a@b_c.de"})
        EXPECT_FALSE(StringUtil::isValidEmail(email)) << email;
    EXPECT_TRUE(StringUtil::isValidPassword("Az09"));
    EXPECT_FALSE(StringUtil::isValidNickname("né"));
    EXPECT_FALSE(StringUtil::isValidString("  "));
    EXPECT_EQ(StringUtil::formatHtmlString("&quot;a&quot;<br>b&amp;"), "\"a\"b&amp;");
}

} // namespace
} // namespace vantrel
