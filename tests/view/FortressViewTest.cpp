/*
 * Checks the war table's order and marks, the sum of arrived garrison fleets, and the life of the
 * fortress page. The table tests call plain functions on made-up alliances. The page tests open a
 * real view against a fake server and a frozen clock, move time forward by hand and count refresh
 * requests and toasts. What they guard is that a single refresh chain runs per page and stops when
 * the war ends or the page is closed.
 */
#include <gmock/gmock.h>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "support/TestGame.h"
#include "view/fortress/FortressView.h"
#include "view/fortress/WarTable.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Optional;

// In seconds, while platform.advance takes milliseconds: a war that ends at now + 20 is over after
// advances adding up to 20'000.
constexpr Seconds now = 100'000;

WarAlliance alliance(std::string name, double point, int state = 0, bool own = false) {
    return {std::move(name), point, state, own};
}

// The part of a table row that the order test compares. The stream operator makes a failed
// comparison readable.
struct Shown {
    std::string name;
    bool topScorer;
    bool holder;

    bool operator==(const Shown&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Shown& row) {
        return out << row.name << (row.topScorer ? " top" : "") << (row.holder ? " holder" : "");
    }
};

std::vector<Shown> shown(const WarTable& table) {
    std::vector<Shown> rows;
    for (const WarRow& row : table.rows)
        rows.push_back({row.name, row.topScorer, row.holder});
    return rows;
}

TEST(WarTable, PutsTheOwnAllianceFirstAndTheHolderNextAndMarksEveryTopScorer) {
    struct Case {
        const char* what;
        std::vector<WarAlliance> alliances;
        std::vector<Shown> rows;
    };
    // The own alliance leads, then the holder if that is another one. The marks are independent of
    // the order: in the second case Own holds with 300 and stands first, while A keeps the top
    // mark for its 900.
    const Case cases[] = {
        {"all at 0 points: every row is a top scorer",
         {alliance("A", 0), alliance("Own", 0, 0, true), alliance("B", 0)},
         {{"Own", true, false}, {"A", true, false}, {"B", true, false}}},
        {"the own alliance holds with fewer points",
         {alliance("A", 900), alliance("Own", 300, 1, true), alliance("B", 400)},
         {{"Own", false, true}, {"A", true, false}, {"B", false, false}}},
        {"another holds: it leads the others whatever its points",
         {alliance("A", 900), alliance("B", 400), alliance("Own", 500, 0, true), alliance("H", 100, 1)},
         {{"Own", false, false}, {"H", false, true}, {"A", true, false}, {"B", false, false}}},
        {"points sent as 12 and 12.0 tie",
         {alliance("A", 12), alliance("B", 12.0), alliance("Own", 3, 0, true)},
         {{"Own", false, false}, {"A", true, false}, {"B", true, false}}},
    };
    for (const Case& c : cases) {
        const WarTable table = warTable(c.alliances);
        EXPECT_THAT(shown(table), ElementsAreArray(c.rows)) << c.what;
        EXPECT_FALSE(table.cut) << c.what;
    }
}

TEST(WarTable, ListsFiveOtherAlliancesAndCutsOnlyWhenThereAreMore) {
    std::vector<WarAlliance> alliances{alliance("Own", 0, 0, true)};
    // Points fall from 99 for A1 to 95 for A5.
    for (int i = 1; i <= 5; ++i)
        alliances.push_back(alliance("A" + std::to_string(i), 100 - i));
    EXPECT_FALSE(warTable(alliances).cut);
    EXPECT_EQ(warTable(alliances).rows.size(), 6u);

    alliances.push_back(alliance("A6", 10));
    // Now there are seven others for five places. H takes the first of them as holder despite its
    // 1 point, which leaves four for A1 to A4, so A5 and A6 are cut.
    alliances.push_back(alliance("H", 1, 1));
    const WarTable table = warTable(alliances);
    EXPECT_TRUE(table.cut);
    ASSERT_EQ(table.rows.size(), 6u);
    EXPECT_EQ(table.rows[1].name, "H");
    EXPECT_EQ(table.rows[5].name, "A4");
}

TEST(WarTable, TheGarrisonAddsUpOnlyTheFleetsThatHaveArrived) {
    // Arrival exactly at now counts, one second later does not: 10 from Lyra and 5 from Volkov
    // make 15, and the 99 of Xinghe are left out.
    const std::vector<WarFleet> fleets{{"Lyra", now - 10, {{204, 10}}},
                                       {"Volkov", now, {{204, 5}, {206, 2}}},
                                       {"Xinghe", now + 1, {{204, 99}}}};
    EXPECT_THAT(arrivedForces(fleets, now), Optional(UnitCounts{{204, 15}, {206, 2}}));
    // One second before Lyra's arrival nobody is there, which gives no value at all rather than an
    // empty count.
    EXPECT_EQ(arrivedForces(fleets, now - 11), std::nullopt);
    EXPECT_EQ(arrivedForces({}, now), std::nullopt);
    // Hostile counts neither overflow nor take ships away.
    const std::vector<WarFleet> hostile{{"A", now, {{204, INT64_MAX}}}, {"B", now, {{204, 7}, {206, -3}}}};
    // INT64_MAX plus 7 stays at the maximum, and -3 counts as 0 but still leaves an entry for 206.
    EXPECT_THAT(arrivedForces(hostile, now), Optional(UnitCounts{{204, INT64_MAX}, {206, 0}}));
    EXPECT_EQ(pointText(1e300), "1000000000000000");
    EXPECT_EQ(pointText(12.4), "12");
}

