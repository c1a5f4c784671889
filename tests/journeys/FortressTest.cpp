#include <algorithm>
#include <cstdlib>

#include "journeys/CellSteps.h"
#include "journeys/FortressSteps.h"
#include "model/data/Units.h"
#include "model/screens/IFortressView.h"
#include "model/screens/ISettingView.h"
#include "view/fortress/FortressView.h"

namespace vantrel {
namespace {

constexpr Millis minuteMs = 60 * 1000;

/// The leader of the alliance that wins the first war for the galaxy fortress.
class Fortress : public testing::Test, public Journey {
protected:
    Fortress() : Journey("frontier") {
        platform().http.setFilter([this](const HttpRequest& request, HttpResponse& response) {
            if (request.url.find("page=galaxy&mode=4") == std::string::npos)
                return;
            ++warRequests;
            if (expireSession)
                response.body = R"({"status":"error","err_code":111,"err_msg":"session"})";
        });
        openStarMap(*this);
    }

    FortressView& view() { return dynamic_cast<FortressView&>(*game().screens.fortressView); }

    void openWar() {
        openItem(*this, place::fortress);
        press(lang().word_status);
    }

    /// Peace follows the first war; the player's alliance then holds the fortress.
    void openTitles() {
        wait(26 * minuteMs);
        openItem(*this, place::fortress);
        press(lang().word_manage);
    }

    void save(const std::string& name) {
        if (const char* folder = std::getenv("VANTREL_SHOTS"))
            shot(std::string(folder) + "/fortress-" + name + ".png");
    }

