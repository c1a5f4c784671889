#pragma once

#include <cstdint>

#include "journeys/Journey.h"

namespace vantrel {

/// A setting of the long runs, from the environment.
int numberFromEnvironment(const char* name, int fallback);

/// Plays at random: mostly taps on what lies on top, and now and then everything else that a player
/// or a network can do. The same seed makes the same choices.
class Monkey {
public:
    Monkey(Journey& player, std::uint64_t seed);

    void act();
    /// Spoils the answers that a dropped connection or an ended session is due to spoil.
    void disturb(HttpResponse& answer);
    /// True when the waiting cursor outlasts every retry of whatever it waited for.
    bool isCursorStuck();

    Random random;

private:
    Point anywhere();
    Point onSomething();
    void typeSomething();
    void goAway();

    Journey& player;
    int answersToDrop = 0;
    bool endSession = false;
};

} // namespace vantrel
