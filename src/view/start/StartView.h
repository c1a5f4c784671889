#pragma once

#include <string>

#include "model/screens/IStartView.h"
#include "model/storage/Setting.h"
#include "view/kit/Screen.h"
#include "view/start/AddAccountPanel.h"
#include "view/start/RowPager.h"

namespace vantrel {

/// The screen before a login. Continue lists the saved accounts and New game the servers, both in
/// one dialog. It speaks the language used last, since only a login sets the game's.
class StartView final : public Screen, public IStartView {
public:
    explicit StartView(Kit& kit) : Screen(kit), addAccountPanel(kit) {}

    void show() override;
    void destroy() override { layer.remove(); }
    void displayServerList() override;
    void clearNativeField() override { backToServerPanel(); }
    void handleAddAccountResponse(bool ok, const std::string& textOrName) override;

private:
    const Lang& LastTimeLang() const;
    void showDialog(const std::string& title);
    void addArrows(RowPager& pager, const Action& redraw);
    void getServerList();
    void login(const LoginInfo& account);

    // AccountPage.cpp
    void continueCallback();
    void showAccounts();
    void onClickDelAccount(const LoginInfo& account);
    void addAccountCallback();
    void backToServerPanel();
    void forgetPasswordCallback();

    // ServerPage.cpp
    void newCallback();
    void showServers();
    void clickCheckBox(std::size_t row, const std::string& serverName);
    void startGameCallback();

    Group layer;
    Group dialogLayer;
    /// The dialog's title, close button and page.
    Group serverPanelLayer;
    Group accountListLayer;
    Group serverListLayer;

    RowPager accountPanel;
    RowPager serverPanel;
    std::vector<Button> checkBoxes;
    /// The name of the ticked server, or "".
    std::string select_server;
    AddAccountPanel addAccountPanel;
};

} // namespace vantrel
