#pragma once

#include <optional>
#include <span>
#include <vector>

#include "rules/Residents.h"
#include "state/State.h"

namespace vantrel::server {

/// The universe of a player on the star map: a lattice of systems, one wherever galaxy and system are both
/// even or both odd. A system has five planet positions, three pirate bases at 6 to 8, a mine at 9 and its
/// outpost, the territory that alliances fight over, at 0. A nebula holds only its outpost, at 10; the
/// fortress system only the galaxy fortress, at 0. The systems around the first planet are laid out by
/// hand to hold one of each kind; dice keyed by the coordinates give the rest. Wars, occupations and
/// fleets run in rounds of minutes from `Player::worldStart`, so that a player sees them change.
namespace frontier {

inline constexpr int galaxies = 84;
inline constexpr int systems = 400;
inline constexpr int planets = 5;
inline constexpr int firstPirate = 6;
inline constexpr int lastPirate = 8;
inline constexpr int minePosition = 9;
inline constexpr int outpostPosition = 0;
inline constexpr int nebulaPosition = 10;
/// The frontier grew westwards by so many galaxies once its first planets were settled. Its dice and the
/// names of its planets count galaxies from its old western edge, so that every place east of that edge
/// kept the looks it had.
inline constexpr int grownWest = 52;

/// A player settled before the frontier grew keeps the places of then, with home at 4:196: moves every
/// place that the player's records name by the growth, so that home stands where the map now expects it.
/// Leaves a player settled since as it is.
void catchUpWithGrowth(Player& player);

/// The protocol's target types of an outpost and of a fort or the fortress.
inline constexpr int outpostType = 4;
inline constexpr int fortType = 5;

/// Far enough from every edge that the territory map around it fills the widest screen and drags both ways.
inline constexpr Coords home = {56, 196, 3};
inline constexpr Coords fortress = {58, 200, outpostPosition};
/// Systems nearer than this, in galaxies and systems together, lie in the fortress's area.
inline constexpr int fortressRange = 4;
/// Where the client sends an attack on the pirate that crosses the map.
inline constexpr Coords roamingPirate = {299, 299, 8};
inline constexpr int highestPirateLevel = 10;
/// A colony gains so many fields for each level of its system's territory.
inline constexpr int fieldsPerTerritoryLevel = 5;
/// An expedition's chance of an item in a nebula, for each level of the nebula.
inline constexpr int dropPercentPerLevel = 5;
inline constexpr Time occupationTime = 3 * minute;
/// The world's own fleets keep the time of the contested outpost: every leg of theirs lasts whole beats and
/// ends on one, as each occupation there does, so that the maps learn of several arrivals at once and then
/// stay still for minutes.
inline constexpr Time beat = 5 * minute;
/// The first beat comes when the first occupation of the contested outpost ends.
inline constexpr Time beatPhase = occupationTime;
/// The first beat at that moment or after it.
Time nextBeat(const Player& player, Time at);

/// Is a system of the lattice: the position does not count.
bool isCell(const Coords& at);
/// The same place at position 0, by which systems are keyed.
Coords systemOf(const Coords& at);
bool isFortress(const Coords& at);
bool isNebula(const Coords& at);
bool isBarrier(const Coords& at);
/// The nebulae, which the client has to be told.
std::span<const Coords> nebulae();
/// Can hold a planet: a position from 1 to 5 of an ordinary system.
bool isPlanetPosition(const Coords& at);

const Resident* residentAt(const Player& player, const Coords& at);
/// The name that a planet or moon of the frontier has until somebody renames it.
std::string bodyName(const Coords& at, bool moon);
/// A planet of that resident among the systems laid out by hand; else the first planet.
Coords homeOf(const std::string& resident);
bool residentHasMoon(const Coords& at);
/// The debris that lies there before anybody fights.
Stock firstDebris(const Player& player, const Coords& at);

/// The level of the pirates there, the crossing one included; none where there are none.
std::optional<int> pirateLevel(const Player& player, const Coords& at);

struct Mine {
    int resource = 0; ///< 901 to 903, or 921 for dark matter.
    int level = 0;
    double output = 0; ///< An hour.
};

std::optional<Mine> mineAt(const Coords& at);

/// A system's outpost at one moment.
struct Territory {
    int level = 1;
    bool fort = false;
    const Alliance* holder = nullptr;
    std::string owner; ///< The member who holds it for the alliance.
    const Alliance* occupier = nullptr;
    Time occupiedFrom = 0;
    Time occupiedUntil = 0;
    Time abandonedFrom = 0;
    Time abandonedUntil = 0; ///< Above the present while the holder gives it up.
    Time peaceUntil = 0;
    double hitPoints = 0;
    int garrisons = 0; ///< Fleets of outlaws that guard it.
    Time garrisonsReturnAt = 0;
};

Territory territoryAt(const Player& player, const Coords& at);
/// The systems laid out by hand whose outposts are being occupied now.
std::vector<Coords> occupiedSystems(const Player& player);
/// A member who stands for the alliance, chosen by the dice; empty for none.
std::string memberOf(const Alliance* alliance, std::size_t dice);

/// How the alliance stands with the player's; a player outside the alliance stands apart from all.
Standing standingOf(const Player& player, const Alliance* alliance);
/// How the star map tells that standing: 1 own, 2 peace, 3 war, 0 the others.
int relationCode(const Player& player, const Alliance* alliance);

struct Title {
    int id;
    std::string holder; ///< Empty while it is free.
};

/// The galaxy fortress, over which the alliances fight a war that ends in peace and starts again.
struct Fortress {
    bool atWar = true;
    Time endsAt = 0; ///< Of the present war or peace.
    int round = 0;
    const Alliance* holder = nullptr; ///< Who held it when this round began; null before the first.
    std::vector<Title> titles;
};

inline constexpr Time warLength = 25 * minute;
inline constexpr Time peaceLength = 5 * minute;

Fortress fortressOf(const Player& player);
/// The alliance that wins that round's war.
const Alliance* warWinner(int round);
/// The round whose war gave the fortress to its present holder: titles given in it last until the
/// next war is won.
int holdingRound(const Fortress& fortress);
/// The fortress title that a player or resident of that name holds.
std::optional<int> titleHeldBy(const Player& player, const std::string& name);

struct Emperor {
    std::string name; ///< The leader of the alliance that won.
    Time crowned = 0;
};

/// Those who held the fortress, the latest last.
std::vector<Emperor> pastEmperors(const Player& player);

/// A fleet of another player on its way to the fortress.
struct FortressFleet {
    int id = 0;
    const Resident* owner = nullptr;
    Coords from;
    Time start = 0;
    Time arrival = 0;
};

/// Those in flight now, in the order of their start.
std::vector<FortressFleet> fortressFleets(const Player& player);

/// A fleet of another player that flies a course of several legs near the first planet, over and over:
/// out along the course, a stay at its end, and back the same way.
struct Patrol {
    int id = 0;
    const Resident* owner = nullptr;
    Mission mission = Mission::transport;
    /// From start to end, with the planet positions of both; 0 for the system itself.
    std::vector<Coords> course;
    Leg leg = Leg::outbound;
    Time start = 0;   ///< Of the present round's outbound leg.
    Time arrival = 0; ///< At the end of the course.
    Time back = 0;    ///< Home again.
    bool dangerous = false;
};

/// Where each patrol is at the player's present: its legs end within the first minutes of a world.
std::vector<Patrol> patrols(const Player& player);

/// The standing of whoever controls an outpost or the fortress: its occupier while it is being taken,
/// else its holder, neutral for nobody; none for any other place.
std::optional<Standing> controlOf(const Player& player, const Coords& at);

/// Whether an attack there comes to the defence of the fortress that the player's alliance holds.
bool defendsFortress(const Player& player, const Coords& at);
/// After a victory at a plain outpost that another alliance holds, or nobody does, the player's alliance
/// begins to occupy it; it holds it when the occupation ends. False where nothing changes.
bool occupy(Player& player, const Coords& at);
/// Makes a fort of the alliance of a plain outpost that nobody else holds. False where it cannot.
bool raiseFort(Player& player, const Coords& at);

/// The garrison or pirates that fight for a place that is not a planet; none where nobody does.
std::optional<Holding> outlawHolding(const Player& player, const Coords& at);

/// The text, "place.<kind>", that names what stands at a position that is not a planet's.
std::string placeText(const Coords& at);

/// The rank among everybody in the universe of a resident, or with null of the player.
int rankOf(const Resident* resident);

} // namespace frontier

} // namespace vantrel::server
