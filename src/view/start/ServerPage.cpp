/*
 * Draws the dialog page that lists servers with tick boxes and logs in on the ticked one.
 * newCallback() builds the page and asks for the list, and showServers() draws the rows again
 * after an arrow or when displayServerList() calls it. The choice reaches startGameCallback()
 * through select_server.
 */
#include "model/data/Lang.h"
#include "model/state/PlayerData.h"
#include "view/start/StartLayout.h"
#include "view/start/StartView.h"

namespace vantrel {
namespace {

using namespace startLayout;

constexpr double boxX = 262, rowX = 426;
constexpr const char* ticked = "res/ui/check_box.png";
constexpr const char* unticked = "res/ui/uncheck_box.png";
constexpr ButtonStyle tickBox{unticked, {39, 39}};
constexpr ButtonStyle startButton = button::command;

} // namespace

void StartView::newCallback() {
    showDialog(LastTimeLang().phrase_choose_server);
    serverListLayer = serverPanelLayer.addGroup();
    select_server.clear();
    addArrows(serverPanel, [this] { showServers(); });
    kit.button(serverPanelLayer, startButton, {contentCentre.x, footY}, LastTimeLang().phrase_start_game,
               [this] { startGameCallback(); });
    getServerList();
}

void StartView::showServers() {
    serverListLayer.clear();
    checkBoxes.clear();
    select_server.clear();
    // The count comes first, because rowsShown() and first() depend on it and the list may have
    // changed.
    serverPanel.setCount(playerData.SERVERS.size());
    for (std::size_t row = 0; row < serverPanel.rowsShown(); ++row) {
        const std::string name = playerData.SERVERS[serverPanel.first() + row].name;
        // Row and name are captured by value, as the action outlives this pass of the loop.
        const Action tick = [this, row, name] { clickCheckBox(row, name); };
        checkBoxes.push_back(kit.button(serverListLayer, tickBox, {boxX, rowY(row)}, tick));
        kit.button(serverListLayer, rowButton, {rowX, rowY(row)}, name, tick);
        // The first server of the whole list is ticked by default, once its box is in checkBoxes.
        // On later pages nothing is ticked, so Start does nothing until a row is tapped.
        if (serverPanel.first() + row == 0)
            tick();
    }
    serverPanel.showIndicators(serverListLayer, dotsAt);
}

void StartView::clickCheckBox(std::size_t row, const std::string& serverName) {
    select_server = serverName;
    for (std::size_t other = 0; other < checkBoxes.size(); ++other)
        checkBoxes[other].replaceImg(other == row ? ticked : unticked);
}

void StartView::startGameCallback() {
    if (select_server.empty())
        return;
    // An account saved for that server goes on; without one the server makes a guest.
    LoginInfo account =
        game.setting.getAccountInfoOnServer(select_server).value_or(LoginInfo{.server = select_server});
    // The token is cleared in this copy of the account, which login() then uses.
    account.fbToken.clear();
    newUserStartGame = true;
    login(account);
}

} // namespace vantrel
