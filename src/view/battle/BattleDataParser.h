#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "model/state/Id.h"

namespace vantrel {

class DevUtil;
class Json;

enum class BattleSide { ATTACK_SIDE, DEFEND_SIDE };

inline constexpr BattleSide bothSides[] = {BattleSide::ATTACK_SIDE, BattleSide::DEFEND_SIDE};

constexpr BattleSide opponentOf(BattleSide side) {
    return side == BattleSide::ATTACK_SIDE ? BattleSide::DEFEND_SIDE : BattleSide::ATTACK_SIDE;
}

/// One value for the attacker and one for the defender.
template <class T>
struct BySide {
    T attacker{};
    T defender{};

    T& operator[](BattleSide side) { return side == BattleSide::ATTACK_SIDE ? attacker : defender; }
    const T& operator[](BattleSide side) const {
        return side == BattleSide::ATTACK_SIDE ? attacker : defender;
    }
};

/// One kind of unit at one snapshot, and what becomes of it in the round that follows.
struct ShipRoundEntry {
    std::int64_t count = 0;
    double firepower = 0;
    double armor = 0;

    /// The weights by which it is picked as shooter and as target.
    int attackProbability = 0;
    int beAttackProbability = 0;
    bool willDie = false;
    /// Of its armour before the battle.
    double roundEndHealthPercent = 0;
    std::int64_t roundLostUnitNumber = 0;
};

/// Both by unit id.
using RoundShips = std::map<int, ShipRoundEntry>;
using ShipLosses = std::map<int, std::int64_t>;

/// `part` as a percentage of `whole`. Anything out of nothing is 0.
double percentOf(double part, double whole);

/// Reads the rounds of one battle for the replay. The server sends snapshots of both fleets, the
/// first before round 1 and one after each round; snapshots and rounds count from 1. Whatever a
/// snapshot lacks counts as empty.
class BattleDataParser {
public:
    explicit BattleDataParser(const DevUtil& devUtil) : devUtil(devUtil) {}

    /// Forgets the previous battle. False when the answer holds no rounds.
    bool loadData(const Json& answer);
    /// The number of snapshots, for a report that does not state it. More than eight give 1.
    std::optional<int> getMaxRoundNumber() const;
    /// Both fleets as the round begins, with its outcome filled in. Nothing when it cannot be played.
    std::optional<BySide<RoundShips>> preparOneRoundShipsInfo(int round = 1) const;

    double getRoundTotalArmor(int snapshot, BattleSide side) const;
    double getRoundTotalFirepower(int snapshot, BattleSide side) const;
    bool isSurvivalInTheEnd(BattleSide side, int unitId) const;
    /// From the first snapshot to the last; only the kinds that lost any.
    BySide<ShipLosses> getBothSideShipTotalLost() const;

    std::optional<Id> attackerID;
    std::optional<Id> defenderID;
    /// How many snapshots count: one more than the rounds that are played.
    int actualBattleRoundNum = 1;

private:
    bool hasSnapshot(int snapshot) const;
    const RoundShips& shipsAt(int snapshot, BattleSide side) const;
    ShipRoundEntry entryAt(int snapshot, BattleSide side, int unitId) const;

    static void setAttackProbability(RoundShips& ships);
    void setBeAttackedProbability(RoundShips& ships, int round, BattleSide side) const;
    void setRoundEndShipsHealth(RoundShips& ships, int round, BattleSide side) const;
    void setRoundLostUnitNumber(RoundShips& ships, int round, BattleSide side) const;

    const DevUtil& devUtil;
    std::vector<std::optional<BySide<RoundShips>>> data;
};

} // namespace vantrel
