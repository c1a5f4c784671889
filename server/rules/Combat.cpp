/*
 * Resolves a battle by arithmetic on whole squadrons. `fight` musters both sides, lets them fire
 * at each other round by round through `underFire`, and keeps a snapshot after each round. Losses
 * and debris then come from comparing the first snapshot with the last. A round builds its
 * squadrons anew from the armour left, so count, firepower and shield follow from armour.
 */
#include "rules/Combat.h"

#include <algorithm>
#include <cmath>

#include "rules/Units.h"

namespace vantrel::server {
namespace {

constexpr std::size_t mostRounds = 7;
constexpr double volleysPerRound = 1.25;
constexpr double mostShielded = 0.5;
constexpr double debrisShare = 0.3;

double boosted(const Side& side, double figure, int technology) {
    return figure * (100 + techBonus(side, technology)) / 100;
}

// Rounded to a whole number, so that `count` times this divides back to exactly `count` in
// `squadron`.
double armourEach(const Side& side, int id) {
    return std::round(boosted(side, craft(id).armour, unit::armour));
}

/// As many units as this much armour still holds together.
Squadron squadron(const Side& side, int id, double armourLeft) {
    const Craft& kind = craft(id);
    // A damaged unit still counts and fires in full: 1000 armour left at 400 each is 2.5, so 3
    // units.
    const double count = std::ceil(armourLeft / armourEach(side, id));
    const double attack =
        boosted(side, kind.attack, unit::weapons) * (side.flagship ? 1 + flagshipAttackBonus : 1);
    return {static_cast<Count>(count), std::round(count * attack),
            std::round(count * boosted(side, kind.shield, unit::shielding)), armourLeft};
}

Force muster(const Side& side) {
    Force force;
    for (const auto& [id, count] : side.units) {
        if (count > 0 && !craft(id).isMissile())
            force[id] = squadron(side, id, count * armourEach(side, id));
    }
    return force;
}

double rapidFireFactor(int shooter, int target) {
    const RapidFire* rapid = findIf(
        rapidFires(), [&](const RapidFire& row) { return row.shooter == shooter && row.target == target; });
    return rapid ? std::sqrt(rapid->shots) : 1;
}

/// Fire is spread by the root of each kind's armour, so small squadrons fall first and not all at once.
Force underFire(const Side& side, const Force& force, const Force& enemy) {
    double exposure = 0;
    for (const auto& [id, target] : force)
        exposure += std::sqrt(target.armour);
    Force survivors;
    for (const auto& [id, target] : force) {
        double damage = 0;
        for (const auto& [shooterId, shooter] : enemy)
            damage += shooter.firepower * rapidFireFactor(shooterId, id);
        // Squadrons with 10,000 and 1,000,000 armour have the roots 100 and 1000 and draw 1/11 and
        // 10/11 of the fire. Before shields, the small one loses ten times as large a part of its
        // armour.
        damage *= volleysPerRound * std::sqrt(target.armour) / exposure;
        // The shield stops at most half: of 1000 damage, a shield of 300 stops 300 and one of 800
        // stops 500.
        const double armourLeft =
            std::floor(target.armour - damage + std::min(target.shield, damage * mostShielded));
        if (armourLeft > 0)
            survivors[id] = squadron(side, id, armourLeft);
    }
    return survivors;
}

Counts losses(const Force& before, const Force& after) {
    Counts lost;
    for (const auto& [id, start] : before)
        add(lost, {{id, start.count - (after.contains(id) ? after.at(id).count : 0)}});
    return lost;
}

Stock debrisOf(const Counts& lost) {
    Stock debris;
    for (const auto& [id, count] : shipsAmong(lost))
        debris += Stock{craft(id).cost.metal, craft(id).cost.crystal, 0} * (count * debrisShare);
    return debris.whole();
}

} // namespace

Count techBonus(const Side& side, int technology) {
    return 10 * countOf(side.research, technology);
}

Outcome fight(const Battle& battle) {
    const Snapshot start = {muster(battle.attacker), muster(battle.defender)};
    Outcome outcome;
    Snapshot now = start;
    outcome.snapshots.push_back(now);
    // The first snapshot is the muster, so `<=` allows seven rounds. If a side is empty from the
    // start, no round is fought.
    while (outcome.snapshots.size() <= mostRounds && !now.attacker.empty() && !now.defender.empty()) {
        // Both forces are worked out from the old `now` before it is replaced, so a squadron
        // destroyed in this round still fires in it.
        now = {underFire(battle.attacker, now.attacker, now.defender),
               underFire(battle.defender, now.defender, now.attacker)};
        outcome.snapshots.push_back(now);
    }
    outcome.attackerLosses = losses(start.attacker, now.attacker);
    outcome.defenderLosses = losses(start.defender, now.defender);
    outcome.debris = debrisOf(outcome.attackerLosses) + debrisOf(outcome.defenderLosses);
    return outcome;
}

} // namespace vantrel::server
