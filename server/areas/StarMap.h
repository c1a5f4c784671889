#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// Refuses the star map's requests to a player on the classic map.
void requireBigMap(const Call& call);

/// The members of the planet block that only the star map reads; nothing off the big map.
void addBigMapFields(const Call& call, Object& planetBlock);
/// What each position of a system may be like, for free planets.
Json planetSlotBlock(const Call& call);
/// The systems that the player, and the player's alliance, hold.
Json territoryBlock(const Call& call);

/// The systems around a centre of the lattice, with the crossing pirate.
Json showSolarSystems(Call& call);
Json showPlanetRank(Call& call);
/// Looks for the crossing pirate of another level.
Json findPirate(Call& call);
/// The territories of a window of the map, galaxies and systems from left to right.
Json showTerritories(Call& call);
Json abandonSystem(Call& call);

} // namespace vantrel::server
