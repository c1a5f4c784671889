/*
 * Tries file access, the sealing of passwords and the settings, mostly on real files in temporary
 * folders. The faults are staged on the file system itself: a size limit, links, a pipe, a held
 * lock. Files clears old drafts when it is constructed, so that test lays them out first. A
 * further Vault on the same folder stands for a restart: it has to find its key where the one
 * before left it.
 */
#include <chrono>
#include <future>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Config.h"
#include "platform/Files.h"
#include "platform/Vault.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"
#include "support/TestKeychain.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

TEST(Files, NoPathLeavesItsFolder) {
    const TempFolder root;
    const Files files(root.path(), root.path() + "/data");
    // The length is given because a string built from the literal alone would end at the zero
    // character. The second path starts inside the folder and still climbs out of it.
    for (const std::string& path : {std::string("../x"), std::string("a/../../x"), root.path() + "/x",
                                    std::string("x\0y", 3), std::string()})
        EXPECT_EQ(files.write(Folder::temporary, path, "text"), WriteResult::openFailed) << path;
    EXPECT_EQ(files.write(Folder::resource, "x", "text"), WriteResult::openFailed);
    // Two dots are harmful only as a whole part of a path, not within a name.
    EXPECT_EQ(files.write(Folder::temporary, "a..b", "text"), WriteResult::written);
}

TEST(Files, AWriteThatIsCutShortLeavesTheOldFileWhole) {
    const TempFolder root;
    const Files files(root.path(), root.path());
    ASSERT_EQ(files.write(Folder::documents, "f", "old"), WriteResult::written);

    // The limit ends with the lambda, before the checks run. Of the 19 bytes of the text, 8 fit.
    const WriteResult result = [&] {
        const FileSizeLimit limit(8, FileSizeLimit::Then::diskIsFull);
        return files.write(Folder::documents, "f", "much more than fits");
    }();

    EXPECT_EQ(result, WriteResult::writeFailed);
    EXPECT_EQ(files.read(Folder::documents, "f"), "old");
    // A single entry shows that the unfinished draft was cleaned up too.
    EXPECT_EQ(std::distance(fs::directory_iterator(root.path() + "/documents"), {}), 1);
}

TEST(Files, OnlyRegularFilesOfAPlausibleSizeAreRead) {
    const TempFolder root;
    const Files files(root.path(), root.path());
    const std::string documents = root.path() + "/documents/";
    ASSERT_EQ(files.write(Folder::documents, "real", "text"), WriteResult::written);
    fs::create_symlink(documents + "real", documents + "link");
    fs::create_symlink("/dev/zero", documents + "zeros");
    fs::create_directory(documents + "folder");
    ASSERT_EQ(mkfifo((documents + "pipe").c_str(), 0600), 0);
    ASSERT_EQ(files.write(Folder::documents, "huge", ""), WriteResult::written);
    // One byte above the limit; growing the file this way writes no data.
    fs::resize_file(documents + "huge", longestReadableFile + 1);

    EXPECT_EQ(files.read(Folder::documents, "real"), "text");
    EXPECT_EQ(files.read(Folder::documents, "link"), "text");
    for (const char* name : {"zeros", "folder", "huge"})
        EXPECT_EQ(files.read(Folder::documents, name), std::nullopt) << name;

    // A read that waits for a writer to open the pipe is let go after a while, and fails the test.
    auto fromPipe = std::async(std::launch::async, [&] { return files.read(Folder::documents, "pipe"); });
    // Opening the pipe for writing frees a reader stuck in its own open, and closing it again ends
    // the reader's input. Otherwise get() would wait forever. O_NONBLOCK keeps this call from
    // waiting in turn.
    if (fromPipe.wait_for(std::chrono::seconds(10)) == std::future_status::timeout)
        ::close(::open((documents + "pipe").c_str(), O_WRONLY | O_NONBLOCK));
    EXPECT_EQ(fromPipe.get(), std::nullopt);
}

