#pragma once

#include "state/State.h"

namespace vantrel::server {

/// The units of one kind between two rounds.
struct Squadron {
    Count count = 0;
    double firepower = 0;
    double shield = 0;
    double armour = 0;
};

using Force = std::map<int, Squadron>;

struct Snapshot {
    Force attacker;
    Force defender;
};

/// How a battle went.
struct Outcome {
    std::vector<Snapshot> snapshots; ///< Before the first round and after each.
    Counts attackerLosses;
    Counts defenderLosses;
    Stock debris;

    bool attackerWon() const { return snapshots.back().defender.empty(); }
    bool defenderWon() const { return snapshots.back().attacker.empty() && !attackerWon(); }
};

/// What a flagship adds to the attack of its fleet.
inline constexpr double flagshipAttackBonus = 0.12;

/// What a side's weapons, shielding or armour technology adds, in percent.
Count techBonus(const Side& side, int technology);

/// Fights without dice, so that the same sides always give the same rounds.
Outcome fight(const Battle& battle);

} // namespace vantrel::server
