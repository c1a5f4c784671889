/*
 * Holds the fixed tables of residents and alliances and works out what a power owns from its
 * strength alone. garrison turns a strength into units; holdingOf adds research, buildings and
 * stock to them, and warfleet keeps just the ships. How the player stands with a resident or
 * alliance is read from the player's own alliance and its relations, not from the table.
 */
#include "rules/Residents.h"

#include "rules/Units.h"

namespace vantrel::server {
namespace {

// ownAlliance returns the first entry, so the alliance that players join has to stay at the top.
constexpr Alliance allianceTable[] = {
    {7, "Starwardens", "SW", Standing::own, false},
    {8, "Crimson Tide", "CT", Standing::war, false},
    {9, "Silent Orbit", "SO", Standing::peace, false},
    {10, "Free Traders", "FT", Standing::neutral, true},
};

// clang-format off
constexpr Resident residentTable[] = {
    // id name      alliance strength honour language
    {101, "Korvath",  10,    3,       120,   "en"},
    {102, "Pip",      0,     0,       0,     "en"},
    {103, "Lyra",     7,     6,       860,   "en"},
    {104, "Draven",   8,     9,       -540,  "en"},
    {105, "Mirelle",  9,     5,       310,   "fr"},
    {106, "Volkov",   7,     7,       420,   "ru"},
    {107, "Xinghe",   7,     5,       275,   "cn"},
    {108, "Falke",    10,    4,       40,    "de"},
    {109, "Yunhai",   9,     2,       15,    "tw"},
    {110, "Aurelius", 0,     12,      2400,  "en"},
    {111, "Zarya",    8,     6,       -80,   "ru"},
    {112, "Nomad",    0,     1,       0,     "en"},
};

/// From which strength on a power has a unit, and how many more with each further step.
struct Muster {
    int id, from, step;
};
constexpr Muster musters[] = {
    {unit::lightFighter, 1, 2}, {unit::smallCargo, 2, 1},  {unit::heavyFighter, 3, 3},   {unit::cruiser, 4, 2},
    {unit::largeCargo, 4, 1},   {unit::battleship, 5, 2},  {unit::bomber, 6, 1},         {unit::dreadnought, 7, 2},
    {unit::destroyer, 8, 1},    {unit::guardian, 9, 1},    {unit::rocketLauncher, 1, 2}, {unit::lightLaser, 3, 3},
    {unit::heavyLaser, 4, 1},   {unit::gaussCannon, 6, 1}, {unit::ionCannon, 7, 1},      {unit::plasmaTurret, 9, 1},
};
// clang-format on

Counts garrison(int strength) {
    Counts units;
    for (const Muster& muster : musters) {
        // Cruisers start at strength 4 with step 2, so strength 5 has 2 * (5 - 4 + 1) * 5 = 20 of
        // them. Below its starting strength a kind gets no entry, and strength 0 has no units at
        // all.
        if (strength >= muster.from)
            units[muster.id] = muster.step * (strength - muster.from + 1) * strength;
    }
    return units;
}

} // namespace

Holding holdingOf(Side side, int strength, bool moon) {
    using namespace unit;
    side.units = garrison(strength);
    add(side.research, {{weapons, strength - 1},
                        {shielding, strength - 2},
                        {armour, strength - 1},
                        {espionage, strength - 1},
                        {energy, strength},
                        {combustionDrive, strength}});
    Holding holding{std::move(side), moon};
    // A moon gets its own short set of buildings. On a planet, a side with id 0 gets none.
    if (moon)
        add(holding.buildings, {{moonBase, 1 + strength / 3}, {arrayRadar, strength / 3}});
    else if (holding.side.id != 0)
        add(holding.buildings, {{metalMine, 3 + 2 * strength},
                                {crystalMine, 2 + 2 * strength},
                                {deuteriumMine, 2 * strength},
                                {solarPlant, 4 + 2 * strength},
                                {robotics, strength},
                                {shipyard, strength},
                                {lab, strength}});
    // Grows with the square of the strength: strength 3 multiplies by 10 and gives {90000, 60000,
    // 25000}, strength 0 leaves the base amounts.
    holding.stock = Stock{9000, 6000, 2500} * (1 + strength * strength);
    return holding;
}

std::span<const Resident> residents() {
    return residentTable;
}

std::span<const Alliance> alliances() {
    return allianceTable;
}

const Alliance& ownAlliance() {
    return allianceTable[0];
}

bool belongsToOwnAlliance(const Player& player) {
    return player.inAlliance && player.alliance.id == ownAlliance().id;
}

// An allianceId of 0 matches no entry, which gives the null.
const Alliance* allianceOf(const Resident& resident) {
    return findId(allianceTable, resident.allianceId);
}

// Membership in the player's alliance is tested first, so a member counts as own whatever alliance
// the table names for them. A resident without an alliance is neutral.
Standing standingOf(const Player& player, const Resident& resident) {
    if (findId(player.alliance.members, resident.id))
        return Standing::own;
    const Alliance* alliance = allianceOf(resident);
    return alliance ? standingWith(player, alliance->id) : Standing::neutral;
}

Standing standingWith(const Player& player, int allianceId) {
    if (!player.inAlliance)
        return Standing::neutral;
    if (allianceId == player.alliance.id)
        return Standing::own;
    const Relation* relation = findIf(player.alliance.relations, [allianceId](const Relation& one) {
        return one.allianceId == allianceId;
    });
    return !relation                       ? Standing::neutral
           : relation->bond == Bond::ally  ? Standing::peace
           : relation->bond == Bond::enemy ? Standing::war
                                           : Standing::neutral;
}

// Leaves out the defences of the garrison: strength 1 gives 2 light fighters and no rocket
// launchers.
Counts warfleet(int strength) {
    return shipsAmong(garrison(strength));
}

} // namespace vantrel::server
