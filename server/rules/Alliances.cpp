/*
 * Runs the player's alliance and the directory in which it is ranked among the others. The whole
 * state sits in the player's `alliance` store, which joining, founding and leaving replace
 * outright. Time moves it in three steps: `nextEvent` names the next moment of interest, `work`
 * carries production, credit and research across a stretch of time, and `settle` does what has
 * fallen due at the present moment. The other members are residents of a fixed table, and their
 * applications, notes and visiting fleets are made up here by the clock. Two flags on the player
 * repeat membership and leadership and must be renewed after either changes.
 */
#include "rules/Alliances.h"

#include <algorithm>
#include <cctype>

#include "rules/Combat.h"
#include "rules/Frontier.h"
#include "rules/Post.h"

namespace vantrel::server::alliance {
namespace {

using namespace unit;

constexpr Time applicantGap = 4 * minute;
constexpr Time noteGap = 6 * minute;
constexpr Time guestGap = 5 * minute;
constexpr Time guestFlight = 2 * minute;
constexpr Time guestStay = 10 * minute;
constexpr Time acceptanceDelay = 2 * minute;
constexpr Time answerToRequest = 3 * minute;
// At this limit and the next one the event passes without effect, but its clock runs on, so the
// next try comes a full gap later.
constexpr std::size_t mostApplicants = 3;
constexpr std::size_t mostNotes = 30;
constexpr int noteTopics = 6;
// A depot of level 3 has room for 6 guest fleets; without a depot no fleet comes.
constexpr Count guestSlotsPerLevel = 2;
constexpr Count creditPerMemberHour = 20;

/// What the directory knows of an alliance. Those whose name is null are the residents' alliances of the
/// universe's table, whose name, tag and members come from there.
struct Known {
    // Links the entry to the residents' alliances and to each resident's `allianceId`. An entry
    // with a null name must have its counterpart in that table, because the name and tag are read
    // from one or the other.
    int id;
    const char* name;
    const char* tag;
    const char* owner; ///< Null for the first of its residents.
    // Sets the number of places and the points of the far members, and becomes the level of the
    // player's alliance on joining.
    int level;
    int others; ///< Members who live far from the player.
    bool open;
    // Overrides the counted members with the maximum: alliance 9 has level 5 and is listed with 35
    // members, whatever its residents add up to.
    bool full;
};

// clang-format off
constexpr Known known[] = {
    // id  name             tag     owner        level others open   full
    {7,  nullptr,           nullptr, nullptr,     6,    14,    true,  false},
    {8,  nullptr,           nullptr, nullptr,     7,    18,    false, false},
    {9,  nullptr,           nullptr, nullptr,     5,    18,    true,  true},
    {10, nullptr,           nullptr, nullptr,     3,    5,     true,  false},
    {11, "Iron Comets",     "IC",    "Brakka",    4,    9,     false, false},
    {12, "Dawn Pact",       "DAWN",  "Seraphine", 8,    26,    false, false},
    {13, "Void Lancers",    "VOID",  "Kestrel",   2,    4,     false, false},
    {14, "Quasar Guild",    "QG",    "Omnis",     9,    30,    true,  true},
    {15, "Ember Court",     "EMBR",  "Ashveil",   5,    11,    false, false},
    {16, "Starfall",        "FALL",  "Tavian",    1,    2,     false, false},
};
// clang-format on

/// Those that say yes to the player's alliance when it asks for an alliance.
constexpr int friendly[] = {10, 11, 13, 15, 16};

/// The technologies and the levels of the one before each, as the client lays out their tree.
// clang-format off
const Upgrade technologyTable[] = {
    {allianceStore,       {8000, 8000, 4000},     1.8, 10},
    {metalCollection,     {6000, 3000, 1000},     1.7, 10, {{allianceStore, 1}}},
    {crystalCollection,   {4000, 5000, 1500},     1.7, 10, {{allianceStore, 1}}},
    {deuteriumCollection, {4000, 3000, 3000},     1.7, 10, {{allianceStore, 1}}},
    {metalVault,          {10000, 6000, 2000},    1.8, 8,  {{metalCollection, 1}}},
    {crystalVault,        {8000, 9000, 2500},     1.8, 8,  {{crystalCollection, 1}}},
    {deuteriumVault,      {8000, 6000, 5000},     1.8, 8,  {{deuteriumCollection, 1}}},
    {fleetSpeed,          {20000, 15000, 10000},  2.0, 5,  {{crystalVault, 1}}},
    {allianceWeapons,     {30000, 10000, 5000},   2.0, 5,  {{fleetSpeed, 1}}},
    {allianceArmour,      {25000, 15000, 5000},   2.0, 5,  {{fleetSpeed, 1}}},
    {allianceShields,     {20000, 20000, 5000},   2.0, 5,  {{fleetSpeed, 1}}},
    {jointAttackSlots,    {40000, 30000, 20000},  2.2, 3,  {{allianceWeapons, 2}}},
    {fortressHitPoints,   {50000, 40000, 20000},  2.2, 5,  {{allianceArmour, 2}}},
    {fortressCapacity,    {50000, 30000, 30000},  2.2, 5,  {{allianceShields, 2}}},
    {fortressTerritory,   {80000, 60000, 40000},  2.5, 3,  {{fortressHitPoints, 2}}},
};
// clang-format on

constexpr Stock baseCapacity = {200'000, 150'000, 100'000};
// Per member and hour, before the collection technologies raise it.
constexpr Stock baseProduction = {1200, 800, 400};

const Known* knownWithId(int id) {
    return findId(known, id);
}

std::vector<const Resident*> residentsOf(int allianceId) {
    std::vector<const Resident*> members;
    for (const Resident& resident : residents()) {
        if (resident.allianceId == allianceId)
            members.push_back(&resident);
    }
    return members;
}

// Grows with the square of the strength: strength 6 gives 36 * 12,500 + 5,000 = 455,000 points.
Count residentPoints(const Resident& resident) {
    return static_cast<Count>(resident.strength) * resident.strength * 12'500 + 5'000;
}

// With 100 levels on the planets together and 20 in research, this gives 200,000 + 60,000 =
// 260,000 points.
Count playerPoints(const Player& player) {
    Count levels = 0;
    for (const Planet& planet : player.planets)
        levels += total(planet.levels);
    return levels * 2'000 + total(player.research) * 3'000;
}

/// The alliance of the directory as it stands without the player.
Listing knownListing(const Known& entry) {
    const Alliance* table = findId(alliances(), entry.id);
    const std::vector<const Resident*> locals = residentsOf(entry.id);
    Listing listing{.id = entry.id,
                    .name = table ? table->name : entry.name,
                    .tag = table ? table->tag : entry.tag,
                    .owner = entry.owner      ? entry.owner
                             : locals.empty() ? ""
                                              : locals.front()->name,
                    .members = entry.others + static_cast<int>(locals.size()),
                    .maxMembers = maxMembers(entry.level),
                    .open = entry.open};
    // Far members are not modelled one by one; each counts 30,000 points per alliance level.
    // Alliance 10, with 5 of them at level 3, starts at 450,000 before its residents are added.
    listing.points = entry.others * 30'000 * entry.level;
    for (const Resident* resident : locals)
        listing.points += residentPoints(*resident);
    // Comes after the points, which therefore follow from the entry's real numbers and not from
    // the filled-up count.
    if (entry.full)
        listing.members = listing.maxMembers;
    return listing;
}

Listing ownListing(const Player& player) {
    const AllianceStore& store = player.alliance;
    Listing listing{.id = store.id,
                    .name = store.name,
                    .tag = store.tag,
                    .members = static_cast<int>(store.members.size()),
                    .maxMembers = maxMembers(store.level),
                    .open = true};
    // After joining an alliance no slogan has been written, and the listing keeps its own default.
    if (store.sloganWritten)
        listing.slogan = store.slogan;
    for (const Member& member : store.members) {
        listing.points += pointsOf(player, member.id);
        if (member.rank == Rank::owner)
            listing.owner = memberName(player, member.id);
    }
    // Only those whom the member list shows are counted: the alliance's home says how many it lists, and
    // an applicant is taken in while there is room among them.
    return listing;
}

std::string lowered(std::string_view text) {
    std::string low(text);
    // `tolower` is undefined for negative values, which a plain `char` may hold, hence the step
    // through `unsigned char`. Letters of several bytes are not folded as a whole.
    for (char& c : low)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return low;
}

// Must run after each change to the alliance's id or to the player's rank; `ownRank` reads the
// member list, so that list has to be complete by then.
void setFlags(Player& player) {
    player.inAlliance = player.alliance.id != 0;
    player.leadsAlliance = player.inAlliance && ownRank(player) == Rank::owner;
}

/// Residents of the table who belong to no alliance and would join the player's.
const Resident* nextCandidate(const Player& player) {
    for (const Resident& resident : residents()) {
        if (resident.allianceId == 0 && resident.strength > 0 && !memberWithId(player, resident.id) &&
            !findId(player.alliance.applicants, resident.id))
            return &resident;
    }
    // A protected beginner applies too, once the others are in.
    for (const Resident& resident : residents()) {
        // The first pass has taken those with strength, so what this one can still find are
        // residents of strength 0.
        if (resident.allianceId == 0 && !memberWithId(player, resident.id) &&
            !findId(player.alliance.applicants, resident.id))
            return &resident;
    }
    return nullptr;
}

// The pointers lead into the member list and hold only until that list changes.
std::vector<const Member*> residentMembers(const Player& player) {
    std::vector<const Member*> members;
    for (const Member& member : player.alliance.members) {
        if (member.id != player.id)
            members.push_back(&member);
    }
    return members;
}

Count guestSlots(const Player& player) {
    return guestSlotsPerLevel * countOf(player.planets.front().levels, allianceDepot);
}

void admitApplicant(Player& player) {
    AllianceStore& store = player.alliance;
    // A player who is an ordinary member gets no applicants, since only the owner and senators
    // manage them.
    if (!manages(player) || store.applicants.size() >= mostApplicants)
        return;
    if (const Resident* resident = nextCandidate(player))
        store.applicants.push_back({resident->id, player.now});
}

void writeNote(Player& player) {
    AllianceStore& store = player.alliance;
    const std::vector<const Member*> writers = residentMembers(player);
    if (writers.empty() || store.notes.size() >= mostNotes)
        return;
    // The count of notes picks both writer and topic, so they rotate without a state of their own.
    // With 8 notes and three writers, the third one writes (8 % 3 = 2), on topic 8 % 6 + 1 = 3.
    const int n = static_cast<int>(store.notes.size());
    // Looked up again because the list of writers is read-only and the writer's last visit has to
    // be changed.
    Member& writer = *findId(store.members, writers[n % writers.size()]->id);
    writer.lastOnline = player.now;
    store.notes.push_back({player.newId(), writer.id, memberName(player, writer.id), "", "", player.now,
                           std::to_string(n % noteTopics + 1)});
}

void sendGuest(Player& player) {
    AllianceStore& store = player.alliance;
    const std::vector<const Member*> senders = residentMembers(player);
    if (senders.empty() || !player.depotOpen || std::ssize(store.guests) >= guestSlots(player))
        return;
    const Member& sender = *senders[player.roll(std::ssize(senders))];
    // Relies on the members other than the player being residents of the table; the lookup is not
    // checked.
    const Resident& resident = *findId(residents(), sender.id);
    // A visit brings a tenth of the fleet that half the sender's strength would have, but at least
    // one ship of each kind: 45 become 4, and 7 become 1.
    Counts ships = warfleet(std::max(1, resident.strength / 2));
    for (auto& [id, count] : ships)
        count = std::max<Count>(1, count / 10);
    store.guests.push_back({player.newId(), sender.id, player.home().id, std::move(ships), Leg::outbound,
                            player.now + guestFlight, guestFlight, guestStay});
}

/// A guest fleet at the end of its leg goes on to the next one, or home and out of the list.
void moveGuests(Player& player) {
    std::erase_if(player.alliance.guests, [&player](Guest& guest) {
        // A guest moves on by one leg per call at most, even if the next leg is over too.
        if (guest.legEnd > player.now)
            return false;
        if (guest.leg == Leg::returning)
            return true;
        guest.leg = guest.leg == Leg::outbound ? Leg::staying : Leg::returning;
        // Reads the leg just set. The new end counts from the old one and not from the present, so
        // a late call does not lengthen the visit: a landing at 1000 with a stay of 600 and a
        // flight of 120 leaves at 1600 and is gone at 1720.
        guest.legEnd += guest.leg == Leg::staying ? guest.stay : guest.flight;
        return false;
    });
}

void answerApplication(Player& player) {
    // A copy, because the stored application is cleared before its alliance id is used, and
    // `leave` inside `join` clears it again.
    const Application application = player.application;
    if (application.allianceId == 0 || application.at + acceptanceDelay > player.now)
        return;
    player.application = {};
    // Has to come before the message, which takes the alliance's name from the store that `join`
    // fills.
    join(player, application.allianceId);
    post(player, MailType::notice, "joined", {player.alliance.name});
}

void answerRequests(Player& player) {
    AllianceStore& store = player.alliance;
    for (Relation& relation : store.relations) {
        const bool agrees = std::ranges::find(friendly, relation.allianceId) != std::end(friendly);
        // Counted anew for each relation, so that an alliance agreed in an earlier round of this
        // loop already counts towards the limit. A request that finds the limit reached stays
        // open.
        const auto allies = std::ranges::count(store.relations, Bond::ally, &Relation::bond);
        if (relation.bond == Bond::asked && agrees && relation.since + answerToRequest <= player.now &&
            allies < mostAllies)
            relation = {relation.allianceId, Bond::ally, player.now};
    }
}

/// One more resident every so often, when the moment came.
void due(Time& moment, Time now, Time gap, const auto& act) {
    // A moment of 0 means that nothing is planned.
    if (moment == 0 || moment > now)
        return;
    act();
    // Counted from the present and not from the missed moment, so a long pause brings one event
    // and no backlog.
    moment = now + gap;
}

Member residentMember(const Resident& resident, Rank rank, Time lastOnline) {
    return {resident.id, rank, lastOnline};
}

// Only pairs up the two sides; nothing is fought here. The attacker brings a war fleet in place of
// the units of its holding, while the defender keeps what the holding has.
Battle residentBattle(const Player& player, const Resident& attacker, const Resident& defender) {
    Holding attacking =
        holdingOf({attacker.id, attacker.name, homeOf(player, attacker.id)}, attacker.strength, false);
    attacking.side.units = warfleet(attacker.strength);
    const Holding defending =
        holdingOf({defender.id, defender.name, homeOf(player, defender.id)}, defender.strength, false);
    return {attacking.side, defending.side};
}

// Battle lists keep who fought but not the ships and research. Taken by value, so the caller's
// battle stays whole.
Side bare(Side side) {
    side.units.clear();
    side.research.clear();
    return side;
}

// Relies on these five residents being in the table, and on the store already being that of the
// joined alliance.
void seedHistory(Player& player) {
    AllianceStore& store = player.alliance;
    const Resident& lyra = *findId(residents(), 103);
    const Resident& volkov = *findId(residents(), 106);
    const Resident& xinghe = *findId(residents(), 107);
    const Resident& draven = *findId(residents(), 104);
    const Resident& zarya = *findId(residents(), 111);
    const Resident* members[] = {&lyra, &volkov, &xinghe};
    const Resident* enemies[] = {&draven, &zarya};

    // Two pages of battles over the last days, of which the newest two came after the last look.
    for (int n = 0; n < 14; ++n) {
        const Resident& member = *members[n % 3];
        const Resident& enemy = *enemies[n % 2];
        const bool attacked = n % 3 != 1;
        Battle battle =
            attacked ? residentBattle(player, member, enemy) : residentBattle(player, enemy, member);
        store.battles.push_back({player.now - (14 - n) * 5 * hour, bare(battle.attacker),
                                 bare(battle.defender), attacked,
                                 n % 5 == 4   ? 2
                                 : n % 4 == 2 ? 0
                                              : 1});
    }
    // Index 11 is the twelfth of 14, which leaves the last two newer than the look.
    store.logSeenAt = store.battles[11].time;

    const auto share = [&](const Resident& sharer, Mail mail, Time age) {
        // The mail and the report that carries it get separate ids but the same time.
        mail.id = player.newId();
        mail.time = player.now - age;
        store.reports.push_back({player.newId(), sharer.id, sharer.name, player.now - age, std::move(mail)});
    };
    share(lyra, {.type = MailType::battle, .battle = residentBattle(player, lyra, draven)}, 30 * hour);
    share(volkov,
          {.type = MailType::spy,
           .spied = holdingOf({zarya.id, zarya.name, homeOf(player, zarya.id)}, 6, false),
           .spyDepth = 4},
          20 * hour);
    share(xinghe, {.type = MailType::battle, .battle = residentBattle(player, zarya, xinghe)}, 6 * hour);

    // Same rotation as in `writeNote`, which then carries on from the ninth note. These lie 24 to
    // 3 hours back, oldest first.
    for (int n = 0; n < 8; ++n) {
        const Resident& writer = *members[n % 3];
        store.notes.push_back({player.newId(), writer.id, writer.name, "", "",
                               player.now - (8 - n) * 3 * hour, std::to_string(n % noteTopics + 1)});
    }
    writeLedger(player, "research", {std::to_string(crystalCollection), "2"});
    // `writeLedger` stamps the present, so each line is moved back afterwards. They are written
    // oldest first, because the ledger drops lines from its front.
    store.ledger.back().time -= 26 * hour;
    writeLedger(player, "deposit", {volkov.name, "12000", "8000", "3000"});
    store.ledger.back().time -= 9 * hour;
    writeLedger(player, "deposit", {lyra.name, "20000", "15000", "5000"});
    store.ledger.back().time -= 2 * hour;
}

/// The technologies run one after the other, each ending as soon as its time is up.
void runLaboratory(Player& player, Time seconds) {
    AllianceStore& store = player.alliance;
    // Time left over from one order goes to the next: 100 seconds finish an order with 60 left and
    // bring one with 90 down to 50. With 0 seconds, an order that has nothing left still ends.
    while (!store.laboratory.empty()) {
        Order& running = store.laboratory.front();
        const Time spent = std::min(seconds, running.left);
        running.left -= spent;
        seconds -= spent;
        if (running.left > 0)
            return;
        // A technology not yet researched is entered at 0 by this access and so becomes level 1.
        const Count level = ++store.research[running.id];
        writeLedger(player, "research", {std::to_string(running.id), std::to_string(level)});
        // Must be last, since `running` refers to the element that goes away.
        store.laboratory.erase(store.laboratory.begin());
    }
}

} // namespace

std::vector<Listing> directory(const Player& player) {
    std::vector<Listing> all;
    for (const Known& entry : known) {
        // The player's alliance is listed from the store further down, so its entry in the table
        // is left out and it does not appear twice.
        if (entry.id != player.alliance.id)
            all.push_back(knownListing(entry));
    }
    if (player.alliance.id != 0)
        all.push_back(ownListing(player));
    // Alliances with equal points keep the table's order, the player's own coming after them.
    // Ranks are places in this list, so ties still get different ranks.
    std::ranges::stable_sort(all, std::greater{}, &Listing::points);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i].rank = static_cast<int>(i) + 1;
    return all;
}

// Builds the whole directory even for one entry, since its rank depends on the others. An unknown
// id gives nothing.
std::optional<Listing> listing(const Player& player, int id) {
    for (Listing& entry : directory(player)) {
        if (entry.id == id)
            return std::move(entry);
    }
    return std::nullopt;
}

// Hits keep their rank in the full directory. Empty text is found in every name and returns the
// entire list.
std::vector<Listing> search(const Player& player, std::string_view text) {
    const std::string wanted = lowered(text);
    std::vector<Listing> found = directory(player);
    std::erase_if(found, [&wanted](const Listing& entry) {
        return lowered(entry.name).find(wanted) == std::string::npos;
    });
    return found;
}

// Level 4 gives 30 places.
int maxMembers(int level) {
    return 10 + 5 * level;
}

// The credit that is used up by the step to the next level: 16,000 at level 4.
Count upgradeNeed(int level) {
    return 1000 * level * level;
}

const Member* memberWithId(const Player& player, int id) {
    return findId(player.alliance.members, id);
}

std::string memberName(const Player& player, int id) {
    if (id == player.id)
        return player.name;
    const Resident* resident = findId(residents(), id);
    return resident ? resident->name : "";
}

// An id that is no resident's is taken for the player's, so callers should pass ids of members.
Count pointsOf(const Player& player, int memberId) {
    const Resident* resident = findId(residents(), memberId);
    return resident ? residentPoints(*resident) : playerPoints(player);
}

Coords homeOf(const Player& player, int memberId) {
    const Resident* resident = findId(residents(), memberId);
    if (!resident)
        return player.planets.front().at;
    if (player.bigMap)
        return frontier::homeOf(resident->name);
    // On the classic map some residents live in the player's home system. Comparing pointers finds
    // the position held by this very resident.
    for (int position = 1; position <= planetCount; ++position) {
        const Coords at = {homeCoords.galaxy, homeCoords.system, position};
        if (residentAt(player, at) == resident)
            return at;
    }
    // For the others a place is derived from the id, so it is the same each time; the system lies
    // between 20 and 89. Id 106 gives system 20 + 36 = 56.
    return {1 + memberId % galaxyCount, 20 + memberId % 70, 1 + memberId % planetCount};
}

// A player missing from the member list counts as an ordinary member and so has no rights.
Rank ownRank(const Player& player) {
    const Member* own = memberWithId(player, player.id);
    return own ? own->rank : Rank::member;
}

bool manages(const Player& player) {
    return player.inAlliance && ownRank(player) != Rank::member;
}

void found(Player& player, std::string name, std::string slogan) {
    // Empties the old store first, so nothing of a former alliance remains in the fields not set
    // below.
    leave(player);
    AllianceStore& store = player.alliance;
    store.id = firstFoundedId + player.id;
    // The tag is copied before the next line moves the name away.
    store.tag = name;
    store.name = std::move(name);
    store.slogan = std::move(slogan);
    store.sloganWritten = true;
    store.members = {{player.id, Rank::owner, player.now}};
    // The first applicant comes after half the usual gap, 2 minutes.
    store.nextApplicantAt = player.now + applicantGap / 2;
    store.nextNoteAt = player.now + noteGap;
    store.nextGuestAt = player.now + guestGap;
    setFlags(player);
}

void join(Player& player, int allianceId) {
    // The id must belong to the table of known alliances, as neither this lookup nor the one for
    // the level is checked. The listing is a copy taken before `leave` wipes the store.
    const Listing joined = *listing(player, allianceId);
    leave(player);
    AllianceStore& store = player.alliance;
    store.id = joined.id;
    store.name = joined.name;
    store.tag = joined.tag;
    store.level = knownWithId(joined.id)->level;
    const std::vector<const Resident*> locals = residentsOf(joined.id);
    // The first resident becomes owner, matching the owner that the directory shows for entries
    // without a named one. The second is senator, and each further resident was last online two
    // days earlier than the one before.
    for (std::size_t i = 0; i < locals.size(); ++i)
        store.members.push_back(residentMember(*locals[i],
                                               i == 0   ? Rank::owner
                                               : i == 1 ? Rank::senator
                                                        : Rank::member,
                                               player.now - static_cast<Time>(i) * 2 * day));
    store.members.push_back({player.id, Rank::member, player.now});
    store.research = {{allianceStore, 2}, {metalCollection, 1}, {crystalCollection, 1}};
    // A quarter of the base, so 50,000 metal, 37,500 crystal and 25,000 deuterium.
    store.storage = baseCapacity * 0.25;
    store.nextNoteAt = player.now + noteGap;
    store.nextGuestAt = player.now + guestGap;
    setFlags(player);
    if (joined.id == starwardens)
        seedHistory(player);
}

void leadStarwardens(Player& player) {
    // Supplies the name, tag, history and the times for notes and guests; the lines below replace
    // the rest with the state of an alliance that the player leads.
    join(player, starwardens);
    AllianceStore& store = player.alliance;
    store.members = {{player.id, Rank::owner, player.now},
                     residentMember(*findId(residents(), 103), Rank::senator, player.now),
                     residentMember(*findId(residents(), 106), Rank::member, player.now - 2 * day),
                     residentMember(*findId(residents(), 107), Rank::member, player.now - 5 * day)};
    // With 12,400 credit, 3,600 are missing for the 16,000 that level 5 takes.
    store.level = 4;
    store.credit = 12'400;
    store.storage = {96'000, 71'500, 38'200};
    store.research = {{allianceStore, 3},       {metalCollection, 2}, {crystalCollection, 2},
                      {deuteriumCollection, 1}, {metalVault, 1},      {crystalVault, 1}};
    const Upgrade& vault = *findId(technologyTable, crystalVault);
    const Time each = researchTime(vault, 2);
    // On the star map it ends within minutes; the veteran's world keeps still for the first hour.
    store.laboratory = {{crystalVault, 1, each, player.bigMap ? 4 * minute : 90 * minute, vault.cost(2)}};
    store.applicants = {{112, player.now - 40 * minute}, {102, player.now - 15 * minute}};
    // `answerRequests` acts on bonds of the kind asked alone, so the third relation, of the kind
    // asking, is not settled by the clock.
    store.relations = {{9, Bond::ally, player.now - 20 * day},
                       {8, Bond::enemy, player.now - 12 * day},
                       {10, Bond::asking, player.now - hour}};
    store.guests = {{player.newId(),
                     106,
                     player.home().id,
                     {{cruiser, 40}, {battleship, 12}},
                     Leg::outbound,
                     player.now + 90,
                     guestFlight,
                     guestStay},
                    {player.newId(),
                     107,
                     player.home().id,
                     {{heavyFighter, 60}, {lightFighter, 120}},
                     Leg::staying,
                     player.now + 7 * minute,
                     guestFlight,
                     guestStay}};
    store.nextApplicantAt = player.now + applicantGap;
    // `join` set the flags while the player was an ordinary member; without this call the player
    // would own the alliance but not count as its leader.
    setFlags(player);
}

// Drops everything the store holds, from notes and guests to running research, and an open
// application with it.
void leave(Player& player) {
    player.alliance = {};
    player.application = {};
    setFlags(player);
}

void transfer(Player& player, int memberId) {
    // The order of the two checks lets an owner name themselves: demoted first, then raised again.
    // The id must be a member's, or the alliance is left without an owner.
    for (Member& member : player.alliance.members) {
        if (member.rank == Rank::owner)
            member.rank = Rank::senator;
        if (member.id == memberId)
            member.rank = Rank::owner;
    }
    setFlags(player);
}

std::span<const Upgrade> technologies() {
    return technologyTable;
}

// Two minutes plus one for each full 100,000 of cost, times the level: a cost of 250,000 at level
// 3 takes (2 + 2) * 3 = 12 minutes.
Time researchTime(const Upgrade& technology, Count level) {
    return (2 + static_cast<Time>(technology.cost(level).sum() / 100'000)) * minute * level;
}

bool meets(const AllianceStore& store, const Upgrade& technology) {
    return std::ranges::all_of(technology.needs, [&store](const Requirement& need) {
        // An id of 0 stands for an unused place among the needs and counts as met.
        return need.id == 0 || countOf(store.research, need.id) >= need.level;
    });
}

Stock capacity(const AllianceStore& store) {
    // Each level adds half the base: level 3 holds 2.5 times as much, which is 500,000 metal.
    return baseCapacity * (1 + 0.5 * static_cast<double>(countOf(store.research, allianceStore)));
}

Stock production(const AllianceStore& store) {
    const auto grown = [&store](double base, int collection) {
        // Two levels of metal collection and four members give 1200 * 1.5 * 4 = 7200 metal an
        // hour.
        return base * (1 + 0.25 * static_cast<double>(countOf(store.research, collection))) *
               static_cast<double>(store.members.size());
    };
    return {grown(baseProduction.metal, metalCollection), grown(baseProduction.crystal, crystalCollection),
            grown(baseProduction.deuterium, deuteriumCollection)};
}

Stock dailyShare(const Player& player) {
    const AllianceStore& store = player.alliance;
    if (!canClaim(player))
        return {};
    // An equal part per member, in whole units: 96,000 metal among four make 24,000. The floor of
    // one member prevents a division by zero. Nothing is taken from the storage here.
    return (store.storage * (1.0 / static_cast<double>(std::max<std::size_t>(1, store.members.size()))))
        .whole();
}

bool canClaim(const Player& player) {
    // Compares the numbers of the days and not the time passed, so a claim late in the evening can
    // be followed by one just after the change of day.
    return player.inAlliance && player.alliance.claimedAt / day != player.now / day;
}

Time untilNextClaim(const Player& player) {
    return canClaim(player) ? 0 : player.dayStart() + day - player.now;
}

void writeLedger(Player& player, std::string topic, std::vector<std::string> values) {
    std::vector<LedgerLine>& ledger = player.alliance.ledger;
    ledger.push_back({player.now, std::move(topic), std::move(values)});
    constexpr std::size_t longestLedger = 50;
    // One line comes in and at most one goes out, the oldest, which holds the ledger at 50.
    if (ledger.size() > longestLedger)
        ledger.erase(ledger.begin());
}

void recordBattle(Player& player, const Battle& battle, const Outcome& outcome) {
    if (!player.inAlliance)
        return;
    const bool attacked = battle.attacker.id == player.id;
    // The result is told from the attacker's side, not the player's; `attacked` says which side
    // that was.
    player.alliance.battles.push_back({player.now, bare(battle.attacker), bare(battle.defender), attacked,
                                       outcome.attackerWon()   ? 1
                                       : outcome.defenderWon() ? 0
                                                               : 2});
}

const Relation* relationWith(const Player& player, int allianceId) {
    return findIf(player.alliance.relations,
                  [allianceId](const Relation& relation) { return relation.allianceId == allianceId; });
}

Time nextEvent(const Player& player) {
    const AllianceStore& store = player.alliance;
    Time next = 0;
    const auto consider = [&next, &player](Time moment) {
        // 0 stands for no moment, both in the input and in the result. An overdue moment counts as
        // now, so the answer does not lie in the past.
        if (moment != 0 && (next == 0 || moment < next))
            next = std::max(moment, player.now);
    };
    if (player.application.allianceId != 0)
        consider(player.application.at + acceptanceDelay);
    if (!store.laboratory.empty())
        consider(player.now + store.laboratory.front().left);
    for (const Guest& guest : store.guests)
        consider(guest.legEnd);
    for (const Relation& relation : store.relations) {
        if (relation.bond == Bond::asked)
            consider(relation.since + answerToRequest);
    }
    consider(store.nextApplicantAt);
    consider(store.nextNoteAt);
    consider(store.nextGuestAt);
    return next;
}

void work(Player& player, Time seconds) {
    AllianceStore& store = player.alliance;
    // Expects `player.now` to stand at the start of the stretch, as the credit below is counted
    // from there to `seconds` later.
    if (store.id == 0 || seconds <= 0)
        return;
    const double hours = static_cast<double>(seconds) / hour;
    const Stock room = capacity(store);
    const Stock gain = production(store) * hours;
    // Production stops at the capacity, but the outer maximum keeps stock that already exceeds it:
    // with room for 200,000, stock of 199,000 fills up to the limit and stock of 210,000 stays as
    // it is.
    for (double Stock::*resource : resources)
        store.storage.*resource = std::max(
            store.storage.*resource, std::min(room.*resource, store.storage.*resource + gain.*resource));

    // Counted from the clock, so that frequent requests lose no fraction of it.
    const Count rate = creditPerMemberHour * std::ssize(store.members);
    // Each product is rounded down on the clock's own scale before the two are subtracted. At 80
    // an hour, 30 seconds alone would round to 0, while these differences add up to exactly 80
    // over an hour.
    store.credit += (player.now + seconds) * rate / hour - player.now * rate / hour;
    // A long stretch may bring several levels, and the rest is kept: 17,000 credit at level 4
    // leaves 1,000 at level 5.
    while (store.level < highestLevel && store.credit >= upgradeNeed(store.level)) {
        store.credit -= upgradeNeed(store.level);
        ++store.level;
    }

    // Comes after the production, so a technology that ends within this stretch raises the yield
    // only from the next call on.
    runLaboratory(player, seconds);
}

void settle(Player& player) {
    // Stands before the check for an alliance, because a player who waits for an answer may have
    // none yet. The alliance joined here is settled in the same call.
    answerApplication(player);
    AllianceStore& store = player.alliance;
    if (store.id == 0)
        return;
    // A research that was due ends in this very answer, even when nothing else brought time this far.
    runLaboratory(player, 0);
    // Runs before new guests are sent, so that a fleet that has gone home frees its place in the
    // depot at once.
    moveGuests(player);
    answerRequests(player);
    const Time now = player.now;
    due(store.nextApplicantAt, now, applicantGap, [&player] { admitApplicant(player); });
    due(store.nextNoteAt, now, noteGap, [&player] { writeNote(player); });
    due(store.nextGuestAt, now, guestGap, [&player] { sendGuest(player); });
}

} // namespace vantrel::server::alliance
