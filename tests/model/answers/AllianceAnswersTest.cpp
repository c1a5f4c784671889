/*
 * Feeds hand-written server answers about alliances to the request methods and checks what ends up
 * in the player data, the notices, the toasts and the attached screens. Most membership tests go
 * through one request, whose answer carries a code that selects the effect. State lives in the
 * fixture and carries over from one answer to the next within a test, which several tests rely on.
 */
#include "model/answers/AnswerTest.h"
#include "model/screens/IAchievementView.h"
#include "model/screens/IAllianceView.h"

namespace vantrel {
namespace {

struct AllianceAnswers : AnswerTest {
    // The argument is the whole result object as JSON; the envelope with the ok status is added
    // here. The request is the same for every code, so a difference in outcome comes from the
    // answer alone.
    void answerWith(const std::string& result) {
        exchange([&] { user.updateAllyInfo(); }, ok(result));
    }
};

TEST_F(AllianceAnswers, TheCodeDecidesThePlayersStanding) {
    using enum AllianceStatus;
    // The rows run in this order on one fixture, and two of them depend on the row before. The
    // code "ally_created" expects APPLY_CANCEL and "unheard_of" expects ALLY_QUIT because neither
    // changes the status it finds. Moving or inserting rows changes what these two must expect.
    const struct {
        std::string code;
        AllianceStatus status;
        bool isMember, isApplying, knowsAlliance;
    } steps[] = {
        {"ally_not_created", ALLY_NOT_CREATED, false, false, false},
        {"ally_apply_full", ALLY_APPLY_FULL, false, false, false},
        {"ally_apply_send", ALLY_APPLY_SEND, false, true, true},
        {"apply_wait", APPLY_WAIT, false, true, true},
        {"apply_cancel", APPLY_CANCEL, false, false, false},
        {"ally_created", APPLY_CANCEL, false, false, false},
        {"ally_shows", ALLY_MANAGE, true, false, true},
        {"ally_mail_sent", ALLY_MAIL_SENT, true, false, true},
        {"ally_quit", ALLY_QUIT, false, false, false},
        {"unheard_of", ALLY_QUIT, false, false, false},
        {"ally_search_result", ALLY_SEARCH_RESULT, false, false, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.code);
        // Each answer carries the same alliance record and the same results, whatever the code.
        // Whether alliance_info holds a value afterwards therefore depends on the code and not on
        // what was sent.
        answerWith(R"({"info":{"ally_info":{"id":"4"},"results":[{"id":1}]},"code":")" + step.code + "\"}");
        EXPECT_EQ(data.alliance_status, step.status);
        EXPECT_EQ(data.isNoAlliance, !step.isMember);
        EXPECT_EQ(data.isWaitingApply, step.isApplying);
        EXPECT_EQ(data.alliance_info.has_value(), step.knowsAlliance);
    }
    // Eleven answers brought one result each, yet the list holds one entry, so results do not pile
    // up. Over the whole run a single notice was raised, the one about a full alliance.
    EXPECT_EQ(data.alliance_list.size(), 1u);
    EXPECT_THAT(notices.shown, ElementsAre(Field(&Notice::text, game.lang.sentence_alliance_full)));
}

TEST_F(AllianceAnswers, LeavingAnAllianceForgetsWhatWaitedInIt) {
    for (const std::string code : {"ally_dismissed", "ally_quit"}) {
        SCOPED_TRACE(code);
        // The counts are filled anew in each round, because the answer of the round before has set
        // them to zero.
        data.joinAllianceRequest = 2;
        data.alignAllianceRequest = 1;
        data.allyNewLog = 3;
        data.acsInvitation = 1;
        answerWith(R"({"code":")" + code + "\"}");
        EXPECT_EQ(data.joinAllianceRequest, 0);
        EXPECT_EQ(data.alignAllianceRequest, 0);
        EXPECT_EQ(data.allyNewLog, 0);
        EXPECT_EQ(data.acsInvitation, 1) << "an invitation is the player's own";
    }
    // A member's answer leaves the counts to the polls.
    data.allyNewLog = 3;
    answerWith(R"({"code":"ally_shows","info":{"Memberlist":[{"id":1}]}})");
    EXPECT_EQ(data.allyNewLog, 3);
}

TEST_F(AllianceAnswers, AMembersPageFillsMembersStorageAndResearch) {
    answerWith(
        R"({"code":"ally_shows","info":{"iamowner":2,"Requests":[{"username":"R","galaxy":"2","system":45,"planet":9}],
        "Memberlist":[{"id":1},{"id":2,"last_online":"9"},{"id":3,"last_online":"10"},{"id":4,"last_online":9},{"id":5}],
        "ally_info":{"resInfo":{"metal":"7","log":["a"]},"researchInfo":{"result":{"Queue":[],
            "ResearchList":{"140":{"buff":[{"dscp":"Room","0":5,"1":"10"}]}}}}}}})");

    const auto member = [](int id) { return Field(&AllianceMember::id, id); };
    // Members are sorted by last_online, latest first, and compared as numbers: 10 comes before 9,
    // though as text "9" would win. Members 2 and 4 tie, one with text and one with a number, and
    // keep the order of the answer. Members 1 and 5 have no time and go last, also in their given
    // order.
    EXPECT_THAT(data.alliance_members, ElementsAre(member(3), member(2), member(4), member(1), member(5)));
    EXPECT_TRUE(data.enableAllianceIntelligence);
    // The role comes from iamowner, where the number 2 means a senator and, in the second answer
    // below, false means a plain member.
    EXPECT_EQ(data.alliance_iamowner, AllianceRole::senator);
    EXPECT_EQ(data.alliance_requests.at(0).coords, "[2:45:9]");
    EXPECT_EQ(data.allianceRes.value().metal, 7);
    EXPECT_EQ(data.alliance_researches.at(0).buff.at(0).next, "10");
    // What the alliance's own record leaves out.
    const AllianceRecord& alliance = data.alliance_info.value();
    // The record in this answer has only storage and research. The need and the member limit fall
    // back to 1 and not to 0, unlike the credit.
    EXPECT_EQ(alliance.credit, 0);
    EXPECT_EQ(alliance.upgrade_need, 1);
    EXPECT_EQ(alliance.max_member, 1);

    answerWith(R"({"code":"ally_shows","info":{"iamowner":false}})");
    EXPECT_EQ(data.alliance_iamowner, AllianceRole::member);
}

