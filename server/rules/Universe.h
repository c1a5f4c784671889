#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "state/State.h"

namespace vantrel::server {

inline constexpr int galaxyCount = 9;
inline constexpr int systemCount = 99;
inline constexpr int planetCount = 7;
inline constexpr int nebulaPosition = planetCount + 1;
inline constexpr int piratePosition = planetCount + 2;
inline constexpr int pollutedPosition = planetCount + 3;

/// Where every player starts. This system is laid out by hand to hold one neighbour of each kind.
inline constexpr Coords homeCoords = {1, 12, 3};

/// How an alliance stands with the one that players join.
enum class Standing { neutral, war, peace, own };

struct Alliance {
    int id;
    const char* name;
    Standing standing;
};

/// One of the made-up players who people the universe, the chat and the mailbox.
struct Resident {
    int id;
    const char* name;
    int allianceId;
    int strength; ///< 0 is a protected beginner.
    int honour;
    const char* language;
};

std::span<const Resident> residents();
const Alliance& ownAlliance();
/// Null for a resident without one.
const Alliance* allianceOf(const Resident& resident);
/// Neutral for everybody until the player has joined the alliance.
Standing standingOf(const Player& player, const Resident& resident);

bool isSystem(const Coords& at);

/// The player's own planet or moon there, or null.
Planet* ownBodyAt(Player& player, const Coords& at, bool moon);
/// Null at a free position and at the player's own.
const Resident* residentAt(const Player& player, const Coords& at);
bool isFree(const Player& player, const Coords& at);
bool residentHasMoon(const Coords& at);

int outlawLevel(const Coords& at);
/// The name that a planet or moon has until somebody renames it.
std::string bodyName(const Coords& at, bool moon);

/// The warships of a power of this strength.
Counts warfleet(int strength);
/// What a resident or an outlaw has there; nothing at any other position.
std::optional<Holding> holdingAt(const Player& player, const Coords& at, bool moon);

Site siteAt(const Player& player, const Coords& at);
Site& changeSite(Player& player, const Coords& at);

} // namespace vantrel::server
