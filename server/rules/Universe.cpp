#include "rules/Universe.h"

#include <algorithm>

#include "rules/Frontier.h"
#include "rules/Units.h"

namespace vantrel::server {
namespace {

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

/// The residents of the home system by position; 0 is free.
constexpr int homeSystem[planetCount] = {101, 102, 0, 103, 0, 104, 105};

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

constexpr const char* nameStems[] = {"Al",  "Bel", "Cor", "Dra", "Esk", "Fen", "Hal", "Ish",
                                     "Kel", "Mar", "Nov", "Or",  "Sol", "Tar", "Vey"};
constexpr const char* nameEndings[] = {"dara", "ion", "mos", "neth", "ora", "tis", "una", "vane"};

/// The questions asked about a position, each of which gets dice of its own.
enum class Trait { resident, moon, debris, level, stem, ending };

std::size_t pick(const Coords& at, Trait trait, std::size_t choices) {
    const int place = (at.galaxy * 1000 + at.system) * 100 + at.position;
    return scramble(static_cast<std::uint64_t>(place) * 16 + static_cast<unsigned>(trait)) % choices;
}

bool isClassicSystem(const Coords& at) {
    return at.galaxy >= 1 && at.galaxy <= galaxyCount && at.system >= 1 && at.system <= systemCount;
}

bool isPlanetPosition(const Coords& at) {
    return isClassicSystem(at) && at.position >= 1 && at.position <= planetCount;
}

bool isOutlawPosition(const Coords& at) {
    return isClassicSystem(at) && (at.position == piratePosition || at.position == pollutedPosition);
}

bool inHomeSystem(const Coords& at) {
    return at.galaxy == homeCoords.galaxy && at.system == homeCoords.system;
}

bool isOwn(const Player& player, const Coords& at) {
    return findIf(player.planets, [&at](const Planet& planet) { return planet.at == at; }) != nullptr;
}

/// The neighbour that has a moon and debris from the start.
bool isShowpiece(const Coords& at) {
    return inHomeSystem(at) && at.position == 1;
}

Counts garrison(int strength) {
    Counts units;
    for (const Muster& muster : musters) {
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

const Alliance* allianceOf(const Resident& resident) {
    return findId(allianceTable, resident.allianceId);
}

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

Bounds boundsOf(const Player& player) {
    if (player.bigMap)
        return {frontier::galaxies, frontier::systems, frontier::planets};
    return {galaxyCount, systemCount, planetCount};
}

bool isSystem(const Player& player, const Coords& at) {
    return player.bigMap ? frontier::isCell(at) : isClassicSystem(at);
}

Planet* ownBodyAt(Player& player, const Coords& at, bool moon) {
    return findIf(player.planets,
                  [&](const Planet& planet) { return planet.at == at && planet.moon == moon; });
}

const Resident* residentAt(const Player& player, const Coords& at) {
    if (player.bigMap)
        return frontier::residentAt(player, at);
    if (!isPlanetPosition(at) || isOwn(player, at))
        return nullptr;
    if (inHomeSystem(at))
        return findId(residentTable, homeSystem[at.position - 1]);
    const std::size_t index = pick(at, Trait::resident, std::size(residentTable) * 5 / 3);
    return index < std::size(residentTable) ? &residentTable[index] : nullptr;
}

bool isFree(const Player& player, const Coords& at) {
    const bool planetPosition = player.bigMap ? frontier::isPlanetPosition(at) : isPlanetPosition(at);
    return planetPosition && !isOwn(player, at) && !residentAt(player, at);
}

bool residentHasMoon(const Player& player, const Coords& at) {
    if (player.bigMap)
        return frontier::residentHasMoon(at);
    return inHomeSystem(at) ? isShowpiece(at) : pick(at, Trait::moon, 4) == 0;
}

std::optional<int> pirateBaseLevel(const Player& player, const Coords& at) {
    if (player.bigMap)
        return frontier::pirateLevel(player, at);
    if (isClassicSystem(at) && at.position == piratePosition)
        return outlawLevel(at);
    return std::nullopt;
}

int outlawLevel(const Coords& at) {
    if (inHomeSystem(at))
        return at.position == pollutedPosition ? 1 : 2;
    return 1 + static_cast<int>(pick(at, Trait::level, 10));
}

std::string bodyName(const Coords& at, bool moon) {
    // The positions of a system take the stems in turn, so that no two neighbours share a name.
    const std::size_t first = pick({at.galaxy, at.system, 0}, Trait::stem, std::size(nameStems));
    return std::string(nameStems[(first + static_cast<std::size_t>(at.position)) % std::size(nameStems)]) +
           nameEndings[pick(at, Trait::ending, std::size(nameEndings))] + (moon ? " II" : "");
}

Counts warfleet(int strength) {
    return shipsAmong(garrison(strength));
}

std::optional<Holding> holdingAt(const Player& player, const Coords& at, bool moon) {
    if (player.bigMap && !frontier::isPlanetPosition(at))
        return moon ? std::nullopt : frontier::outlawHolding(player, at);
    if (isOutlawPosition(at) && !moon && !player.bigMap)
        return holdingOf({0, "", at}, outlawLevel(at), false);
    const Resident* resident = residentAt(player, at);
    if (!resident || (moon && !residentHasMoon(player, at)))
        return std::nullopt;
    return holdingOf({resident->id, resident->name, at}, resident->strength / (moon ? 2 : 1), moon);
}

Site siteAt(const Player& player, const Coords& at) {
    if (const auto changed = player.sites.find(at); changed != player.sites.end())
        return changed->second;
    if (player.bigMap)
        return {frontier::firstDebris(player, at)};
    const bool littered = inHomeSystem(at) ? isShowpiece(at) : pick(at, Trait::debris, 5) == 0;
    return {littered && residentAt(player, at) ? Stock{42'000, 18'500, 0} : Stock{}};
}

Site& changeSite(Player& player, const Coords& at) {
    return player.sites.try_emplace(at, siteAt(player, at)).first->second;
}

} // namespace vantrel::server
