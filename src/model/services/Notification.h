#pragma once

#include <string>

#include "platform/Clock.h"

namespace vantrel {

class Game;
class Notifier;

/// Tells a player who has left the game when the running orders finish.
class Notification {
public:
    explicit Notification(Game& game) : game(game) {}

    /// Takes up the platform's service, which the simulator lacks. Without it nothing is scheduled.
    void init();
    void registerForPush();

    /// On suspend: one for each building under way, the running research and the running ship order.
    void setNotification();
    /// On resume: cancels them all and clears the badge.
    void unsetNotification();

private:
    void announceLevel(Seconds delay, int unitId, int level);
    /// The finished order as the language says it.
    void create(Seconds delay, const std::string& text);

    Game& game;
    Notifier* notifications = nullptr;
};

} // namespace vantrel
