/*
 * Handles the renaming of planet and player, registration, and the language choice. Each sender
 * posts behind the waiting cursor and names its response handler, which goes on only if `accept`
 * passes the answer. Handlers then update the player data, saved settings or language before they
 * tell the screens, so that these find the new state.
 */
#include <utility>

#include "model/Game.h"
#include "model/data/LangController.h"
#include "model/net/User.h"
#include "model/screens/ISettingView.h"
#include "model/state/PlayerData.h"
#include "model/storage/Setting.h"
#include "platform/Platform.h"
#include "util/StringUtil.h"

namespace vantrel {

namespace {

enum RegisterMode { withPassword = 0, withSocialNetwork = 1 };

} // namespace

void User::updatePlanetName(const std::string& name) {
    postWaiting("game.php?page=editName", {{"planet_name", name}}, &User::editPlanetNameResponse);
}

void User::editPlanetNameResponse(const Json& answer) {
    if (!accept(answer))
        return;
    // Renaming the planet is a tutorial task.
    if (answer["taskInfo"].present())
        parseTaskInfo(answer["taskInfo"]);
    game.playerData.notifyPlanetNameChanged();
}

void User::registerAccount(const std::string& password, const std::string& email) {
    const Device& device = game.platform.device;
    // The password is copied into the callback because the answer arrives after this call has
    // returned and the handler needs it to save the login.
    postWaiting("game.php?page=registerPlayerName",
                {{"pwd", password},
                 {"email", email},
                 {"device_id", device.id},
                 {"device_name", device.model.empty() ? "UnknownDevice" : device.model}},
                [this, password](const Json& answer) { registerResponse(answer, password); });
}

void User::registerResponse(const Json& answer, const std::string& password) {
    // Taken before the check, so a refused registration clears the token as well.
    const std::string token = std::exchange(fbToken, {});
    if (!accept(answer))
        return;
    PlayerData& data = game.playerData;
    // A missing mode counts as `withPassword`; a value that is neither mode saves nothing and
    // shows nothing.
    const int mode = answer["result"]["register_mode"].intOr(withPassword);
    if (mode == withPassword) {
        data.reg_status = 1;
        // From here on the MD5 digest stands in for the typed password, in memory and in the saved
        // login alike.
        data.current_password = StringUtil::md5(password);
        game.setting.saveLoginInfo(data.current_user_name, data.current_password, data.current_server_name,
                                   true);
        game.screens.settingView->show(SettingResultCode::REGISTER_SUCCESS);
    } else if (mode == withSocialNetwork) {
        game.setting.saveFBLoginInfo(data.current_user_name, token, data.current_server_name, true);
        data.fb_reg_status = 1;
        game.screens.settingView->show(SettingResultCode::CONNECT_FB_SUCCESS);
    }
}

void User::updatePlayerName(const std::string& name) {
    postWaiting("game.php?page=editPlayerName", {{"player_name", name}}, &User::editPlayerNameResponse);
}

void User::editPlayerNameResponse(const Json& answer) {
    if (!accept(answer))
        return;
    PlayerData& data = game.playerData;
    const Json& result = answer["result"];
    // Price and time are taken only as a pair; with one missing, both old values stay.
    if (result["darkmatter"].present() && result["changeTime"].present()) {
        takeDarkMatter(result["darkmatter"]);
        data.changeNameTime = result["changeTime"].intOr(data.changeNameTime);
    }
    // An empty or missing name leaves the current name and the saved login alone, though the
    // screen still reports success.
    if (const std::string name = result["username"].textOr(); !name.empty()) {
        data.current_user_name = name;
        game.setting.changeLoginName(name);
    }
    data.notifyOperationView();
    game.screens.settingView->show(SettingResultCode::RENAME_SUCCESS);
}

void User::updatePlayerLang(const std::string& langCode) {
    postWaiting("game.php?page=setLang", {{"lang", langCode}}, &User::updatePlayerLangResponse);
}

void User::updatePlayerLangResponse(const Json& answer) {
    if (!accept(answer))
        return;
    const std::string code = answer["result"]["lang"].textOr();
    // Needs both an "ok" status and a known code. An "ok" with an unknown code leaves the language
    // unchanged, and the screen is told false.
    const bool confirmed = answer["status"].textOr() == "ok" && LangType::isKnown(code);
    if (confirmed)
        game.langController.setUserLang(code);
    game.screens.settingView->refreshLangStatus(confirmed);
}

} // namespace vantrel
