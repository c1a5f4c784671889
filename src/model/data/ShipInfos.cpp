/*
 * Turns two constant tables, one of figures per unit and one of rapid fire per pair of units, into
 * a map of texts by unit id. The first pass creates an entry with the figures of each unit; the
 * second adds each rapid-fire row to both units that it names. The map is built anew at each call
 * and belongs to the caller, so changing it leaves the tables as they are.
 */
#include "model/data/ShipInfos.h"

#include "util/StringUtil.h"

namespace vantrel {

namespace {

using namespace UnitID;

// The id comes first, then the figures in the order of `ShipInfo::Figures`. `speed` and `fuel`
// hold a value for the first drive and one for the better drive; a unit for which both are equal
// repeats the number. Only SMALL_CARGO and HEAVY_FIGHTER differ in speed, and only SMALL_CARGO in
// fuel.
struct Facts {
    int id, shield, armor, capacity, attack, speed[2], fuel[2];
};

// A pair is written once, from the shooter's side. The target's side is derived from it, so the
// two cannot disagree.
struct RapidFire {
    int shooter, target, shots;
};

// clang-format off
constexpr Facts facts[] = {
    //                shield  armour   cargo  attack   speed              fuel
    {SMALL_CARGO,         10,    400,   5000,      5, {  5000,  10000}, { 10,  20}},
    {LARGE_CARGO,         25,   1200,  25000,      5, {  7500,   7500}, { 50,  50}},
    {LIGHT_FIGHTER,       10,    400,     50,     50, { 12500,  12500}, { 20,  20}},
    {HEAVY_FIGHTER,       25,   1000,    100,    150, { 10000,  15000}, { 75,  75}},
    {CRUISER,             50,   2700,    800,    400, { 15000,  15000}, {300, 300}},
    {BATTLESHIP,         190,   6200,   1600,   1050, { 10000,  10000}, {480, 480}},
    {COLONY_SHIP,         90,   2800,   8000,     40, {  3000,   3000}, {600, 600}},
    {RECYCLER_SHIP,       15,   1500,  22000,      2, {  3000,   3000}, {250, 250}},
    {SPY_PROBE,            0,     90,     10,      0, {900000, 900000}, {  1,   1}},
    {BOMBER,             480,   7200,    600,   1100, {  4500,   4500}, {800, 800}},
    {SOLAR_SATELLITE,      1,    180,      0,      1, {     0,      0}, {  0,   0}},
    {DESTROYER,          520,  11500,   2200,   2100, {  5500,   5500}, {950, 950}},
    {DEATH_STAR,       40000, 800000, 900000, 120000, {   400,    400}, { 40,  40}},
    {DREADNOUGHT,        420,   6800,    800,    760, { 11000,  11000}, {260, 260}},
    {GUARDIAN,          1800,  18000,   1200,   1500, {  6000,   6000}, {700, 700}},
    {ROCKET_LAUNCHER,     20,    220,      0,     70, {     0,      0}, {  0,   0}},
    {LIGHT_LASER,         25,    210,      0,    105, {     0,      0}, {  0,   0}},
    {HEAVY_LASER,         90,    850,      0,    260, {     0,      0}, {  0,   0}},
    {GAUSS_CANNON,       220,   3400,      0,   1050, {     0,      0}, {  0,   0}},
    {ION_CANNON,         480,    900,      0,    170, {     0,      0}, {  0,   0}},
    {PLASMA_TURRET,      340,   9500,      0,   2900, {     0,      0}, {  0,   0}},
    {SMALL_SHIELD,      2200,   2100,      0,      1, {     0,      0}, {  0,   0}},
    {LARGE_SHIELD,      9500,  11000,      0,      1, {     0,      0}, {  0,   0}},
    {INTERCEPTOR,          1,    700,      0,      1, {     0,      0}, {  0,   0}},
    {NUCLEAR_MISSILE,      1,   1400,      0,  11000, {     0,      0}, {  0,   0}},
};
// clang-format on

constexpr RapidFire rapidFire[] = {
    {SMALL_CARGO, SPY_PROBE, 5},     {SMALL_CARGO, SOLAR_SATELLITE, 5},
    {LARGE_CARGO, SPY_PROBE, 5},     {LARGE_CARGO, SOLAR_SATELLITE, 5},
    {LIGHT_FIGHTER, SPY_PROBE, 5},   {LIGHT_FIGHTER, SOLAR_SATELLITE, 5},
    {HEAVY_FIGHTER, SPY_PROBE, 5},   {HEAVY_FIGHTER, SOLAR_SATELLITE, 5},
    {HEAVY_FIGHTER, SMALL_CARGO, 3}, {CRUISER, SPY_PROBE, 5},
    {CRUISER, SOLAR_SATELLITE, 5},   {CRUISER, LIGHT_FIGHTER, 6},
    {CRUISER, ROCKET_LAUNCHER, 10},  {DREADNOUGHT, SMALL_CARGO, 3},
    {DREADNOUGHT, LARGE_CARGO, 3},   {DREADNOUGHT, HEAVY_FIGHTER, 4},
    {DREADNOUGHT, CRUISER, 4},       {DREADNOUGHT, BATTLESHIP, 5},
    {BOMBER, ROCKET_LAUNCHER, 12},   {BOMBER, LIGHT_LASER, 12},
    {BOMBER, HEAVY_LASER, 8},        {DESTROYER, DREADNOUGHT, 3},
    {DESTROYER, LIGHT_LASER, 8},     {GUARDIAN, BOMBER, 3},
    {DEATH_STAR, BATTLESHIP, 20},    {DEATH_STAR, DESTROYER, 6},
};

} // namespace

std::map<int, ShipInfo> builtInShipInfos() {
    const auto text = [](int figure) { return StringUtil::commaNum(figure); };
    std::map<int, ShipInfo> infos;
    for (const Facts& unit : facts) {
        // The values are matched to `Figures` by position alone, and the first four are all texts,
        // so two swapped ones would still compile. A second row with the same id would replace the
        // first.
        infos[unit.id].FleetInfo = {text(unit.shield),
                                    text(unit.armor),
                                    text(unit.capacity),
                                    text(unit.attack),
                                    {text(unit.speed[0]), text(unit.speed[1])},
                                    {text(unit.fuel[0]), text(unit.fuel[1])}};
    }
    for (const auto& [shooter, target, shots] : rapidFire) {
        // The row {CRUISER, LIGHT_FIGHTER, 6} puts 204 with the text of 6 into the `to` list of
        // 206, and 206 with the same text into the `from` list of 204. Both lists keep the order
        // of the table. An id that `facts` lacks would get an entry here with empty figures.
        infos[shooter].RapidFire.to.push_back({target, text(shots)});
        infos[target].RapidFire.from.push_back({shooter, text(shots)});
    }
    return infos;
}

} // namespace vantrel
