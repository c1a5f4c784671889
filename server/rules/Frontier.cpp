/*
 * Works out what lies at a place on the map for a player at a given moment. Little of it is
 * stored: a place comes from the `laidOut` table or else from `pick`, which gives the same dice
 * for the same question, and what changes with time is derived from `player.now` and
 * `player.worldStart`. `territoryAt` lays these sources over each other with the player's claims
 * on top. `occupy` and `raiseFort` write such claims, and `controlOf` reads the result.
 * `catchUpWithGrowth` moves stored coordinates to the grown map and has to run before they are
 * compared with it.
 */
#include "rules/Frontier.h"

#include <algorithm>
#include <array>

#include "rules/Units.h"

namespace vantrel::server::frontier {
namespace {

constexpr int starwardens = 7;
constexpr int crimsonTide = 8;
constexpr int silentOrbit = 9;
constexpr int freeTraders = 10;

constexpr Time shortestFortressFlight = beat;
constexpr Time longestFortressFlight = 2 * beat;
constexpr int fortressFleetIds = 900'000;
constexpr int fortressStrength = 12;
constexpr Stock firstDebrisField = {42'000, 18'500, 0};

/// What a hand-laid outpost does over time.
enum class Outpost {
    own,        ///< Held by the player for the alliance.
    held,       ///< Held by `holder`, nothing happening.
    contested,  ///< Changes hands between the player's alliance and its enemy, round after round.
    abandoning, ///< Given up by `holder` and taken again, round after round.
    peace,      ///< Held by `holder` under a peace that is always renewed.
    fort,       ///< A fort of `holder`.
    unheld,
};

// A system written out by hand. Its row takes the place of the dice for residents, moons, debris,
// pirates, mine and outpost, and keeps the dice from making the system a barrier.
struct Laid {
    // `laidAt` compares whole coordinates, so the position written here has to equal
    // `outpostPosition`.
    Coords system;
    int residents[planets]; ///< By position; 0 for free or the player's own.
    unsigned moons;         ///< One bit for each position, from 1 in the lowest.
    unsigned debris;
    int pirates[lastPirate - firstPirate + 1]; ///< Levels; 0 for none.
    int mine;
    int mineLevel;
    Outpost outpost;
    int holder;
    int level;
};

// clang-format off
constexpr Laid laidOut[] = {
    // system       residents at 1 to 5        moons    debris   pirates     mine level  outpost             holder       level
    {{56, 196, 0}, {103, 102, 0,   104, 0},   0b00001, 0b01000, {1, 3, 5},  901, 4, Outpost::own,        starwardens, 3},
    {{57, 197, 0}, {0,   105, 0,   110, 101}, 0b11000, 0b10000, {2, 0, 7},  902, 3, Outpost::contested,  starwardens, 4},
    {{55, 195, 0}, {108, 0,   112, 111, 0},   0b00000, 0b01000, {4, 6, 0},  903, 5, Outpost::abandoning, freeTraders, 2},
    {{57, 195, 0}, {109, 106, 0,   109, 107}, 0b00001, 0b10000, {0, 8, 9},  921, 2, Outpost::peace,      silentOrbit, 5},
    {{55, 197, 0}, {104, 111, 0,   101, 102}, 0b00001, 0b00000, {10, 0, 0}, 901, 6, Outpost::fort,       crimsonTide, 6},
    {{56, 198, 0}, {0,   112, 0,   108, 0},   0b00000, 0b00000, {1, 2, 0},  902, 1, Outpost::unheld,     0,           1},
    {{56, 194, 0}, {111, 104, 107, 0,   103}, 0b00010, 0b00000, {0, 5, 6},  903, 4, Outpost::held,       crimsonTide, 5},
};
// clang-format on

struct Nebula {
    Coords system;
    int level;
};

constexpr Nebula nebulaList[] = {{{54, 196, 0}, 4}, {{60, 40, 0}, 2},  {{55, 77, 0}, 3},  {{62, 120, 0}, 5},
                                 {{53, 233, 0}, 1}, {{59, 301, 0}, 6}, {{63, 351, 0}, 3}, {{57, 13, 0}, 2},
                                 {{61, 189, 0}, 4}, {{64, 398, 0}, 6}, {{3, 61, 0}, 3},   {{12, 290, 0}, 5},
                                 {{9, 151, 0}, 2},  {{22, 98, 0}, 4},  {{30, 330, 0}, 1}, {{45, 143, 0}, 4},
                                 {{48, 330, 0}, 6}, {{71, 143, 0}, 2}, {{78, 220, 0}, 5}};

// The coordinates without the levels, worked out at compile time, so that `nebulae` can hand out a
// span over storage that lasts as long as the program.
constexpr auto nebulaCoords = [] {
    std::array<Coords, std::size(nebulaList)> coords{};
    for (std::size_t i = 0; i < coords.size(); ++i)
        coords[i] = nebulaList[i].system;
    return coords;
}();

constexpr Coords laidBarrier = {58, 196, 0};

/// The questions asked about a place, each of which gets dice of its own.
enum class Trait {
    // The number of a trait goes into the dice in `pick`, so a new one belongs at the end:
    // inserted earlier, it would reroll the answers to those after it. Each place has 64 numbers,
    // and traits use them from 32 on, which leaves room for 32 traits before they run into the
    // next place.
    barrier,
    resident,
    moon,
    debris,
    pirates,
    pirateLevel,
    mine,
    mineKind,
    mineLevel,
    holder,
    level,
    fort
};

std::size_t pick(const Coords& at, Trait trait, std::size_t choices) {
    // Counting galaxies from `grownWest` keeps a place's dice the same after the map has grown.
    // System and position get digits of their own: 10 galaxies from there, system 200, position 3
    // gives 1,020,003.
    const auto place =
        static_cast<std::uint64_t>(((at.galaxy - grownWest) * 1000 + at.system) * 100 + at.position);
    return scramble(place * 64 + 32 + static_cast<unsigned>(trait)) % choices;
}

const Laid* laidAt(const Coords& at) {
    const Coords system = systemOf(at);
    return findIf(laidOut, [&system](const Laid& laid) { return laid.system == system; });
}

bool isOrdinary(const Coords& at) {
    return isCell(at) && !isFortress(at) && !isNebula(at) && !isBarrier(at);
}

bool isOwn(const Player& player, const Coords& at) {
    return findIf(player.planets, [&at](const Planet& planet) { return planet.at == at; }) != nullptr;
}

const Alliance* allianceWithId(int id) {
    return id == 0 ? nullptr : findIf(alliances(), [id](const Alliance& one) { return one.id == id; });
}

/// Where a round of `length` that goes on without end started, for the player's present.
Time roundStart(const Player& player, Time length) {
    // Whole-number division drops the round that has begun: 25 minutes into rounds of 10 gives
    // minute 20. A present before the world's start counts as the start.
    const Time since = std::max<Time>(0, player.now - player.worldStart);
    return player.worldStart + since / length * length;
}

void laidTerritory(const Player& player, const Laid& laid, Territory& territory) {
    const Alliance* holder = allianceWithId(laid.holder);
    const auto hold = [&](const Alliance* alliance, std::string owner) {
        territory.holder = alliance;
        territory.owner = std::move(owner);
    };
    switch (laid.outpost) {
    case Outpost::own: hold(holder, player.name); break;
    // The number passed to `memberOf` is fixed for the system, so the same member is named on each
    // call.
    case Outpost::held: hold(holder, memberOf(holder, laid.system.system)); break;
    case Outpost::unheld: break;
    case Outpost::fort:
        hold(holder, memberOf(holder, laid.system.galaxy));
        territory.fort = true;
        break;
    case Outpost::peace:
        hold(holder, memberOf(holder, 0));
        // The end of the running round, so it lies ahead of the present: at minute 25 it is minute
        // 40.
        territory.peaceUntil = roundStart(player, 20 * minute) + 20 * minute;
        break;
    case Outpost::abandoning: {
        // Eight minutes of giving it up, ending on a beat, then two in which nobody holds it.
        const Time start = roundStart(player, 2 * beat);
        if (player.now < start + 8 * minute) {
            hold(holder, memberOf(holder, 1));
            territory.abandonedFrom = start;
            territory.abandonedUntil = start + 8 * minute;
        }
        break;
    }
    case Outpost::contested: {
        // The enemy occupies it for three minutes and holds it until the next beat; then the player's
        // alliance does.
        const Time start = roundStart(player, 2 * beat);
        const Time into = player.now - start;
        const Alliance* own = allianceWithId(starwardens);
        const Alliance* enemy = allianceWithId(crimsonTide);
        const bool enemyTurn = into < beat;
        const Alliance* taker = enemyTurn ? enemy : own;
        const Alliance* loser = enemyTurn ? own : enemy;
        const Time occupationStart = start + (enemyTurn ? 0 : beat);
        if (player.now < occupationStart + occupationTime) {
            // Until the occupation ends, the loser stays the holder and the taker shows as
            // `occupier`.
            hold(loser, memberOf(loser, 2));
            territory.occupier = taker;
            territory.occupiedFrom = occupationStart;
            territory.occupiedUntil = occupationStart + occupationTime;
        } else {
            hold(taker, memberOf(taker, 2));
        }
        break;
    }
    }
}

/// Alliances of the far frontier: they hold territories there and take part in nothing else.
constexpr Alliance farHolders[] = {
    {21, "Ember Reach", "ER", Standing::neutral, false},
    {22, "Quiet Lanterns", "QL", Standing::neutral, false},
};

void generatedTerritory(const Coords& at, Territory& territory) {
    territory.level = 1 + static_cast<int>(pick(at, Trait::level, 6));
    // Low numbers choose a known alliance, the next two a far holder, and the rest leave the
    // territory unheld with just its level. With four known alliances, for example, 0 to 3 would
    // be theirs, 4 and 5 the far holders' and 6 to 8 nobody's.
    const std::size_t holder = pick(at, Trait::holder, 9);
    const std::size_t known = std::size(alliances());
    if (holder >= known + std::size(farHolders))
        return;
    territory.holder = holder < known ? &alliances()[holder] : &farHolders[holder - known];
    territory.owner = memberOf(territory.holder, pick(at, Trait::resident, 7));
    territory.fort = pick(at, Trait::fort, 7) == 0;
}

/// What the player's own deeds made of the territory.
void claimedTerritory(const Player& player, const Claim& claim, Territory& territory) {
    territory.holder = allianceWithId(claim.allianceId);
    territory.owner = claim.owner;
    territory.fort = claim.fort;
    // The claim replaces the timed states underneath. Otherwise an occupation or a peace from the
    // `laidOut` row would go on showing beside it.
    territory.occupier = nullptr;
    territory.occupiedFrom = territory.occupiedUntil = 0;
    territory.abandonedFrom = territory.abandonedUntil = 0;
    territory.peaceUntil = 0;
    // The time has three meanings. Ahead of the present, the occupation is running and the holder
    // named in the claim stays. Passed, it has succeeded and the player holds the place. At 0
    // there was none, and the claim's alliance and owner stand as they are.
    if (claim.occupiedUntil > player.now) {
        territory.occupier = &ownAlliance();
        territory.occupiedFrom = claim.occupiedFrom;
        territory.occupiedUntil = claim.occupiedUntil;
    } else if (claim.occupiedUntil != 0) {
        territory.holder = &ownAlliance();
        territory.owner = player.name;
    }
    // Read after the occupation, so that a finished abandonment also empties a territory that the
    // player had taken.
    if (claim.abandonedUntil > player.now) {
        territory.abandonedFrom = claim.abandonedFrom;
        territory.abandonedUntil = claim.abandonedUntil;
    } else if (claim.abandonedUntil != 0) {
        territory.holder = nullptr;
        territory.owner.clear();
    }
}

std::vector<Title> titlesUnder(const Player& player, const Alliance* holder) {
    // The side that holds the fortress takes 101 and 103, and names from the other side get 201
    // and 202. Titles with an empty holder are the ones that `fortressOf` may fill from the
    // player's grants.
    const bool ours = holder && holder->id == starwardens;
    const std::string first = ours ? player.name : "Draven";
    const std::string second = ours ? "Lyra" : "Zarya";
    const std::string shamed = ours ? "Draven" : player.name;
    return {{101, first}, {103, second}, {105, ours ? "Volkov" : ""},    {108, ""},
            {109, ""},    {201, shamed}, {202, ours ? "Zarya" : "Lyra"}, {203, ""},
            {204, ""}};
}

} // namespace

const Alliance* warWinner(int round) {
    // Even rounds, 0 among them, go to the player's alliance and odd ones to its enemy, so the
    // fortress changes hands with each war.
    return allianceWithId(round % 2 == 0 ? starwardens : crimsonTide);
}

namespace {

void moveWest(Coords& at) {
    // `roamingPirate` is recognised by comparing coordinates, so a shifted copy would no longer be
    // found.
    if (at != roamingPirate)
        at.galaxy += grownWest;
}

void moveWest(Mail& mail) {
    moveWest(mail.battle.attacker.at);
    moveWest(mail.battle.defender.at);
    moveWest(mail.spied.side.at);
}

template <class Value>
void moveWest(std::map<Coords, Value>& keyed) {
    // The keys of a map cannot be changed in place, so it is built anew with the values moved
    // over.
    std::map<Coords, Value> moved;
    for (auto& [at, value] : keyed) {
        Coords to = at;
        moveWest(to);
        moved.emplace(to, std::move(value));
    }
    keyed = std::move(moved);
}

} // namespace

void catchUpWithGrowth(Player& player) {
    // Where the home planet lay before the map grew. The move takes it away from there, so a
    // second call finds no match and shifts nothing twice.
    const Coords before{home.galaxy - grownWest, home.system, home.position};
    if (!player.bigMap || player.planets.empty() || player.home().at != before)
        return;
    // A further kind of record that stores coordinates needs a loop of its own here, or it would
    // point to a place `grownWest` galaxies off.
    for (Planet& planet : player.planets)
        moveWest(planet.at);
    for (Fleet& fleet : player.fleets)
        moveWest(fleet.target);
    for (Raid& raid : player.raids)
        moveWest(raid.from);
    for (Invitation& invitation : player.invitations)
        moveWest(invitation.target);
    for (Bookmark& bookmark : player.bookmarks)
        moveWest(bookmark.at);
    for (Mail& mail : player.mail)
        moveWest(mail);
    for (SharedReport& report : player.alliance.reports)
        moveWest(report.mail);
    moveWest(player.sites);
    moveWest(player.claims);
}

bool isCell(const Coords& at) {
    // Cells lie as on a chessboard: {56, 196} and {57, 197} are cells, {56, 197} is not. The
    // position is not looked at.
    return at.galaxy >= 1 && at.galaxy <= galaxies && at.system >= 1 && at.system <= systems &&
           at.galaxy % 2 == at.system % 2;
}

Coords systemOf(const Coords& at) {
    return {at.galaxy, at.system, outpostPosition};
}

bool isFortress(const Coords& at) {
    return systemOf(at) == fortress;
}

bool isNebula(const Coords& at) {
    return std::ranges::find(nebulaCoords, systemOf(at)) != std::end(nebulaCoords);
}

bool isBarrier(const Coords& at) {
    if (systemOf(at) == laidBarrier)
        return true;
    // About one system in 40 that nothing else claims. The dice get the system and not the
    // position, so a barrier covers all of it. `isOrdinary` calls this function, so calling it
    // from here would never end.
    return isCell(at) && !laidAt(at) && !isNebula(at) && !isFortress(at) &&
           pick(systemOf(at), Trait::barrier, 40) == 0;
}

std::span<const Coords> nebulae() {
    return nebulaCoords;
}

bool isPlanetPosition(const Coords& at) {
    return isOrdinary(at) && at.position >= 1 && at.position <= planets;
}

const Resident* residentAt(const Player& player, const Coords& at) {
    // The player's own planets are ruled out first, which hides a resident that the table or the
    // dice would put there.
    if (!isPlanetPosition(at) || isOwn(player, at))
        return nullptr;
    if (const Laid* laid = laidAt(at))
        return findId(residents(), laid->residents[at.position - 1]);
    // With five thirds as many choices as residents, about two positions in five stay free: 12
    // residents would give 20 choices, of which 12 name someone and 8 nobody.
    const std::size_t index = pick(at, Trait::resident, residents().size() * 5 / 3);
    return index < residents().size() ? &residents()[index] : nullptr;
}

Coords homeOf(const std::string& resident) {
    // The first hit in table order counts, so the order of the rows matters: resident 104 stands
    // in three of them and is at home at {56, 196, 4}. A name that stands in no row gets `home`.
    for (const Laid& laid : laidOut) {
        for (int position = 1; position <= planets; ++position) {
            const Resident* one = findId(residents(), laid.residents[position - 1]);
            if (one && one->name == resident)
                return {laid.system.galaxy, laid.system.system, position};
        }
    }
    return home;
}

bool residentHasMoon(const Coords& at) {
    // Position 1 is the lowest bit, so 0b11000 means moons at 4 and 5. The position has to be at
    // least 1 for the shift. Whether someone lives there is not checked.
    if (const Laid* laid = laidAt(at))
        return (laid->moons >> (at.position - 1) & 1) != 0;
    return pick(at, Trait::moon, 4) == 0;
}

Stock firstDebris(const Player& player, const Coords& at) {
    // Debris needs a resident, so free positions and the player's own planets start without it.
    if (!frontier::residentAt(player, at))
        return {};
    const Laid* laid = laidAt(at);
    const bool littered =
        laid ? (laid->debris >> (at.position - 1) & 1) != 0 : pick(at, Trait::debris, 5) == 0;
    return littered ? firstDebrisField : Stock{};
}

std::optional<int> pirateLevel(const Player& player, const Coords& at) {
    // Comes before the checks on the cell: this pirate is known by its coordinates alone, and its
    // level is kept with the player.
    if (at == roamingPirate)
        return player.pirateLevel;
    if (!isOrdinary(at) || at.position < firstPirate || at.position > lastPirate)
        return std::nullopt;
    if (const Laid* laid = laidAt(at)) {
        const int level = laid->pirates[at.position - firstPirate];
        return level > 0 ? std::optional(level) : std::nullopt;
    }
    // Two of the five outcomes leave the position without pirates.
    if (pick(at, Trait::pirates, 5) < 2)
        return std::nullopt;
    return 1 + static_cast<int>(pick(at, Trait::pirateLevel, highestPirateLevel));
}

std::optional<Mine> mineAt(const Coords& at) {
    if (!isOrdinary(at))
        return std::nullopt;
    Mine mine;
    if (const Laid* laid = laidAt(at)) {
        mine.resource = laid->mine;
        mine.level = laid->mineLevel;
    } else {
        // About half of the places asked for have a mine. The dice read the position too, so a
        // caller has to ask with the same position to get the same mine.
        if (pick(at, Trait::mine, 2) == 0)
            return std::nullopt;
        // The repeats are the odds: three in eight for metal, two each for crystal and deuterium,
        // one for dark matter.
        constexpr int kinds[] = {unit::metal,     unit::metal,     unit::crystal, unit::crystal,
                                 unit::deuterium, unit::deuterium, unit::metal,   unit::darkMatter};
        mine.resource = kinds[pick(at, Trait::mineKind, std::size(kinds))];
        mine.level = 1 + static_cast<int>(pick(at, Trait::mineLevel, 5));
    }
    const double hourly = mine.resource == unit::metal       ? 400
                          : mine.resource == unit::crystal   ? 250
                          : mine.resource == unit::deuterium ? 150
                                                             : 2;
    // A crystal mine of level 3 gives 250 * 3 = 750 an hour.
    mine.output = hourly * mine.level;
    return mine;
}

Territory territoryAt(const Player& player, const Coords& at) {
    Territory territory;
    const Coords system = systemOf(at);
    // A nebula is settled here with just a level: no holder, no garrisons, and a claim on it is
    // not looked at.
    if (const Nebula* nebula =
            findIf(nebulaList, [&system](const Nebula& one) { return one.system == system; })) {
        territory.level = nebula->level;
        return territory;
    }
    if (const Laid* laid = laidAt(system)) {
        territory.level = laid->level;
        laidTerritory(player, *laid, territory);
        if (laid->outpost == Outpost::fort)
            territory.garrisons = 6;
        else if (laid->outpost == Outpost::held)
            territory.garrisons = 3;
        // A fort's garrisons return when the running round of seven minutes ends. For the other
        // outposts the time is the world's start.
        territory.garrisonsReturnAt =
            laid->outpost == Outpost::fort ? roundStart(player, 7 * minute) + 7 * minute : player.worldStart;
    } else {
        generatedTerritory(system, territory);
        // A level 1 territory has no garrison, a level 6 one has five.
        territory.garrisons = territory.level - 1;
    }
    // Whoever won the fortress's last war holds its cell, on the territory map as on the star map.
    if (isFortress(system)) {
        territory.holder = fortressOf(player).holder;
        territory.owner = memberOf(territory.holder, pick(system, Trait::resident, 7));
    }
    // Claims come after the table, the dice and the fortress, because they override all three.
    if (const auto claim = player.claims.find(system); claim != player.claims.end())
        claimedTerritory(player, claim->second, territory);
    // Has to follow the claim, which can raise a fort or take one away. A fort of level 5 gets
    // 400,000.
    if (territory.fort)
        territory.hitPoints = 80'000.0 * territory.level;
    return territory;
}

std::vector<Coords> occupiedSystems(const Player& player) {
    std::vector<Coords> systems;
    for (const Laid& laid : laidOut) {
        if (territoryAt(player, laid.system).occupier)
            systems.push_back(laid.system);
    }
    return systems;
}

std::string memberOf(const Alliance* alliance, std::size_t dice) {
    std::vector<const Resident*> members;
    for (const Resident& resident : residents()) {
        if (alliance && resident.allianceId == alliance->id)
            members.push_back(&resident);
    }
    // The remainder lets callers pass a number of any size. The check for an empty list, which is
    // also what a null alliance gives, keeps it from dividing by zero.
    return members.empty() ? "" : members[dice % members.size()]->name;
}

Standing standingOf(const Player& player, const Alliance* alliance) {
    return alliance ? standingWith(player, alliance->id) : Standing::neutral;
}

int relationCode(const Player& player, const Alliance* alliance) {
    switch (standingOf(player, alliance)) {
    case Standing::own: return 1;
    case Standing::peace: return 2;
    case Standing::war: return 3;
    default: return 0;
    }
}

Fortress fortressOf(const Player& player) {
    constexpr Time length = warLength + peaceLength;
    const Time since = std::max<Time>(0, player.now - player.worldStart);
    Fortress fortress;
    fortress.round = static_cast<int>(since / length);
    const Time start = player.worldStart + fortress.round * length;
    fortress.atWar = player.now < start + warLength;
    fortress.endsAt = start + (fortress.atWar ? warLength : length);
    // While a war lasts, the winner of the one before still holds the fortress. So the enemy holds
    // it through the war of round 0, the player's alliance through the peace of round 0 and the
    // war of round 1, and the enemy again from the peace of round 1.
    if (!fortress.atWar)
        fortress.holder = warWinner(fortress.round);
    else if (fortress.round > 0)
        fortress.holder = warWinner(fortress.round - 1);
    else
        fortress.holder = allianceWithId(crimsonTide);
    fortress.titles = titlesUnder(player, fortress.holder);
    for (const TitleGrant& grant : player.titleGrants) {
        Title* title = findId(fortress.titles, grant.titleId);
        // A grant lasts as long as the holding period it was given in, and it fills a title that
        // is still open. Of two grants for one title, the earlier in the list counts.
        if (grant.period == holdingRound(fortress) && title && title->holder.empty())
            title->holder = grant.holder;
    }
    return fortress;
}

int holdingRound(const Fortress& fortress) {
    // The war of round 3 gives 2 and its peace 3, so the number changes just when the fortress
    // passes to the next winner. The first war gives -1.
    return fortress.atWar ? fortress.round - 1 : fortress.round;
}

std::optional<int> titleHeldBy(const Player& player, const std::string& name) {
    for (const Title& title : fortressOf(player).titles) {
        // Open titles have an empty holder, so an empty name would match one of them.
        if (title.holder == name)
            return title.id;
    }
    return std::nullopt;
}

std::vector<Emperor> pastEmperors(const Player& player) {
    constexpr Time length = warLength + peaceLength;
    constexpr int longestHistory = 8;
    std::vector<Emperor> emperors = {{"Aurelius", player.worldStart - 30 * day},
                                     {"Draven", player.worldStart - 9 * day}};
    const Fortress fortress = fortressOf(player);
    // A round's war counts once its peace has begun. In the peace of round 10, eleven wars are
    // over, and rounds 3 to 10 are listed after the two emperors from before the world's start.
    const int wars = fortress.round + (fortress.atWar ? 0 : 1);
    for (int round = std::max(0, wars - longestHistory); round < wars; ++round) {
        const bool ours = warWinner(round)->id == starwardens;
        emperors.push_back({ours ? player.name : "Draven", player.worldStart + round * length + warLength});
    }
    return emperors;
}

Time nextBeat(const Player& player, Time at) {
    const Time first = player.worldStart + beatPhase;
    // Whole-number division rounds towards zero, so times before and after `first` need formulas
    // of their own. With a beat of 300 and `first` at 1000, 350 gives 400 and 1001 gives 1300. A
    // time that is on a beat gives itself.
    if (at <= first)
        return first - (first - at) / beat * beat;
    return first + (at - first + beat - 1) / beat * beat;
}

std::vector<FortressFleet> fortressFleets(const Player& player) {
    std::vector<FortressFleet> fleets;
    if (!fortressOf(player).atWar)
        return fleets;
    // One sets out on every beat, the first of them long before the world began.
    const Time first = nextBeat(player, player.worldStart) - 3 * beat;
    const Time latest = std::max<Time>(0, player.now - first) / beat;
    // A flight lasts two beats at most, so fleets older than the last three have arrived and need
    // no look.
    for (Time n = std::max<Time>(0, latest - longestFortressFlight / beat); n <= latest; ++n) {
        // The dice come from the beat's number alone, so each call gives the same fleet with the
        // same id, though none is stored. The divisors below read different parts of the number.
        const std::uint64_t dice = scramble(static_cast<std::uint64_t>(n) + 7919);
        FortressFleet fleet{.id = fortressFleetIds + static_cast<int>(n),
                            .owner = &residents()[dice % residents().size()],
                            .start = first + n * beat};
        fleet.arrival = fleet.start + shortestFortressFlight + static_cast<Time>(dice / 16 % 2) * beat;
        const int galaxy = 1 + static_cast<int>(dice / 4096 % galaxies);
        // The last term gives the system the parity of the galaxy, as `isCell` demands: with a
        // draw of 10, galaxy 4 gives system 22 and galaxy 5 gives 21.
        const int system = 1 + static_cast<int>(dice / 65536 % (systems / 2)) * 2 + (galaxy % 2 == 0 ? 1 : 0);
        fleet.from = {galaxy, system, 1 + static_cast<int>(dice / 256 % planets)};
        if (fleet.start <= player.now && player.now < fleet.arrival)
            fleets.push_back(fleet);
    }
    return fleets;
}

namespace {

constexpr int patrolIds = 700'000;

/// A patrol's course and times, in beats: how long one way takes, how long it stays, and on which beat
/// of the world it first reached the end of its course, counted from the first beat.
struct PatrolPlan {
    const char* owner;
    Mission mission;
    std::vector<Coords> course;
    int flight;
    int stay;
    // Below 0 for a patrol that has already reached the end of its course when the world begins.
    int firstArrival;
    bool dangerous;
};

// Built once, on the first call. The place in the list makes the patrol's id, so reordering the
// plans changes the ids.
const std::vector<PatrolPlan>& patrolPlans() {
    static const std::vector<PatrolPlan> plans = {
        // An ally that arrives on the first beat and stays a while.
        {"Lyra",
         Mission::allianceDeploy,
         {{54, 196, 2}, {55, 197, 0}, {57, 197, 0}, {58, 198, 4}},
         1,
         2,
         0,
         false},
        // A raider from the enemy alliance, on its way to the first planet.
        {"Draven", Mission::attack, {{58, 194, 1}, {57, 195, 0}, {56, 196, home.position}}, 2, 0, 1, true},
        // Two fleets that stay at one system, one hostile and one of a partner in peace.
        {"Zarya", Mission::deploy, {{60, 194, 2}, {58, 196, 0}, {57, 197, 0}}, 1, 2, -1, true},
        {"Mirelle", Mission::deploy, {{54, 198, 3}, {55, 197, 0}, {57, 197, 0}}, 1, 3, -1, false},
        // A trader without a side on its way home along a long course.
        {"Korvath",
         Mission::transport,
         {{54, 192, 1},
          {55, 193, 0},
          {55, 195, 0},
          {56, 196, 0},
          {57, 197, 0},
          {58, 198, 0},
          {59, 199, 0},
          {60, 200, 0},
          {60, 202, 5}},
         2,
         1,
         -3,
         false},
        // A scout without a side that turns within one system.
        {"Falke", Mission::spy, {{56, 196, 1}, {56, 196, 5}}, 1, 0, 0, false},
    };
    return plans;
}

} // namespace

std::vector<Patrol> patrols(const Player& player) {
    std::vector<Patrol> seen;
    for (std::size_t i = 0; i < patrolPlans().size(); ++i) {
        const PatrolPlan& plan = patrolPlans()[i];
        const Resident* owner = findIf(
            residents(), [&plan](const Resident& one) { return std::string_view(one.name) == plan.owner; });
        const Time flight = plan.flight * beat, stay = plan.stay * beat;
        const Time round = 2 * flight + stay;
        const Time first = nextBeat(player, player.worldStart) + plan.firstArrival * beat - flight;
        // The latest departure that is not after the present. The raider flies two beats each way
        // without a stay and first arrives on beat 1, so it sets out on beat -1 and again every
        // four beats.
        const Time start = first + std::max<Time>(0, player.now - first) / round * round;
        Patrol patrol{.id = patrolIds + static_cast<int>(i),
                      .owner = owner,
                      .mission = plan.mission,
                      .course = plan.course,
                      .start = start,
                      .arrival = start + flight,
                      .back = start + round,
                      .dangerous = plan.dangerous};
        // With a stay of 0 the middle case cannot come true, and the patrol turns back on arrival.
        patrol.leg = player.now < patrol.arrival          ? Leg::outbound
                     : player.now < patrol.arrival + stay ? Leg::staying
                                                          : Leg::returning;
        seen.push_back(std::move(patrol));
    }
    return seen;
}

std::optional<Standing> controlOf(const Player& player, const Coords& at) {
    // No value means that the place cannot be controlled at all, while an outpost that nobody
    // holds gives neutral.
    if (at.position != outpostPosition || !isCell(at) || isNebula(at) || isBarrier(at))
        return std::nullopt;
    if (isFortress(at))
        return standingOf(player, fortressOf(player).holder);
    const Territory territory = territoryAt(player, at);
    // An occupier counts before the holder, so a place reads as the player's own as soon as its
    // alliance begins to occupy it.
    return standingOf(player, territory.occupier ? territory.occupier : territory.holder);
}

bool defendsFortress(const Player& player, const Coords& at) {
    return isFortress(at) && at.position == outpostPosition && controlOf(player, at) == Standing::own;
}

bool occupy(Player& player, const Coords& at) {
    // `value_or` treats a place that cannot be controlled like one already owned, so both are
    // refused by the same comparison.
    if (!belongsToOwnAlliance(player) || isFortress(at) ||
        controlOf(player, at).value_or(Standing::own) == Standing::own)
        return false;
    const Territory territory = territoryAt(player, at);
    if (territory.fort || territory.occupier || territory.abandonedUntil > player.now)
        return false;
    // Nothing has to be written when the occupation ends: `claimedTerritory` compares the stored
    // times with the present and then hands the place to the player.
    player.claims[systemOf(at)] = {.allianceId = territory.holder ? territory.holder->id : 0,
                                   .owner = territory.owner,
                                   .occupiedFrom = player.now,
                                   .occupiedUntil = player.now + occupationTime};
    return true;
}

bool raiseFort(Player& player, const Coords& at) {
    if (!controlOf(player, at) || isFortress(at))
        return false;
    const Territory territory = territoryAt(player, at);
    if (territory.fort || territory.occupier || (territory.holder && territory.holder != &ownAlliance()))
        return false;
    // The times stay 0, so the claim's alliance and owner hold the place at once. An earlier claim
    // on the system is replaced together with its times.
    player.claims[systemOf(at)] = {.allianceId = ownAlliance().id,
                                   .owner = territory.holder ? territory.owner : player.name,
                                   .fort = true};
    return true;
}

std::optional<Holding> outlawHolding(const Player& player, const Coords& at) {
    const auto holding = [&at](const char* kind, int strength) {
        return holdingOf({.id = 0, .name = "", .at = at, .kind = kind}, strength, false);
    };
    // Asked first, because the check below lets nothing but outposts through.
    if (const auto level = pirateLevel(player, at))
        return holding(at == roamingPirate ? "corsair" : "pirates", *level);
    if (at.position != outpostPosition || !isCell(at) || isNebula(at) || isBarrier(at))
        return std::nullopt;
    if (isFortress(at))
        return holding("fortress", fortressStrength);
    const Territory territory = territoryAt(player, at);
    // A fort counts three levels more: at level 6 it is as strong as 9.
    return holding(territory.fort ? "fort" : "outpost", territory.level + (territory.fort ? 3 : 0));
}

std::string placeText(const Coords& at) {
    if (at == roamingPirate)
        return "place.corsair";
    if (at.position >= firstPirate && at.position <= lastPirate)
        return "place.pirates";
    if (at.position == minePosition)
        return "place.mine";
    if (at.position == nebulaPosition)
        return "place.nebula";
    return isFortress(at) ? "place.fortress" : "place.outpost";
}

int rankOf(const Resident* resident) {
    constexpr int playerStrength = 8;
    // Strength decides and honour settles ties, as long as honour stays below 10,000. The player's
    // 8 and 500 make 80,500.
    const auto score = [](int strength, int honour) { return strength * 10'000 + honour; };
    const int own = resident ? score(resident->strength, resident->honour) : score(playerStrength, 500);
    int rank = 1;
    // Just higher scores push the rank down, so equal ones share it. The player is not among the
    // residents and is therefore counted separately below when a resident is ranked.
    for (const Resident& other : residents())
        rank += score(other.strength, other.honour) > own ? 1 : 0;
    if (resident && score(playerStrength, 500) > own)
        ++rank;
    return rank;
}

} // namespace vantrel::server::frontier
