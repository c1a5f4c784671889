#pragma once

#include "state/State.h"

namespace vantrel::server {

/// The task number of a player who has none left.
inline constexpr int tutorialOver = 255;

/// One thing that a task asks for.
struct Goal {
    enum Kind { given, level, built, done };

    Kind kind;
    int id = 0; ///< A unit, or for `done` a deed.
    Count amount = 1;
};

struct Task {
    int id;
    std::vector<Goal> goals;
    /// Resources, dark matter, ships and items by id. They always cover what the next task needs.
    Counts rewards;
};

/// Null once the tutorial is over.
const Task* currentTask(const Player& player);
bool isMet(const Player& player, const Goal& goal);
bool isDone(const Player& player, const Task& task);

/// Pays the task's rewards and moves on to the next.
void completeTask(Player& player, const Task& task);

/// Hands resources and ships to the home planet, dark matter and items to the player.
void grant(Player& player, const Counts& rewards);

} // namespace vantrel::server
