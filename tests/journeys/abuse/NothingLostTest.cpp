/*
 * Cuts off, refuses or spoils the writes of the game and of its local server, and then requires
 * that the same guest comes back with everything set up before. The fixture is the test, its
 * temporary folder and the running game in one: the constructor sets things up, `saved()` renders
 * them as one line of text, and `expectAllBack()` relaunches the game and compares. Rounds within
 * a test share one folder, so each must end with everything restored before the next begins.
 */
#include <filesystem>
#include <sstream>

#include "drive/LocalServer.h"
#include "journeys/Journey.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/ITaskView.h"
#include "model/storage/AccountCache.h"
#include "model/storage/Setting.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using enum FileSizeLimit::Then;

constexpr Millis patience = 60'000;
constexpr const char* settingsFile = "documents/qv_setting.data";
constexpr const char* cacheFile = "documents/account_cache.json";
constexpr const char* stateFile = "server/state.json";

DriverOptions playingIn(const TempFolder& folder) {
    DriverOptions options{.scenario = "frontier"};
    options.config.set("VANTREL_DATA_DIR", folder.path());
    return options;
}

// `name` turns an item into its text. An empty list gives an empty text, so a lost list shows as a
// gap in `saved()`.
template <class List, class Name>
std::string joined(const List& list, Name name) {
    std::string all;
    for (const auto& item : list)
        all += (all.empty() ? "" : ", ") + name(item);
    return all;
}

/// What the player has set up, in the alliance and on the star map on the server, and on this device.
constexpr const char* setUp =
    "slogan Held fast | marks Galaxy Fortress, Nebula, Fort, Kept | schema activity | "
    "shown 1011 | minimap 0 | arrows 0 | channel -2 | systems Home 56:196, "
    "Drift 57:197 | fleets Raiders | blocked Pest";

/// A guest, whose password exists nowhere but in the data folder, and who leads an alliance.
struct NothingLost : testing::Test, TempFolder, Journey {
    // Bases are built in the order of their listing, so the temporary folder exists when
    // `playingIn` asks for its path, and it outlives the game that writes into it. Another order
    // would break both.
    NothingLost() : Journey(playingIn(*this)) {
        User& user = game().user;
        user.newGalaxyBookmark({.name = "Kept", .galaxy = 56, .system = 198, .type = 2});
        user.upgradeSlogan("Held fast");
        wait(100);
        AccountCache& cache = game().accountCache;
        cache.setTerritorySchema("activity");
        // Only `resource` is named, so the other three marks keep their defaults, which `setUp`
        // shows as `1011`: fleets, resource, pirate, warfare.
        cache.setTerritoryMark({.resource = false});
        cache.setMinimapSectorStatus(false);
        cache.setTutorialHintStatus(false);
        cache.setLastChatChannelID(-2);
        cache.addGalaxyBookmark("Home", AccountCache::Coords{56, 196});
        cache.addGalaxyBookmark("Drift", AccountCache::Coords{57, 197});
        cache.addFleetBookmark("Raiders", {{UnitID::CRUISER, 5}});
        cache.addChatBlockList(8, "Pest");
        // A failure here means that the set-up itself went wrong, before any harm was done.
        EXPECT_EQ(saved(), setUp);
    }

