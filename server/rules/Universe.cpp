/*
 * Works out what lies at a position instead of storing it: who lives there, what it is called,
 * whether it has a moon or debris. The answers come from pick, which turns coordinates into a
 * repeatable number, with fixed entries for the home system. What the player has changed comes
 * first: own planets hide a resident, and entries in player.sites replace the starting state. For
 * a player with bigMap, questions about the map go to frontier instead.
 */
#include "rules/Universe.h"

#include <algorithm>

#include "rules/Frontier.h"

namespace vantrel::server {
namespace {

/// The residents of the home system by position; 0 is free.
constexpr int homeSystem[planetCount] = {101, 102, 0, 103, 0, 104, 105};

// Picks are taken modulo the length of these two lists, so adding a stem or an ending renames
// worlds everywhere.
constexpr const char* nameStems[] = {"Al",  "Bel", "Cor", "Dra", "Esk", "Fen", "Hal", "Ish",
                                     "Kel", "Mar", "Nov", "Or",  "Sol", "Tar", "Vey"};
constexpr const char* nameEndings[] = {"dara", "ion", "mos", "neth", "ora", "tis", "una", "vane"};

/// The questions asked about a position, each of which gets dice of its own.
enum class Trait { resident, moon, debris, level, stem, ending };

std::size_t pick(const Coords& at, Trait trait, std::size_t choices) {
    // Gives each position a number of its own as long as system stays below 1000 and position
    // below 100: 2, 34, 5 becomes 203405. The factor 16 below leaves room for the trait, so
    // reordering Trait would reshuffle the universe.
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

} // namespace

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
    // This test also guards the index into homeSystem below, which needs a position from 1 to
    // planetCount.
    if (!isPlanetPosition(at) || isOwn(player, at))
        return nullptr;
    if (inHomeSystem(at))
        return findId(residents(), homeSystem[at.position - 1]);
    // Draws from 5/3 as many numbers as there are residents, and one past the end means nobody.
    // With 9 residents that would be 15 choices, so about 3 in 5 positions are inhabited.
    const std::size_t index = pick(at, Trait::resident, residents().size() * 5 / 3);
    return index < residents().size() ? &residents()[index] : nullptr;
}

bool isFree(const Player& player, const Coords& at) {
    const bool planetPosition = player.bigMap ? frontier::isPlanetPosition(at) : isPlanetPosition(at);
    // isOwn is needed as well, because on the classic map residentAt also returns null for the
    // player's own planets.
    return planetPosition && !isOwn(player, at) && !residentAt(player, at);
}

bool residentHasMoon(const Player& player, const Coords& at) {
    if (player.bigMap)
        return frontier::residentHasMoon(at);
    // Does not tell whether anyone lives there; holdingAt asks residentAt first.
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
    // With first at 13, position 1 takes stem 14, Vey, and position 2 wraps round to stem 0, Al.
    return std::string(nameStems[(first + static_cast<std::size_t>(at.position)) % std::size(nameStems)]) +
           nameEndings[pick(at, Trait::ending, std::size(nameEndings))] + (moon ? " II" : "");
}

std::string frontier::bodyName(const Coords& at, bool moon) {
    // Without server:: the call would find this function itself and never end.
    return server::bodyName({at.galaxy - grownWest, at.system, at.position}, moon);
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
    // Starts a new entry from siteAt, so that a change adds to the debris already there: 1,000
    // more on 42,000 gives 43,000. An existing entry is left as it is.
    return player.sites.try_emplace(at, siteAt(player, at)).first->second;
}

} // namespace vantrel::server