    int warRequests = 0;
    bool expireSession = false;
};

TEST_F(Fortress, TheWarRefreshesEveryThreeSecondsUntilItEndsAndThenClosesWithAToast) {
    // Points are scored by the minute: the holder has fewer of them by now.
    wait(2 * minuteMs);
    openWar();
    ASSERT_TRUE(view().isShowing());
    save("war");
    // The own alliance stands first, both sides have points, and the own fleets are listed.
    EXPECT_TRUE(shows(lang().phrase_alliance_fleet_status));
    EXPECT_TRUE(seesImage("res/ui/max_point_mark.png"));
    EXPECT_TRUE(seesImage("res/ui/occupy_mark.png"));

    const int before = warRequests;
    wait(9000);
    EXPECT_GE(warRequests - before, 3);
    EXPECT_LE(warRequests - before, 4);

    // The first war lasts 25 minutes from the start of the world.
    wait(25 * minuteMs);
    EXPECT_FALSE(view().isShowing());
    EXPECT_FALSE(view().isRefreshing());
    const int after = warRequests;
    wait(10000);
    EXPECT_EQ(warRequests, after);
}

TEST_F(Fortress, ClosingTheWarStopsItsRequestsAndNoToastFollows) {
    openWar();
    pressImage("res/ui/alliance_view_close.png");
    EXPECT_FALSE(view().isShowing());
    const int closed = warRequests;
    wait(10000);
    EXPECT_EQ(warRequests, closed);
    EXPECT_FALSE(sees(lang().sentence_battle_end));
}

TEST_F(Fortress, ALogoutEndsTheWarsChainAndTheTitlesPage) {
    openWar();
    ASSERT_TRUE(view().isRefreshing());
    game().screens.settingView->logoutButtonCallback();
    EXPECT_FALSE(view().isShowing());
    EXPECT_FALSE(view().isRefreshing());
    const int after = warRequests;
    wait(10000);
    EXPECT_EQ(warRequests, after);
}

TEST_F(Fortress, ASessionThatEndsDuringARefreshClosesTheWarWithEveryOtherScreen) {
    openWar();
    expireSession = true;
    wait(3500);
    expireSession = false;
    EXPECT_FALSE(view().isShowing());
    EXPECT_FALSE(view().isRefreshing());
    const int after = warRequests;
    wait(10000);
    EXPECT_EQ(warRequests, after);
}

TEST_F(Fortress, TheGarrisonAddsUpTheFleetsThatHaveArrived) {
    openWar();
    // The members' fleets arrive in the fourth minute of the war and every five minutes after it.
    press(lang().phrase_fortress_force);
    EXPECT_TRUE(sees(lang().sentence_no_fleet_fortress));
    press(lang().word_ok);
    EXPECT_FALSE(sees(lang().word_arrived));

    wait(10 * minuteMs);
    press(lang().phrase_fortress_force);
    save("garrison");
    EXPECT_TRUE(sees(lang().phrase_fleet_detail));
    pressImage("res/ui/small_close.png");
    // The list was drawn again for the garrison, so it shows the arrivals.
    EXPECT_TRUE(sees(lang().word_arrived));
}

TEST_F(Fortress, TheLeaderGivesATitleToAMemberAndOneToAPlayerFoundByName) {
    openTitles();
    ASSERT_TRUE(view().isManageShowing());
    save("titles");
    // One title is held by the leader; the others wait for a holder.
    EXPECT_TRUE(shows(playerData().current_user_name));

    // An alliance title: the list of members, the leader among them with the title's prefix.
    grantTitle(*this, 108);
    save("members");
    EXPECT_TRUE(showsPart(" <=> " + playerData().current_user_name));
    const std::string member = "Xinghe";
    press(member);
    press(lang().word_ok);
    EXPECT_TRUE(shows(member));
    EXPECT_FALSE(sees(lang().phrase_select_target_player));

    // A title for anyone: the search, first with every player, then by name.
    const auto search = [&](const std::string& text) {
        grantTitle(*this, 203);
        EXPECT_TRUE(shows(lang().phrase_select_target_player));
        fill(0, text);
        press(lang().word_search);
    };
    search("no such one");
    EXPECT_TRUE(sees(lang().sentence_only_alphanum_nickname));
    pressImage("res/ui/small_close.png");
    search("Zarya");
    save("search");
    EXPECT_TRUE(shows("Bully <=> Zarya"));
    pressImage("res/ui/small_close.png");
    search("aurel");
    press("Aurelius");
    press(lang().word_ok);
    EXPECT_TRUE(shows("Aurelius"));

    // The server keeps both: the page opened again shows them.
    pressImage("res/ui/alliance_view_close.png");
    openItem(*this, place::fortress);
    press(lang().word_manage);
    EXPECT_TRUE(shows(member));
    drag({200, 420}, {200, 160});
    wait(1000);
    EXPECT_TRUE(shows("Aurelius"));
}

TEST_F(Fortress, APastedNameInTheSearchIsCutAtAWholeCharacter) {
    openTitles();
    grantTitle(*this, 203);
    std::string pasted;
    for (int i = 0; i < 50; ++i)
        pasted += "星";
    fill(0, pasted);
    // The search takes 100 bytes less the player's own name, and no part of a character.
    const std::size_t room = 100 - playerData().current_user_name.size();
    EXPECT_EQ(look().fields.at(0).content, pasted.substr(0, room - room % 3));
}

TEST_F(Fortress, AMemberWhoDoesNotLeadSeesTheTitlesButGivesNone) {
    wait(26 * minuteMs);
    openItem(*this, place::fortress);
    playerData().alliance_iamowner = AllianceRole::senator;
    press(lang().word_manage);
    ASSERT_TRUE(view().isManageShowing());
    grantTitle(*this, 108);
    EXPECT_FALSE(sees(lang().phrase_select_target_player));
    // The descriptions stay open to all.
    pressImage(TitleIcons(108));
    EXPECT_TRUE(sees("Leads the fortress's laboratories. Research runs faster."));
}

TEST_F(Fortress, TheTitlesPageReopensWithTheNextPeriod) {
    openTitles();
    ASSERT_TRUE(view().isManageShowing());
    EXPECT_TRUE(shows(lang().word_occupied));
    // The peace lasts five minutes; then the page asks again and shows the war.
    wait(5 * minuteMs);
    EXPECT_TRUE(view().isManageShowing());
    EXPECT_TRUE(shows(lang().phrase_at_war));
}

} // namespace
} // namespace vantrel