    /// As the server and the files give it now.
    std::string saved() {
        // Asks the server anew, and the wait lets its answer arrive before `alliance_info` is
        // read.
        game().user.updateAllyInfo();
        wait(100);
        const auto& alliance = playerData().alliance_info;
        const AccountCache& cache = game().accountCache;
        const TerritoryMark shown = cache.getTerritoryMark();
        const auto bit = [](bool on) { return on ? "1" : "0"; };
        std::stringstream all;
        // A missing alliance reads `(none)` and a channel that was not stored reads 0, so a loss
        // shows as a difference from `setUp` and not as an exception.
        all << "slogan " << (alliance ? alliance->slogan.value_or("") : "(none)") << " | marks "
            << joined(playerData().bookmarkInfo, [](const ServerBookmark& mark) { return mark.name; })
            << " | schema " << cache.getTerritorySchema() << " | shown " << bit(shown.fleets)
            << bit(shown.resource) << bit(shown.pirate) << bit(shown.warfare) << " | minimap "
            << bit(cache.getMinimapSectorStatus()) << " | arrows " << bit(cache.getTutorialHintStatus())
            << " | channel " << cache.getLastChatChannelID().value_or(0) << " | systems "
            << joined(cache.getGalaxyBookmark(),
                      [](const LocalGalaxyBookmark& mark) {
                          return mark.dscp + " " + std::to_string(mark.coords.g) + ":" +
                                 std::to_string(mark.coords.s);
                      })
            << " | fleets "
            << joined(cache.getFleetBookmark(), [](const FleetBookmark& mark) { return mark.dscp; })
            << " | blocked "
            << joined(cache.getChatBlockList(), [](const ChatBlockEntry& entry) { return entry.name; });
        return all.str();
    }

    std::string file(const std::string& name) const { return path() + "/" + name; }
    // A file that is missing or cannot be read counts as empty.
    std::string content(const std::string& name) const { return readFile(file(name)).value_or(""); }
    std::string account() { return playerData().current_user_name + ":" + playerData().current_password; }

    /// Whether the file has a companion, such as a draft or a copy set aside, whose content matches.
    bool liesBeside(const std::string& name, const std::function<bool(const std::string&)>& matches) const {
        // The dot matters: for `credentials.key` this looks at `credentials.key.spare` too, but
        // not at the file itself. A companion that cannot be read throws from `value()` and so
        // fails the test.
        for (const auto& entry : fs::directory_iterator(fs::path(file(name)).parent_path())) {
            if (entry.path().string().starts_with(file(name) + ".") &&
                matches(readFile(entry.path()).value()))
                return true;
        }
        return false;
    }
    // A write stopped by the limit leaves a draft of exactly `bytes` bytes, so its size is enough
    // to know it by.
    bool wasCutAt(const std::string& name, std::size_t bytes) const {
        return liesBeside(name, [bytes](const std::string& draft) { return draft.size() == bytes; });
    }

    void restartServer() {
        killServer();
        startServer();
    }
    // The limit is lifted here as soon as the server runs, but the server was started under it and
    // keeps it until its next restart. The game's own writes stay free.
    void restartServer(std::size_t bytes, FileSizeLimit::Then then) {
        const FileSizeLimit limit(bytes, then);
        restartServer();
    }

    // The buildings show that the login brought a player's data, and the account that it is the
    // same player and not a new guest.
    void expectBack(const std::string& expected) {
        relaunch();
        EXPECT_FALSE(playerData().buildings.empty());
        EXPECT_EQ(account(), expected);
    }
    /// The guest, and all that the guest set up.
    void expectAllBack() {
        expectBack(guest);
        EXPECT_EQ(saved(), setUp);
    }

    // Read once the `Journey` base is up and before the constructor's body runs, so it is the
    // account that the game started with.
    const std::string guest = account();
};

