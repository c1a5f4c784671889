/*
 * Plays the rankings as a client of the server and checks places, alliances, the recurring match
 * and the records it leaves. ServerRankings is test and client in one, begun afresh in the veteran
 * scenario for each test, so a test asks with ranks and records and moves the client's time with
 * wait. Waiting drives the match: its course shows in pre_match_state, which is absent while the
 * player's match runs.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "server/Client.h"

namespace vantrel::server {
namespace {

using Answer = Client::Answer;

struct RankingsClient : Client {
    using Client::Client;

    // By the calls below, who is 1 for players, 2 for alliances and 3 for the stretch around the
    // player, while type picks the score, with 6 for the match. The status is checked here, so
    // callers get just the result.
    Answer ranks(int who, int type) {
        const Answer answer = page("statistics&who=" + std::to_string(who) + "&type=" + std::to_string(type));
        EXPECT_EQ(answer["status"], "ok") << answer;
        return answer["result"];
    }
    // Gives back the whole answer, since one caller needs the error code.
    Answer records(int uid) { return page("match&uid=" + std::to_string(uid)); }
    int id() const { return guest["bsl_id"]; }
    std::string name() const { return guest["user"]; }
};

struct ServerRankings : testing::Test, RankingsClient {
    ServerRankings() : RankingsClient(Scenario::veteran) {}
};

long points(const Answer& entry) {
    return entry["points_value"];
}

TEST_F(ServerRankings, RanksEveryCategoryByItsScoreWithThePlayerAmongThem) {
    for (const int type : {1, 3, 4, 7, 8}) {
        const Answer list = ranks(1, type)["RangeList"];
        ASSERT_GE(list.size(), 50u) << type;
        for (std::size_t i = 1; i < list.size(); ++i) {
            // With scores 90, 80, 80 and 70 the places are 1, 2, 2 and 4: the last has index 3 and
            // so the place i + 1.
            ASSERT_GE(points(list[i - 1]), points(list[i])) << type;
            // Equal scores share a place; the next place counts everybody above it.
            EXPECT_EQ(list[i]["rank"], points(list[i - 1]) == points(list[i])
                                           ? list[i - 1]["rank"].get<std::string>()
                                           : std::to_string(i + 1));
        }
        EXPECT_TRUE(std::ranges::any_of(list, [this](const Answer& entry) { return entry["id"] == id(); }));
    }
    const Answer total = ranks(1, 1)["RangeList"];
    const Answer lyra = *std::ranges::find(total, "Lyra", [](const Answer& entry) { return entry["name"]; });
    EXPECT_EQ(lyra["allyname"], "Starwardens");
    EXPECT_EQ(lyra["allyid"], 7);
    EXPECT_EQ(lyra["glory"], 860);
    const Answer aurelius =
        *std::ranges::find(total, "Aurelius", [](const Answer& entry) { return entry["name"]; });
    // The entry leaves the field out; it is not sent as null or zero.
    EXPECT_FALSE(aurelius.contains("allyid"));

    // The player's stretch: up to two above and ten below.
    const Answer own = ranks(3, 1)["RangeList"];
    // Two above, the player and ten below make 13. Near either end of the list the stretch is
    // shorter, hence the upper bounds.
    EXPECT_LE(own.size(), 13u);
    const auto place =
        std::ranges::find_if(own, [this](const Answer& entry) { return entry["name"] == name(); });
    ASSERT_NE(place, own.end());
    EXPECT_LE(place - own.begin(), 2);
}

TEST_F(ServerRankings, RanksTheDirectorysAlliancesWithTheirTags) {
    const Answer list = ranks(2, 1)["RangeList"];
    ASSERT_GE(list.size(), 10u);
    std::set<std::string> tags;
    for (const Answer& entry : list)
        tags.insert(entry["tag"]);
    EXPECT_TRUE(tags.contains("SW") && tags.contains("FT") && tags.contains("QG"));
    const Answer own =
        *std::ranges::find(list, "Starwardens", [](const Answer& entry) { return entry["name"]; });
    EXPECT_EQ(own["owner"], name());
    EXPECT_EQ(own["id"], 7) << "the id that an application names";
}

TEST_F(ServerRankings, ASignedUpPlayerPlaysTheNextMatchAndMayLeaveIt) {
    Answer event = ranks(1, 6);
    EXPECT_EQ(event["event_type"], 1);
    EXPECT_FALSE(event["event_name"].get<std::string>().empty());
    EXPECT_EQ(event["pre_match_state"], 0);
    // Before a match nobody has a score, and all stand first.
    for (const Answer& entry : event["RangeList"])
        ASSERT_EQ(entry["rank"], "1");
    // With no match to leave, quitMatch is an error; a second quit at the end of this test meets
    // the same code.
    EXPECT_EQ(page("quitMatch")["err_code"], 124);

    EXPECT_EQ(page("joinMatch&match=1")["result"]["pre_match_state"], 1);
    EXPECT_EQ(page("joinMatch&match=0")["result"]["pre_match_state"], 0);
    EXPECT_EQ(page("joinMatch&match=1")["result"]["pre_match_state"], 1);
    EXPECT_EQ(ranks(1, 1)["pre_match_state"], 1);

    // Three minutes carry the player past the start. From then on the sign-up state is gone, the
    // leader has points, and joinMatch is refused. After quitMatch the state is back at 0.
    wait(3 * 60);
    event = ranks(1, 6);
    EXPECT_FALSE(event.contains("pre_match_state"));
    EXPECT_GT(points(event["RangeList"][0]), 0);
    EXPECT_EQ(page("joinMatch&match=0")["status"], "error");
    EXPECT_EQ(page("quitMatch")["result"]["quit"], 1);
    EXPECT_EQ(ranks(1, 6)["pre_match_state"], 0);
    EXPECT_EQ(page("quitMatch")["err_code"], 124);
}

TEST_F(ServerRankings, AnUnsignedPlayerWaitsForTheNextSignUp) {
    wait(10 * 60);
    // Ten minutes without signing up leave the state at 0; signing up now leads into a match
    // within two minutes.
    EXPECT_EQ(ranks(1, 6)["pre_match_state"], 0);
    page("joinMatch&match=1");
    wait(2 * 60);
    EXPECT_FALSE(ranks(1, 1).contains("pre_match_state"));
}

TEST_F(ServerRankings, ListsPastTournamentsOfAnyoneAndAddsThePlayersOwnMatches) {
    const Answer total = ranks(1, 1)["RangeList"];
    const Answer distant =
        *std::ranges::find_if(total, [](const Answer& entry) { return entry["id"] > 2000; });
    for (const int uid : {103, distant["id"].get<int>(), id()}) {
        const Answer list = records(uid)["result"];
        ASSERT_EQ(list.size(), 5u) << uid;
        for (const Answer& record : list) {
            EXPECT_GE(record["match_rank_in_group"], 1);
            EXPECT_GT(record["TS"], 0);
        }
    }
    EXPECT_TRUE(records(102)["result"].empty()) << "the protected beginner";
    EXPECT_EQ(records(999'999)["err_code"], 120);

    page("joinMatch&match=1");
    // These 1325 seconds outlast both the start, at most two minutes off as in the test above, and
    // the match itself, so its record is appended as the sixth, at index 5.
    wait(2 * 60 + 20 * 60 + 5);
    ranks(1, 1);
    const Answer own = records(id())["result"];
    ASSERT_EQ(own.size(), 6u);
    EXPECT_GT(own[5]["match_points"], 0);
}

TEST_F(ServerRankings, ADistantPlayerAnswersMail) {
    const Answer total = ranks(1, 1)["RangeList"];
    const Answer distant =
        *std::ranges::find_if(total, [](const Answer& entry) { return entry["id"] > 2000; });
    ASSERT_EQ(page("messages&mode=send&subject=Hi&text=Hello&id=" + distant["id"].dump())["status"], "ok");
    // The reply is expected at once, with no wait between sending and reading the mail.
    const Answer mail = block("mailInfo")["MessageList"];
    EXPECT_TRUE(std::ranges::any_of(mail, [&](const Answer& entry) {
        return entry["from"] == distant["name"];
    })) << mail;
}

} // namespace
} // namespace vantrel::server
