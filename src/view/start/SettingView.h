#pragma once

#include <string>

#include "model/screens/ISettingView.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The settings in the game: three switches, the account, web pages, the language and the logout.
class SettingView final : public Screen, public ISettingView {
public:
    explicit SettingView(Kit& kit) : Screen(kit) {}

    void show(SettingResultCode result = SettingResultCode::NONE) override;
    void refreshLangStatus(bool ok) override;
    void logoutButtonCallback() override;

private:
    enum class Switch { music, sound, notification };

    /// Closes the open web page, or else the screen.
    void destroy();
    void drawFrame();
    void drawSwitch(Switch which, const std::string& label);
    void drawAccount();
    void drawSideButtons();
    /// The middle of a row of the left panel, from 0; the rows spread out on a tablet.
    Point rowAt(int row) const;

    bool isOn(Switch which) const;
    void switchAppSettingStatus(Switch which);
    void showPage(const std::string& url);
    void showUserAgreement();
    void switchLangBtnCallback();

    Group layer;
    /// All that a web page covers.
    Group content;
    Button closeButton;
    WebView webView;
};

} // namespace vantrel
