#pragma once

#include "platform/Timers.h"

namespace vantrel {

class Game;

inline constexpr Millis LOAD_CHAT_MSG_INTERVAL = 40'000;

/// Asks for new messages of the kind of channel that was asked last, now and then at every interval.
/// The answers also carry the marks for new mail, alliance matters and approaching attacks.
Timer startChatPoll(Game& game);

} // namespace vantrel