TEST_F(NothingLost, WhenTheRealGameDiesInTheMiddleOfAWrite) {
    const Config config = platform().config;
    // At its start the game writes the settings, and then the account cache, which is the larger.
    const std::size_t settings = content(settingsFile).size();
    const std::size_t cache = content(cacheFile).size();
    // The cuts meant for the cache must lie above the size of the settings, which are then written
    // whole. With 400 and 900 bytes they fall at 650 and 899.
    ASSERT_GT(cache, settings + 2);
    const std::pair<const char*, std::size_t> cuts[] = {
        {settingsFile, 1},
        {settingsFile, settings / 2},
        {settingsFile, settings - 1},
        {cacheFile, (settings + cache) / 2},
        {cacheFile, cache - 1},
    };
    for (const auto& [name, bytes] : cuts) {
        SCOPED_TRACE(testing::Message() << name << " at " << bytes);
        std::optional<Process> game;
        {
            // Only the child is to die, so the limit ends with this block, once the game has been
            // started under it. The game gets this journey's folder, server list and signing key,
            // and so plays the same guest on the same server.
            const FileSizeLimit limit(bytes, writerDies);
            game.emplace(
                std::vector<std::string>{"sh", "-c", "exec \"$0\" --dev 2>/dev/null",
                                         programBeside("vantrel")},
                std::vector<std::string>{"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy",
                                         "DBUS_SESSION_BUS_ADDRESS=disabled:", "VANTREL_DATA_DIR=" + path(),
                                         "VANTREL_SERVER_LIST_URL=" + config.get("VANTREL_SERVER_LIST_URL"),
                                         "VANTREL_SIGNING_KEY=" + config.get("VANTREL_SIGNING_KEY")});
        }
        // `exec` puts the game in the shell's place, so the signal ends the game itself, and the
        // result is 128 plus the number of that signal.
        EXPECT_EQ(game->wait(patience), 128 + SIGXFSZ);
        EXPECT_TRUE(wasCutAt(name, bytes));
        expectAllBack();
        EXPECT_FALSE(wasCutAt(name, bytes)) << "the draft is still there";
    }
}

