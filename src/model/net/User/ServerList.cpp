#include "model/Game.h"
#include "model/net/NetHandler.h"
#include "model/net/User.h"
#include "model/screens/IStartView.h"
#include "model/state/PlayerData.h"
#include "model/storage/Cache.h"
#include "platform/Unicode.h"
#include "util/SystemInfo.h"

namespace vantrel {

void User::getServerList() {
    if (!game.playerData.fectch_server_list_yet) {
        game.netHandler.requestServerList([this](const Json& answer) { loadServerListResponse(answer); },
                                          [this] { game.screens.startView->displayServerList(); });
        return;
    }
    game.netHandler.url = game.netHandler.server_list_url;
    game.playerData.hideWaitingCursor();
    game.screens.startView->displayServerList();
}

void User::loadServerListResponse(const Json& answer) {
    game.playerData.hideWaitingCursor();
    // An answer that is no list is asked again next time, and meanwhile the start screen shows what
    // it has, so that the player can go on.
    if (answer.present()) {
        takeServerList(answer);
        game.playerData.fectch_server_list_yet = true;
    }
    game.screens.startView->displayServerList();
}

void User::takeServerList(const Json& answer) {
    ServerList list = ServerList::parse(answer);
    std::erase_if(list.lists, [this](const ServerEntry& server) {
        const std::string lang = toLower(server.lang.value_or("all"));
        return lang != "all" && lang != game.systemInfo.deviceLanguage;
    });
    if (list.lists.empty())
        return;
    game.playerData.SERVERS = list.lists;
    game.cache.save(list);
}

} // namespace vantrel
