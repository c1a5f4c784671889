#pragma once

#include <span>

#include "rules/Combat.h"
#include "state/State.h"

namespace vantrel::server {

/// Keys of `Player::deeds`. A mission carried out counts under the mission's own number.
namespace deed {
enum : int { itemUsed = 100, planetRenamed };

constexpr int of(Mission mission) {
    return static_cast<int>(mission);
}
} // namespace deed

void recordDeed(Player& player, int deed);

inline constexpr int fullSpyDepth = 4;

/// The items of which a victory over pirates brings home one kind, as many as their level.
std::span<const int> pirateDrops();

double cargoRoom(const Player& player, const Counts& ships);
bool mayColonize(const Player& player);
bool hasJoined(const Player& player, const Partner& partner);
Counts shipsOf(const Partner& partner);
Planet& foundPlanet(Player& player, const Coords& at, bool moon);

/// Fights pirates at once, without a flight, from the planet that the attacker's ships are on: the ships
/// lost leave it, a victory brings one kind of the pirates' items, and they regroup as after any attack.
/// Fills in the battle's drops.
Outcome fightAtOnce(Player& player, Planet& planet, Battle& battle);

/// Acts out the end of the fleet's present leg. False when the fleet is no more: home, landed or lost.
bool finishLeg(Player& player, Fleet& fleet);

void sufferRaid(Player& player, const Raid& raid);

} // namespace vantrel::server