/// The war page, with a server that answers its refresh as the test says.
struct FortressViewTest : testing::Test, TestGame {
    FortressViewTest() {
        platform.clock.freeze(now);
        // The answer is read anew at each request, so a test can change what the server says
        // midway by assigning refreshAnswer.
        platform.http.setResponder([this](const HttpRequest& request) {
            requests.push_back(request);
            return HttpResponse{.status = 200, .body = refreshAnswer};
        });
        game.screens.fortressView.attach(view);
        game.screens.toolsView.attach(tools);
    }

    static std::string war(Seconds end_ts) {
        return R"({"state":1,"end_ts":)" + std::to_string(end_ts) +
               R"(,"war_detail":{"war_alliances":[{"name":"Crimson","point":"40","state":1}],"ally_fleets":[]}})";
    }
    // The same war as war() gives in JSON, with the own alliance added at 0 points.
    static FortressWarInfo warInfo(Seconds end_ts) {
        return {.state = 1,
                .end_ts = end_ts,
                .war_alliances = {alliance("Crimson", 40, 1), alliance("Own", 0, 0, true)}};
    }
    int refreshes() const { return countRequests("mode=4"); }

    std::string refreshAnswer = R"({"status":"ok","result":)" + war(now + 600) + "}";
    Kit kit{game};
    FortressView view{kit};
};

TEST_F(FortressViewTest, AWarThatHasEndedOpensNothingAndStartsNoRefresh) {
    // An end equal to now already counts as over.
    view.showBattle(warInfo(now));
    platform.settle();
    EXPECT_FALSE(view.isShowing());
    EXPECT_FALSE(view.isRefreshing());
    EXPECT_THAT(tools.toasts, ElementsAre(game.lang.sentence_battle_end));
    // Ten seconds span three refresh steps of 3 s, so a chain started by mistake would show up in
    // the count.
    platform.advance(10'000);
    EXPECT_EQ(refreshes(), 0);
}

TEST_F(FortressViewTest, OpenedTwiceItRunsOneRefreshChainThatEndsWithTheWar) {
    view.showBattle(warInfo(now + 20));
    view.showBattle(warInfo(now + 20));
    platform.settle();
    EXPECT_EQ(refreshes(), 2); // The first step of each opening, at once.
    platform.advance(9000);
    // Nine seconds at one refresh every 3 s add three to the first two. Two chains side by side
    // would have added six.
    EXPECT_EQ(refreshes(), 5);
    EXPECT_TRUE(view.isShowing());

    // 9 s and 11 s reach now + 20. The server still answers with an end of now + 600, yet the page
    // closes at the time it was opened with.
    platform.advance(11'000);
    EXPECT_FALSE(view.isShowing());
    EXPECT_THAT(tools.toasts, ElementsAre(game.lang.sentence_battle_end));
    const int atEnd = refreshes();
    platform.advance(10'000);
    EXPECT_EQ(refreshes(), atEnd);
}

TEST_F(FortressViewTest, ARefreshThatSaysTheWarIsOverClosesThePageOnce) {
    view.showBattle(warInfo(now + 600));
    platform.settle();
    refreshAnswer = R"({"status":"ok","result":{"state":0,"end_ts":0}})";
    // One refresh step, enough for the chain to fetch the changed answer.
    platform.advance(3000);
    EXPECT_FALSE(view.isShowing());
    EXPECT_THAT(tools.toasts, ElementsAre(game.lang.sentence_battle_end));
    // An answer that was still on its way finds nothing to close.
    game.user.refreshFortressData();
    platform.settle();
    EXPECT_EQ(tools.toasts.size(), 1u);
}

TEST_F(FortressViewTest, TheLogoutsTeardownEndsTheChainAndTheTitlesPageWithTheirTimers) {
    view.showBattle(warInfo(now + 600));
    view.showManage({.titles = {{.id = 108, .title_name = "Scientist"}}, .end_ts = now + 60, .state = 0});
    platform.settle();
    ASSERT_TRUE(view.isRefreshing());
    ASSERT_TRUE(view.isManageShowing());
    kit.closeAllScreens();
    EXPECT_FALSE(view.isShowing());
    EXPECT_FALSE(view.isRefreshing());
    EXPECT_FALSE(view.isManageShowing());
    // Counted after the teardown, so what the two openings sent is already included.
    const int before = static_cast<int>(requests.size());
    // Seventy seconds go past the titles' end at now + 60 and past more than twenty refresh steps.
    platform.advance(70'000);
    // Neither a refresh nor the titles' reload at the end of their period.
    EXPECT_EQ(static_cast<int>(requests.size()), before);
}

} // namespace
} // namespace vantrel
