#pragma once

#include "rules/Units.h"
#include "state/State.h"

namespace vantrel::server {

/// The energy a building makes at a level; negative for one that uses energy.
double energyOf(const Player& player, int building, Count level);

/// The hourly output of the three mines at full power.
Stock ratedOutput(const Player& player, const Planet& planet);

/// Deuterium that the fusion reactor burns in an hour.
double reactorFuel(Count level);

/// What a planet makes in an hour.
struct Production {
    double energy = 0;
    Stock mined;
    Stock basic;
    double burnt = 0;
};

Production production(const Player& player, const Planet& planet);

/// The storage limits, or what they would be `levelsAhead` levels later.
Stock capacity(const Player& player, const Planet& planet, Count levelsAhead = 0);

/// The fields of a planet before any are added.
inline constexpr Count planetFields = 200;
Count fieldLimit(const Planet& planet);
Count missileRoom(const Planet& planet, int missile);

/// The most ships in one battle fleet that a shipyard of this level allows, before a flagship's share.
Count fleetSize(Count shipyardLevel);

Count levelOf(const Player& player, const Planet& planet, int id);
bool meets(const Player& player, const Planet& planet, const Requirements& needs);

Time buildingTime(const Planet& planet, const Stock& cost);
Time researchTime(const Player& player, const Planet& planet, const Stock& cost);
Time craftTime(const Planet& planet, const Craft& craft);

/// Each does so many seconds of work and hands over whatever that finishes.
void runMines(const Player& player, Planet& planet, Time seconds);
void runConstruction(Planet& planet, Time seconds);
void runShipyard(Planet& planet, Time seconds);
void runLaboratory(Player& player, Time seconds);

} // namespace vantrel::server
