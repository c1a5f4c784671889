/*
 * Plays the account screens from the outside, by pressing, typing and looking, and then checks
 * what is shown against the game's state. It covers signing up, renaming, changing accounts,
 * failed and ended logins, the pages of servers and a locked keychain. The tests on the shared
 * fixture start in the "veteran" scenario, and its helpers each begin on a certain screen, so
 * their order counts. The text checks of the dialogs are called directly, without a journey, and
 * the keychain test builds its own journey because it needs other options.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "journeys/Journey.h"
#include "model/data/LangController.h"
#include "model/net/User.h"
#include "model/services/Music.h"
#include "model/storage/Setting.h"
#include "view/start/AccountDialogs.h"

namespace vantrel {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// GoogleTest builds the fixture anew for each test, so no account, filter or setting carries over
// from one test to the next.
struct Accounts : testing::Test, Journey {
    Accounts() : Journey("veteran") {}

    // Both halves are needed: a login that has succeeded while the start screen still offers a new
    // game does not count as being in the game.
    bool isInGame() { return game().user.log_status == 1 && !sees(lang().phrase_new_game); }
    void openSettings() { press(lang().word_settings); }
    void logOut() {
        openSettings();
        press(lang().word_logout);
    }
    // Starts from the game's main screen. The field's content is checked before OK is pressed,
    // while the panel with its fields is still open.
    void signUp(const std::string& email, const std::string& password) {
        openSettings();
        press(lang().phrase_sign_up);
        fill(0, email);
        fill(1, password);
        fill(2, password);
        EXPECT_THAT(look().fields.at(1).content, Not(HasSubstr(password)));
        press(lang().word_ok);
    }
    // Expects the account panel to be open, and leaves the outcome to the caller, so that it
    // serves for a wrong password too.
    void addAccount(const std::string& email, const std::string& password) {
        press(lang().phrase_add_account);
        fill(0, email);
        fill(1, password);
        press(lang().word_add);
    }
};

// The account is deleted from the device's list and then added again by address and password. That
// the name "Rigel" comes back shows that the rename was kept by the server and not just on the
// device.
TEST_F(Accounts, AGuestSignsUpRenamesAndComesBackFromAnEmptyDevice) {
    ASSERT_TRUE(isInGame());
    signUp("vega@example.com", "secret99");
    EXPECT_TRUE(shows(lang().phrase_reg_success));
    pressImage("res/ui/settingview_rename_button.png");
    fill(0, "Rigel");
    press(lang().word_ok);
    EXPECT_TRUE(shows(lang().word_player + " : Rigel"));
    wait(4000);

    press(lang().word_logout);
    press(lang().word_continue);
    pressImage("res/ui/delete_account.png");
    press(lang().word_ok);
    EXPECT_TRUE(shows(lang().sentence_no_available_account));

    addAccount("vega@example.com", "wrong99");
    EXPECT_FALSE(sees(lang().phrase_input_exist_account)) << "the server's message takes the title's place";
    pressImage(ui::backButton);

    // What was typed into the first panel is not sent from the second.
    int checks = 0;
    // The filter only counts answers and leaves them as they are.
    platform().http.setFilter([&checks](const HttpRequest&, HttpResponse&) { ++checks; });
    press(lang().phrase_add_account);
    // Nothing is filled in here, so a request could only carry what the panel before it had kept.
    press(lang().word_add);
    EXPECT_EQ(checks, 0);
    // The filter refers to a local that is gone before the fixture is, so it is taken off here;
    // the next login also has to pass uncounted.
    platform().http.setFilter({});
    pressImage(ui::backButton);

    // The space typed inside the address must not keep the account from being found.
    addAccount("vega @example.com", "secret99");
    // An account is listed by its player's name, two spaces and its server.
    press("Rigel  s1-world");
    EXPECT_TRUE(isInGame());
    // The restart has to log in to the account chosen last, without a press.
    relaunch();
    EXPECT_EQ(playerData().current_user_name, "Rigel");
}

TEST_F(Accounts, ARefusedRenameBringsTheFieldBack) {
    signUp("vega@example.com", "secret99");
    pressImage("res/ui/settingview_rename_button.png");
    fill(0, "Lyra");
    press(lang().word_ok);
    EXPECT_TRUE(shows(lang().word_sorry));
    // The field is away while the notice stands, and comes back with the refused name in it once
    // the notice is closed.
    EXPECT_TRUE(look().fields.empty());
    back();
    EXPECT_EQ(look().fields.at(0).content, "Lyra");
}

TEST_F(Accounts, SwitchesAndLanguageOutlastARestart) {
    openSettings();
    // Kept in a local, because the iterators found below would otherwise point into a temporary
    // that is gone.
    const std::vector<SeenObject> texts = look().texts;
    // The search runs from the end, so that of several texts with this word the last one listed is
    // measured.
    const auto title =
        std::ranges::find(texts.rbegin(), texts.rend(), lang().word_settings, &SeenObject::content);
    ASSERT_NE(title, texts.rend());
    EXPECT_NEAR(title->bounds.centre().x, contentCentre.x, 1) << "the title stands where every screen has it";
    // A pressed box loses this picture, so the next press finds one that is still ticked; three
    // presses turn off all three switches.
    for (int box = 0; box < 3; ++box)
        pressImage("res/ui/checked_box.png");
    press(lang().word_language);
    press("Deutsch");
    press(lang().word_ok);
    EXPECT_TRUE(isInGame());

    relaunch();
    // The three are joined by "or", so a single switch that came back on fails the test.
    EXPECT_FALSE(game().music.enableBgMusic || game().music.enableSound ||
                 game().setting.config.notification);
    EXPECT_TRUE(shows("Galaxie"));
    openSettings();
    press(lang().word_help);
    // The page's name carries the language, so this also shows that German outlasted the restart.
    EXPECT_THAT(look().pages.at(0).content, EndsWith("/s1/faq_de.html"));
    press(lang().word_back);
    press(lang().word_forum);
    EXPECT_THAT(look().pages.at(0).content, EndsWith("/forum/index.php?mobile=mobile"));
}

TEST_F(Accounts, EveryFailedLoginHasItsNoticeAndLeavesTheGameUsable) {
    // Taken before logging out, as the label under which the guest is found in the list later.
    const std::string guest = playerData().current_user_name + "  s1-world";
    logOut();
    const std::pair<const char*, std::string> failures[] = {
        {"banned", lang().sentence_ban_server},
        {"full", lang().sentence_server_full},
        {"outdated", lang().sentence_client_out_date},
    };
    for (const auto& [name, text] : failures) {
        // The account is put straight into the settings, without the panel for adding one, so that
        // the refusal comes at the login itself.
        game().setting.addAccountInfo(name, "0123", "s2-frontier");
        press(lang().word_continue);
        press(name + std::string("  s2-frontier"));
        EXPECT_TRUE(showsPart(text));
        // Closing the notice has to lead back to where Continue can be pressed, or the next round
        // finds no button.
        back();
    }
    // An error page in place of the login's answer, or of the first planet that follows it.
    for (const std::string endpoint : {"page=gamelogin", "page=buildings"}) {
        // The name is captured by value: the last filter stays set after the loop's own string is
        // gone. In the first round the login's answer is spoilt; in the second the login passes
        // and the buildings' answer is spoilt.
        platform().http.setFilter([endpoint](const HttpRequest& request, HttpResponse& response) {
            if (request.url.find(endpoint) != std::string::npos)
                response.body = "<html><body>502 Bad Gateway</body></html>";
        });
        press(lang().word_continue);
        press(guest);
        EXPECT_TRUE(shows(lang().sentence_server_rspn_no_data)) << endpoint;
        back();
    }
    platform().http.setFilter({});

    killServer();
    press(lang().word_continue);
    press(guest);
    // Long enough for the game to give up on a server that does not answer.
    wait(11'000);
    EXPECT_TRUE(shows(lang().sentence_connection_lost));
    press(lang().word_ok);
    startServer();
    press(lang().phrase_new_game);
    press(lang().phrase_start_game);
    // Starting a new game on this device must lead back to the same guest, not make another.
    EXPECT_EQ(playerData().current_user_name + "  s1-world", guest);
    EXPECT_TRUE(isInGame());
}

// Both dialogs are left on a later page, then the list shrinks to one page. Each must then show
// servers that exist and not an empty page.
TEST_F(Accounts, ThePagesFollowAServerListThatShrinks) {
    logOut();
    press(lang().phrase_new_game);
    pressImage(ui::closeButton);
    ServerList list{playerData().SERVERS};
    // A fourth server is what makes a second page; it borrows the first one's address, since only
    // its name is looked for.
    list.lists.push_back({"s4-last", list.lists[0].url});
    game().cache.save(list);

    press(lang().phrase_new_game);
    pressImage("res/ui/right_indicator.png");
    press(lang().phrase_start_game);
    EXPECT_TRUE(shows("s4-last")) << "nothing is ticked on a later page";
    pressImage(ui::closeButton);
    press(lang().word_continue);
    press(lang().phrase_add_account);
    // Going left from the page that the panel opens on also reaches the last server, so the pages
    // run round.
    pressImage("res/ui/left_indicator.png");
    EXPECT_TRUE(shows("s4-last"));
    pressImage(ui::backButton);
    pressImage(ui::closeButton);

    // Two servers remain, s1 and s2, and fit on the first page.
    list.lists.resize(2);
    game().cache.save(list);
    press(lang().phrase_new_game);
    EXPECT_TRUE(shows("s1-world"));
    pressImage(ui::closeButton);
    press(lang().word_continue);
    press(lang().phrase_add_account);
    EXPECT_TRUE(shows("s2-frontier"));
}

TEST_F(Accounts, AnEndedSessionClosesWhatIsOpenAndLogsInAgain) {
    openSettings();
    press(lang().phrase_sign_up);
    fill(0, "half typed");
    // A copy, to compare with the session that the new login brings.
    const std::string session = game().user.sess_id;
    killServer();
    // The restarted server no longer knows the session, so the next request is the one that finds
    // it ended.
    startServer();

    // Sent directly, because a press would need the open panel to be closed first. What closes it
    // must be the ended session.
    game().user.getBuildings();
    wait(1000);
    EXPECT_NE(game().user.sess_id, session);
    EXPECT_TRUE(isInGame());
    EXPECT_TRUE(look().fields.empty());
    EXPECT_FALSE(sees(lang().word_logout));
}

// Each row passes the checks before the one it is meant to fail, so the table fixes their order as
// well as their messages. An empty message means that the input is accepted.
TEST_F(Accounts, TheDialogsReportTheFirstCheckThatFails) {
    const Lang& texts = lang();
    // 29 letters and the 12 characters of "@example.com" make 41, one too many. The last row cuts
    // one letter off, and 40 is accepted.
    const std::string longEmail = std::string(29, 'a') + "@example.com";
    const struct {
        std::string email, password, again, message;
    } signUps[] = {
        {"", "", "", texts.sentence_enter_email},
        {"x", "", "", texts.sentence_enter_psw},
        {"x", "x", "", texts.sentence_reenter_psw_plz},
        {longEmail, "x", "x", texts.sentence_email_less40},
        {"x", "x", "x", texts.sentence_invalid_email},
        {"a@b.org", "12345", "x", texts.sentence_psw_6_40},
        {"a@b.org", "12345_", "x", texts.sentence_only_alphanum_psw},
        {"a@b.org", "123456", "x", texts.sentence_psw_not_match},
        {longEmail.substr(1), "123456", "123456", ""},
    };
    for (const auto& entry : signUps)
        EXPECT_EQ(checkAccountValidity(texts, entry.email, entry.password, entry.again), entry.message);

    // Neither Chinese name is alphanumeric, yet the longer one gets another message, so the check
    // it fails comes before the check of the letters.
    const std::pair<const char*, std::string> names[] = {
        {"", texts.sentence_enter_new_nickname},
        {"星河星河", texts.sentence_enter_character_nickname},
        {"星河", texts.sentence_only_alphanum_nickname},
        {"abc", ""}};
    for (const auto& [name, message] : names)
        EXPECT_EQ(checkNicknameValidity(texts, name), message);
}

/// At a desk whose keychain keeps the key of the saved password, and is locked when the game starts
/// again: its own prompt asks for its password, for as long as its user takes.
TEST(AccountsAtADesk, ALockedKeychainKeepsTheAccountAndTheLoginGoesOnWhenItOpens) {
    Journey player(DriverOptions{.scenario = "veteran", .keychain = DriverOptions::Keychain::open});
    ASSERT_EQ(player.game().user.log_status, 1);
    const std::string name = player.playerData().current_user_name;
    player.wait(1000);
    player.lockKeychain();
    player.relaunch();
    player.wait(4000);
    const Lang& last = player.game().langController.LastTimeLang();
    EXPECT_TRUE(player.shows(last.sentence_saved_login_keychain_locked));
    EXPECT_FALSE(player.sees(last.sentence_saved_login_locked));
    // A minute passes without an answer to the prompt, and the login must still be waiting: not
    // done, and not given up either.
    player.wait(60'000);
    EXPECT_EQ(player.game().user.log_status, 0);

    // Nothing is pressed after this: the login has to go on by itself, with the same account and
    // without offering a new game.
    player.unlockKeychain();
    player.wait(1000);
    EXPECT_EQ(player.game().user.log_status, 1);
    EXPECT_EQ(player.playerData().current_user_name, name);
    EXPECT_FALSE(player.sees(last.sentence_saved_login_keychain_locked));
    EXPECT_FALSE(player.sees(last.phrase_new_game));
}

} // namespace
} // namespace vantrel
