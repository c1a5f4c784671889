#pragma once

#include <vector>

#include "model/state/StarMapRecords.h"
#include "view/kit/BigMapOrders.h"

namespace vantrel {

class PlayerData;

/// How a planet slot stands to the player, which decides what its panel offers.
enum class PlanetRelation { ownCurrent, ownOther, allianceMember, peacePartner, freeSlot, otherPlayer, none };
PlanetRelation relationOf(const PlayerData& playerData, const SystemPlanetRecord& planet);
/// Top to bottom.
std::vector<Command> planetCommands(const PlayerData& playerData, const SystemPlanetRecord& planet);

/// Inside the fortress's range a colony or a move asks once more.
bool inFortressArea(const PlayerData& playerData, int galaxy, int system);

/// The player's alliance holds the fortress.
bool isConqueror(const PlayerData& playerData, const ArenaRecord& arena);
/// A fortress mission or its war status needs an alliance that is not still applying.
bool lacksAlliance(const PlayerData& playerData);
/// Top to bottom.
std::vector<Command> fortressCommands(const PlayerData& playerData, const ArenaRecord& arena);

} // namespace vantrel
