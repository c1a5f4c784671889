/*
 * Takes a player through the life of an account, and through a web page, then searches the log and
 * the stored files for secrets. The first test gathers the secrets as it goes and searches for
 * these very texts at the end. The second does not know its secrets, so it goes by their form.
 * Both also require certain lines in what they caught, since an empty log would pass the search.
 */
#include <filesystem>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "drive/Process.h"
#include "journeys/Journey.h"
#include "model/net/User.h"
#include "support/TempFolder.h"
#include "util/StringUtil.h"

namespace vantrel {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr Millis patience = 120'000;

/// All that the game has stored, without the local server's own folder.
std::string clientFiles(const std::string& folder) {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.path().string().starts_with(folder + "/server"))
            all += readFile(entry.path()).value_or("");
    }
    return all;
}

TEST(NothingLeaked, IntoTheLogsOrTheFilesThroughAnAccountsWholeLife) {
    const TempFolder folder;
    DriverOptions options{.scenario = "veteran"};
    options.config.set("VANTREL_DATA_DIR", folder.path());
    options.device.isSimulator = true;
    std::set<std::string> secrets{"secret99", "wrong99", StringUtil::md5("wrong99")};
    std::string files;

    // The server inherits the stream, so its log is caught as well.
    testing::internal::CaptureStderr();
    {
        Journey player(options);
        User& user = player.game().user;
        // The files are added up at each note, because a secret that a later save overwrites would
        // escape a single look at the end.
        const auto note = [&] {
            player.wait(100);
            secrets.insert({user.sess_id, player.playerData().current_password});
            files += clientFiles(folder.path());
        };
        secrets.insert(player.game().stringUtil.genKey());
        note();
        player.killServer();
        user.registerAccount("secret99", "vega@example.com");
        player.wait(16'000);
        writeFileAtomically(folder.path() + "/server/state.json", "{");
        player.startServer();
        user.getBuildings();
        note();
        user.registerAccount("secret99", "vega@example.com");
        note();
        user.checkUser("s1-world", "vega@example.com", StringUtil::md5("wrong99"));
        user.logout();
        user.login();
        note();
    }
    // The game has ended with the block above, so its last lines are in the text as well.
    const std::string log = testing::internal::GetCapturedStderr();

    for (const char* line : {"last request", "pwd=", "password=", "page=logout", "vantrel-server: "})
        EXPECT_THAT(log, HasSubstr(line));
    // This digest was not put in by hand, so it must have been noted from the game: the
    // registration took.
    EXPECT_TRUE(secrets.contains(StringUtil::md5("secret99")));
    // An empty secret would fail here, since every text contains the empty one, so each note needs
    // an open session.
    for (const std::string& secret : secrets) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
        EXPECT_EQ(files.find(secret), std::string::npos) << secret;
    }
}

TEST(NothingLeaked, ByARealWebPageWhoseAddressHoldsTheSession) {
    const TempFolder folder;
    const std::string script =
        "wait 1000\ntap-image res/ui/mail_op_btn.png\nwait 1000\ntap 400 141\nwait 1000\n"
        "tap-image res/ui/battle_detail.png\nshot " +
        folder.path() + "/page.png\nlook\n";
    // The shell gets the program as `$0` and the script as `$1`; `2>&1` brings the log into the
    // output that is read below.
    Process driver(
        {"sh", "-c", R"(printf %s "$1" | "$0" --dev --scenario veteran 2>&1)", programBeside("vantrel-drive"),
         script},
        {"VANTREL_DATA_DIR=" + folder.path(), "VANTREL_SERVER_LIST_URL=", "ASAN_OPTIONS=detect_leaks=0"});
    std::string output;
    while (const auto line = driver.readLine(patience))
        output += *line + "\n";
    ASSERT_THAT(output, HasSubstr("report.php"));

    // Sessions, passwords, keys and signatures all have this form; so have two harmless digests.
    const std::regex digest(R"((device_id=|"hash":")?[0-9a-f]{32})");
    const std::string all = output + clientFiles(folder.path());
    // `device_id=` before 32 hex digits fills the first group and passes; `pwd=` before them
    // leaves it unmatched and fails.
    for (std::sregex_iterator found(all.begin(), all.end(), digest), end; found != end; ++found)
        EXPECT_TRUE((*found)[1].matched) << all.substr(std::max<long>(found->position() - 60, 0), 100);
}

} // namespace
} // namespace vantrel
