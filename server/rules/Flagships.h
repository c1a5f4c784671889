#pragma once

#include <span>

#include "state/State.h"

namespace vantrel::server {

/// A blueprint's or a shard's item id is the flagship's or the crew's type plus this.
inline constexpr int partBase = 100000;
inline constexpr Count mostCrewSlots = 10;

/// A skill of a flagship: its number, by which the client letters it, and its bonus per level.
struct SkillRate {
    int number = 0;
    double perLevel = 0;
};

struct FlagshipKind {
    int type;
    /// Its name is the text "flagship.<text>".
    const char* text;
    int shipClass;
    /// To assemble it; each level asks as many again as the one before, and one more.
    Count blueprints;
    /// 0 for one without a limit.
    Count maxLevel;
    Count fleetSizePerLevel;
    SkillRate skills[4];
};

/// A crew's skill strengthens one kind of ship.
struct CrewKind {
    int type;
    const char* text;
    int ship;
    /// A word that the client knows under "word_<skill>".
    const char* skill;
    double skillPerLevel;
    Count fleetSizePerRank;
};

std::span<const FlagshipKind> flagshipKinds();
const FlagshipKind& flagshipKind(int type);
std::span<const CrewKind> crewKinds();
const CrewKind& crewKind(int type);

/// Blueprints to assemble it, or to take it to the next level.
Count blueprintsNeeded(const Flagship& ship);
/// Slots 1 to this are open: one more for each level.
Count openSlots(const Flagship& ship);
Count ownFleetSize(const Flagship& ship);
/// Its own and that of its crews: how many more ships a fleet that it leads may hold.
Count fleetSizeOf(const Player& player, const Flagship& ship);
/// The bonus of a skill at the flagship's level, or at the next.
double skillValue(const Flagship& ship, const SkillRate& skill, Count levelsAhead = 0);
bool isMaxLevel(const Flagship& ship);

Count shardsNeeded(const Crew& crew);
Count crewFleetSize(const Crew& crew);
double crewSkillValue(const Crew& crew);
Count crewMaxLevel(const Crew& crew);
Count xpNeeded(const Crew& crew);
/// Experience raises the level while the rank allows it; what is left over counts towards the next.
void gainXp(Crew& crew, Count xp);

Flagship* flagshipOfType(Player& player, int type);
Flagship* flagshipWithId(Player& player, int id);
/// The flagship on whose slots the crew stands, or null.
const Flagship* carrierOf(const Player& player, int crewId);
Crew* crewOfType(Player& player, int type);
Crew* crewWithId(Player& player, int id);
bool isAway(const Player& player, const Flagship& ship);
/// Assembled, docked at that planet and not away with a fleet.
bool canLead(const Player& player, const Flagship& ship, int planetId);
/// The fleet-size bonus of the flagship that could lead a fleet from there, or 0.
Count leadingFleetSize(const Player& player, int planetId);

/// Every type of flagship and crew, some assembled and recruited, one flagship away with the first
/// attack among the player's fleets.
void equipFlagships(Player& player);

} // namespace vantrel::server
