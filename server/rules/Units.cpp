/*
 * Holds the game's balance figures in constant tables and hands them out as read-only spans, in
 * which callers look things up by id. Buildings and technologies share the Upgrade type, whose
 * later levels are priced by formula from the first; ships, defences and missiles are Craft rows
 * with a price per piece. Needs refer to ids in either of the two upgrade tables. Ids must stay
 * unique across the tables and within their ranges, because shipsAmong and the tests in Craft sort
 * things by id alone.
 */
#include "rules/Units.h"

#include <cmath>
#include <stdexcept>

namespace vantrel::server {
namespace {

using namespace unit;

// clang-format off
constexpr Upgrade buildingTable[] = {
    // id              cost of level 1          growth max  needs
    {metalMine,        {70, 20, 0},             1.5,   40},
    {crystalMine,      {60, 30, 0},             1.55,  40},
    {deuteriumMine,    {200, 80, 0},            1.5,   40},
    {solarPlant,       {80, 35, 0},             1.5,   40},
    {fusionReactor,    {800, 400, 150},         1.7,   25, {{deuteriumMine, 4}, {energy, 3}}},
    {robotics,         {300, 140, 80},          1.9,   15, {}, Ground::either},
    {nanites,          {400000, 250000, 80000}, 2,     8,  {{robotics, 10}, {computers, 8}}},
    {shipyard,         {350, 200, 80},          1.9,   20, {{robotics, 2}}, Ground::either},
    {metalStorage,     {900, 0, 0},             1.9,   20},
    {crystalStorage,   {900, 400, 0},           1.9,   20},
    {deuteriumStorage, {900, 800, 0},           1.9,   20},
    {lab,              {250, 350, 120},         1.9,   20},
    {allianceDepot,    {8000, 12000, 0},        1.9,   10, {{shipyard, 3}}},
    {allianceBase,     {6000, 6000, 2000},      1.9,   10, {{headquarters, 3}}},
    {missileSilo,      {9000, 9000, 800},       1.9,   10, {{shipyard, 2}}},
    {detectRadar,      {1200, 1800, 400},       1.6,   15, {{espionage, 1}}},
    {headquarters,     {500, 300, 0},           1.6,   25},
    {moonBase,         {12000, 20000, 8000},    1.9,   10, {}, Ground::moon},
    {arrayRadar,       {15000, 30000, 15000},   1.9,   10, {{moonBase, 1}}, Ground::moon},
    {warpGate,         {300000, 500000, 200000}, 2,    5,  {{moonBase, 1}, {hyperspace, 5}}, Ground::moon},
};

// A row has room for three needs, and slots left out become id 0, which means none. A level asked
// for has to stay within the maxLevel of the thing needed, as the dreadnought's lasers 11 does
// under a limit of 12. A zero in the first cost stays zero at every level. Gravitons grow by 3, so
// their last level, 3, costs 9 times the first: 2,000,000 becomes 18,000,000.
constexpr Upgrade technologyTable[] = {
    {espionage,       {250, 800, 150},          1.9,   20, {{lab, 2}}},
    {computers,       {0, 450, 400},            1.9,   20, {{lab, 1}}},
    {weapons,         {700, 250, 0},            1.9,   25, {{lab, 3}}},
    {shielding,       {250, 650, 0},            1.9,   25, {{lab, 4}, {energy, 3}}},
    {armour,          {900, 0, 0},              1.9,   25, {{lab, 2}}},
    {energy,          {0, 500, 200},            1.9,   20, {{lab, 1}}},
    {hyperspace,      {0, 3500, 1800},          1.9,   15, {{lab, 7}, {energy, 5}, {shielding, 4}}},
    {combustionDrive, {350, 0, 300},            1.9,   20, {{lab, 2}, {energy, 1}}},
    {impulseDrive,    {1800, 3200, 500},        1.9,   20, {{lab, 3}, {energy, 2}}},
    {hyperspaceDrive, {9000, 16000, 5000},      1.9,   15, {{lab, 7}, {hyperspace, 3}}},
    {lasers,          {220, 120, 0},            1.9,   12, {{lab, 1}, {energy, 2}}},
    {ions,            {900, 350, 120},          1.9,   15, {{lab, 4}, {lasers, 4}, {energy, 4}}},
    {plasma,          {2200, 3600, 900},        1.9,   15, {{energy, 7}, {lasers, 9}, {ions, 5}}},
    {expeditions,     {600, 900, 400},          1.75,  18, {{lab, 3}}},
    {nuclear,         {5000, 5000, 4000},       1.9,   10, {{lab, 6}, {energy, 6}}},
    {fleetRepair,     {3000, 2000, 600},        1.9,   10, {{lab, 4}, {shipyard, 4}}},
    {gravitons,       {2000000, 3000000, 1500000}, 3,  3,  {{lab, 14}, {plasma, 8}, {hyperspace, 8}}},
};

// The figures after the cost fill attack, shield, armour, cargo, speed and fuel in the order in
// which Craft declares them; all six are doubles, so a swapped pair would still compile. A speed
// of 0 makes flies() false, which holds for defences and missiles but also for the satellite,
// although its id 212 makes it a ship.
constexpr Craft craftTable[] = {
    // id            cost                     attack shield armour  cargo  speed  fuel  needs
    {smallCargo,     {1800, 1800, 0},         5,     10,    400,    5000,  5000,  10,   {{shipyard, 1}, {combustionDrive, 1}}},
    {largeCargo,     {6500, 5500, 0},         5,     25,    1200,   25000, 7500,  50,   {{shipyard, 4}, {combustionDrive, 5}}},
    {lightFighter,   {2400, 900, 0},          50,    10,    400,    50,    12500, 20,   {{shipyard, 1}, {combustionDrive, 1}}},
    {heavyFighter,   {6200, 3800, 0},         150,   25,    1000,   100,   10000, 75,   {{shipyard, 3}, {armour, 2}, {impulseDrive, 1}}},
    {cruiser,        {19000, 8000, 1800},     400,   50,    2700,   800,   15000, 300,  {{shipyard, 5}, {impulseDrive, 3}, {ions, 2}}},
    {battleship,     {42000, 18000, 0},       1050,  190,   6200,   1600,  10000, 480,  {{shipyard, 7}, {hyperspaceDrive, 3}}},
    {colonyShip,     {9000, 15000, 6000},     40,    90,    2800,   8000,  3000,  600,  {{shipyard, 2}, {expeditions, 2}}},
    {recycler,       {8000, 5000, 1500},      2,     15,    1500,   22000, 3000,  250,  {{shipyard, 2}, {combustionDrive, 2}}},
    {spyProbe,       {0, 800, 0},             0,     0,     90,     10,    900000, 1,   {{shipyard, 1}, {combustionDrive, 1}}},
    {bomber,         {48000, 26000, 14000},   1100,  480,   7200,   600,   4500,  800,  {{shipyard, 8}, {impulseDrive, 6}, {plasma, 4}}},
    {satellite,      {0, 1600, 400},          1,     1,     180,    0,     0,     0,    {{shipyard, 1}}},
    {destroyer,      {64000, 48000, 16000},   2100,  520,   11500,  2200,  5500,  950,  {{shipyard, 9}, {hyperspaceDrive, 5}, {hyperspace, 5}}},
    {deathStar,      {4200000, 3600000, 900000}, 120000, 40000, 800000, 900000, 400, 40, {{shipyard, 12}, {hyperspaceDrive, 7}, {gravitons, 1}}},
    {dreadnought,    {32000, 38000, 14000},   760,   420,   6800,   800,   11000, 260,  {{shipyard, 8}, {hyperspaceDrive, 4}, {lasers, 11}}},
    {guardian,       {90000, 70000, 24000},   1500,  1800,  18000,  1200,  6000,  700,  {{shipyard, 10}, {hyperspaceDrive, 6}, {shielding, 9}}},
    {rocketLauncher, {1500, 0, 0},            70,    20,    220,    0,     0,     0,    {{shipyard, 1}}},
    {lightLaser,     {1400, 600, 0},          105,   25,    210,    0,     0,     0,    {{shipyard, 2}, {lasers, 2}}},
    {heavyLaser,     {5600, 2400, 0},         260,   90,    850,    0,     0,     0,    {{shipyard, 4}, {lasers, 5}}},
    {gaussCannon,    {19000, 14000, 2400},    1050,  220,   3400,   0,     0,     0,    {{shipyard, 6}, {energy, 6}, {weapons, 3}}},
    {ionCannon,      {3000, 5500, 0},         170,   480,   900,    0,     0,     0,    {{shipyard, 4}, {ions, 3}}},
    {plasmaTurret,   {52000, 46000, 26000},   2900,  340,   9500,   0,     0,     0,    {{shipyard, 8}, {plasma, 6}}},
    {smallShield,    {9000, 11000, 0},        1,     2200,  2100,   0,     0,     0,    {{shipyard, 2}, {shielding, 2}}},
    {largeShield,    {46000, 54000, 0},       1,     9500,  11000,  0,     0,     0,    {{shipyard, 6}, {shielding, 6}}},
    {interceptor,    {7000, 0, 1800},         1,     1,     700,    0,     0,     0,    {{shipyard, 2}, {missileSilo, 1}}},
    {missile,        {11000, 3000, 9000},     11000, 1,     1400,   0,     0,     0,    {{missileSilo, 3}, {nuclear, 1}}},
};

// Each row works in one direction: the destroyer's 3 against the dreadnought give the dreadnought
// nothing in return. No pair is listed twice, and a new row should keep it so, since nothing here
// merges entries.
constexpr RapidFire rapidFireTable[] = {
    {smallCargo, spyProbe, 5},      {smallCargo, satellite, 5},    {largeCargo, spyProbe, 5},
    {largeCargo, satellite, 5},     {lightFighter, spyProbe, 5},   {lightFighter, satellite, 5},
    {heavyFighter, spyProbe, 5},    {heavyFighter, satellite, 5},  {heavyFighter, smallCargo, 3},
    {cruiser, spyProbe, 5},         {cruiser, satellite, 5},       {cruiser, lightFighter, 6},
    {cruiser, rocketLauncher, 10},  {dreadnought, smallCargo, 3},  {dreadnought, largeCargo, 3},
    {dreadnought, heavyFighter, 4}, {dreadnought, cruiser, 4},     {dreadnought, battleship, 5},
    {bomber, rocketLauncher, 12},   {bomber, lightLaser, 12},      {bomber, heavyLaser, 8},
    {destroyer, dreadnought, 3},    {destroyer, lightLaser, 8},    {guardian, bomber, 3},
    {deathStar, battleship, 20},    {deathStar, destroyer, 6},
};
// clang-format on

} // namespace

Stock Upgrade::cost(Count level) const {
    // The level is the one to be reached, counted from 1, where the power is 1 and the first cost
    // comes out unscaled. A metalMine has growth 1.5, so its 70 and 20 become 105 and 30 for level
    // 2. maxLevel is not checked here.
    return (firstCost * std::pow(growth, level - 1)).whole();
}

// This span and the three after it view tables that live as long as the program, so pointers into
// them stay valid.
std::span<const Upgrade> buildings() {
    return buildingTable;
}

std::span<const Upgrade> technologies() {
    return technologyTable;
}

std::span<const Craft> crafts() {
    return craftTable;
}

std::span<const RapidFire> rapidFires() {
    return rapidFireTable;
}

const Craft& craft(int id) {
    if (const Craft* found = findId(craftTable, id))
        return *found;
    throw std::out_of_range("no ship or defence has the id " + std::to_string(id));
}

// An empty fleet gives 0, and an id that is no craft throws through craft, even with a count of 0.
// For 2 smallCargo and 1 largeCargo, &Craft::cargo gives 2 * 5000 + 25000 = 35000.
double sumOf(const Counts& fleet, double Craft::*figure) {
    double sum = 0;
    for (const auto& [id, count] : fleet)
        sum += craft(id).*figure * count;
    return sum;
}

Counts shipsAmong(const Counts& units) {
    // Relies on Counts being sorted by id and on ships having the ids below rocketLauncher: of
    // {202: 5, 212: 1, 401: 3} the first two entries remain, satellites included.
    return {units.begin(), units.lower_bound(rocketLauncher)};
}

} // namespace vantrel::server
