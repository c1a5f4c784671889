#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    static std::string placeOf(const SeenObject& way);
    /// One of `choices`, remembering `ways`, all that showed, to tell what the tap opens.
    Point aimAt(const std::vector<const SeenObject*>& choices, const std::vector<const SeenObject*>& ways);
    void typeSomething();
    void goAway();

    Journey& player;
    int answersToDrop = 0;
    bool endSession = false;
    bool aimedLast = false;
    std::vector<std::string> waysBefore;
    /// For each aimed tap in a row that opened something, the ways that it opened.
    std::vector<std::vector<std::string>> opened;
};

} // namespace vantrel
