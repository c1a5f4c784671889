#include <gmock/gmock.h>

#include "model/data/Lang.h"
#include "model/data/LangController.h"
#include "model/net/User.h"
#include "model/screens/ISettingView.h"
#include "model/screens/IStartView.h"
#include "model/screens/IUsingItemView.h"
#include "model/state/PlayerData.h"
#include "model/storage/Setting.h"
#include "support/TestGame.h"
#include "util/StringUtil.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct AccountScreens : IStartView, ISettingView, IUsingItemView {
    std::vector<std::string> calls;
    std::optional<UsingItemContext> picker;

    void displayServerList() override { calls.push_back("servers"); }
    void handleAddAccountResponse(bool ok, const std::string& text) override {
        calls.push_back((ok ? "add " : "refuse ") + text);
    }
    void refreshLangStatus(bool ok) override { calls.push_back(ok ? "switched" : "not switched"); }
    void logoutButtonCallback() override { calls.push_back("logout"); }
    void show(UsingItemContext context, std::optional<Id>) override { picker = context; }
};

struct SessionTest : testing::Test, TestGame {
    SessionTest() {
        game.screens.startView.attach(screens);
        game.screens.settingView.attach(screens);
        game.screens.usingItemView.attach(screens);
        data.current_server_name = "s1-world";
    }

    void login(const std::string& answer) {
        exchange([this] { user.login(); }, answer);
    }
    int check(const char* answer, bool showNotice = true) {
        return user.handlerResponseError(Json::parse(answer).value(), showNotice);
    }

    AccountScreens screens;
    User& user = game.user;
    PlayerData& data = game.playerData;
};

TEST_F(SessionTest, AGuestIsSavedAndComesBackWithThePasswordGiven) {
    const std::string device = "&device_id=" + StringUtil::md5(platform.device.id) +
                               "&device_name=" + NetHandler::urlencode(platform.device.model);
    const std::string start = std::string(gameUrl) + "index.php?page=gamelogin&username=";
    login(R"({"status":"ok","bsl_id":"33","ssid":"abc","user":"guest_1","pass":"p4ss","lang":"de"})");
    EXPECT_THAT(requests[0].url, testing::MatchesRegex(".*username=&ver=0.1&tz=[^&]+&lang=en&device_id=.*"));
    EXPECT_THAT(requests.at(1).body, HasSubstr("bsl_id=33&sess_id=abc"));
    EXPECT_EQ(game.langController.currentLangType, "de");
    EXPECT_EQ(game.accountCache.getDailyLoginTimes(), 1);

    login(R"({"bsl_id":33,"ssid":"def","user":"guest_1"})");
    EXPECT_THAT(requests[2].url, testing::StartsWith(start + "guest%5F1&ver=0.1&tz="));
    EXPECT_THAT(requests[2].url, testing::EndsWith("&password=p4ss" + device));
    game.setting.load();
    EXPECT_EQ(game.setting.getLoginInfo()->password, "p4ss");
}

TEST_F(SessionTest, AFailedLoginSaysWhyAndChangesNothing) {
    game.setting.config.lastTimeLanguage = "fr";
    const Lang& last = game.langController.LastTimeLang();
    data.current_user_name = "ann";
    const std::pair<std::string, std::string> cases[] = {
        {"<html>", last.sentence_server_rspn_no_data},
        {"{}", last.sentence_server_rspn_no_data},
        {R"({"status":"ok","bsl_id":1,"ssid":"s"})", last.sentence_server_rspn_no_data},
        {R"({"status":"server_full"})", last.sentence_server_full},
        {R"({"status":"banned_user","ban_reason":"bots","ban_left_time":"60"})",
         // The French colon stands after a no-break space.
         last.sentence_ban_server + " Motif\u00a0: bots. Temps restant\u00a0: 1" + last.word_time_m + "."},
        {R"({"status":"error","err_code":"111"})", last.sentence_seesion_refreshed},
    };
    for (const auto& [answer, text] : cases) {
        login(answer);
        EXPECT_EQ(notices.lastText(), text) << answer;
        EXPECT_EQ(notices.shown.back().title, last.word_sorry);
        EXPECT_FALSE(tools.isWaiting);
    }
    EXPECT_EQ(requests.size(), std::size(cases));
    EXPECT_EQ(data.current_user_name, "ann");
    EXPECT_TRUE(game.setting.config.accounts.empty());
}