TEST_F(AllianceAnswers, FoundingAndClaimingTouchOnlyTheMainPlanet) {
    data.my_main_planet = {.id = 1};
    // The first round runs with planet 2 current and must leave the resources alone. The second
    // runs on the main planet and takes 1000 metal and 1000 deuterium, then adds the claimed 30
    // under key 901: -1000 + 30 = -970 metal. Had the first round counted too, metal would end at
    // -1940.
    for (const int current : {2, 1}) {
        data.current_planet_id = current;
        answerWith(R"({"code":"ally_created","cost":"1000"})");
        exchange([&] { user.claimAllianceDailyRes(); }, ok(R"({"claimed":{"901":"30"}})"));
    }
    EXPECT_EQ(data.planetInfo.metal, -970);
    EXPECT_EQ(data.planetInfo.deuterium, -1000);
    EXPECT_EQ(tools.toasts.size(), 1u);
}

TEST_F(AllianceAnswers, PagesAndRelationsReachTheScreen) {
    struct : IAllianceView {
        AlliancePage<BattleLogEntry> log;
        std::map<Id, RelationState> relations;
        void showBrief(const AlliancePage<BattleLogEntry>& page) override { log = page; }
        void refreshRelationTabData(Id id, RelationState state) override { relations[id] = state; }
    } screen;
    game.screens.allianceView.attach(screen);

    exchange([&] { user.getBriefBattleLog(); },
             ok(R"({"total_page":3,"current_page":"2","list":[{"win":"0"}]})"));
    EXPECT_EQ(screen.log.totalPageNum, 3);
    // The server counts pages from 1 and the screen from 0, so current page "2" becomes 1, while
    // the total stays 3.
    EXPECT_EQ(screen.log.currentPageNum, 1);
    EXPECT_EQ(screen.log.entries.at(0).win, 0);

    // These answers carry an empty list, so the id and the new relation that reach the screen must
    // come from the request itself.
    exchange([&] { user.acceptAlliancePeace(4); }, ok("[]"));
    exchange([&] { user.deleteEnemyAlliance(5); }, ok("[]"));
    EXPECT_EQ(screen.relations,
              (std::map<Id, RelationState>{{4, RelationState::allied}, {5, RelationState::none}}));
    EXPECT_THAT(tools.toasts, ElementsAre(game.lang.phrase_align_succeed, game.lang.phrase_enemy_delete));
}

TEST_F(AllianceAnswers, RankingsFillOneListAndTellOfTheTournament) {
    exchange([&] { user.getRanks(1, 1); },
             ok(R"({"who":1,"pre_match_state":"0","RangeList":[{"points":"1.200"}]})"));
    EXPECT_EQ(data.preMatchState, 0);
    exchange([&] { user.changePreTournamentState(1); }, ok(R"({"pre_match_state":1})"));
    EXPECT_EQ(data.preMatchState, 1);
    // An ok status without a result counts as a failure for this request. The same body further
    // down is a valid, empty ranking.
    exchange([&] { user.changePreTournamentState(0); }, R"({"status":"ok"})");
    EXPECT_EQ(notices.lastText(), game.lang.sentence_change_pre_match_state_failed);

    // The answer's "who" picks the list to fill: 2 fills the alliances' list and leaves the
    // players' list from the first answer in place. It has no pre_match_state, so the state known
    // so far is dropped.
    exchange([&] { user.getRanks(2, 1); }, ok(R"({"who":"2","RangeList":[{"id":4},{"id":5}]})"));
    EXPECT_EQ(data.ally_ranks.size(), 2u);
    EXPECT_THAT(data.ranks.value(), ElementsAre(Field(&PlayerRank::points, "1.200")));
    EXPECT_FALSE(data.preMatchState);

    // A good answer without a result empties the players' list, which then draws with its heads alone.
    exchange([&] { user.getRanks(1, 6); }, R"({"status":"ok"})");
    ASSERT_TRUE(data.ranks);
    EXPECT_TRUE(data.ranks->empty());
    EXPECT_EQ(data.ally_ranks.size(), 2u);
}

TEST_F(AllianceAnswers, AchievementsComeNewestFirst) {
    struct : IAchievementView {
        std::vector<Seconds> times;
        void show(const std::vector<AchievementEntry>& records) override {
            for (const AchievementEntry& record : records)
                times.push_back(record.TS);
        }
    } panel;
    game.screens.achievementView.attach(panel);
    // Times arrive as text and as numbers and must be compared as numbers; sorted as text, "90"
    // would come out as the newest.
    exchange([&] { user.getAchievement(1); }, ok(R"([{"TS":"90"},{"TS":300},{"TS":"200"}])"));
    EXPECT_THAT(panel.times, ElementsAre(300, 200, 90));
}

} // namespace
} // namespace vantrel
