/*
 * Builds the ranking lists of players and alliances and runs the player's tournaments. Contenders
 * come from the realm's players, the residents and a fixed table of distant players; they are
 * scored for one category, sorted, given their ranks and written out as records. Figures that are
 * not stored for somebody come from `dice`, which depends on an id and a salt alone, so they
 * repeat from one request to the next. Tournaments have no timer: their state lies in the Player,
 * and the calls that answer a request run `settle` first to bring it up to date.
 */
#include "areas/Rankings.h"

#include <algorithm>

#include "rules/Alliances.h"

namespace vantrel::server {
namespace {

/// The categories by the number that the request gives for each.
enum class Category { total = 1, research = 3, building = 4, event = 6, honour = 7, military = 8 };

// Values of the field `who`. The remaining one, 1, lists the players from the top.
constexpr int allianceList = 2;
constexpr int aroundPlayer = 3;
/// Players listed above and below the player on the player's own stretch. Few above, so that the
/// player's row is in sight when the list opens.
constexpr std::ptrdiff_t above = 2, below = 10;

constexpr Time signUpTime = 2 * minute;
constexpr Time matchTime = 20 * minute;
constexpr Time week = 7 * day;
constexpr int pastTournaments = 5;
constexpr int groups = 24;
constexpr int tournamentEvent = 1;
// Shared by all the realm's players, so they tie with one another in the honour ranking.
constexpr int playerHonour = 150;
/// What the player gains in a match for each minute of it.
constexpr Count matchPointsPerMinute = 40;

// An id is this number plus the row in `distants`, so the third row is 2003. A row added anywhere
// but at the end shifts the ids after it, and with them all that `dice` gives those players.
// Residents must have lower ids, because the code tells the two kinds apart by this bound.
constexpr int firstDistantId = 2001;
// clang-format off
/// Players far away, by id from `firstDistantId`, with their alliance (0 for none) and strength.
constexpr struct Distant {
    const char* name;
    int allianceId;
    int strength;
} distants[] = {
    {"Halvard",   12, 13}, {"Seraphine", 12, 12}, {"Omnis",     14, 12}, {"Brakka",    11, 11},
    {"Quillon",   14, 11}, {"Tavian",    16, 10}, {"Ashveil",   15, 10}, {"Kestrel",   13, 10},
    {"Marisol",   12,  9}, {"Dorian",    0,   9}, {"Ingrid",    8,   9}, {"Caspian",   14,  9},
    {"Noor",      7,   8}, {"Ulric",     11,  8}, {"Petra",     9,   8}, {"Zephyr",    0,   8},
    {"Oksana",    12,  7}, {"Bastien",   15,  7}, {"Mei",       10,  7}, {"Thorne",    8,   7},
    {"Liang",     14,  6}, {"Freya",     13,  6}, {"Rurik",     0,   6}, {"Solenne",   16,  6},
    {"Emeric",    11,  5}, {"Katya",     15,  5}, {"Jaro",      12,  5}, {"Ysolde",    0,   5},
    {"Corvin",    9,   4}, {"Anouk",     10,  4}, {"Borislav",  13,  4}, {"Wen",       14,  4},
    {"Gideon",    0,   3}, {"Lucienne",  16,  3}, {"Matthias",  11,  3}, {"Tamsin",    0,   3},
    {"Orrin",     12,  2}, {"Vesna",     15,  2}, {"Hiro",      0,   2}, {"Elodie",    0,   1},
};
// clang-format on

/// Somebody in the rankings, with what is needed to score them.
struct Contender {
    int id = 0;
    std::string name;
    int allianceId = 0;
    int strength = 0; ///< Of a player of the server, as residents count it.
    int honour = 0;
    const Player* player = nullptr; ///< Null for the residents and the distant players.
};

// The rank stays 0 until placeAll fills it in. That template needs nothing but the members `score`
// and `rank`, so PlacedAlliance can use it too.
struct Placed {
    Contender who;
    Count score = 0;
    int rank = 0;
};

std::uint64_t dice(int id, int salt) {
    // The factor leaves room for the salts 0 to 63 without two ids meeting: id 5 with salt 3 gives
    // 323. In use are 0 to 8 and, for past tournaments, 11 to 15. A new figure needs a salt of its
    // own, or it will rise and fall with another one.
    return scramble(static_cast<std::uint64_t>(id) * 64 + static_cast<std::uint64_t>(salt));
}

/// Each share of a player's points goes to research, building and the fleet by dice of the player's own.
double shareOf(int id, Category category) {
    // Research gets 0.25 to 0.40 and building 0.35 to 0.50. The military takes the rest, 0.10 to
    // 0.40, so the three add up to the whole, and the total counts in full.
    const double research = 0.25 + static_cast<double>(dice(id, 1) % 16) / 100;
    const double building = 0.35 + static_cast<double>(dice(id, 2) % 16) / 100;
    switch (category) {
    case Category::research: return research;
    case Category::building: return building;
    case Category::military: return 1 - research - building;
    default: return 1;
    }
}

Count strengthPoints(int id, int strength) {
    // Strength 10 gives 1,255,000 to 1,263,999. The dice add less than 9,000 while one step of
    // strength adds at least 12,500, so the stronger player is always ahead. The cast comes first
    // so that the product is worked out as a Count.
    return static_cast<Count>(strength) * strength * 12'500 + 5'000 + static_cast<Count>(dice(id, 0) % 9'000);
}

Count buildingLevels(const Player& player) {
    Count levels = 0;
    for (const Planet& planet : player.planets)
        levels += total(planet.levels);
    return levels;
}

Count shipCount(const Player& player) {
    Count ships = 0;
    for (const Planet& planet : player.planets)
        ships += total(planet.units);
    // Fleets under way count too, so sending ships out does not lower the score.
    for (const Fleet& fleet : player.fleets)
        ships += total(fleet.ships);
    return ships;
}

/// The seconds that the player's match has run.
Time matchElapsed(const Player& viewer) {
    const Tournament& tournament = viewer.tournament;
    // The clamp keeps a request that comes after the end from counting more than the 20 minutes of
    // a match.
    return tournament.playing ? std::clamp<Time>(viewer.now - tournament.matchStart, 0, matchTime) : 0;
}

/// Nobody has a score in the event while no match runs, so all stand together at the top.
Count eventScore(const Player& viewer, const Contender& who) {
    const Time elapsed = matchElapsed(viewer);
    // Everyone's score grows with the viewer's own match time. The viewer gets 40 points a minute,
    // 800 for a full match.
    if (who.player == &viewer)
        return elapsed * matchPointsPerMinute / minute;
    // A resident of strength 7 gains between 42 and 61 a minute, at a pace fixed by the dice.
    // Dividing last keeps the points of a minute that has only begun.
    return elapsed * (who.strength * 6 + static_cast<Count>(dice(who.id, 3) % 20)) / minute;
}

Count scoreOf(const Player& viewer, const Contender& who, Category category) {
    // Event and honour are settled first, since they are scored the same way for all three kinds
    // of contender.
    if (category == Category::event)
        return eventScore(viewer, who);
    if (category == Category::honour)
        return who.honour;
    // The realm's players are scored by what they own. Residents and distant players have no such
    // record, so their points are split by shareOf instead.
    if (const Player* player = who.player) {
        switch (category) {
        case Category::research: return total(player->research) * 3'000;
        case Category::building: return buildingLevels(*player) * 2'000;
        case Category::military: return shipCount(*player) * 40;
        default: return alliance::pointsOf(*player, player->id);
        }
    }
    const Count points =
        who.id < firstDistantId ? alliance::pointsOf(viewer, who.id) : strengthPoints(who.id, who.strength);
    return static_cast<Count>(static_cast<double>(points) * shareOf(who.id, category));
}

std::vector<Contender> contenders(const Call& call) {
    std::vector<Contender> all;
    for (const Player& player : call.realm.players) {
        const int allianceId = player.inAlliance ? player.alliance.id : 0;
        // The entry points into the realm's list of players, so it is good only while that list
        // stays unchanged.
        all.push_back({player.id, player.name, allianceId, 0, playerHonour, &player});
    }
    for (const Resident& resident : residents())
        all.push_back({resident.id, resident.name, resident.allianceId, resident.strength, resident.honour});
    for (std::size_t i = 0; i < std::size(distants); ++i) {
        const Distant& distant = distants[i];
        const int id = firstDistantId + static_cast<int>(i);
        // Honour runs from -400 to 999, so `grouped` must cope with negative scores.
        all.push_back({id, distant.name, distant.allianceId, distant.strength,
                       static_cast<int>(dice(id, 4) % 1'400) - 400});
    }
    // In the player's own universe the residents belong to the alliances that the player sees them in.
    const Player& player = call.player;
    for (Contender& who : all) {
        // The viewer's own entry already follows `player.alliance` from the first loop.
        if (who.player == &player)
            continue;
        // Membership as the viewer sees it overrides the stored one both ways: a member joins the
        // viewer's alliance here, and somebody stored in it who is no member ends up with none.
        // Distant players who are not members keep theirs.
        if (alliance::memberWithId(player, who.id))
            who.allianceId = player.alliance.id;
        else if (who.allianceId == player.alliance.id && who.id < firstDistantId)
            who.allianceId = 0;
    }
    return all;
}

/// Equal scores share a place, and the next place is counted past them.
template <class Entry>
void placeAll(std::vector<Entry>& entries) {
    // The sort is stable, so equal scores stay in the order in which they were gathered. Scores of
    // 90, 70, 70 and 50 get the ranks 1, 2, 2 and 4.
    std::ranges::stable_sort(entries, std::greater{}, &Entry::score);
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].rank =
            i > 0 && entries[i].score == entries[i - 1].score ? entries[i - 1].rank : static_cast<int>(i) + 1;
}

std::string grouped(Count number) {
    // The sign is taken off first, so that no comma can follow it: -123456 becomes "-123,456".
    std::string digits = std::to_string(number < 0 ? -number : number);
    // The position is signed because it starts at or below zero for up to three digits, where no
    // comma is due. Stopping at 0 also avoids a leading comma for six digits.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return number < 0 ? "-" + digits : digits;
}

std::string battleLog(int id, int strength) {
    // Strength 10 gives 60 to 99 wins, while losses (0 to 29) and draws (0 to 7) do not depend on
    // strength.
    const auto wins = dice(id, 5) % 40 + static_cast<std::uint64_t>(strength) * 6;
    const auto losses = dice(id, 6) % 30;
    const auto draws = dice(id, 7) % 8;
    return std::to_string(wins) + "/" + std::to_string(losses) + "/" + std::to_string(draws);
}

Object playerRecord(const Call& call, const Placed& entry) {
    const Contender& who = entry.who;
    Object record{{"id", who.id},
                  {"rank", std::to_string(entry.rank)},
                  {"name", who.name},
                  {"points", grouped(entry.score)},
                  {"points_value", entry.score},
                  {"battle_log", battleLog(who.id, who.strength)},
                  {"fight_points", std::to_string(dice(who.id, 8) % 5'000)},
                  {"glory", who.honour}};
    // Without an alliance, or when no listing is found for it, the record simply lacks both
    // alliance fields.
    if (const std::optional<alliance::Listing> ally =
            who.allianceId != 0 ? alliance::listing(call.player, who.allianceId) : std::nullopt)
        record.set("allyname", ally->name).set("allyid", ally->id);
    return record;
}

List playerRanks(const Call& call, Category category, bool aroundOwn) {
    std::vector<Placed> placed;
    for (Contender& who : contenders(call)) {
        // The score has to be taken before the next line moves the contender away.
        const Count score = scoreOf(call.player, who, category);
        placed.push_back({std::move(who), score});
    }
    placeAll(placed);
    auto first = placed.begin(), last = placed.end();
    if (aroundOwn) {
        // Relies on the viewer being one of the realm's players, and so among the contenders.
        const auto own = std::ranges::find(placed, call.player.id, [](const Placed& p) { return p.who.id; });
        // Both ends are cut to the list. The player in row 8 sees rows 6 to 18, the one in row 1
        // sees rows 1 to 11. `last` lies one past the final row, hence the added 1.
        first = own - std::min(above, own - placed.begin());
        last = own + std::min(below + 1, placed.end() - own);
    }
    List list;
    for (auto entry = first; entry != last; ++entry)
        list.add(playerRecord(call, *entry));
    return list;
}

struct PlacedAlliance {
    alliance::Listing listing;
    Count score = 0;
    int rank = 0;
};

List allianceRanks(const Call& call, Category category) {
    const Player& player = call.player;
    std::vector<PlacedAlliance> placed;
    for (alliance::Listing& listing : alliance::directory(player)) {
        Count score = 0;
        if (category == Category::event || category == Category::honour) {
            // Their members' scores together.
            for (const Contender& who : contenders(call)) {
                // Uses the alliance as `contenders` adjusted it for the viewer. An alliance
                // without any contender scores 0.
                if (who.allianceId == listing.id)
                    score += scoreOf(player, who, category);
            }
        } else {
            // The alliance's id goes through the same dice as a player's, so its split between the
            // categories is fixed as well.
            score = static_cast<Count>(static_cast<double>(listing.points) * shareOf(listing.id, category));
        }
        placed.push_back({std::move(listing), score});
    }
    placeAll(placed);
    List list;
    for (const PlacedAlliance& entry : placed)
        list.add(Object{{"id", entry.listing.id},
                        {"rank", std::to_string(entry.rank)},
                        {"name", entry.listing.name},
                        {"tag", entry.listing.tag},
                        {"points", grouped(entry.score)},
                        {"owner", entry.listing.owner},
                        {"members", entry.listing.members}});
    return list;
}

/// Brings the tournaments up to the player's present: a sign-up that ended starts the match of one who
/// signed up, or the next sign-up; a match that ended is recorded.
void settle(Player& player) {
    Tournament& tournament = player.tournament;
    // Zero marks a player who has had no sign-up period yet.
    if (tournament.signUpEnds == 0)
        tournament.signUpEnds = player.now + signUpTime;
    // The finished match comes before the sign-up check. It opens a new period that ends after the
    // present, so the block below does not act on it in the same call.
    if (tournament.playing && player.now >= tournament.matchEnds) {
        // Must be read while `playing` is still true, since matchElapsed gives 0 otherwise.
        const Time elapsed = matchElapsed(player);
        tournament.results.push_back({tournament.matchEnds, 1 + static_cast<int>(player.roll(groups)),
                                      elapsed * matchPointsPerMinute / minute,
                                      1 + static_cast<int>(player.roll(12))});
        tournament.playing = false;
        tournament.signUpEnds = player.now + signUpTime;
    }
    if (!tournament.playing && player.now >= tournament.signUpEnds) {
        if (tournament.signedUp) {
            tournament.playing = true;
            tournament.signedUp = false;
            // The match counts from the end of the sign-up, not from this request. If that was 5
            // minutes ago, 15 minutes are left.
            tournament.matchStart = tournament.signUpEnds;
            tournament.matchEnds = tournament.signUpEnds + matchTime;
        } else {
            // Skips the periods that nobody asked about and lands on the first end after the
            // present. With an end at minute 10 and a request at minute 15, two whole periods and
            // one more lead to minute 16.
            tournament.signUpEnds +=
                (player.now - tournament.signUpEnds) / signUpTime * signUpTime + signUpTime;
        }
    }
}

int contenderStrength(const Call& call, int id) {
    // Players of the realm come first and all count as strength 6, whatever they own.
    if (findIf(call.realm.players, [id](const Player& player) { return player.id == id; }))
        return 6;
    if (const Resident* resident = findId(residents(), id))
        return resident->strength;
    // This check also guards the index below: a name is found only for ids within the table.
    require(distantPlayerName(id) != nullptr, Error::noSuchPlayer);
    return distants[id - firstDistantId].strength;
}

Object resultRecord(Time time, int group, Count points, int place) {
    return {{"TS", time},
            {"battle_log", ""},
            {"match_group_id", std::to_string(group)},
            {"match_points", points},
            {"match_rank_in_group", place}};
}

} // namespace

const char* distantPlayerName(int id) {
    // Ids below the first distant one give a negative index, so the arithmetic stays signed. Null
    // tells the caller that no distant player has this id.
    const int index = id - firstDistantId;
    return index >= 0 && index < static_cast<int>(std::size(distants)) ? distants[index].name : nullptr;
}

Json showRankings(Call& call) {
    Player& player = call.player;
    // Has to come first: it may start or end a match, which changes the event scores and whether
    // `pre_match_state` is sent.
    settle(player);
    const int who = call.fields.number("who");
    const int type = call.fields.number("type");
    // Must list the same numbers as Category, because the cast below takes the value unchecked.
    // The gaps 2 and 5 are refused.
    constexpr int categories[] = {1, 3, 4, 6, 7, 8};
    require(who >= 1 && who <= aroundPlayer && std::ranges::find(categories, type) != std::end(categories),
            Error::other, "unknown");
    const auto category = static_cast<Category>(type);
    Object result{{"who", who},
                  {"event_name", call.text("event.tournament")},
                  {"event_type", tournamentEvent},
                  {"RangeList", who == allianceList ? allianceRanks(call, category)
                                                    : playerRanks(call, category, who == aroundPlayer)}};
    // While a match runs there is no sign-up to report, so the field is left out.
    if (!player.tournament.playing)
        result.set("pre_match_state", flag(player.tournament.signedUp));
    return success(result);
}

Json listTournamentResults(Call& call) {
    settle(call.player);
    const int id = call.fields.number("uid");
    const int strength = contenderStrength(call, id);
    List list;
    // A protected beginner has yet to play one.
    if (strength == 0)
        return success(list);
    // Rounds down to a whole week, so the times of the past results hold still until the next week
    // begins.
    const Time lastWeek = call.player.now / week * week;
    for (int i = 1; i <= pastTournaments; ++i) {
        // One roll supplies time, group, points and place together. Strength 6 places from 1 to
        // 10, strength 13 and above from 1 to 3.
        const std::uint64_t roll = dice(id, 10 + i);
        // The strong place well more often.
        const int place = 1 + static_cast<int>(roll % static_cast<std::uint64_t>(std::max(3, 16 - strength)));
        list.add(resultRecord(
            lastWeek - i * week + static_cast<Time>(roll % day), 1 + static_cast<int>(roll / 7 % groups),
            static_cast<Count>(strength) * 900 + static_cast<Count>(roll % 50'000) * 3, place));
    }
    // Recorded matches exist for the viewer alone in this answer. They follow the five derived
    // ones, oldest first.
    if (id == call.player.id) {
        for (const TournamentResult& result : call.player.tournament.results)
            list.add(resultRecord(result.time, result.group, result.points, result.place));
    }
    return success(list);
}

Json signUpForTournament(Call& call) {
    Player& player = call.player;
    // A sign-up that ran out may turn into a match here, and then the check below refuses the
    // change.
    settle(player);
    const std::string wish = call.fields.text("match");
    require(wish == "0" || wish == "1", Error::other, "unknown");
    require(!player.tournament.playing, Error::other, "matchUnderWay");
    // Only notes the wish, so it can be taken back with "0" until `settle` starts the match.
    player.tournament.signedUp = wish == "1";
    return success(Object{{"pre_match_state", flag(player.tournament.signedUp)}});
}

Json quitTournament(Call& call) {
    Player& player = call.player;
    settle(player);
    require(player.tournament.playing, Error::notInTournament);
    // Quitting adds no entry to the results, and a fresh sign-up period starts at once.
    player.tournament.playing = false;
    player.tournament.signUpEnds = player.now + signUpTime;
    return success(Object{{"quit", 1}});
}

} // namespace vantrel::server