TEST_F(SessionTest, ABanGivesItsReasonAndTimeLeftAsTheLanguageWritesThem) {
    const std::pair<std::string, std::string> cases[] = {
        {"en", "This account has been suspended. Reason: bots ,Time left: 1m"},
        {"ru", "Этот аккаунт заблокирован. Причина: bots. Осталось: 1м."},
        {"de", "Dieses Konto wurde gesperrt. Grund: bots. Restzeit: 1m."},
        {"cn", "该账号已被封禁。原因：bots。剩余时间：1分。"},
    };
    for (const auto& [code, text] : cases) {
        game.setting.config.lastTimeLanguage = code;
        login(R"({"status":"banned_user","ban_reason":"bots","ban_left_time":"60"})");
        EXPECT_EQ(notices.lastText(), text) << code;
    }
    game.setting.config.lastTimeLanguage = "tw";
    login(R"({"status":"banned_user","ban_left_time":"60"})");
    EXPECT_EQ(notices.lastText(), "該帳號已被停權。剩餘時間：1分。");
}

TEST_F(SessionTest, TheEnvelopeActsOnItsSpecialCodes) {
    EXPECT_EQ(check("null"), -1);
    EXPECT_EQ(check(R"({"status":"dm_msg","err_code":5})"), 1);
    EXPECT_EQ(check(R"({"status":"error","err_code":13})", false), 0);
    EXPECT_EQ(check(R"({"status":"error","err_code":111})"), 0);
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_THAT(screens.calls, ElementsAre("logout"));
    EXPECT_EQ(countRequests("gamelogin"), 1);

    check(R"({"status":"error","err_code":"66","err_msg":"No key"})", false);
    EXPECT_EQ(notices.lastText(), "No key");
    notices.confirm();
    EXPECT_EQ(screens.picker, UsingItemContext::GOLDEN_KEY);
}

TEST_F(SessionTest, ASessionThatEndsAgainAtOnceIsLeftToThePlayer) {
    const char* ended = R"({"status":"error","err_code":111})";
    check(ended);
    check(ended);
    EXPECT_EQ(countRequests("gamelogin"), 1);
    EXPECT_EQ(notices.lastText(), game.lang.sentence_session_ended_again);

    check(ended);
    check(R"({"status":"ok"})");
    check(ended);
    EXPECT_EQ(countRequests("gamelogin"), 3) << "an answer between two ends shows that renewing helped";
    EXPECT_THAT(screens.calls, ElementsAre("logout", "logout", "logout", "logout"));
}

