#pragma once

#include <optional>
#include <string_view>

#include "rules/Residents.h"
#include "state/State.h"

// The big map's own universe is in "rules/Frontier.h", which these answer from for its players.

namespace vantrel::server {

inline constexpr int galaxyCount = 9;
inline constexpr int systemCount = 99;
inline constexpr int planetCount = 7;
inline constexpr int nebulaPosition = planetCount + 1;
inline constexpr int piratePosition = planetCount + 2;
inline constexpr int pollutedPosition = planetCount + 3;

/// Where every player starts. This system is laid out by hand to hold one neighbour of each kind.
inline constexpr Coords homeCoords = {1, 12, 3};

/// How many galaxies, systems in each and planet positions in each a player's universe has.
struct Bounds {
    int galaxies;
    int systems;
    int planets;
};

Bounds boundsOf(const Player& player);
bool isSystem(const Player& player, const Coords& at);

/// The player's own planet or moon there, or null.
Planet* ownBodyAt(Player& player, const Coords& at, bool moon);
/// Null at a free position and at the player's own.
const Resident* residentAt(const Player& player, const Coords& at);
bool isFree(const Player& player, const Coords& at);
bool residentHasMoon(const Player& player, const Coords& at);

/// Of the classic universe's pirates and polluted field.
int outlawLevel(const Coords& at);
/// The level of the pirates whose base is there, whose items a victory brings home; none elsewhere.
std::optional<int> pirateBaseLevel(const Player& player, const Coords& at);
/// The name that a planet or moon has until somebody renames it.
std::string bodyName(const Coords& at, bool moon);

/// What a resident or an outlaw has there; nothing at any other position.
std::optional<Holding> holdingAt(const Player& player, const Coords& at, bool moon);

Site siteAt(const Player& player, const Coords& at);
Site& changeSite(Player& player, const Coords& at);

} // namespace vantrel::server
