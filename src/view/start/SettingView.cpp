/*
 * Draws the settings screen over its parent and carries out what its switches and buttons ask for.
 * show() builds the frame first, since the rows and side buttons are drawn into the content group
 * that the frame creates. A web page hides that group and turns the corner button into Back, and
 * destroy() reverses this. A change of language is sent through user, and refreshLangStatus() acts
 * on the result by logging out and in again, using the same logout path as the logout button.
 */
#include "view/start/SettingView.h"

#include "model/data/Lang.h"
#include "model/data/LangController.h"
#include "model/data/Version.h"
#include "model/net/NetHandler.h"
#include "model/net/User.h"
#include "model/screens/IStartView.h"
#include "model/services/Music.h"
#include "model/state/PlayerData.h"
#include "model/storage/Setting.h"
#include "platform/Platform.h"
#include "util/SystemInfo.h"
#include "view/kit/Captions.h"
#include "view/kit/Dialog.h"
#include "view/start/AccountDialogs.h"
#include "view/start/PageDialog.h"

namespace vantrel {
namespace {

constexpr Rect panelArea{4, 58, 612, 418};
// Rows 0 to 2 hold the switches and rows 3 to 5 the account. The values of Switch serve as row
// numbers, so their order must match.
constexpr double rowYs[] = {103, 171, 239, 310, 370, 430};
constexpr Size switchRowSize{580, 63}, accountRowSize{579, 49};
constexpr Point rowTextOffset{-266, 0};
constexpr TextStyle switchStyle = type::medium(28, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle accountStyle = type::medium(23, {76, 170, 204}, anchor::left);
constexpr double rowTextWidth = 530, playerTextWidth = 385;
// It names no picture, because drawSwitch() passes the one for the present state.
constexpr ButtonStyle checkBox{.size = {40, 34}};
constexpr Point checkBoxOffset{250, 0}, signUpOffset{208, 0};
constexpr ButtonStyle renameButton{"res/ui/settingview_rename_button.png", {38, 38}};

constexpr ButtonStyle sideButton{
    "res/ui/settingview_help.png", {177, 44}, type::medium(22, COLOR_LIGHT_CYAN)};
constexpr Point firstSideButtonAt{707, 92}, sideButtonGap{0, 54};
constexpr Point logoutAt{707, 446}, versionOffset{0, -40};
constexpr Size connectorSize{196, 21}, emblemSize{138, 112};
constexpr Point connectorOffset{-6, 0}, emblemAt{707, 338};

constexpr Rect pageArea = Rect::around({397.5, 266.5}, {785, 415});
constexpr Rect agreementArea = Rect::around({400, 240}, {453, 203.5});
constexpr Point agreeAt = contentCentre + Point{0, 131};

struct LanguageChoice {
    std::string_view name;
    std::string_view code;
    Point at;
};

constexpr LanguageChoice languages[] = {
    {"简体中文", LangType::zhCN, {238, 232}}, {"繁體中文", LangType::zhTW, {400, 232}},
    {"Deutsch", LangType::deDE, {562, 232}},  {"English", LangType::enUS, {238, 290}},
    {"Русский", LangType::ruRU, {400, 290}},  {"Français", LangType::frFR, {562, 290}},
};
constexpr DialogStyle languageDialog{.size = {540, 220}, .titleY = 158};
constexpr Size languageButtonSize{147, 39};

// The switch has no default, so a compiler can warn when a new code has no text. NONE gives an
// empty string, and show() raises no toast for it.
std::string resultText(const Lang& lang, SettingResultCode result) {
    switch (result) {
    case SettingResultCode::REGISTER_SUCCESS: return lang.phrase_reg_success;
    case SettingResultCode::CONNECT_FB_SUCCESS: return lang.phrase_connect_fb_success;
    case SettingResultCode::DISCONNECT_FB_SUCCESS: return lang.phrase_disconnect_fb_success;
    case SettingResultCode::RENAME_SUCCESS: return lang.phrase_rename_success;
    case SettingResultCode::NONE: break;
    }
    return "";
}

const char* checkBoxPicture(bool on) {
    return on ? "res/ui/checked_box.png" : "res/ui/unchecked_box.png";
}

} // namespace

void SettingView::show(SettingResultCode result) {
    // The old layer goes first, so a repeated show() redraws the screen with present values
    // instead of stacking a second one.
    layer.remove();
    drawFrame();
    drawSwitch(Switch::music, lang.word_music);
    drawSwitch(Switch::sound, lang.word_sound_effect);
    drawSwitch(Switch::notification, lang.word_notification);
    drawAccount();
    drawSideButtons();
    if (result != SettingResultCode::NONE)
        kit.toolsView.showToastMsg(resultText(lang, result));
}

void SettingView::destroy() {
    // With no page open, the corner button closes the whole screen.
    if (!webView)
        return layer.remove();
    webView.remove();
    // The corner button serves both the page and the screen, so its picture and label must go back
    // to Close when the content returns.
    closeButton.replaceImg(button::close.picture).setLabel(lang.word_close);
    content.setVisible(true);
}

void SettingView::drawFrame() {
    const Panel panel = kit.loadUnchangeablePart(parent, {.title = lang.word_settings,
                                                          .closeStyle = CloseStyle::LABELLED_CLOSE_STYLE,
                                                          .onCornerButton = [this] { destroy(); },
                                                          .background = "res/ui/settingview_bg.png",
                                                          .topBar = "res/ui/settingview_top.png",
                                                          .bottom = ""});
    layer = panel.layer;
    closeButton = panel.closeButton;
    content = layer.addGroup();
    content.addImage("res/ui/settingview_panel_bg.png", systemInfo.stretched(panelArea));
}

// Moves a row away from or towards the panel's centre by the factor that the panel's height is
// stretched. The centre lies at 58 + 418 / 2 = 267, so at a factor of 1.2 row 0 goes from 103 to
// 267 - 164 * 1.2 = 70.2.
Point SettingView::rowAt(int row) const {
    const double stretch = systemInfo.stretched(panelArea).height / panelArea.height;
    return {panelArea.centre().x, panelArea.centre().y + (rowYs[row] - panelArea.centre().y) * stretch};
}

void SettingView::drawSwitch(Switch which, const std::string& label) {
    const Point at = rowAt(static_cast<int>(which));
    content.addImage("res/ui/settingview_music_panel.png", at, switchRowSize);
    DisplayUtil::addFittedText(content, label, at + rowTextOffset, switchStyle, playerTextWidth);
    // The button starts with an empty action, since its handler needs the finished button in order
    // to swap the picture.
    const Button box =
        kit.pictureButton(content, checkBoxPicture(isOn(which)), checkBox, at + checkBoxOffset, {});
    box.onRelease([this, which, box] {
        switchAppSettingStatus(which);
        // The picture is read from the state after the switch, not just flipped, so it shows what
        // is really set.
        box.replaceImg(checkBoxPicture(isOn(which)));
    });
}

void SettingView::drawAccount() {
    const auto drawRow = [this](int row, const std::string& label, const std::string& value, double width) {
        content.addImage("res/ui/settingview_userinfo_panel.png", rowAt(row), accountRowSize);
        DisplayUtil::addFittedText(content, spacedLabelled(lang, label, value), rowAt(row) + rowTextOffset,
                                   accountStyle, width);
    };
    // The player's row gets less text width, because the rename or sign-up button shares it.
    drawRow(3, lang.word_player, playerData.current_user_name, playerTextWidth);
    drawRow(4, lang.word_server, playerData.current_server_name, rowTextWidth);
    drawRow(5, lang.word_contact, game.platform.config.get("VANTREL_SUPPORT_CONTACT"), rowTextWidth);

    // A reg_status of 1 offers renaming; any other value offers signing up.
    if (playerData.reg_status == 1) {
        kit.button(content, renameButton, rowAt(3) + checkBoxOffset,
                   [this] { showRenameDialog(kit, layer); });
    } else {
        // The Russian label is set at 20 instead of 22 on this narrower button.
        const TextStyle label =
            sideButton.label.sized(kit.languageIs(LangType::ruRU) ? 20 : sideButton.label.size);
        kit.button(content, sideButton.sized({144, 39}).labelled(label), rowAt(3) + signUpOffset,
                   lang.phrase_sign_up, [this] { showSignUpDialog(kit, layer); });
    }
}

void SettingView::drawSideButtons() {
    const std::string& code = game.langController.currentLangType;
    // A code of "xx" gives "faq_xx.html"; an empty one falls back to "faq.html".
    const std::string help = code.empty() ? "faq.html" : "faq_" + code + ".html";
    const std::pair<std::string, Action> entries[] = {
        {lang.word_help, [this, help] { showPage(game.netHandler.url + help); }},
        {lang.word_forum,
         [this] { showPage(pageOnHost(game, "VANTREL_FORUM_HOST", "/forum/index.php?mobile=mobile")); }},
        {"ReadMe", [this] { showUserAgreement(); }},
        {lang.word_language, [this] { switchLangBtnCallback(); }},
    };
    // This column moves by offsetY and the logout button by its opposite. With an offsetY of -40,
    // the first button lies at 52 and logout at 486.
    Point at = firstSideButtonAt + Point{0, systemInfo.offsetY};
    for (const auto& [label, action] : entries) {
        content.addImage("res/ui/settingview_decorate1.png", at + connectorOffset, connectorSize);
        kit.button(content, sideButton, at, label, action);
        // Unshifted, the four buttons lie at 92, 146, 200 and 254.
        at = at + sideButtonGap;
    }
    content.addImage("res/ui/settingview_decorate2.png", emblemAt, emblemSize);

    const Point logout = logoutAt - Point{0, systemInfo.offsetY};
    DisplayUtil::addFittedText(content, labelled(lang, lang.word_version, g_client_display_version),
                               logout + versionOffset, type::light(16, COLOR_LIGHT_CYAN),
                               sideButton.size.width);
    const TextStyle label = sideButton.label.sized(kit.sizeFor(sideButton.label.size, 18));
    kit.button(content, sideButton.labelled(label).sounding(SoundName::logoutSound), logout, lang.word_logout,
               [this] { logoutButtonCallback(); });
}

// Music and sound are read from the music object, which holds the live state; the notification
// switch exists only in the saved settings.
bool SettingView::isOn(Switch which) const {
    switch (which) {
    case Switch::music: return game.music.enableBgMusic;
    case Switch::sound: return game.music.enableSound;
    case Switch::notification: break;
    }
    return game.setting.config.notification;
}

// For music and sound, the music object flips its state first and the settings copy the result, so
// that what is saved matches what plays. The settings are written after every change.
void SettingView::switchAppSettingStatus(Switch which) {
    SettingConfig& config = game.setting.config;
    switch (which) {
    case Switch::music:
        game.music.switchBgMusicStatus();
        config.music = game.music.enableBgMusic;
        break;
    case Switch::sound:
        game.music.switchSoundStatus();
        config.sound = game.music.enableSound;
        break;
    case Switch::notification: config.notification = !config.notification; break;
    }
    game.setting.save();
}

void SettingView::showPage(const std::string& url) {
    // The content is hidden, not removed, so destroy() can bring it back without drawing it again.
    // The web view goes into layer, because inside content it would be hidden too.
    content.setVisible(false);
    webView = kit.webView(layer, systemInfo.stretched(pageArea));
    webView.load(url);
    closeButton.replaceImg(button::back.picture).setLabel(lang.word_back);
}

void SettingView::showUserAgreement() {
    const PageDialog dialog(kit, layer, game.langController.LastTimeLang().phrase_user_agreement,
                            agreementArea);
    dialog.page.loadResource("res/terms_en.html");
    // The dialog object ends with this method, so the action keeps its own copy of the layer
    // handle.
    kit.button(dialog.layer, button::command, agreeAt, lang.phrase_I_agree,
               [overlay = dialog.layer] { overlay.remove(); });
}

void SettingView::switchLangBtnCallback() {
    const Group popup = addDialog(kit, layer, languageDialog, lang.word_language);
    // A tap on the popup closes it without changing the language.
    popup.onTap([popup] { popup.remove(); });

    for (const LanguageChoice& choice : languages) {
        const std::string code(choice.code);
        // This is handed to the question, not to the button, so a tap on a language doesn't change
        // it at once. It holds the code and the popup handle by value, as both are used after this
        // method has returned.
        const Action change = [this, popup, code] {
            user.updatePlayerLang(code);
            popup.remove();
        };
        const Button button =
            kit.button(popup, sideButton.sized(languageButtonSize), choice.at, choice.name,
                       [this, change] { kit.noticeView.ask(lang.sentence_sure_change_language, change); });
        // For the language in use there is nothing to change, so its button is marked yellow and
        // gets a release action that just closes the popup.
        if (kit.languageIs(code))
            button.setLabelColor(COLOR_YELLOW).onRelease([popup] { popup.remove(); });
    }
}

void SettingView::refreshLangStatus(bool ok) {
    // On failure the session goes on untouched and the player is told.
    if (!ok)
        return kit.noticeView.tell(lang.sentence_lang_modify_failed);
    // The server's own texts come in the new language only with a new login.
    logoutButtonCallback();
    // The logout has just saved these details with false, so they are saved again with true before
    // the login. They are read after ClearData(), so name, password and server must outlast that
    // call.
    game.setting.saveLoginInfo(playerData.current_user_name, playerData.current_password,
                               playerData.current_server_name, true);
    user.login();
}

void SettingView::logoutButtonCallback() {
    user.logout();
    game.netHandler.dropCallbacks();
    // The details are taken from playerData before ClearData() runs.
    game.setting.saveLoginInfo(playerData.current_user_name, playerData.current_password,
                               playerData.current_server_name, false);
    playerData.stopMainTimer();
    playerData.ClearData();
    // The open screens are closed before the start view is shown, so that closing them can't take
    // the new one along.
    kit.closeAllScreens();
    game.screens.startView->show();
}

} // namespace vantrel
