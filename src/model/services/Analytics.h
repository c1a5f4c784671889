#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

class Game;

using EventParams = std::vector<std::pair<std::string, std::string>>;

/// Reports the player's progress to the install-attribution service. Events before `init` are dropped.
class AppsFlyer {
public:
    explicit AppsFlyer(Game& game) : game(game) {}

    std::string dev_key;
    std::string ios_app_id;

    void init();
    void traceEvent(std::string name, int value = 0);

private:
    Game& game;
    bool isStarted = false;
};

/// Reports the player's progress to the social network's analytics. Events before `init` are dropped.
class Facebook {
public:
    explicit Facebook(Game& game) : game(game) {}

    std::string app_id;
    bool isActive = false;

    void init();
    void logEvent(std::string name, std::optional<double> value, EventParams params);

private:
    Game& game;
};

/// No service is ever started for these events, so they go nowhere.
struct Firebase {
    static void logEvent(const std::string& /*name*/, const EventParams& /*params*/) {}
};

} // namespace vantrel
