#include <algorithm>

#include <gtest/gtest.h>

#include "server/Client.h"

namespace vantrel::server {
namespace {

using Answer = Client::Answer;

/// A newcomer, without an alliance.
struct ServerAlliance : testing::Test, Client {
    Answer alliance(const std::string& query = "") { return page("alliance" + query); }
    Answer result(const std::string& query = "") { return alliance(query)["result"]; }
    Answer stock() { return planet(); }
};

TEST_F(ServerAlliance, ANewcomerSearchesAppliesCancelsAndFounds) {
    EXPECT_EQ(result()["code"], "ally_not_created");
    EXPECT_EQ(result()["cost"], 500);

    const Answer found = result("&mode=search&searchtext=");
    ASSERT_EQ(found["code"], "ally_search_result") << found;
    EXPECT_GE(found["info"]["results"].size(), 8u);
    EXPECT_EQ(found["info"]["results"][0]["rank"], 1);
    const Answer star = result("&mode=search&searchtext=STAR");
    ASSERT_EQ(star["info"]["results"].size(), 2u) << star;

    const Answer applied = result("&mode=apply&action=send&allyid=7");
    ASSERT_EQ(applied["code"], "ally_apply_send") << applied;
    EXPECT_EQ(applied["info"]["ally_info"]["name"], "Starwardens");
    EXPECT_EQ(result()["code"], "apply_wait");
    EXPECT_EQ(result("&bcancel=1")["code"], "apply_cancel");
    EXPECT_EQ(result()["code"], "ally_not_created");

    const Answer created = result("&mode=make&action=send&aname=Nova%20Guard&atag=Nova%20Guard&aslogan=");
    ASSERT_EQ(created["code"], "ally_created") << created;
    const Answer shown = result();
    ASSERT_EQ(shown["code"], "ally_shows") << shown;
    EXPECT_EQ(shown["info"]["iamowner"], "1");
    EXPECT_EQ(shown["info"]["ally_info"]["name"], "Nova Guard");
    EXPECT_EQ(shown["info"]["Memberlist"].size(), 1u);
}

} // namespace
} // namespace vantrel::server
