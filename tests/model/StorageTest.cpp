#include <filesystem>

#include <gmock/gmock.h>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "model/storage/Setting.h"
#include "support/TestGame.h"
#include "support/TestKeychain.h"

namespace vantrel {
namespace {

using testing::HasSubstr;
using testing::Not;

struct StorageTest : testing::Test, TestGame {
    Setting& setting = game.setting;
    AccountCache& cache = game.accountCache;

    std::string stored(std::string_view name) { return game.fileUtil.read(name).value_or(""); }
    /// The saved accounts as they are in the file, the one that logs in marked by a star.
    std::string accounts() {
        std::string list;
        for (const AccountEntry& entry : setting.load().accounts)
            list += entry.username + ":" + entry.password + "@" + entry.server + (entry.login ? "* " : " ");
        return list;
    }
};

TEST_F(StorageTest, AccountsKeepTheirOrderAndOneMark) {
    setting.saveLoginInfo("ann", "1", "s1", true);
    setting.saveLoginInfo("bob", "2", "s1", true);
    setting.addAccountInfo("cat", "3", "s2");
    EXPECT_EQ(accounts(), "cat:3@s2 bob:2@s1* ann:1@s1 ");
    setting.addAccountInfo("dan", "4", "s2");
    setting.changeLoginName("rob");
    setting.remove("ann", "s1");
    EXPECT_EQ(accounts(), "dan:4@s2 rob:2@s1* ");
    setting.saveFBLoginInfo("eve", "token", "s3", false);
    setting.saveFBLoginInfo("fay", "token", "s2", true);
    EXPECT_EQ(accounts(), "fay:@s2* rob:2@s1 eve:@s3 ");
}

TEST_F(StorageTest, ClearSecretsAreReadAndThenSealed) {
    game.fileUtil.write(
        Setting::SETTINGS_DATA,
        R"({"accounts":[{"username":"ann","password":"hush-1","fbToken":"hush-2","server":"s1"}]})");
    EXPECT_TRUE(setting.load().notification);
    setting.save();
    EXPECT_THAT(stored(Setting::SETTINGS_DATA), Not(HasSubstr("hush-")));
    EXPECT_EQ(accounts(), "ann:hush-1@s1 ");
    EXPECT_EQ(setting.config.accounts[0].fbToken, "hush-2");
}

TEST_F(StorageTest, DamagedSettingsAreSetAsideNotOverwritten) {
    setting.saveLoginInfo("guest", "only-copy", "s1", true);
    platform.files.remove(Folder::documents, Setting::spareFile);
    for (const char* damaged : {"{\"accounts\":[{\"pass", "17"}) {
        game.fileUtil.write(Setting::SETTINGS_DATA, damaged);
        EXPECT_EQ(accounts(), "guest:only-copy@s1* ");
    }
    EXPECT_EQ(stored("qv_setting.data.damaged-1"), "{\"accounts\":[{\"pass");
    EXPECT_EQ(stored("qv_setting.data.damaged-2"), "17");
}

TEST_F(StorageTest, APasswordSealedElsewhereIsKeptAndNeverSent) {
    const std::string foreign = TestPlatform().platform.vault.seal("hush").value();
    setting.saveLoginInfo("ann", foreign, "s1-world", true);
    setting.load();
    setting.save();
    EXPECT_THAT(stored(Setting::SETTINGS_DATA), HasSubstr(foreign));

    game.playerData.useAccount(*setting.getLoginInfo());
    game.user.login();
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(notices.lastText(), game.lang.sentence_saved_login_locked);
}

/// Settings whose password is sealed under the keychain's key alone, as a desktop with one keeps them.
std::string sealedInKeychain(const TestKeychain& keychain) {
    TestGame before({}, keychain.copy());
    before.game.setting.saveLoginInfo("ann", "hush", "s1-world", true);
    keychain.answer();
    keychain.answer();
    before.platform.advance(5000);
    return before.game.fileUtil.read(Setting::SETTINGS_DATA).value();
}

TEST(SettingsInTheKeychain, ALoginWaitsForALockedKeychainAndGoesOnWhenItOpens) {
    const TestKeychain keychain;
    const std::string sealed = sealedInKeychain(keychain);
    ASSERT_THAT(sealed, HasSubstr("sealed:")) << "written under the keychain's key";
    // The keychain answers while the login still waits in silence, or only once it has been told
    // to be locked, after its user took a minute to type its password.
    for (const bool answersSoon : {true, false}) {
        SCOPED_TRACE(answersSoon ? "soon" : "late");
        TestGame later({}, keychain.copy());
        const Lang& lang = later.game.lang;
        later.game.fileUtil.write(Setting::SETTINGS_DATA, sealed);
        later.game.playerData.useAccount(*later.game.setting.load().accounts.begin());
        later.game.user.login();
        EXPECT_TRUE(later.requests.empty());
        EXPECT_TRUE(later.tools.isWaiting);
        if (!answersSoon) {
            later.platform.advance(3000);
            EXPECT_TRUE(later.requests.empty());
            EXPECT_TRUE(later.notices.shows(lang.sentence_saved_login_keychain_locked));
            EXPECT_FALSE(later.tools.isWaiting) << "the start screen stays open to the player";
            later.platform.advance(60'000);
            EXPECT_EQ(later.notices.shown.size(), 1u) << "told once";
        }
        keychain.answer();
        later.platform.advance(answersSoon ? 3000 : 200);
        EXPECT_EQ(later.countRequests("&password=hush&"), 1);
        EXPECT_FALSE(later.notices.shows(lang.sentence_saved_login_keychain_locked));
        for (const Notice& notice : later.notices.shown)
            EXPECT_NE(notice.text, lang.sentence_saved_login_locked);
        later.platform.advance(60'000);
        EXPECT_EQ(later.countRequests("&password=hush&"), 1);
    }
}

TEST(SettingsInTheKeychain, AKeychainLeftLockedKeepsTheAccountForALaterStart) {
    const TestKeychain keychain;
    const std::string sealed = sealedInKeychain(keychain);
    std::string kept;
    {
        TestGame locked({}, keychain.copy());
        locked.game.fileUtil.write(Setting::SETTINGS_DATA, sealed);
        locked.game.playerData.useAccount(*locked.game.setting.load().accounts.begin());
        locked.game.user.login();
        keychain.stayLocked();
        locked.platform.advance(1000);
        EXPECT_TRUE(locked.requests.empty());
        EXPECT_EQ(locked.notices.lastText(), locked.game.lang.sentence_saved_login_keychain_locked);
        locked.game.setting.save();
        kept = locked.game.fileUtil.read(Setting::SETTINGS_DATA).value();
    }
    TestGame unlocked({}, keychain.copy());
    unlocked.game.fileUtil.write(Setting::SETTINGS_DATA, kept);
    unlocked.game.playerData.useAccount(*unlocked.game.setting.load().accounts.begin());
    unlocked.game.user.login();
    keychain.answer();
    unlocked.platform.advance(1000);
    EXPECT_EQ(unlocked.countRequests("&password=hush&"), 1);
}

TEST_F(StorageTest, EachAccountHasItsOwnRecord) {
    game.playerData.current_server_name = "s1";
    game.user.id = 7;
    EXPECT_TRUE(cache.getTutorialHintStatus());
    EXPECT_EQ(stored(AccountCache::cacheFilePath), "");
    cache.setTutorialHintStatus(false);
    game.user.id = 8;
    EXPECT_TRUE(cache.getTutorialHintStatus());
    cache.addGalaxyBookmark("home", {{1, 2}});
    EXPECT_EQ(stored(AccountCache::cacheFilePath),
              R"({"s1":{"7":{"tutorialHintStatus":{"status":0}},)"
              R"("8":{"galaxyBookmark":[{"dscp":"home","coords":{"g":1,"s":2}}]}}})");
}

TEST_F(StorageTest, TheTerritoryMapsSettingsHaveDefaultsThatAreNotWritten) {
    game.playerData.current_server_name = "s1";
    game.user.id = 7;
    const auto marks = [&] {
        const TerritoryMark m = cache.getTerritoryMark();
        return std::array{m.fleets, m.resource, m.pirate, m.warfare};
    };
    EXPECT_EQ(cache.getTerritorySchema(), "diplomacy");
    EXPECT_EQ(marks(), (std::array{true, true, true, true}));
    EXPECT_EQ(stored(AccountCache::cacheFilePath), "") << "reading writes nothing";

    cache.setTerritorySchema("alliance");
    cache.setTerritoryMark({.resource = false, .warfare = false});
    // A later start reads them again from the file.
    AccountCache again{game};
    EXPECT_EQ(again.getTerritorySchema(), "alliance");
    const TerritoryMark kept = again.getTerritoryMark();
    EXPECT_EQ((std::array{kept.fleets, kept.resource, kept.pirate, kept.warfare}),
              (std::array{true, false, true, false}));
    game.user.id = 8;
    EXPECT_EQ(cache.getTerritorySchema(), "diplomacy") << "each account has its own";
}

TEST_F(StorageTest, ListsRefuseDuplicatesAndUnknownEntries) {
    const Lang& lang = game.lang;
    EXPECT_TRUE(cache.addGalaxyBookmark("a", {{1, 2}}));
    EXPECT_EQ(cache.addGalaxyBookmark("b", {{1, 2}}).error, lang.sentence_galaxy_bookmark_exist);
    EXPECT_TRUE(cache.deleteGalaxyBookmark({{1, 2}}));
    EXPECT_EQ(cache.deleteGalaxyBookmark({{1, 2}}).error, lang.phrase_this_bookmark_doesnot_exist);

    EXPECT_EQ(cache.addFleetBookmark("raid", {}).error, lang.phrase_invalid_fleet);
    EXPECT_TRUE(cache.addFleetBookmark("raid", {{204, 30}}));
    EXPECT_EQ(cache.addFleetBookmark("raid", {{202, 1}}).error, lang.sentence_fleet_name_exist);
    EXPECT_EQ(cache.getFleetBookmark().at(0).fleet.at(0).number, 30);

    EXPECT_TRUE(cache.addChatBlockList(5, "troll"));
    EXPECT_EQ(cache.addChatBlockList(5, "troll").error, lang.sentence_blocked_already);
    EXPECT_EQ(cache.deleteChatBlockList(6).error, lang.phrase_invalid_player_id);
    EXPECT_TRUE(cache.deleteChatBlockList(5));
}

TEST_F(StorageTest, TheDailyRecordStartsAfreshEachDay) {
    cache.addOneMoreLoginTime();
    cache.recordUserPaidItemToday();
    cache.addOneMoreLoginTime();
    EXPECT_EQ(cache.getDailyLoginTimes(), 2);
    EXPECT_TRUE(cache.isUserPaidItemToday());
    platform.clock.advance(86'400'000);
    cache.addOneMoreLoginTime();
    EXPECT_EQ(cache.getDailyLoginTimes(), 1);
    EXPECT_THAT(stored(AccountCache::cacheFilePath), Not(HasSubstr("true")));
}

TEST_F(StorageTest, AFailedWriteIsReportedAndSettingsOutliveIt) {
    std::filesystem::remove_all(folder.path() + "/documents");
    EXPECT_EQ(cache.setLastChatChannelID(-2).error, game.lang.sentence_cache_open_failed);
    setting.saveLoginInfo("guest", "only-copy", "s1", true);
    EXPECT_EQ(accounts(), "guest:only-copy@s1* ");
}

TEST_F(StorageTest, WhatWasNotMadeIsNotReportedAsMade) {
    EXPECT_FALSE(game.fileUtil.saveTableToFile(Json(), "nothing.json"));
    EXPECT_FALSE(game.fileUtil.createFolder("absent/inner", Folder::temporary));
    EXPECT_TRUE(game.fileUtil.createFolder("res", Folder::temporary)) << "it is there already";
}

} // namespace
} // namespace vantrel
