/*
 * Runs the built programs as separate processes, and the driver's commands inside the test, and
 * checks how they start, answer, fail and quit. The process tests hand over all settings through
 * flags and environment variables, and several give the program a temporary folder and a local
 * server of its own. Output is read line by line and exit codes are awaited with a common time
 * limit. The driver's commands are called directly where only their answers matter.
 */
#include <algorithm>
#include <csignal>

#include <gmock/gmock.h>

#include "drive/Commands.h"
#include "drive/LocalServer.h"
#include "journeys/Journey.h"
#include "model/net/User.h"
#include "support/TempFolder.h"

namespace vantrel {
namespace {

// One minute in milliseconds, the longest that a single read or wait may take before its test
// fails instead of hanging.
constexpr Millis patience = 60'000;

/// Where a player finds the button that confirms the question of the back key.
Point quitButton() {
    // A journey inside the test shows the same question, so the place of the button need not be
    // written down here.
    Journey player("newcomer");
    player.back();
    player.wait(1000);
    const auto texts = player.look().texts;
    const auto button = std::ranges::find(texts, player.lang().word_ok, &SeenObject::content);
    // Point{} stands for a button that was not found; the caller must check for it before
    // clicking.
    return button == texts.end() ? Point{} : button->bounds.centre();
}

TEST(Programs, TheRealGameQuitsOnARealKeyPressAndClick) {
    // The point comes from the stage of the journey but is clicked in screen pixels. The two agree
    // only while the display is 800x480 and scaling stays off, as set below.
    const Point button = quitButton();
    ASSERT_NE(button, Point{});
    const TempFolder folder;
    const LocalServer server(folder.path(), "", "");
    // With -displayfd 1 the X server picks a free display itself and prints its number once it is
    // ready. Reading that line therefore gives the address, "99" becoming "DISPLAY=:99", and also
    // waits for the start.
    Process screen({"Xvfb", "-displayfd", "1", "-screen", "0", "800x480x24", "-nolisten", "tcp", "-noreset"});
    const std::string display = "DISPLAY=:" + screen.readLine(patience).value();
    Process game({programBeside("vantrel"), "--language", "en"},
                 {display, "QT_QPA_PLATFORM=xcb", "QT_ENABLE_HIGHDPI_SCALING=0", "SDL_AUDIODRIVER=dummy",
                  "DBUS_SESSION_BUS_ADDRESS=disabled:", "VANTREL_DATA_DIR=" + folder.path(),
                  "VANTREL_SERVER_LIST_URL=" + server.url(), "VANTREL_SIGNING_KEY=" + server.key()});

    // The key does nothing until the splash is over, so the player keeps trying.
    const std::string x = numberText(std::round(button.x)), y = numberText(std::round(button.y));
    // wait() tests false while the game still runs, so an exit code of 0 ends the loop like any
    // other. Each round moves the pointer, presses Escape, gives the question half a second to
    // appear and clicks.
    for (const Clock clock; !game.wait(500) && clock.ticks() < patience;)
        Process({"xdotool", "mousemove", x, y, "key", "Escape", "sleep", "0.5", "click", "1"}, {display})
            .wait(patience);
    // No more time is given here: a game still running after the loop fails the test.
    EXPECT_EQ(game.wait(0), 0);
}

TEST(Programs, TheEndOfADesktopSessionEndsTheGameAsClosingItsWindowDoes) {
    // Each signal gets a fresh folder, server and game, so the second round cannot find the first
    // one's saved guest.
    for (const int ending : {SIGTERM, SIGHUP}) {
        const TempFolder folder;
        const LocalServer server(folder.path(), "", "");
        Process game({programBeside("vantrel")},
                     {"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy",
                      "DBUS_SESSION_BUS_ADDRESS=disabled:", "VANTREL_DATA_DIR=" + folder.path(),
                      "VANTREL_SERVER_LIST_URL=" + server.url(), "VANTREL_SIGNING_KEY=" + server.key()});
        // The guest is saved once the splash is over, well inside the event loop.
        const std::string settings = folder.path() + "/documents/qv_setting.data";
        // The file may not exist yet, which counts as empty text. The loop ends when the name is
        // saved or the time is up.
        for (const Clock clock; readFile(settings).value_or("").find("username") == std::string::npos &&
                                clock.ticks() < patience;)
            game.wait(100);
        game.signal(ending);
        // Left to their default action both signals would kill the process, so an exit code of 0
        // shows that the game closed itself.
        EXPECT_EQ(game.wait(patience), 0) << ending;
    }
}

TEST(Programs, ABadFlagOrAMissingSettingGetsOneLineAndFails) {
    const std::pair<std::string, std::string> cases[] = {
        {"vantrel --device watch", "--device takes phone|long|tablet"},
        {"vantrel --scale", "--scale takes a number"},
        {"vantrel-drive --fast", "unknown flag --fast"},
        {"vantrel-drive --scenario pirate", "--scenario takes newcomer|veteran|frontier"},
        {"vantrel-drive --clock-ahead 1.5", "--clock-ahead takes whole seconds"},
        {"vantrel --clock-ahead 60", "unknown flag --clock-ahead"},
        {"vantrel-drive", "VANTREL_SIGNING_KEY is not set"},
    };
    for (const auto& [command, fault] : cases) {
        // The shell receives the programs' folder as $0 and joins the command to it, which splits
        // the flags into words. The error output is sent to the same pipe because readLine is to
        // see it.
        Process program({"sh", "-c", "\"$0\"/" + command + " 2>&1", programBeside(".")},
                        {"VANTREL_SERVER_LIST_URL=http://host.test/", "VANTREL_SIGNING_KEY="});
        EXPECT_THAT(program.readLine(patience).value_or(""), testing::HasSubstr(fault));
        // No value means that the output has ended, so the fault took exactly one line.
        EXPECT_EQ(program.readLine(patience), std::nullopt);
        EXPECT_GT(program.wait(patience), 0);
    }
}

TEST(Programs, ADisplayThatIsNotThereGetsOneLineAndFails) {
    Process game({"sh", "-c", "\"$0\" 2>&1", programBeside("vantrel")},
                 {"DISPLAY=:9999", "QT_QPA_PLATFORM=xcb", "VANTREL_SERVER_LIST_URL=http://host.test/",
                  "VANTREL_SIGNING_KEY=key"});
    EXPECT_EQ(game.readLine(patience), "vantrel: the display cannot be opened");
    EXPECT_EQ(game.wait(patience), 1);
}

TEST(Programs, TheDriverPlaysOnAnOutsideServerWhoseAddressLacksItsLastSlash) {
    const TempFolder folder;
    const LocalServer server(folder.path(), "", "");
    // The script is untidy on purpose of the check: a leading space, a tab before the number and
    // no line end after the last command must all be accepted.
    Process driver({"sh", "-c", "printf ' wait\\t4000\\nlook' | \"$0\"", programBeside("vantrel-drive")},
                   {"VANTREL_SERVER_LIST_URL=" + server.url().substr(0, server.url().size() - 1),
                    "VANTREL_SIGNING_KEY=" + server.key(), "VANTREL_DATA_DIR="});
    EXPECT_EQ(driver.readLine(patience), R"({"ok":true})");
    EXPECT_THAT(driver.readLine(patience).value_or(""), testing::HasSubstr("res/building/"));
    EXPECT_EQ(driver.wait(patience), 0);
}

TEST(DriverCommands, AnswerEachLineAndRefuseWhatCannotBeDone) {
    const TempFolder folder;
    Driver driver;
    EXPECT_EQ(runCommand(driver, "wait 3500").dump(), R"({"ok":true})");
    for (const char* line :
         {"", "jump", "tap 1", "tap 1 x", "wait -1", "pinch 1 1 0", "type x", "submit",
          "tap-text nowhere to be seen", "tap-image res/none.png", "shot /no/such/folder.png"}) {
        const Json answer = runCommand(driver, line);
        // A refused command carries an error and no "ok" at all, and the same driver must still
        // take the next line.
        EXPECT_FALSE(answer["ok"].present()) << line;
        EXPECT_NE(answer["error"].textOr(), "") << line;
    }

    // Two spaces inside the text show that tap-text keeps the rest of its line as it is. Being
    // added last, the text is also the last one that look reports.
    driver.platform().stage.root().addText("two  words", {100, 50}, {}).onTap([&] {
        driver.platform().openUrl("x");
    });
    const Json top = runCommand(driver, "look")["texts"].values().back();
    EXPECT_EQ(top["x"], Json(100));
    EXPECT_TRUE(runCommand(driver, "tap-text " + top["text"].textOr())["ok"].present());
    EXPECT_EQ(driver.platform().lastOpenedUrl(), "x");

    // The file name holds a space for the same reason. The four bytes compared are the start of
    // the PNG signature.
    runCommand(driver, "shot " + folder.path() + "/a b.png");
    EXPECT_THAT(readFile(folder.path() + "/a b.png").value_or(""), testing::StartsWith("\x89PNG"));
}

TEST(DriverCommands, ASecondRunOnTheSameFolderMeetsTheSameServerAtItsTime) {
    const TempFolder folder;
    DriverOptions options;
    options.config.set("VANTREL_DATA_DIR", folder.path());
    // Each call builds a new player from the same options and destroys it on return, so only the
    // folder links the two runs.
    const auto play = [&] {
        Journey player(options);
        EXPECT_EQ(player.game().user.log_status, 1);
        player.wait(600'000);
        return std::pair(player.game().user.id, player.platform().clock.now());
    };
    const auto first = play(), second = play();
    EXPECT_EQ(second.first, first.first);
    // The wait of 600'000 milliseconds moves the clock by 600 seconds. If the first run ends at
    // 5000, the second must end at 5600 or later, which fails if its clock starts anew.
    EXPECT_GE(second.second, first.second + 600);
}

} // namespace
} // namespace vantrel
