#include <algorithm>
#include <utility>

#include "model/Game.h"
#include "model/data/Errors.h"
#include "model/data/Lang.h"
#include "model/data/LangController.h"
#include "model/net/NetHandler.h"
#include "model/net/User.h"
#include "model/screens/INoticeView.h"
#include "model/screens/ISettingView.h"
#include "model/screens/IStartView.h"
#include "model/screens/IStoreView.h"
#include "model/screens/IUsingItemView.h"
#include "model/services/Music.h"
#include "model/services/Store.h"
#include "model/state/PlayerData.h"
#include "model/storage/Setting.h"
#include "platform/Platform.h"
#include "util/DevUtil.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"

namespace vantrel {

namespace {

/// The error codes that do more than show a text.
enum ErrorCode {
    noDarkMatter = 5,
    noGoldenKey = 66,
    noSilverKey = 67,
    sessionExpired = 111,
    clientOutdated = 121,
    noResources = 555,
};

/// How often a login looks again whether the keychain has answered.
constexpr Millis keychainPoll = 200;

/// What the player can be offered for an error that says something is lacking.
Action remedyFor(Game& game, int code) {
    const auto pick = [&game](UsingItemContext context) {
        return [&game, context] { game.screens.usingItemView->show(context); };
    };
    switch (code) {
    case noDarkMatter: return [&game] { game.screens.storeView->getStoreItem(); };
    case noResources: return pick(UsingItemContext::ADD_RES);
    case noGoldenKey: return pick(UsingItemContext::GOLDEN_KEY);
    case noSilverKey: return pick(UsingItemContext::SILVER_KEY);
    default: return {};
    }
}

/// In the words of `lang`, the title and the text alike.
void showError(Game& game, const Lang& lang, const Json& answer) {
    const int code = answer["err_code"].intOr(0);
    const std::string text = errorText(lang, code, answer["err_msg"].textOr());
    if (code != clientOutdated)
        return game.playerData.showNotice(lang.word_sorry, text);
    game.playerData.showNotice(lang.word_sorry, text, NoticeStyle::STYLE_YESNO, [&game, answer] {
        g_visitStoreToUpdate(game.platform, answer["apple_url"].textOr(), answer["google_url"].textOr());
    });
}

std::string loginEndpoint(const Game& game) {
    const PlayerData& data = game.playerData;
    const Device& device = game.platform.device;
    const auto field = [](const std::string& name, std::string_view value) {
        return "&" + name + "=" + NetHandler::urlencode(value);
    };

    std::string endpoint =
        "index.php?page=gamelogin" + field("username", data.current_user_name) + "&ver=0.1";
    endpoint += field("tz", numberText(game.systemInfo.deviceTimeZone));
    if (!data.current_password.empty())
        endpoint += field("password", data.current_password);
    if (data.current_user_name.empty())
        endpoint += field("lang", game.systemInfo.deviceLanguage);
    endpoint += field("device_id", StringUtil::md5(device.id));
    return endpoint + field("device_name", device.model.empty() ? "UnknowDevice" : device.model);
}

bool opensSession(const Json& answer) {
    const std::string status = answer["status"].textOr();
    return status != "error" && status != "server_full" && status != "banned_user" &&
           answer["bsl_id"].integer() && !answer["ssid"].textOr().empty() && !answer["user"].textOr().empty();
}

std::string banText(const Game& game, const Lang& lang, const Json& answer) {
    std::string text = lang.sentence_ban_server;
    if (const auto reason = answer["ban_reason"].text())
        text += fillIn(lang.phrase_ban_reason, *reason);
    if (const Json& left = answer["ban_left_time"]; left.present()) {
        const StringUtil inWords({lang.word_time_d, lang.word_time_h, lang.word_time_m, lang.word_time_s},
                                 game.platform.clock, game.platform.config);
        text += fillIn(lang.phrase_ban_time_left, inWords.formatTime(left.integerOr(0)));
    }
    return text;
}

/// Before the session is open the player is addressed in the language used last, error texts included.
void showLoginFailure(Game& game, const Json& answer) {
    const Lang& last = game.langController.LastTimeLang();
    const std::string status = answer["status"].textOr();
    game.playerData.hideWaitingCursor();
    if (status == "error")
        showError(game, last, answer);
    else if (status == "server_full")
        game.playerData.showNotice(last.word_sorry, last.sentence_server_full);
    else if (status == "banned_user")
        game.playerData.showNotice(last.word_sorry, banText(game, last, answer));
    else
        game.playerData.showNotice(last.word_sorry, last.sentence_server_rspn_no_data);
}

} // namespace

int User::handlerResponseError(const Json& answer, bool showNotice) {
    if (!answer.present())
        return -1;
    const int code = answer["err_code"].intOr(0);
    const std::string message = answer["err_msg"].textOr();
    if (answer["err_code"].present() || answer["err_msg"].present())
        game.devUtil.LOG("server error ", code, ": ", message);
    if (answer["status"].textOr() != "error") {
        isRenewingSession = false;
        return 1;
    }

    const Lang& lang = game.langController.speaking();
    if (code == sessionExpired) {
        renewSession();
    } else if (Action remedy = remedyFor(game, code)) {
        game.playerData.showNotice(lang.word_sorry, message, NoticeStyle::STYLE_YESNO, std::move(remedy));
    } else if (showNotice || code == clientOutdated) {
        showError(game, lang, answer);
    }
    return 0;
}

void User::renewSession() {
    // A server that ends every session at once would otherwise be asked for new ones without end.
    const bool renewedInVain = std::exchange(isRenewingSession, false);
    game.screens.settingView->logoutButtonCallback();
    if (renewedInVain) {
        const Lang& lang = game.langController.speaking();
        return game.playerData.showNotice(lang.word_sorry, lang.sentence_session_ended_again);
    }
    isRenewingSession = true;
    login();
}

void User::checkUser(const std::string& /*serverName*/, const std::string& email,
                     const std::string& passwordDigest) {
    const std::string endpoint = "index.php?page=check&username=" + NetHandler::percentEncode(email, "@._-") +
                                 "&password=" + passwordDigest;
    game.netHandler.request(endpoint, {}, [this](const Json& answer) { checkUserResponse(answer); });
}

void User::checkUserResponse(const Json& answer) {
    game.playerData.hideWaitingCursor();
    const int outcome = handlerResponseError(answer, false);
    const std::string username = answer["username"].textOr();
    if (outcome == 0)
        game.screens.startView->handleAddAccountResponse(false, answer["err_msg"].textOr());
    else if (!username.empty())
        game.screens.startView->handleAddAccountResponse(true, username);
    else if (outcome == 1) // Adding it would blank the name of the account saved for that server.
        // In the start screen's words: before a login the game's own are still English.
        game.screens.startView->handleAddAccountResponse(
            false, game.langController.LastTimeLang().sentence_server_rspn_no_data);
}

void User::login() {
    // Another account may be chosen while the keychain is waited for.
    loginRetry.cancel();
    PlayerData& data = game.playerData;
    game.netHandler.url = data.GET_URL_BY_NAME(data.current_server_name).value_or("");
    if (game.netHandler.url.empty())
        return data.hideWaitingCursor();
    Vault& vault = game.platform.vault;
    for (std::string* secret : {&data.current_password, &data.current_fb_token}) {
        if (Vault::isSealed(*secret))
            *secret = vault.open(*secret).value_or(*secret);
    }
    const Lang& last = game.langController.LastTimeLang();
    const bool wasAwaitingKeychain = std::exchange(isAwaitingKeychain, false);
    if (Vault::isSealed(data.current_password) || Vault::isSealed(data.current_fb_token))
        return awaitKeychain(wasAwaitingKeychain);
    // The keychain has opened: what it said while it was locked is over.
    if (wasAwaitingKeychain && game.screens.noticeView->shows(last.sentence_saved_login_keychain_locked))
        game.screens.noticeView->close();
    data.showWaitingCursor();
    game.netHandler.request(loginEndpoint(game), {}, [this](const Json& answer) { loginResponse(answer); });
}

void User::awaitKeychain(bool hasToldOfLock) {
    PlayerData& data = game.playerData;
    const Vault& vault = game.platform.vault;
    const Lang& last = game.langController.LastTimeLang();
    // At first the keychain may only be slow; past that it is locked and asks its user for its
    // password in a prompt of its own, for as long as that takes. The start screen stays open to the
    // player meanwhile, and the login goes on once the keychain answers.
    if (vault.isAsking()) {
        if (vault.isWaiting()) {
            data.showWaitingCursor();
        } else if (!hasToldOfLock) {
            data.hideWaitingCursor();
            data.showNotice(last.word_notice, last.sentence_saved_login_keychain_locked);
        }
        isAwaitingKeychain = !vault.isWaiting() || hasToldOfLock;
        loginRetry = game.platform.timers.after(keychainPoll, [this] { login(); });
        return;
    }
    data.hideWaitingCursor();
    if (vault.isLocked())
        return data.showNotice(last.word_notice, last.sentence_saved_login_keychain_locked);
    data.showNotice(last.word_sorry, last.sentence_saved_login_locked);
}

void User::loginResponse(const Json& answer) {
    game.screens.startView->newUserStartGame = false;
    game.screens.startView->clearNativeField();
    if (!opensSession(answer)) {
        isRenewingSession = false;
        return showLoginFailure(game, answer);
    }

    PlayerData& data = game.playerData;
    log_status = 1;
    id = answer["bsl_id"].integerOr(0);
    sess_id = answer["ssid"].textOr();
    data.current_user_name = answer["user"].textOr();
    data.current_password = answer["pass"].textOr(data.current_password);
    const bool isNewHere =
        std::ranges::none_of(game.setting.config.accounts, [&data](const AccountEntry& saved) {
            return saved.username == data.current_user_name && saved.server == data.current_server_name;
        });
    if (data.current_fb_token.empty())
        game.setting.saveLoginInfo(data.current_user_name, data.current_password, data.current_server_name,
                                   true);
    else
        game.setting.saveFBLoginInfo(data.current_user_name, data.current_fb_token, data.current_server_name,
                                     true);
    // A new guest's password is nowhere else, while the setting goes on trying to save it.
    mustWarnOfUnsavedAccount |= isNewHere && !game.setting.isSaved() && !game.platform.vault.isWaiting();

    game.music.playSound(SoundName::startGameSound);
    game.accountCache.addOneMoreLoginTime();
    game.langController.setUserLang(answer["lang"].textOr());
    isEnteringGame = true;
    getBuildings();
}

void User::logout() {
    game.netHandler.request("game.php?page=logout", cookie());
    log_status = 0;
    isEnteringGame = false;
}

} // namespace vantrel
