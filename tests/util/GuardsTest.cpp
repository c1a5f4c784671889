/*
 * Checks the filters for text that comes from outside: file names, endpoints, battle report links
 * and secrets in URLs. Each of the first three tests sets accepted forms against near misses.
 */
#include <gtest/gtest.h>

#include "util/Guards.h"

namespace vantrel {
namespace {

TEST(Guards, OnlyPlainFileNamesPass) {
    for (const char* name : {"bp_301.png", "gold key-2.v1.jpg"})
        EXPECT_TRUE(isPlainFileName(name)) << name;
    // A name needs both a stem and an extension, so ".png", "key" and "key." all fail, while
    // spaces and inner dots pass.
    for (const char* name :
         {"", "..", ".png", "key", "key.", "../a.png", "a/b.png", "a\\b.png", "c:a.png", "a\n.png"})
        EXPECT_FALSE(isPlainFileName(name)) << name;
}

TEST(Guards, OnlyRelativeEndpointsPass) {
    EXPECT_TRUE(isRelativeEndpoint("game.php?page=report&at=1:2:3"));
    // Dots written as %2e count as dots, in either letter case.
    for (const char* link :
         {"", "/a", "//evil.test", "http://evil.test", "../a", "%2e%2E/a", "a\\b", "a#b", "a b", "a\r\n"})
        EXPECT_FALSE(isRelativeEndpoint(link)) << link;
}

TEST(Guards, OnlyLinksToTheBattleReportPagePass) {
    EXPECT_TRUE(isBattleReportLink("report.php?id=5"));
    // The whole link has to match: a good beginning followed by more parameters or a bare # is
    // refused.
    for (const char* link : {"", "report.php?id=", "report.php?id=5&page=items&mode=buy", "report.php?id=5#",
                             "report.php?id=-5", "report.php?id=1234567890123456789", "report.php?x=1&id=5",
                             "game.php?page=account&mode=rename&id=5", "/report.php?id=5",
                             "../report.php?id=5", "http://evil.test/report.php?id=5", "report.phps?id=5"})
        EXPECT_FALSE(isBattleReportLink(link)) << link;
}

TEST(Guards, SecretsAreMaskedWhereverTheyStand) {
    EXPECT_EQ(maskSecrets("pwd=a&x=1&password=b"), "pwd=***&x=1&password=***");
    // sess_id is masked although no & stands before it.
    EXPECT_EQ(maskSecrets("game.php?page=mailsess_id=c&verifyKey=d"),
              "game.php?page=mailsess_id=***&verifyKey=***");
}

} // namespace
} // namespace vantrel
