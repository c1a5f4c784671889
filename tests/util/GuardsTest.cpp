#include <gtest/gtest.h>

#include "util/Guards.h"

namespace vantrel {
namespace {

TEST(Guards, OnlyPlainFileNamesPass) {
    for (const char* name : {"bp_301.png", "gold key-2.v1.jpg"})
        EXPECT_TRUE(isPlainFileName(name)) << name;
    for (const char* name :
         {"", "..", ".png", "key", "key.", "../a.png", "a/b.png", "a\\b.png", "c:a.png", "a\n.png"})
        EXPECT_FALSE(isPlainFileName(name)) << name;
}

TEST(Guards, OnlyRelativeEndpointsPass) {
    EXPECT_TRUE(isRelativeEndpoint("game.php?page=report&at=1:2:3"));
    for (const char* link :
         {"", "/a", "//evil.test", "http://evil.test", "../a", "%2e%2E/a", "a\\b", "a#b", "a b", "a\r\n"})
        EXPECT_FALSE(isRelativeEndpoint(link)) << link;
}

TEST(Guards, SecretsAreMaskedWhereverTheyStand) {
    EXPECT_EQ(maskSecrets("pwd=a&x=1&password=b"), "pwd=***&x=1&password=***");
    EXPECT_EQ(maskSecrets("game.php?page=mailsess_id=c&verifyKey=d"),
              "game.php?page=mailsess_id=***&verifyKey=***");
}

} // namespace
} // namespace vantrel
