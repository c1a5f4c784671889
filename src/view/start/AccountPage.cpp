/*
 * Lets the player log in with a stored account, delete one, add one or recover a password.
 * continueCallback builds the whole dialog from the stored accounts, and runs again after a
 * deletion or an addition so that the list matches them. Paging redraws only `accountListLayer`,
 * through showAccounts, and leaves the foot buttons alone.
 */
#include "model/data/Lang.h"
#include "model/state/PlayerData.h"
#include "view/start/PageDialog.h"
#include "view/start/StartLayout.h"
#include "view/start/StartView.h"

namespace vantrel {
namespace {

using namespace startLayout;

constexpr double rowX = 366, deleteX = 538;
constexpr ButtonStyle deleteButton{"res/ui/delete_account.png", {60, 30}};
constexpr Point noAccountAt{400, 218};
constexpr TextStyle noAccountStyle = type::medium(24, COLOR_RED);
constexpr double noAccountWidth = 460;
constexpr ButtonStyle footButton = button::command;
constexpr Point cannotLoginAt{295, footY}, addAt{505, footY};

constexpr Rect lostPasswordArea = Rect::around({400, 268}, {453, 240.5});
constexpr Point lostPasswordCloseAt{198, 109};

} // namespace

void StartView::continueCallback() {
    const Lang& texts = LastTimeLang();
    showDialog(texts.phrase_exist_accounts);
    if (game.setting.config.accounts.empty()) {
        DisplayUtil::addFittedText(serverPanelLayer, texts.sentence_no_available_account, noAccountAt,
                                   noAccountStyle, noAccountWidth);
    } else {
        accountListLayer = serverPanelLayer.addGroup();
        showAccounts();
        addArrows(accountPanel, [this] { showAccounts(); });
    }
    kit.button(serverPanelLayer, footButton, cannotLoginAt, texts.phrase_cannot_login,
               [this] { forgetPasswordCallback(); });
    kit.button(serverPanelLayer, footButton.sized({166, 36}), addAt, texts.phrase_add_account,
               [this] { addAccountCallback(); });
    getServerList();
}

void StartView::showAccounts() {
    const std::vector<AccountEntry>& accounts = game.setting.config.accounts;
    accountListLayer.clear();
    // The count must be set before `rowsShown` and `first` are read, as the loop indexes the
    // accounts by them: with `first` at 5, row 2 is account 7.
    accountPanel.setCount(accounts.size());
    for (std::size_t row = 0; row < accountPanel.rowsShown(); ++row) {
        LoginInfo account = accounts[accountPanel.first() + row];
        // A skipped entry leaves its row blank, because the rows below take their height from
        // `row` and do not move up.
        if (account.username.empty() || account.server.empty())
            continue;
        // An account with a password logs in by that alone. Only this copy loses the token; the
        // stored entry keeps it.
        if (!account.password.empty())
            account.fbToken.clear();
        kit.button(accountListLayer, rowButton, {rowX, rowY(row)}, account.username + "  " + account.server,
                   [this, account] { login(account); });
        kit.button(accountListLayer, deleteButton, {deleteX, rowY(row)},
                   [this, account] { onClickDelAccount(account); });
    }
    accountPanel.showIndicators(accountListLayer, dotsAt);
}

void StartView::onClickDelAccount(const LoginInfo& account) {
    kit.noticeView.show(LastTimeLang().word_notice, LastTimeLang().sentence_sure_remove_account,
                        NoticeStyle::STYLE_YESNO, [this, account] {
                            game.setting.remove(account.username, account.server);
                            // The list is now shorter and the page on show may be gone, so paging
                            // goes back to the start before the list is drawn again.
                            accountPanel.rewind();
                            continueCallback();
                        });
}

void StartView::addAccountCallback() {
    // Hidden rather than removed, so that backToServerPanel can bring it back as it was.
    serverPanelLayer.setVisible(false);
    addAccountPanel.show(dialogLayer, [this] { backToServerPanel(); });
}

void StartView::backToServerPanel() {
    addAccountPanel.close();
    serverPanelLayer.setVisible(true);
}

// `textOrName` is the error message when `ok` is false and the account's name when it is true. On
// an error the panel stays open for another try.
void StartView::handleAddAccountResponse(bool ok, const std::string& textOrName) {
    if (!ok)
        return addAccountPanel.showError(textOrName);
    playerData.current_user_name = textOrName;
    // Reads the server's name from the panel, so it comes before backToServerPanel closes that
    // panel.
    game.setting.addAccountInfo(textOrName, playerData.current_password, addAccountPanel.serverName());
    backToServerPanel();
    continueCallback();
}

void StartView::forgetPasswordCallback() {
    const PageDialog dialog(kit, layer, LastTimeLang().phrase_get_password, lostPasswordArea);
    dialog.page.load(pageOnHost(game, "VANTREL_LOST_PASSWORD_HOST", "/help/lostpassword2.php"));
    kit.button(dialog.layer, button::smallClose, lostPasswordCloseAt,
               [overlay = dialog.layer] { overlay.remove(); });
}

} // namespace vantrel
