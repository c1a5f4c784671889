#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/state/CommonRecords.h"
#include "util/Json.h"

namespace vantrel {

/// What a battle replay shows: the outcome from the report, and the rounds from the server.
struct WarSceneData {
    /// Metal, crystal and deuterium. An amount that is not known is empty.
    std::array<std::optional<double>, 3> steal;
    /// Metal and crystal, likewise. Both are 0 where the battle left no debris.
    std::array<std::optional<double>, 2> debris;
    std::string attackerName;
    std::string defenderName;
    std::optional<double> battlePoints;
    Id attackerID = 0;
    /// "a" when the attacker won, "r" when the defender did; anything else is a draw.
    std::string result;
    /// The whole answer of the rounds request.
    Json rounds;
    /// Only those that name a picture.
    std::vector<DropItem> items;
};

} // namespace vantrel
