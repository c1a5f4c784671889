/*
 * Follows the app through splash, login, absence, music and back key on a test platform that
 * records requests, sounds and notifications. A test first prepares answers and saved files, then
 * starts the app, moves time by hand and reads what was recorded. Preparation has to come before
 * the start, because the server list, the account and the music setting take effect on the way in.
 * No answer is prepared for the login itself, so after entering a notice stands on the screen.
 */
#include <gmock/gmock.h>

#include "app/App.h"
#include "model/data/Lang.h"
#include "model/data/LangController.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/INoticeView.h"
#include "model/services/Analytics.h"
#include "model/services/Music.h"
#include "model/state/PlayerData.h"
#include "model/storage/Setting.h"
#include "support/TestPlatform.h"

namespace vantrel {
namespace {

constexpr const char* twoServers =
    R"({"lists":[{"name":"a","url":"http://a.test/"},{"name":"b","url":"http://b.test/"}]})";

// The platform is the base and thus exists before the app that is built on it; game refers into
// app and has to be declared after it. Building a Launch does not start the app, which leaves time
// to prepare.
struct Launch : TestPlatform {
    explicit Launch(Device device = Device::profile(DeviceShape::phone)) : TestPlatform(std::move(device)) {}

    App app{platform};
    Game& game = app.game();

