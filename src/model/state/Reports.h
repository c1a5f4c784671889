#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/state/CommonRecords.h"

namespace vantrel {

class Json;

// Reports come from the server inside mails, or from other players through the alliance. Whatever
// one lacks stays empty.

/// Galaxy, system and position.
using ReportCoords = std::optional<std::array<int, 3>>;

struct BattleReportSide {
    std::string name;
    ReportCoords koords;
    int bodyType = 0; ///< Of the place at `koords`.
    std::optional<double> units;
    std::optional<double> losts;
    /// Weapons, shields and armour, in percent.
    std::array<std::optional<double>, 3> tech;
};

/// Fractions: 0.05 is five percent.
struct TroopBuff {
    std::optional<double> attack;
    std::optional<double> shield;
    std::optional<double> armor;
};

struct FlagshipBuffEntry {
    int fs_type = 0;
    std::string name;
    std::map<int, TroopBuff> troops; ///< By unit.
};

struct ShipBuffInfo {
    using Flagships = std::optional<std::vector<FlagshipBuffEntry>>;

    Flagships att;
    Flagships def;
};

struct BattleReport {
    static BattleReport parse(std::string_view text);

    /// Whether both sides are there, each with units.
    bool canBeReplayed() const;
    /// What follows the first "=" of `url`, or "0".
    std::string reportId() const;

    BattleReportSide attacker;
    BattleReportSide defender;
    int targetType = 0;
    /// "a" when the attacker won, "r" when the defender did; anything else is a draw.
    std::string result;
    Id att = 0; ///< The attacker's player id.
    std::array<std::optional<double>, 3> steal;
    std::array<std::optional<double>, 2> debris;
    std::optional<double> battle_points;
    std::optional<double> honor;
    std::optional<std::vector<DropItem>> items;
    ShipBuffInfo ship_buff_info;
    /// Of the report's page and rounds; "" unless it is a link to the battle report page.
    std::string url;
    /// False when a side or the loot is missing, in whole or in part.
    bool isComplete = false;
};

struct SpyReport {
    /// Nothing when the probes did not learn it; empty when they found that there is none.
    using Section = std::optional<UnitCounts>;

    static SpyReport parse(const Json& json);

    ReportCoords koords;
    bool is_moon = false;
    int outpost = 0;
    Section defense;
    Section fleet;
    Section tech;
    Section building;
    std::map<int, double> resource;
};

/// Those of a list of loot that name a picture.
std::vector<DropItem> picturedItems(const Json& list);

} // namespace vantrel
