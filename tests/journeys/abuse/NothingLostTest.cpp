#include <filesystem>

#include "drive/LocalServer.h"
#include "journeys/Journey.h"
#include "model/net/User.h"
#include "model/storage/Setting.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using enum FileSizeLimit::Then;

constexpr Millis patience = 60'000;
constexpr const char* settingsFile = "documents/qv_setting.data";
constexpr const char* stateFile = "server/state.json";

DriverOptions playingIn(const TempFolder& folder) {
    DriverOptions options;
    options.config.set("VANTREL_DATA_DIR", folder.path());
    return options;
}

/// A guest, whose password exists nowhere but in the data folder.
struct NothingLost : testing::Test, TempFolder, Journey {
    NothingLost() : Journey(playingIn(*this)) {}

    std::string file(const std::string& name) const { return path() + "/" + name; }
    std::string content(const std::string& name) const { return readFile(file(name)).value_or(""); }
    std::string account() { return playerData().current_user_name + ":" + playerData().current_password; }

    /// Whether the file has a companion, such as a draft or a copy set aside, whose content matches.
    bool liesBeside(const std::string& name, const std::function<bool(const std::string&)>& matches) const {
        for (const auto& entry : fs::directory_iterator(fs::path(file(name)).parent_path())) {
            if (entry.path().string().starts_with(file(name) + ".") &&
                matches(readFile(entry.path()).value()))
                return true;
        }
        return false;
    }
    bool wasCutAt(const std::string& name, std::size_t bytes) const {
        return liesBeside(name, [bytes](const std::string& draft) { return draft.size() == bytes; });
    }

    void restartServer() {
        killServer();
        startServer();
    }
    void restartServer(std::size_t bytes, FileSizeLimit::Then then) {
        const FileSizeLimit limit(bytes, then);
        restartServer();
    }

    void expectBack(const std::string& expected) {
        relaunch();
        EXPECT_FALSE(playerData().buildings.empty());
        EXPECT_EQ(account(), expected);
    }

    const std::string guest = account();
};

TEST_F(NothingLost, WhenTheRealGameDiesInTheMiddleOfAWrite) {
    const Config config = platform().config;
    const std::size_t size = content(settingsFile).size();
    for (const std::size_t bytes : {std::size_t{1}, size / 2, size - 1}) {
        std::optional<Process> game;
        {
            const FileSizeLimit limit(bytes, writerDies);
            game.emplace(
                std::vector<std::string>{"sh", "-c", "exec \"$0\" --dev 2>/dev/null",
                                         programBeside("vantrel")},
                std::vector<std::string>{"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy",
                                         "DBUS_SESSION_BUS_ADDRESS=disabled:", "VANTREL_DATA_DIR=" + path(),
                                         "VANTREL_SERVER_LIST_URL=" + config.get("VANTREL_SERVER_LIST_URL"),
                                         "VANTREL_SIGNING_KEY=" + config.get("VANTREL_SIGNING_KEY")});
        }
        EXPECT_EQ(game->wait(patience), 128 + SIGXFSZ);
        EXPECT_TRUE(wasCutAt(settingsFile, bytes));
        expectBack(guest);
        EXPECT_FALSE(wasCutAt(settingsFile, bytes)) << "the draft is still there";
    }
}

TEST_F(NothingLost, WhenTheServerDiesInTheMiddleOfAWrite) {
    const std::size_t size = content(stateFile).size();
    for (const std::size_t bytes : {size / 10, size * 9 / 10}) {
        restartServer(bytes, writerDies);
        relaunch();
        EXPECT_TRUE(wasCutAt(stateFile, bytes));
        restartServer();
        expectBack(guest);
    }
}

TEST_F(NothingLost, OnAFullDisk) {
    restartServer(100, diskIsFull);
    {
        const FileSizeLimit limit(100, diskIsFull);
        relaunch();
        game().setting.save();
    }
    EXPECT_TRUE(showsPart("Is the disk full?"));
    restartServer();
    expectBack(guest);
}

TEST_F(NothingLost, AGuestMadeOnAFullDiskIsSavedOnceThereIsRoom) {
    for (const bool quitsAtOnce : {false, true}) {
        {
            const FileSizeLimit limit(100, diskIsFull);
            playerData().useAccount({.server = "s2-frontier"});
            game().user.login();
            wait(100);
        }
        const std::string newGuest = account();
        ASSERT_NE(newGuest, guest);
        EXPECT_TRUE(shows(lang().sentence_account_not_kept));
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
    };
    const std::pair<std::string, bool> files[] = {
        {settingsFile, true},
        {"credentials.key", true},
        {stateFile, true},
        {"credentials.key.spare", true},
        {"documents/cache.data", false},
        {"documents/account_cache.json", false},
    };
    for (const auto& [name, isKept] : files) {
        for (const auto& damage : damages) {
            SCOPED_TRACE(name);
            ASSERT_NE(content(name), "");
            const std::string damaged = damage(content(name));
            writeFileAtomically(file(name), damaged);
            restartServer();
            expectBack(guest);
            EXPECT_EQ(liesBeside(name, [&](const std::string& bytes) { return bytes == damaged; }), isKept);
        }
    }
}

// This is also how a kill leaves things between setting a damaged file aside and moving its spare in.
TEST_F(NothingLost, WhenAFileIsGone) {
    for (const char* name : {settingsFile, "credentials.key", stateFile}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::remove(file(name)));
        restartServer();
        expectBack(guest);
    }
}

TEST_F(NothingLost, WhenAFolderTakesTheSettingsFilesPlace) {
    ASSERT_TRUE(fs::remove(file(settingsFile)));
    ASSERT_TRUE(fs::create_directory(file(settingsFile)));
    expectBack(guest);
    EXPECT_TRUE(fs::is_directory(file(settingsFile) + ".damaged-1")) << "it is set aside, not removed";
}

TEST_F(NothingLost, WhenDamageLeavesTheSettingsValidJson) {
    for (const std::string_view before : {"\"accoun", "sealed:1:"}) {
        SCOPED_TRACE(before);
        std::string bytes = content(settingsFile);
        char& letter = bytes.at(bytes.find(before) + before.size());
        letter = letter == 'A' ? 'B' : 'A';
        writeFileAtomically(file(settingsFile), bytes);
        expectBack(guest);
    }
}

TEST_F(NothingLost, WithoutItsKeyAnAccountWaitsUntilTheKeyIsBack) {
    const std::string key = content("credentials.key");
    fs::remove(file("credentials.key"));
    fs::remove(file("credentials.key.spare"));
    relaunch();
    EXPECT_TRUE(shows(lang().sentence_saved_login_locked));
    game().setting.save();

    writeFileAtomically(file("credentials.key"), key);
    expectBack(guest);
}

} // namespace
} // namespace vantrel
