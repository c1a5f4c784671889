/*
 * Pins down how requests are encoded, signed, retried and dropped, and how pictures are fetched on
 * top of them. Answers are queued before a request is sent, and the platform's clock is moved by
 * hand, so that retries happen at exact moments. What the handlers report is gathered in one list,
 * whose order is part of the checks.
 */
#include <gmock/gmock.h>

#include "model/data/Lang.h"
#include "model/net/ImageFetcher.h"
#include "support/TestGame.h"
#include "util/DevUtil.h"
#include "util/StringUtil.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct NetHandlerTest : testing::Test, TestGame {
    NetHandler& net = game.netHandler;
    std::vector<std::string> heard;

    void send(const std::string& name) {
        net.request(
            "game.php", {{"op", name}},
            [this, name](const Json& answer) { heard.push_back(name + " " + answer.dump()); },
            [this, name] { heard.push_back(name + " failed"); });
    }
};

TEST_F(NetHandlerTest, EncodesAndSigns) {
    // The key keeps its brackets, while the values turn a dot into %2E, an underscore into %5F, a
    // space into a plus and a line feed into %0D%0A.
    net.request("game.php?page=a", {{"fmenge[204]", 2.5}, {"text", "a b\nc&é_"}});
    net.request("game.php?page=b");

    const std::string body = "fmenge[204]=2%2E5&text=a+b%0D%0Ac%26%C3%A9%5F";
    const std::string base = std::string(gameUrl) + "game.php?page=";
    EXPECT_EQ(requests[0].url, base + "a");
    EXPECT_EQ(requests[0].body, body + "&verifyKey=" + StringUtil::md5(base + "a&" + body + signingKey));
    // Without fields the signed text has no "&" between the address and the key.
    EXPECT_EQ(requests[1].body, "&verifyKey=" + StringUtil::md5(base + "b" + signingKey));
    EXPECT_THAT(requests[1].headers, ElementsAre(Pair("clientv", "123"), Pair("User-Agent", "android"),
                                                 Pair("Content-Type", "application/x-www-form-urlencoded")));
}

TEST_F(NetHandlerTest, EachRequestKeepsItsHandlerAndRetriesItself) {
    willFail();
    send("first");
    answers.push_back({.status = 500, .body = "2"});
    send("second");
    // The retry must still go to the address it was first sent to. Its answer isn't JSON and
    // reaches the handler as null; the body of the 500 answer is delivered as well.
    net.url = "http://elsewhere.test/";
    willAnswer("<html>");
    platform.advance(4999);
    EXPECT_EQ(requests.size(), 2u);
    platform.advance(1);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].url + requests[2].body, requests[0].url + requests[0].body);
    EXPECT_THAT(heard, ElementsAre("second 2", "first null"));
}

TEST_F(NetHandlerTest, GivesUpAfterThreeAttempts) {
    tools.isWaiting = true;
    willFail(9);
    send("order");
    // Attempts go out at 0, 5000 and 10000 ms, so one millisecond before the third the request
    // still counts as waiting.
    platform.advance(9999);
    EXPECT_TRUE(tools.isWaiting);
    platform.advance(60'000);
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_FALSE(tools.isWaiting);
    EXPECT_EQ(notices.lastText(), game.lang.sentence_connection_lost);
    EXPECT_THAT(heard, ElementsAre("order failed"));
}

TEST_F(NetHandlerTest, AHandlerMayDropAllOtherRequestsAndRetries) {
    willFail();
    send("retrying");
    // This handler runs while one request waits for its retry and another for its answer; neither
    // may be heard of again, and the retry isn't sent.
    net.request("game.php", {}, [this](const Json&) { net.dropCallbacks(); });
    send("in flight");
    platform.advance(60'000);
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_TRUE(heard.empty());
}

TEST_F(NetHandlerTest, WhatWaitsForAnAnswerRunsOnceItsHandlerIsDone) {
    // Nothing is under way yet, so this runs immediately; the one added inside the handler has to
    // wait until that handler returns.
    net.afterAnswer([this] { heard.push_back("at once"); });
    willAnswer(R"({"fleets":[1,2,3]})");
    net.request("game.php", {}, [this](const Json& answer) {
        net.afterAnswer([this] { heard.push_back("drawn"); });
        heard.push_back("read " + std::to_string(answer["fleets"].size()));
    });
    platform.advance(1);
    EXPECT_THAT(heard, ElementsAre("at once", "read 3", "drawn"));
}

TEST(NetHandlerLog, ShowsNeitherSecretsNorChat) {
    TestGame dev(Device{.isSimulator = true});
    std::string log;
    dev.game.devUtil.output = [&](const std::string& line) { log += line + "\n"; };
    dev.willFail(2);
    dev.game.netHandler.request("index.php?password=hush", {{"sess_id", "hush"}, {"pwd", "hush"}});
    dev.game.netHandler.request("chat/?text=hush");
    dev.platform.advance(5000);
    EXPECT_THAT(log, testing::HasSubstr("last request http://host.test/s1/index.php"));
    // The name verifyKey may appear in the log, but not followed by a hex digit of its value.
    EXPECT_THAT(log, testing::Not(testing::ContainsRegex("hush|verifyKey=[0-9a-f]")));
}

TEST_F(NetHandlerTest, PicturesAreFetchedOnceAndOnlyUnderPlainNames) {
    const auto note = [this](const Picture& picture) { heard.push_back(picture.path); };
    willAnswer("picture");
    answers.push_back({.status = 404, .body = "no"});
    // The two entries for a.png share one request and both get the picture. The 404 for b.png
    // calls nobody, and the name with a backslash is not requested at all.
    game.imageFetcher.fetch(
        {{"img/a.png", note}, {"img/b.png", note}, {"img/a.png", note}, {"img/..\\c.png", note}});
    EXPECT_TRUE(tools.isWaiting);
    platform.settle();

    EXPECT_EQ(requests.size(), 2u);
    EXPECT_THAT(heard, ElementsAre("res/store_item/a.png", "res/store_item/a.png"));
    EXPECT_EQ(game.imageFetcher.findLocal("img/a.png"), Picture("res/store_item/a.png", Folder::temporary));
    EXPECT_FALSE(game.imageFetcher.findLocal("img/b.png"));
    EXPECT_FALSE(tools.isWaiting);
}

} // namespace
} // namespace vantrel
