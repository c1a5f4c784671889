#include <gtest/gtest.h>

#include "view/alliance/ActivityLog.h"

namespace vantrel {
namespace {

TEST(AllianceRules, ANameInTheLogsStopsAtAWholeLetterWithinEightBytes) {
    struct Case {
        std::string_view name, shown;
    };
    for (const Case& c : {Case{"Volkov", "Volkov"},
                          {"Bartholomew", "Bartholo"},
                          {"Ярослава", "Ярос"},
                          {"Jürgen Weiß", "Jürgen "},
                          {"星际指挥官", "星际"},
                          {"abcdefg星", "abcdefg"},
                          {"", ""}})
        EXPECT_EQ(shortName(c.name), c.shown) << c.name;
}

TEST(AllianceRules, NextStopsAtOrPastTheLastPage) {
    struct Case {
        int current, total;
        bool last;
    };
    // The total shrinks when the last entry of the last page goes.
    for (const Case& c : {Case{1, 1, true}, {1, 3, false}, {2, 3, false}, {3, 3, true}, {4, 3, true}})
        EXPECT_EQ(isLastPage(c.current, c.total), c.last) << c.current << "/" << c.total;

    // Previous stops at the first page, Next at the last, whatever the total.
    EXPECT_EQ(pageAfter(2, 3, -1), 1);
    EXPECT_EQ(pageAfter(1, 3, -1), std::nullopt);
    EXPECT_EQ(pageAfter(2, 3, 1), 3);
    EXPECT_EQ(pageAfter(4, 3, 1), std::nullopt);
    EXPECT_EQ(pageAfter(4, 3, -1), 3);
}

} // namespace
} // namespace vantrel