TEST(Files, DraftsThatKilledWritersLeftAreRemovedAtStart) {
    const TempFolder root;
    const std::string temporary = root.path() + "/temporary/", documents = root.path() + "/documents/";
    fs::create_directories(temporary + "res/store_item");
    fs::create_directories(documents);
    // Drafts are told by their ending, a dot and six letters or digits. The names to be kept come
    // close, with a shorter ending or one that holds a hyphen.
    const std::string leftOver[] = {documents + "qv_setting.data.k3Jq0Z",
                                    temporary + "res/store_item/a.png.Ab12cd",
                                    root.path() + "/credentials.key.0a9ZzZ"};
    const std::string kept[] = {documents + "qv_setting.data", documents + "qv_setting.data.damaged-1",
                                documents + "cache.data.spare", temporary + "res/store_item/gameevent1.jpg",
                                root.path() + "/credentials.key.damaged-1a2b3c4d"};
    for (const std::string& path : leftOver)
        ASSERT_EQ(writeFileAtomically(path, "draft"), WriteResult::written);
    for (const std::string& path : kept)
        ASSERT_EQ(writeFileAtomically(path, "kept"), WriteResult::written);
    // Another instance of the game is writing this one.
    const std::string inUse = documents + "account_cache.json.Zq81bc";
    ASSERT_EQ(writeFileAtomically(inUse, "draft"), WriteResult::written);
    // The lock marks the draft as in use. A flock belongs to the opened file, so it also conflicts
    // with another open in the same process, and no second process is needed.
    const int writer = ::open(inUse.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);

    // The clearing happens in this constructor, so the drafts and the lock must be in place
    // before.
    const Files files(root.path(), root.path());

    for (const std::string& path : leftOver)
        EXPECT_FALSE(fs::exists(path)) << path;
    for (const std::string& path : kept)
        EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::exists(inUse));
    ::close(writer);
}

TEST(Vault, OpensOnlyWhatItsOwnKeySealed) {
    const TempFolder home, elsewhere;
    const std::string sealed = *Vault(home.path()).seal("hunter2");
    EXPECT_TRUE(Vault::isSealed(sealed));
    EXPECT_FALSE(Vault::isSealed("hunter2"));
    EXPECT_EQ(fs::status(home.path() + "/credentials.key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    Vault restarted(home.path());
    EXPECT_EQ(restarted.open(sealed), "hunter2");
    // An empty text can be sealed, and opens as empty rather than as a failure.
    EXPECT_EQ(restarted.open(*restarted.seal("")), "");
    EXPECT_EQ(restarted.open(sealed.substr(0, sealed.size() - 4)), std::nullopt);
    EXPECT_EQ(Vault(elsewhere.path()).open(sealed), std::nullopt);
    // With no folder to keep a key in, nothing is sealed.
    EXPECT_EQ(Vault(home.path() + "/absent").seal("x"), std::nullopt);
}

TEST(Vault, AKeychainThatKeepsSilentHoldsNothingUpAndStrandsNothing) {
    const TempFolder home;
    Clock clock;
    clock.freeze(0);
    const TestKeychain keychain;

    // A copy shares the state of the test's keychain, so answer() lets the requests of the vault
    // through. This first vault needs two answers before it can seal.
    Vault first(home.path(), keychain.copy(), clock);
    EXPECT_EQ(first.seal("hunter2"), std::nullopt) << "the keychain is still being asked";
    keychain.answer();
    keychain.answer();
    const std::string inKeychain = first.seal("hunter2").value();
    EXPECT_FALSE(fs::exists(home.path() + "/credentials.key"));

    // Locked, and its password is not typed: after a while the game goes on with a key file.
    const TestKeychain locked;
    Vault second(home.path(), locked.copy(), clock);
    EXPECT_EQ(second.open(inKeychain), std::nullopt);
    EXPECT_EQ(second.seal("swordfish"), std::nullopt);
    EXPECT_TRUE(second.isWaiting());
    // The vault waits for the keychain by this frozen clock; 3000 ms later it stops waiting and
    // turns to a key file.
    clock.advance(3000);
    const std::string inFile = second.seal("swordfish").value();
    EXPECT_FALSE(second.isWaiting());

    Vault third(home.path(), keychain.copy(), clock);
    // The key file serves at once, while what the keychain's key sealed has to wait for an answer.
    EXPECT_EQ(third.open(inFile), "swordfish");
    EXPECT_EQ(third.open(inKeychain), std::nullopt);
    keychain.answer();
    EXPECT_EQ(third.open(inKeychain), "hunter2");
}

TEST(Config, SettingsReferToEachOtherAsOverridden) {
    Config config = Config::parse("# A=comment\nHOST = http://a/ \r\nHELP=${HOST}help?x=1\nLOOP=${LOOP}");
    // References are resolved on reading, so HELP follows a HOST that is set after parsing. LOOP,
    // which refers to itself, comes out empty instead of recursing without end.
    config.set("HOST", "http://b/");
    EXPECT_EQ(config.get("HELP"), "http://b/help?x=1");
    EXPECT_EQ(config.get("LOOP"), "");
    EXPECT_EQ(config.get("# A"), "");
}

} // namespace
} // namespace vantrel
