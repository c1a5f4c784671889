#pragma once

#include <span>

#include "state/Values.h"

namespace vantrel::server {

namespace unit {
enum : int {
    metalMine = 1,
    crystalMine = 2,
    deuteriumMine = 3,
    solarPlant = 4,
    fusionReactor = 12,
    robotics = 14,
    nanites = 15,
    shipyard = 21,
    metalStorage = 22,
    crystalStorage = 23,
    deuteriumStorage = 24,
    lab = 31,
    allianceDepot = 34,
    allianceBase = 35,
    moonBase = 41,
    arrayRadar = 42,
    warpGate = 43,
    missileSilo = 44,
    detectRadar = 45,
    headquarters = 46,

    espionage = 106,
    computers = 108,
    weapons = 109,
    shielding = 110,
    armour = 111,
    energy = 113,
    hyperspace = 114,
    combustionDrive = 115,
    impulseDrive = 117,
    hyperspaceDrive = 118,
    lasers = 120,
    ions = 121,
    plasma = 122,
    expeditions = 124,
    nuclear = 197,
    fleetRepair = 198,
    gravitons = 199,

    smallCargo = 202,
    largeCargo = 203,
    lightFighter = 204,
    heavyFighter = 205,
    cruiser = 206,
    battleship = 207,
    colonyShip = 208,
    recycler = 209,
    spyProbe = 210,
    bomber = 211,
    satellite = 212,
    destroyer = 213,
    deathStar = 214,
    dreadnought = 215,
    guardian = 216,

    rocketLauncher = 401,
    lightLaser = 402,
    heavyLaser = 403,
    gaussCannon = 404,
    ionCannon = 405,
    plasmaTurret = 406,
    smallShield = 407,
    largeShield = 408,
    interceptor = 502,
    missile = 503,

    metal = 901,
    crystal = 902,
    deuterium = 903,
    power = 911,
    darkMatter = 921,
};
} // namespace unit

/// A level of a building or technology that something else needs. Id 0 stands for none.
struct Requirement {
    int id = 0;
    Count level = 0;
};

using Requirements = Requirement[3];

enum class Ground { planet, moon, either };

/// A building or a technology: something raised level by level, each dearer than the last.
struct Upgrade {
    int id;
    Stock firstCost;
    double growth;
    Count maxLevel;
    Requirements needs = {};
    Ground ground = Ground::planet;

    Stock cost(Count level) const;
    bool standsOn(bool moon) const { return ground != (moon ? Ground::planet : Ground::moon); }
};

/// A ship, a defence or a missile: something the shipyard makes by the piece.
struct Craft {
    int id;
    Stock cost;
    double attack, shield, armour, cargo, speed, fuel;
    Requirements needs;

    bool isShip() const { return id < unit::rocketLauncher; }
    bool isMissile() const { return id >= unit::interceptor; }
    bool flies() const { return speed > 0; }
};

struct RapidFire {
    int shooter;
    int target;
    int shots;
};

std::span<const Upgrade> buildings();
std::span<const Upgrade> technologies();
std::span<const Craft> crafts();
std::span<const RapidFire> rapidFires();

/// Throws for an id that is no craft, so check ids from outside with `findId` first.
const Craft& craft(int id);

/// One figure summed over a fleet, such as `&Craft::cargo`.
double sumOf(const Counts& fleet, double Craft::*figure);

Counts shipsAmong(const Counts& units);

} // namespace vantrel::server
