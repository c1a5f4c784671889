#pragma once

#include <span>

#include "state/State.h"

namespace vantrel::server {

// The powers that every universe holds besides the player: the made-up players who people the maps, the
// chat and the mailbox, the alliances they belong to, and what a power of some strength has, as outlaws
// have too. Where they live is each universe's own business.

/// How an alliance stands with the one that players join.
enum class Standing { neutral, war, peace, own };

struct Alliance {
    int id;
    const char* name;
    const char* tag;
    Standing standing;
    bool open; ///< Takes applications.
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
std::span<const Alliance> alliances();
const Alliance& ownAlliance();
/// Whether the player is in that alliance, on whose behalf the player holds territories on the star map.
bool belongsToOwnAlliance(const Player& player);
/// Null for a resident without one.
const Alliance* allianceOf(const Resident& resident);
/// Own for the members of the player's alliance; else as the player's alliance stands with the resident's.
Standing standingOf(const Player& player, const Resident& resident);
/// Neutral with all while the player is in no alliance; peace with its allies, war with its enemies.
Standing standingWith(const Player& player, int allianceId);

/// The warships of a power of this strength.
Counts warfleet(int strength);
/// What a power of this strength has on a planet or moon.
Holding holdingOf(Side side, int strength, bool moon);

} // namespace vantrel::server