TEST_F(NothingLost, WhenTheServerDiesInTheMiddleOfAWrite) {
    struct Case {
        const char* write;
        /// Where the file stops growing, given its size before.
        std::function<std::size_t(std::size_t)> cut;
        // Causes the write. It is given the cut, so that it can check that nothing was cut too
        // early.
        std::function<void(std::size_t)> act;
    };
    // The restart ends the session, and the login that renews it keeps the file's size.
    const auto change = [this](const std::function<void(User&)>& request) {
        return [this, request](std::size_t bytes) {
            // A plain request, there to bring on the new login. If that login already met the
            // limit, the case would say nothing about `request`.
            game().user.getBuildings();
            wait(100);
            EXPECT_FALSE(wasCutAt(stateFile, bytes)) << "the login did not fit";
            request(game().user);
            wait(100);
        };
    };
    // With a state of 5000 bytes the logins are cut at 500 and 4500, so that even an unchanged
    // rewrite dies. The changes are cut at 5040: the login's 5000 bytes fit, but 120 letters in
    // place of the 9 of `Held fast` need about 5111.
    const Case cases[] = {
        {"a login", [](std::size_t now) { return now / 10; }, [this](std::size_t) { relaunch(); }},
        {"a login", [](std::size_t now) { return now * 9 / 10; }, [this](std::size_t) { relaunch(); }},
        {"a bookmark", [](std::size_t now) { return now + 40; }, change([](User& user) {
             user.newGalaxyBookmark(
                 {.name = "The far side of the fortress war", .galaxy = 56, .system = 194});
         })},
        {"a slogan", [](std::size_t now) { return now + 40; },
         change([](User& user) { user.upgradeSlogan(std::string(120, 'S')); })},
    };
    for (const Case& write : cases) {
        SCOPED_TRACE(write.write);
        // Measured anew in each round, as the rounds before may have changed the size.
        const std::size_t bytes = write.cut(content(stateFile).size());
        restartServer(bytes, writerDies);
        write.act(bytes);
        EXPECT_TRUE(wasCutAt(stateFile, bytes));
        // Whatever the game tries again meets a new session, so the change that was never answered
        // stays undone.
        restartServer();
        // Time for those tries to happen before the comparison, where a change that took effect
        // late would show.
        wait(16'000);
        expectAllBack();
    }
}

TEST_F(NothingLost, OnAFullDisk) {
    restartServer(100, diskIsFull);
    {
        // The server already runs under its own limit, and this one holds for the game, so neither
        // side can write a file of more than 100 bytes. Unlike `writerDies`, this lets the writer
        // live on, and the message below must come up.
        const FileSizeLimit limit(100, diskIsFull);
        relaunch();
        game().setting.save();
    }
    EXPECT_TRUE(showsPart("Is the disk full?"));
    restartServer();
    expectAllBack();
}

TEST_F(NothingLost, WhatAFillingDiskCannotTakeIsRefusedAndTheRestKept) {
    // Room for the login that the restart asks for, and no more.
    restartServer(content(stateFile).size() + 40, diskIsFull);
    game().user.getBuildings();
    wait(100);
    ASSERT_FALSE(showsPart("Is the disk full?")) << "the login did not fit";
    // From here on the game's own writes are limited too. The `optional` lets the test lift the
    // limit before the last relaunch.
    std::optional<FileSizeLimit> limit(std::in_place, 100, diskIsFull);
    const std::function<void(User&)> requests[] = {
        [](User& user) {
            user.newGalaxyBookmark({.name = "The far side of the fortress war", .galaxy = 56, .system = 194});
        },
        [](User& user) { user.upgradeSlogan(std::string(120, 'S')); },
    };
    for (const auto& request : requests) {
        request(game().user);
        wait(100);
        EXPECT_TRUE(showsPart("Is the disk full?"));
        // Closes the message, or the next request would find the old one and pass without its own.
        back();
    }
    AccountCache& cache = game().accountCache;
    // Each of these differs from what the constructor stored, so a refused change that stayed in
    // memory would show in `saved()` below.
    const std::function<SaveResult()> changes[] = {
        [&] { return cache.setTerritorySchema("level"); },
        [&] { return cache.setTerritoryMark({}); },
        [&] { return cache.setMinimapSectorStatus(true); },
        [&] { return cache.setTutorialHintStatus(true); },
        [&] { return cache.setLastChatChannelID(0); },
        [&] {
            return cache.addGalaxyBookmark("Far", AccountCache::Coords{61, 251});
        },
        [&] {
            return cache.deleteGalaxyBookmark(AccountCache::Coords{56, 196});
        },
        [&] {
            return cache.addFleetBookmark("Miners", {{UnitID::CRUISER, 1}});
        },
        [&] { return cache.deleteFleetBookmark("Raiders"); },
        [&] { return cache.addChatBlockList(9, "Bore"); },
        [&] { return cache.deleteChatBlockList(8); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i)
        EXPECT_FALSE(changes[i]()) << "change " << i << " was reported as saved";
    // The task screen's switch holds for this run, and says that it will not outlive it.
    playerData().current_task_info = {.id = 9, .next_id = 10};
    game().screens.taskView->show(2);
    press(lang().phrase_next_step);
    pressImage("res/ui/uncheck_box.png");
    EXPECT_TRUE(seesImage("res/ui/check_box.png"));
    EXPECT_TRUE(shows(lang().word_sorry + ", " + lang().sentence_bookmark_cache_write_failed));
    // There was no relaunch yet, so this checks what the running game holds; `expectAllBack()` at
    // the end checks what the files hold.
    EXPECT_EQ(saved(), setUp);

    limit.reset();
    restartServer();
    expectAllBack();
}

TEST_F(NothingLost, AGuestMadeOnAFullDiskIsSavedOnceThereIsRoom) {
    for (const bool quitsAtOnce : {false, true}) {
        {
            const FileSizeLimit limit(100, diskIsFull);
            // Only the server is named, without a user or password, so the login makes a new
            // guest.
            playerData().useAccount({.server = "s2-frontier"});
            game().user.login();
            wait(100);
        }
        const std::string newGuest = account();
        ASSERT_NE(newGuest, guest);
        EXPECT_TRUE(shows(lang().sentence_account_not_kept));
        // In the first round the game has time to save by itself once there is room. In the second
        // it is relaunched at once, so the account has to be saved on the way out, or its password
        // would be gone.
        if (!quitsAtOnce) {
            wait(6000);
            EXPECT_NE(content(settingsFile).find("s2-frontier"), std::string::npos);
        }
        expectBack(newGuest);
    }
}

TEST_F(NothingLost, WhenAnyOneFileIsDamaged) {
    const std::function<std::string(std::string)> damages[] = {
        [](const std::string&) { return ""; },
        [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); },
        [](std::string bytes) { return bytes.replace(0, 8, 8, '\0'); },
        // Valid, but of no use.
        [](const std::string&) { return "[]"; },
    };
    // The flag tells whether the damaged bytes must still lie beside the file afterwards. The two
    // files marked false are replaced without keeping a copy.
    const std::pair<std::string, bool> files[] = {
        {settingsFile, true},
        {"credentials.key", true},
        {stateFile, true},
        {"credentials.key.spare", true},
        {"documents/cache.data", false},
        {cacheFile, true},
        {"documents/account_cache.json.spare", false},
    };
    for (const auto& [name, isKept] : files) {
        for (const auto& damage : damages) {
            SCOPED_TRACE(name);
            // Holds only if the round before brought this file back, which goes for the spares as
            // well.
            ASSERT_NE(content(name), "");
            const std::string damaged = damage(content(name));
            writeFileAtomically(file(name), damaged);
            // `expectAllBack()` relaunches the game alone, so the server needs its own restart to
            // read a damaged state.
            restartServer();
            expectAllBack();
            // The whole content is compared, so a copy kept from an earlier kind of damage does
            // not count for this one.
            EXPECT_EQ(liesBeside(name, [&](const std::string& bytes) { return bytes == damaged; }), isKept);
        }
    }
}

// This is also how a kill leaves things between setting a damaged file aside and moving its spare in.
TEST_F(NothingLost, WhenAFileIsGone) {
    for (const char* name : {settingsFile, "credentials.key", stateFile, cacheFile}) {
        SCOPED_TRACE(name);
        // Fails when there is nothing to remove, so a wrong name cannot pass for a recovery.
        ASSERT_TRUE(fs::remove(file(name)));
        restartServer();
        expectAllBack();
    }
}

TEST_F(NothingLost, WhenAFolderTakesTheSettingsFilesPlace) {
    ASSERT_TRUE(fs::remove(file(settingsFile)));
    // A file cannot be renamed over a folder, so the folder has to be moved away before settings
    // can be saved there again.
    ASSERT_TRUE(fs::create_directory(file(settingsFile)));
    expectAllBack();
    EXPECT_TRUE(fs::is_directory(file(settingsFile) + ".damaged-1")) << "it is set aside, not removed";
}

TEST_F(NothingLost, WhenDamageLeavesTheSettingsValidJson) {
    for (const std::string_view before : {"\"accoun", "sealed:1:"}) {
        SCOPED_TRACE(before);
        std::string bytes = content(settingsFile);
        char& letter = bytes.at(bytes.find(before) + before.size());
        // One letter for another keeps the length and the quotes, so the file still parses. A `t`
        // becomes `A` and an `A` becomes `B`, so the byte is sure to change.
        letter = letter == 'A' ? 'B' : 'A';
        writeFileAtomically(file(settingsFile), bytes);
        expectAllBack();
    }
}

TEST_F(NothingLost, WithoutItsKeyAnAccountWaitsUntilTheKeyIsBack) {
    const std::string key = content("credentials.key");
    fs::remove(file("credentials.key"));
    // With the spare gone too, there is nothing to restore the key from.
    fs::remove(file("credentials.key.spare"));
    relaunch();
    EXPECT_TRUE(shows(lang().sentence_saved_login_locked));
    // A save while the account is locked must carry the sealed login along, or the key's return
    // would find nothing to open.
    game().setting.save();

    writeFileAtomically(file("credentials.key"), key);
    expectAllBack();
}

} // namespace
} // namespace vantrel
