/*
 * Turns the server's report of a battle into the figures that the replay plays. `loadData` comes
 * first: it stores one entry per snapshot and sets how many of them count. The queries then
 * compare snapshots, as round n starts from snapshot n and its outcome is read from snapshot n +
 * 1. Gaps are met in one place, `shipsAt` and `entryAt`, which give empty values, so the sums need
 * no checks of their own.
 */
#include "view/battle/BattleDataParser.h"

#include <algorithm>
#include <cmath>

#include "util/DevUtil.h"
#include "util/Json.h"
#include "util/MathUtil.h"

namespace vantrel {
namespace {

constexpr int mostScannedSnapshots = 8;

/// Of a joint attack's fleets only the first is shown.
RoundShips parseShips(const Json& fleets) {
    RoundShips parsed;
    const Json& ships = fleets.at(0)["ships"];
    if (!ships.isObject())
        return parsed;
    // Each unit's values are a list with the count at 0, the firepower at 1 and the armour at 3. A
    // key that is not a whole number is skipped.
    for (const auto& [key, values] : ships.members())
        if (const auto unitId = Json(key).toInt())
            parsed[*unitId] = {.count = values.at(0).integerOr(0),
                               .firepower = values.at(1).numberOr(0),
                               .armor = values.at(3).numberOr(0)};
    return parsed;
}

double total(const RoundShips& ships, double ShipRoundEntry::*value) {
    double sum = 0;
    for (const auto& [unitId, entry] : ships)
        sum += entry.*value;
    return sum;
}

/// Rounded up, so that the smallest share still counts.
int weightOf(double part, double whole) {
    // 1 of 300 is a third of a percent and becomes 1. The weights of a side can therefore add up
    // to more than 100.
    return MathUtil::toInt(std::ceil(percentOf(part, whole)));
}

} // namespace

double percentOf(double part, double whole) {
    return whole == 0 ? 0 : part * 100 / whole;
}

bool BattleDataParser::loadData(const Json& answer) {
    data.clear();
    actualBattleRoundNum = 1;
    if (!answer.isTable()) {
        devUtil.LOG("BattleDataParser loadData Failed.");
        return false;
    }
    const Json& result = answer["result"];
    attackerID = result["Info"].at(0).integer();
    defenderID = result["Info"].at(1).integer();

    const Json& report = result["Raport"];
    if (!report["rounds"].isArray()) {
        devUtil.LOG("BattleDataParser loadData Failed. Code 0");
        return false;
    }
    for (const Json& snapshot : report["rounds"].values()) {
        // A snapshot that is not present still takes its place, so that index and snapshot number
        // stay one apart.
        data.emplace_back();
        if (snapshot.present())
            data.back() = {parseShips(snapshot["attacker"]), parseShips(snapshot["defender"])};
    }
    // Without empty entries at the end, the size of `data` is the number of the last real
    // snapshot, which `getBothSideShipTotalLost` relies on.
    while (!data.empty() && !data.back())
        data.pop_back();
    // The count stated in the report goes before the one worked out here. At 1 there is no round
    // to play.
    actualBattleRoundNum = std::max(report["round_num"].intOr(getMaxRoundNumber().value_or(1)), 1);
    return true;
}

std::optional<int> BattleDataParser::getMaxRoundNumber() const {
    if (data.empty()) {
        devUtil.LOG("getMaxRoundNumber Error");
        return {};
    }
    // Looks from the top for a snapshot with none after it. With four in a row, 8 to 5 are missing
    // and 4 is the answer; with nine, each from 8 to 2 has a successor and the result is 1.
    for (int snapshot = mostScannedSnapshots; snapshot > 1; --snapshot)
        if (hasSnapshot(snapshot) && !hasSnapshot(snapshot + 1))
            return snapshot;
    return 1;
}

std::optional<BySide<RoundShips>> BattleDataParser::preparOneRoundShipsInfo(int round) const {
    if (data.empty()) {
        devUtil.LOG("preparBothSideShipsInfo return nil");
        return {};
    }
    // The last snapshot only closes the round before it: with 4 that count, rounds 1 to 3 can be
    // played.
    if (round >= actualBattleRoundNum)
        return {};

    BySide<RoundShips> prepared;
    for (const BattleSide side : bothSides) {
        // A copy, so the outcome is filled in here while `data` stays as it was loaded.
        RoundShips& ships = prepared[side] = shipsAt(round, side);
        if (ships.empty())
            return {};
        setAttackProbability(ships);
        setBeAttackedProbability(ships, round, side);
        setRoundEndShipsHealth(ships, round, side);
        setRoundLostUnitNumber(ships, round, side);
    }
    return prepared;
}

void BattleDataParser::setAttackProbability(RoundShips& ships) {
    const double firepower = total(ships, &ShipRoundEntry::firepower);
    for (auto& [unitId, entry] : ships)
        entry.attackProbability = weightOf(entry.firepower, firepower);
}

// Shares out the armour that the side loses in this round. If two kinds go from 100 and 300 to 50
// and 150, 200 is lost, and their weights are 25 and 75.
void BattleDataParser::setBeAttackedProbability(RoundShips& ships, int round, BattleSide side) const {
    double allLost = 0;
    for (const auto& [unitId, entry] : ships)
        allLost += entry.armor - entryAt(round + 1, side, unitId).armor;
    for (auto& [unitId, entry] : ships) {
        const double left = entryAt(round + 1, side, unitId).armor;
        // When the side loses nothing, all kinds weigh the same instead of 0.
        entry.beAttackProbability = allLost == 0 ? 1 : weightOf(entry.armor - left, allLost);
        // A kind that the next snapshot no longer lists also reads as armour 0.
        entry.willDie = left == 0;
    }
}

void BattleDataParser::setRoundEndShipsHealth(RoundShips& ships, int round, BattleSide side) const {
    // With 200 before the battle, 120 now and 60 after the round, this gives 30, not 50.
    for (auto& [unitId, entry] : ships)
        entry.roundEndHealthPercent =
            percentOf(entryAt(round + 1, side, unitId).armor, entryAt(1, side, unitId).armor);
}

void BattleDataParser::setRoundLostUnitNumber(RoundShips& ships, int round, BattleSide side) const {
    for (auto& [unitId, entry] : ships)
        entry.roundLostUnitNumber = entry.count - entryAt(round + 1, side, unitId).count;
}

double BattleDataParser::getRoundTotalArmor(int snapshot, BattleSide side) const {
    return total(shipsAt(snapshot, side), &ShipRoundEntry::armor);
}

double BattleDataParser::getRoundTotalFirepower(int snapshot, BattleSide side) const {
    return total(shipsAt(snapshot, side), &ShipRoundEntry::firepower);
}

bool BattleDataParser::isSurvivalInTheEnd(BattleSide side, int unitId) const {
    // Goes by whether the last snapshot that counts lists the kind, not by its number there.
    return shipsAt(actualBattleRoundNum, side).contains(unitId);
}

BySide<ShipLosses> BattleDataParser::getBothSideShipTotalLost() const {
    if (data.empty())
        devUtil.LOG("getBothSideShipLost");
    // With no data this is 0 and both sides read as empty, so the losses come out empty too.
    const int last = static_cast<int>(data.size());
    BySide<ShipLosses> losses;
    for (const BattleSide side : bothSides)
        for (const auto& [unitId, entry] : shipsAt(1, side))
            if (const std::int64_t lost = entry.count - entryAt(last, side, unitId).count; lost > 0)
                losses[side][unitId] = lost;
    return losses;
}

bool BattleDataParser::hasSnapshot(int snapshot) const {
    // An entry can be in range and still hold nothing, hence the last test.
    return snapshot >= 1 && snapshot <= std::ssize(data) && data[snapshot - 1];
}

const RoundShips& BattleDataParser::shipsAt(int snapshot, BattleSide side) const {
    // Static, because a reference to it is returned and has to outlive the call.
    static const RoundShips none;
    return hasSnapshot(snapshot) ? (*data[snapshot - 1])[side] : none;
}

ShipRoundEntry BattleDataParser::entryAt(int snapshot, BattleSide side, int unitId) const {
    const RoundShips& ships = shipsAt(snapshot, side);
    const auto found = ships.find(unitId);
    return found == ships.end() ? ShipRoundEntry{} : found->second;
}

} // namespace vantrel
