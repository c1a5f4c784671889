/*
 * Asks the server for new chat messages at once and then at a fixed interval, for the kind of
 * channel that was last requested.
 */
#include "view/kit/ChatPoll.h"

#include "model/Game.h"
#include "model/net/User.h"
#include "model/screens/IChatView.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"

namespace vantrel {
namespace {

void poll(Game& game) {
    const PlayerData& player = game.playerData;
    const auto& room = game.screens.chatView;
    // The language channels have negative ids and belong to the world chat.
    if (player.lastChatRequestChannelID.value_or(0) <= 0) {
        const int channel = game.accountCache.getLastChatChannelID().value_or(0);
        game.user.getChatMsg(room->lastWorldChatID(), ChatKind::world, channel);
    } else if (const AllianceRecord* own = player.ownAlliance()) {
        game.user.getChatMsg(room->lastAllianceChatID(), ChatKind::alliance, own->id);
    }
}

} // namespace

Timer startChatPoll(Game& game) {
    poll(game);
    // The timer holds `game` by reference, so it must be stopped before the game is gone.
    return game.platform.timers.every(LOAD_CHAT_MSG_INTERVAL, [&game] { poll(game); });
}

} // namespace vantrel
