/*
 * Shows the two-button screen that comes before a login and supplies what its dialog pages share:
 * frame, arrows, server list request and login. showDialog() replaces an open dialog, and its page
 * group lies inside dialogLayer, so removing that layer takes the page with it.
 */
#include "view/start/StartView.h"

#include "model/data/Lang.h"
#include "model/data/LangController.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/start/StartLayout.h"

namespace vantrel {
namespace {

using namespace startLayout;

constexpr Point continueAt{505, 436}, newGameAt{690, 436};
constexpr Size frameSize{519, 389};
constexpr Point closeAt{608, 83};
constexpr Point leftArrowAt{182, 212}, rightArrowAt{618, 212};

} // namespace

void StartView::show() {
    destroy();
    layer = kit.layer(parent);
    kit.backdrop(layer, systemInfo.isIpad ? "res/ipad_scene.jpg" : "res/scene.jpg");

    const Point drop{0, -systemInfo.offsetY};
    kit.button(layer, button::wide, continueAt + drop, LastTimeLang().word_continue,
               [this] { continueCallback(); });
    kit.button(layer, button::wide, newGameAt + drop, LastTimeLang().phrase_new_game,
               [this] { newCallback(); });
}

void StartView::displayServerList() {
    // Rows are drawn only when there is a layer to hold them; before the server page was first
    // opened there is none.
    if (serverListLayer)
        showServers();
}

const Lang& StartView::LastTimeLang() const {
    return game.langController.LastTimeLang();
}

void StartView::showDialog(const std::string& title) {
    dialogLayer.remove();
    dialogLayer = kit.modalLayer(layer);
    dialogLayer.addImage("res/ui/planet_info.png", contentCentre, frameSize);
    serverPanelLayer = dialogLayer.addGroup();
    DisplayUtil::addFittedText(serverPanelLayer, title, titleAt, titleStyle, titleWidth);
    kit.button(serverPanelLayer, button::smallClose, closeAt, [this] { dialogLayer.remove(); });
}

void StartView::addArrows(RowPager& pager, const Action& redraw) {
    // The pager is captured by reference, so it must outlive the buttons, as a member of this view
    // does. The redraw action is copied.
    const auto turn = [&pager, redraw](int direction) {
        pager.turn(direction);
        // The redraw follows the turn, since it reads the new page.
        redraw();
    };
    kit.button(serverPanelLayer, leftArrow, leftArrowAt, [turn] { turn(-1); });
    kit.button(serverPanelLayer, rightArrow, rightArrowAt, [turn] { turn(1); });
}

void StartView::getServerList() {
    // A cached list fills SERVERS until the answer comes; the request goes out either way.
    if (const auto cached = game.cache.load())
        playerData.SERVERS = cached->lists;
    playerData.showWaitingCursor();
    user.getServerList();
}

void StartView::login(const LoginInfo& account) {
    // The account is set first, because user.login() takes no argument.
    playerData.useAccount(account);
    dialogLayer.remove();
    user.login();
}

} // namespace vantrel
