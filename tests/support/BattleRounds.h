/*
 * Turns battles written as plain structs into the JSON of a server answer, for tests to feed to a
 * parser or scene. Each snapshot becomes one entry of "rounds", with both sides packed the same
 * way, and the whole is wrapped as result, then Raport.
 */
#pragma once

#include <string>
#include <vector>

#include "util/Json.h"

namespace vantrel {

// Tests fill this by position, so the field order matters: {204, 10, 200, 400} becomes "204": [10,
// 200, 0, 400].
struct UnitsInBattle {
    int id;
    int count;
    int firepower;
    int armor;
};

struct BattleSnapshot {
    std::vector<UnitsInBattle> attacker;
    std::vector<UnitsInBattle> defender;
};

/// The server's answer for a battle of these snapshots.
inline Json battleRounds(const std::vector<BattleSnapshot>& snapshots, Json round_num = {}) {
    const auto fleets = [](const std::vector<UnitsInBattle>& kinds) {
        Json ships = Json::array();
        for (const UnitsInBattle& kind : kinds)
            ships.set(std::to_string(kind.id),
                      Json::array().push(kind.count).push(kind.firepower).push(0).push(kind.armor));
        return Json::array().push(Json::object().set("ships", ships));
    };
    Json rounds = Json::array();
    for (const auto& [attacker, defender] : snapshots)
        rounds.push(Json::object().set("attacker", fleets(attacker)).set("defender", fleets(defender)));
    const Json report = Json::object().set("rounds", rounds).set("round_num", std::move(round_num));
    return Json::object().set("status", "ok").set("result", Json::object().set("Raport", report));
}

} // namespace vantrel