TEST_F(SessionTest, AnUpdateOpensOnlyStoreAddresses) {
    check(
        R"({"status":"error","err_code":121,"google_url":"market://details?id=v","apple_url":"https://a.test"})");
    notices.confirm();
    EXPECT_EQ(platform.lastOpenedUrl(), "market://details?id=v");
    check(R"({"status":"error","err_code":121,"google_url":"file:///etc/passwd"})");
    notices.confirm();
    EXPECT_EQ(platform.lastOpenedUrl(), platform.config.get("VANTREL_ANDROID_STORE_URL"));
}

TEST_F(SessionTest, TheAccountCheckEncodesTheAddressAndSpeaksAsTheStartScreen) {
    game.setting.config.lastTimeLanguage = "de";
    for (const char* answer :
         {R"({"username":"ann"})", R"({"status":"error","err_code":115,"err_msg":"No"})", "{}", ""})
        exchange([this] { user.checkUser("s1-world", "a+b&c@d-e.f_g", "d1"); }, answer);
    EXPECT_THAT(requests[0].url,
                testing::EndsWith("index.php?page=check&username=a%2Bb%26c@d-e.f_g&password=d1"));
    EXPECT_THAT(screens.calls,
                ElementsAre("add ann", "refuse No",
                            "refuse " + game.langController.MultiLang("de").sentence_server_rspn_no_data));
}

TEST_F(SessionTest, SignUpRenameAndLanguageKeepTheSettingsFileInStep) {
    login(R"({"bsl_id":1,"ssid":"s","user":"guest","pass":"old"})");
    exchange([this] { user.registerAccount("refused", "a@b.cd"); }, R"({"status":"error","err_code":113})");
    EXPECT_EQ(data.current_password, "old");
    exchange([this] { user.registerAccount("secret1", "a@b.cd"); }, R"({"status":"ok"})");
    exchange([this] { user.updatePlayerName("Ann"); },
             R"({"result":{"username":"Ann","darkmatter":"80","changeTime":2}})");
    exchange([this] { user.updatePlayerName("Bob"); }, R"({"result":[]})");
    exchange([this] { user.updatePlayerLang("fr"); }, R"({"status":"ok","result":{"lang":"fr"}})");
    exchange([this] { user.updatePlayerLang("de"); }, R"({"status":"ok","result":{"lang":"xx"}})");

    const SettingConfig& saved = game.setting.load();
    EXPECT_EQ(saved.accounts.at(0).username, "Ann");
    EXPECT_EQ(saved.accounts.at(0).password, StringUtil::md5("secret1"));
    EXPECT_EQ(saved.lastTimeLanguage, "fr");
    EXPECT_EQ(data.planetInfo.darkmatter, 80);
    EXPECT_THAT(screens.calls, ElementsAre("switched", "not switched"));
}

TEST_F(SessionTest, TheServerListIsFilteredCachedAndFetchedOnce) {
    const auto fetch = [this] { user.getServerList(); };
    willFail();
    fetch();
    platform.advance(60'000);
    exchange(fetch, "<html>");
    exchange(fetch,
             R"({"lists":[{"name":"a","url":"u","lang":"ALL","new":1},{"name":"b","url":"u","lang":"de"},
                                 {"name":"c","url":"u","lang":"en"},{"name":"d"}],"hash":"h"})");
    fetch();
    EXPECT_EQ(countRequests("http://host.test/vtl_sl_google.php"), 3);
    EXPECT_THAT(screens.calls, ElementsAre("servers", "servers", "servers", "servers"));
    EXPECT_TRUE(notices.shown.empty());

    user.takeServerList(Json::parse(R"({"lists":[],"hash":"later"})").value());
    EXPECT_EQ(data.SERVERS.size(), 2u);
    EXPECT_EQ(
        game.fileUtil.read(Cache::CACHE_DATA),
        R"({"lists":[{"name":"a","url":"u","lang":"ALL","new":1},{"name":"c","url":"u","lang":"en"}],"hash":"h"})");
}

TEST_F(SessionTest, AQuotedPriceLeadsToFinishingOrToTheStore) {
    for (int unit : {4, 113, 503, 504})
        user.getNeededDarkMatter(unit);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_THAT(requests[0].url + requests[0].body, HasSubstr("=buildingscmd=instant&dm=get&building=4"));
    EXPECT_THAT(requests[1].url + requests[1].body, HasSubstr("=researchcmd=instant&dm=get&tech=113"));
    EXPECT_THAT(requests[2].url + requests[2].body, HasSubstr("=fleetaction=instant&dm=get&element=503"));
    platform.settle();

    data.planetInfo.darkmatter = 50;
    const auto quote = [this](const std::string& price) {
        exchange([this] { user.getNeededDarkMatter(113); },
                 R"({"result":{"researchInfo":{"status":"dm_msg","dm":)" + price + "}}}");
        notices.confirm();
    };
    quote("51");
    EXPECT_EQ(requests.size(), 4u);
    quote("50");
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_THAT(requests[5].body, HasSubstr("tech=113"));
}

} // namespace
} // namespace vantrel