    void enter() {
        app.start();
        // Exactly the length of the splash: at 2999 ms no request has gone out, at 3000 the login
        // has.
        platform.advance(3000);
    }
};

struct LifeCycleTest : testing::Test, Launch {
    // Moves the bare clock between suspend and resume, so the time is found to have passed on
    // return instead of being played through second by second.
    void stayAway(Seconds time) {
        platform.suspend();
        platform.clock.advance(time * 1000);
        platform.resume();
    }
};

TEST_F(LifeCycleTest, TheFirstStartHoldsTheSplashAndEntersAsAGuestOfTheFirstServer) {
    game.appsFlyer.traceEvent("too early");
    willAnswer(twoServers);
    app.start();
    game.appsFlyer.traceEvent("task-6", 6);
    platform.advance(2999);
    // The back key has to do nothing during the splash, not even ask whether to quit.
    platform.pressBackKey();
    EXPECT_FALSE(game.screens.noticeView->isShowing());
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(platform.audio.loopOn(1), "");

    platform.advance(1);
    EXPECT_EQ(countRequests("http://a.test/index.php?page=gamelogin&username=&"), 1);
    EXPECT_NE(platform.audio.loopOn(1), "");
    // Two events were traced, but the one before the start is not recorded.
    EXPECT_EQ(platform.analytics.size(), 1u);
}

TEST_F(LifeCycleTest, ALaterStartUsesTheCachedListAndTheMarkedAccount) {
    game.fileUtil.write(Cache::CACHE_DATA, twoServers);
    game.setting.config.music = false;
    game.setting.saveLoginInfo("ann", "pw", "b", true);
    // A second account, added later and on the other server, must not displace the marked one.
    game.setting.addAccountInfo("bob", "pw", "a");
    enter();
    // A single request means that the login went out without asking for the list first. The
    // assertion also guards the index below.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0].url, testing::StartsWith("http://b.test/index.php?page=gamelogin&username=ann&"));
    EXPECT_EQ(platform.audio.loopOn(1), "");
}

TEST(LifeCycle, WithoutAServerListTheBuiltInServerIsTried) {
    // The three ways to have no list: a failed request, a body that is not JSON, and a list
    // without entries. Each needs a fresh app, so the launch is made inside the loop.
    for (const HttpResponse& answer :
         {HttpResponse{.isError = true}, {.body = "<html>"}, {.body = R"({"lists":[]})"}}) {
        Launch launch;
        launch.answers = {answer};
        launch.enter();
        EXPECT_EQ(launch.countRequests("http://host.test/s1/index.php?page=gamelogin"), 1);
        // An unusable answer must not be stored, or the next start would read it as the cached
        // list.
        EXPECT_FALSE(launch.game.fileUtil.read(Cache::CACHE_DATA));
    }
}

TEST_F(LifeCycleTest, TimeAwayIsCountedOnceAndBeforeAnyAnswer) {
    enter();
    PlayerData& data = game.playerData;
    data.researches = {{.type_id = UnitID::ENERGY_TECH, .left_time = 9000}};
    data.researchBuildQueue = {{UnitID::ENERGY_TECH}};
    // The login was not answered, so the logged-in state is set by hand. Clearing the requests
    // then lets the counts below start from 0.
    game.user.log_status = 1;
    requests.clear();

    platform.suspend();
    EXPECT_EQ(platform.notifier.scheduled().size(), 1u);
    // This suspends a second time while already suspended, and the absence still has to count
    // once: 9000 - 1201 = 7799, then 7798 a second later.
    stayAway(1200);
    EXPECT_TRUE(platform.notifier.scheduled().empty());
    EXPECT_EQ(data.researches[0].left_time, 9000 - 1201);
    platform.advance(1000);
    EXPECT_EQ(data.researches[0].left_time, 9000 - 1202);
    EXPECT_TRUE(requests.empty());

    // 1200 s away sent no request; 1201 s sends one.
    stayAway(1201);
    EXPECT_EQ(requests.size(), 1u);

    // Logged out, the absence must not be left for the next player's count-downs.
    data.stopMainTimer();
    stayAway(500);
    EXPECT_EQ(data.pause_delta, 0);
}

TEST_F(LifeCycleTest, TheMusicSwitchStopsBothTracksAndBringsBackOnlyTheBases) {
    const auto playing = [this] {
        return std::pair(!platform.audio.loopOn(1).empty(), !platform.audio.loopOn(2).empty());
    };
    enter();
    game.music.playGalaxyBgMusic();
    EXPECT_EQ(playing(), std::pair(true, true));
    game.music.switchBgMusicStatus();
    // Asking for the galaxy track while music is off must neither sound now nor be made up for
    // when it is switched on again.
    game.music.playGalaxyBgMusic();
    EXPECT_EQ(playing(), std::pair(false, false));
    game.music.switchBgMusicStatus();
    EXPECT_EQ(playing(), std::pair(true, false));
}

TEST(LifeCycle, BeforeALoginANoticeSpeaksTheLanguageUsedLast) {
    Launch launch(Device::profile(DeviceShape::phone, OperatingSystem::android, "de"));
    launch.enter();
    const Lang& german = launch.game.langController.MultiLang("de");
    const auto shown = [&launch] {
        std::vector<std::string> texts;
        for (const SeenObject& text : launch.platform.stage.look().texts)
            texts.push_back(text.content);
        return texts;
    };
    EXPECT_THAT(shown(), testing::IsSupersetOf(
                             {german.word_sorry, german.sentence_server_rspn_no_data, german.word_ok}));
    // The first press closes the login notice, the second brings up the question about quitting.
    launch.platform.pressBackKey();
    launch.platform.pressBackKey();
    EXPECT_THAT(shown(), testing::IsSupersetOf({german.word_notice, german.sentence_sure_quit_app,
                                                german.word_ok, german.word_cancel}));
}

TEST_F(LifeCycleTest, TheBackKeyClosesANoticeBeforeItAsksToQuit) {
    enter();
    // Without this notice the first press would already ask to quit, and the checks below would
    // mean something else.
    ASSERT_TRUE(game.screens.noticeView->isShowing()) << "the login was not answered";
    platform.pressBackKey();
    EXPECT_FALSE(game.screens.noticeView->isShowing());
    platform.pressBackKey();
    EXPECT_TRUE(game.screens.noticeView->isShowing());
    EXPECT_FALSE(platform.isQuitting());
}

} // namespace
} // namespace vantrel
