#pragma once

namespace vantrel {

/// The one space of numbers by which client and server name resources, buildings, research, ships,
/// defences, officers and items.
namespace UnitID {

inline constexpr int METAL = 901;
inline constexpr int CRY = 902;
inline constexpr int DEU = 903;
inline constexpr int ENERGY = 911;
inline constexpr int DARK_MATTER = 921;

inline constexpr int METAL_MINE = 1;
inline constexpr int CRYSTAL_MINE = 2;
inline constexpr int DEUTERIUM_MINE = 3;
inline constexpr int SOLAR_PLANT = 4;
inline constexpr int FUSION_REACTOR = 12;
inline constexpr int ROBOTICS_FACTORY = 14;
inline constexpr int NANITE_FACTORY = 15;
inline constexpr int SHIPYARD = 21;
inline constexpr int METAL_STORAGE = 22;
inline constexpr int CRYSTAL_STORAGE = 23;
inline constexpr int DEUTERIUM_STORAGE = 24;
inline constexpr int RESEARCH_LAB = 31;
inline constexpr int ALLIANCE_DEPOT = 34;
inline constexpr int ALLIANCE_BASE = 35;
inline constexpr int MOON_BASE = 41;
inline constexpr int ARRAY_RADAR = 42;
inline constexpr int WARP_GATE = 43;
inline constexpr int MISSILE_SILO = 44;
inline constexpr int DEFENSE_CENTER = MISSILE_SILO;
inline constexpr int DETECT_RADAR = 45;
inline constexpr int HEADQUARTER = 46;

inline constexpr int ESPIONAGE_TECH = 106;
inline constexpr int COMPUTER_TECH = 108;
inline constexpr int WEAPONS_TECH = 109;
inline constexpr int SHIELD_TECH = 110;
inline constexpr int ARMOUR_TECH = 111;
inline constexpr int ENERGY_TECH = 113;
inline constexpr int HYPERSPACE_TECH = 114;
inline constexpr int COMBUSTION_DRIVE = 115;
inline constexpr int IMPULSE_DRIVE = 117;
inline constexpr int HYPERSPACE_DRIVE = 118;
inline constexpr int LASER_TECH = 120;
inline constexpr int ION_TECH = 121;
inline constexpr int PLASMA_TECH = 122;
inline constexpr int EXPEDITION_TECH = 124;
inline constexpr int NUCLEAR_TECH = 197;
inline constexpr int FLEET_REPAIR_TECH = 198;
inline constexpr int GRAVITON_TECH = 199;

// Researched by an alliance for all its members.
inline constexpr int METAL_VAULT_TECH = 136;
inline constexpr int CRYSTAL_VAULT_TECH = 137;
inline constexpr int DEUTERIUM_VAULT_TECH = 138;
inline constexpr int FLEET_SPEED_TECH = 139;
inline constexpr int ALLIANCE_STORE_TECH = 140;
inline constexpr int METAL_COLLECT_TECH = 141;
inline constexpr int CRYSTAL_COLLECT_TECH = 142;
inline constexpr int DEUTERIUM_COLLECT_TECH = 143;
inline constexpr int FORTRESS_CAP = 144;
inline constexpr int FORTRESS_HP = 145;
inline constexpr int FORTRESS_TERRITORY_CAP = 146;
inline constexpr int ACS_CAP = 147;
inline constexpr int ALLIANCE_WEAPON_TECH = 148;
inline constexpr int ALLIANCE_ARMOR_TECH = 149;
inline constexpr int ALLIANCE_SHIELD_TECH = 150;

inline constexpr int SMALL_CARGO = 202;
inline constexpr int LARGE_CARGO = 203;
inline constexpr int LIGHT_FIGHTER = 204;
inline constexpr int HEAVY_FIGHTER = 205;
inline constexpr int CRUISER = 206;
inline constexpr int BATTLESHIP = 207;
inline constexpr int COLONY_SHIP = 208;
inline constexpr int RECYCLER_SHIP = 209;
inline constexpr int SPY_PROBE = 210;
inline constexpr int BOMBER = 211;
inline constexpr int SOLAR_SATELLITE = 212;
inline constexpr int DESTROYER = 213;
inline constexpr int DEATH_STAR = 214;
inline constexpr int DREADNOUGHT = 215;
inline constexpr int GUARDIAN = 216;

inline constexpr int ROCKET_LAUNCHER = 401;
inline constexpr int LIGHT_LASER = 402;
inline constexpr int HEAVY_LASER = 403;
inline constexpr int GAUSS_CANNON = 404;
inline constexpr int ION_CANNON = 405;
inline constexpr int PLASMA_TURRET = 406;
inline constexpr int SMALL_SHIELD = 407;
inline constexpr int LARGE_SHIELD = 408;
inline constexpr int INTERCEPTOR = 502;
inline constexpr int NUCLEAR_MISSILE = 503;

inline constexpr int GEOLOGIST = 601;
inline constexpr int ADMIRAL = 602;
inline constexpr int ENGINEER = 603;
inline constexpr int TECHNOCRAT = 604;
inline constexpr int COMMANDER = 611;
inline constexpr int PLANET_FIELD = 612;
inline constexpr int PLANET_PROTECTOR = 613;
inline constexpr int PLANET_SHIFTER = 614;

// A prize's id is 100000 plus that of the flagship or crew it is a part of.
inline constexpr int BLUEPRINT_301 = 100301;
inline constexpr int SHARD_621_ID = 100621;

// What a mission aims at, and what stands at a place on the map.
inline constexpr int PLANET_TYPE = 1;
inline constexpr int DEBRIS_TYPE = 2;
inline constexpr int MOON_TYPE = 3;
inline constexpr int OUTPOST_TYPE = 4;
inline constexpr int FORTRESS_TYPE = 5;
inline constexpr int ARENA_TYPE = 6;

/// The position in an outpost's solar system that exploring fleets fly to.
inline constexpr int EXPLORE_PLANET_ID = 10;

namespace mission {
inline constexpr int ATTACK = 1;
inline constexpr int ACS = 2; ///< A joint attack.
inline constexpr int TRANSPORT = 3;
inline constexpr int DEPLOY = 4;
inline constexpr int ALLIANCE_DEPLOY = 5;
inline constexpr int SPY = 6;
inline constexpr int COLONIZE = 7;
inline constexpr int RECYCLE = 8;
inline constexpr int IPM = 10; ///< A missile attack.
inline constexpr int EXPLORE = 15;
inline constexpr int BUILD = 18;
inline constexpr int TELEPORT = 24;
} // namespace mission

} // namespace UnitID

using UnitID::DARK_MATTER;

// Buildings, research and ships each lie below their bound; defences and missiles reach up to theirs.
inline constexpr int MAX_BUILD_ID = 100;
inline constexpr int MAX_TECH_ID = 200;
inline constexpr int MAX_SHIPS_ID = 400;
inline constexpr int MAX_FLEET_ID = 503;

} // namespace vantrel
