#pragma once

#include "state/Values.h"

namespace vantrel::server {

/// Work that was paid for and is under way or waiting.
struct Order {
    int id = 0;       ///< The building, technology, ship or defence.
    Count amount = 1; ///< Units still to hand over; for a building 1 or, to tear a level down, -1.
    Time each = 0;    ///< Seconds for one unit or level.
    Time left = 0;    ///< Seconds of work left for the whole order.
    Stock paid;
    Count ordered = amount;
};

struct Planet {
    int id = 0;
    std::string name;
    Coords at;
    bool moon = false;
    Stock stock = {};
    Counts levels = {};
    Counts slots = {}; ///< Where each building stands on the base.
    Counts units = {};
    std::vector<Order> construction = {}; ///< These run side by side.
    std::vector<Order> shipyard = {};     ///< These run one after the other.
    Count extraFields = 0;
    bool radarOn = true;
    Time gateReadyAt = 0;
};

enum class Mission {
    attack = 1,
    jointAttack = 2,
    transport = 3,
    deploy = 4,
    allianceDeploy = 5,
    spy = 6,
    colonize = 7,
    recycle = 8,
    missiles = 10,
    explore = 15,
    build = 18, ///< Raises a fort on an outpost of the star map.
};

enum class Leg { outbound, returning, staying };

/// A player asked along on a joint attack.
struct Partner {
    int id = 0;
    Time joinsAt = 0; ///< 0 for one who never answers.
};

struct Fleet {
    int id = 0;
    Mission mission = Mission::attack;
    int homeId = 0;
    Coords target;
    bool toMoon = false;
    Counts ships = {};
    Stock cargo = {};
    Count missiles = 0;
    bool flagship = false;
    int flagshipId = 0; ///< The flagship that leads it, when `flagship` is set.
    Leg leg = Leg::outbound;
    Time legEnd = 0;
    Time flight = 0; ///< One way.
    Time stay = 0;
    int jointId = 0;
    bool leadsJoint = false;
    Count jointSlots = 0;
    std::vector<Partner> partners = {};
};

/// A hostile fleet on its way to one of the player's planets or moons.
struct Raid {
    Coords from;
    int planetId = 0;
    Counts ships;
    Time arrival = 0;
};

/// An ally's joint attack that the player may join.
struct Invitation {
    int id = 0;
    int leaderId = 0;
    Coords target;
    bool toMoon = false;
};

/// Ships lost in battle that the dock can still restore.
struct Wreck {
    int id = 0;
    int planetId = 0;
    int ship = 0;
    Count count = 0;
    Time expiresAt = 0;
    Time repairedAt = 0; ///< 0 until the repair is ordered.
};

/// An officer, a boost or a title in force.
struct Effect {
    int id = 0;     ///< The item that gave it.
    Time until = 0; ///< 0 when time does not end it.
    Count uses = 0; ///< Above 0 for one that is used up instead.
};

/// What the player has changed at a position of the computed universe.
struct Site {
    Stock debris;
    Time attackableAt = 0;
};

/// One party to a battle as it came to it.
struct Side {
    int id = 0;
    std::string name; ///< Empty for pirates and the like, whom the reader's language names.
    Coords at;
    Counts units = {};
    Counts research = {};
    bool flagship = false;
    /// For those without a name on the star map, the text "place.<kind>" names them; else their position
    /// does.
    std::string kind = {};
};

/// The rounds are not kept, since the sides alone decide them.
struct Battle {
    Side attacker;
    Side defender;
    bool atMoon = false;
    Stock loot = {};
    Counts drops = {};
};

/// What there is to see, fight and take at a position.
struct Holding {
    Side side;
    bool moon = false;
    Counts buildings = {};
    Stock stock = {};
};

enum class MailType { spy = 0, player = 1, alliance = 2, fleet = 3, battle = 4, notice = 5 };

struct Mail {
    int id = 0;
    MailType type = MailType::notice;
    Time time = 0;
    bool unread = true;
    bool marked = false;
    /// The server's own mail is kept as the name of its texts and their values, to suit any language.
    std::string topic = {};
    std::vector<std::string> values = {};
    int senderId = 0;
    std::string sender = {};
    std::string subject = {};
    std::string body = {};
    Battle battle = {};
    Holding spied = {};
    int spyDepth = 0; ///< How many of the report's four sections the probes learnt.
};

/// A place that the player keeps on the server, listed by the star map's bookmark panel.
struct Bookmark {
    int id = 0;
    std::string name;
    Coords at;
    int label = 1; ///< 1 green, 2 yellow, 3 red; 0 for one that cannot be deleted.
};

/// What the player's deeds have changed of a territory of the star map. A territory without one is
/// as the star map computes it.
struct Claim {
    int allianceId = 0; ///< The holder; 0 for nobody.
    std::string owner = {};
    bool fort = false;
    /// While the player's alliance occupies it. It holds it from the end on.
    Time occupiedFrom = 0;
    Time occupiedUntil = 0;
    /// While its holder gives it up. Nobody holds it from the end on.
    Time abandonedFrom = 0;
    Time abandonedUntil = 0;
};

/// The ranks within an alliance, numbered as the protocol numbers the player's own.
enum class Rank { member = 0, owner = 1, senator = 2 };

/// Somebody in the player's alliance: the player, or a resident.
struct Member {
    int id = 0;
    Rank rank = Rank::member;
    Time lastOnline = 0;
};

/// A resident who asked to join the player's alliance.
struct Applicant {
    int id = 0;
    Time at = 0;
};

/// A line of the storage's log, kept as the name of its text, "alliance.log.<topic>", and its values.
struct LedgerLine {
    Time time = 0;
    std::string topic;
    std::vector<std::string> values = {};
};

/// A battle that a member fought. The sides carry neither units nor research.
struct Skirmish {
    Time time = 0;
    Side attacker;
    Side defender;
    bool memberAttacked = false;
    int winner = 2; ///< 1 the attacker, 0 the defender, 2 neither.
};

/// A battle or spy report that a member shared with the alliance, kept as its mail was.
struct SharedReport {
    int id = 0;
    int sharerId = 0;
    std::string sharer;
    Time time = 0;
    Mail mail;
};

/// A note on the alliance's message board.
struct Note {
    int id = 0;
    int authorId = 0;
    std::string author;
    std::string subject;
    std::string text;
    Time time = 0;
    /// A resident's note is kept as the name of its texts, "note.<topic>" and "note.<topic>.body", to suit
    /// any reader's language.
    std::string topic = {};
};

/// How the player's alliance stands with another one.
enum class Bond {
    enemy = 1,
    ally = 2,
    asked = 3,  ///< The player's alliance asked for an alliance and waits.
    asking = 4, ///< The other alliance asked, and waits for an answer.
};

struct Relation {
    int allianceId = 0;
    Bond bond = Bond::enemy;
    Time since = 0;
};

/// A member's fleet that the alliance depot of one of the player's planets keeps.
struct Guest {
    int id = 0;
    int memberId = 0;
    int planetId = 0;
    Counts ships = {};
    Leg leg = Leg::outbound;
    Time legEnd = 0;
    Time flight = 0; ///< One way.
    Time stay = 0;
};

/// The alliance that the player belongs to, as far as it concerns the player: each player's alliance lives
/// in that player's own universe, among its residents.
struct AllianceStore {
    int id = 0; ///< 0 while the player is in none.
    std::string name = {};
    std::string tag = {};
    std::string slogan = {};
    /// Until its owner writes one, an alliance that the player joined keeps the slogan it had.
    bool sloganWritten = false;
    std::string text = {};            ///< The internal message, which only members read.
    std::vector<Member> members = {}; ///< In the order in which they joined.
    std::vector<Applicant> applicants = {};
    int level = 1;
    Count credit = 0;
    Stock storage = {};
    Time claimedAt = 0; ///< The player's last claim.
    std::vector<LedgerLine> ledger = {};
    std::vector<Skirmish> battles = {}; ///< Oldest first, as are the lists below.
    Time logSeenAt = 0;
    std::vector<SharedReport> reports = {};
    std::vector<Note> notes = {};
    std::vector<Relation> relations = {};
    Counts research = {};
    std::vector<Order> laboratory = {}; ///< These run one after the other.
    std::vector<Guest> guests = {};
    /// When the residents next apply, write on the board and send a fleet to the depot.
    Time nextApplicantAt = 0;
    Time nextNoteAt = 0;
    Time nextGuestAt = 0;
};

/// The player's own request to join an alliance.
struct Application {
    int allianceId = 0; ///< 0 for none.
    Time at = 0;
};

/// A tournament that the player played to its end.
struct TournamentResult {
    Time time = 0;
    int group = 0;
    Count points = 0;
    int place = 0;
};

/// Where the player stands in the tournaments, which follow each other: a sign-up, then the match of
/// those who signed up, then the next sign-up.
struct Tournament {
    Time signUpEnds = 0; ///< 0 until the first one opens.
    bool signedUp = false;
    bool playing = false;
    Time matchStart = 0;
    Time matchEnds = 0;
    std::vector<TournamentResult> results = {}; ///< Oldest first.
};

/// One type of flagship as the player has it. Its blueprints are items, whose id is the type plus
/// `partBase`, and so are a crew's shards.
struct Flagship {
    int type = 0;
    int id = 0; ///< 0 until assembled.
    Count level = 0;
    int planetId = 0; ///< Where it is docked; 0 until deployed.
    Counts crew = {}; ///< Crew ids by slot, from 1; a crew serves on one flagship at most.
};

/// One type of crew. The flagship it serves on is the one whose slots name it.
struct Crew {
    int type = 0;
    int id = 0; ///< 0 until recruited.
    Count rank = 0;
    Count level = 0;
    Count xp = 0;
};

struct Account {
    std::string email; ///< Empty for a guest.
    std::string salt;
    std::string passwordHash;
    std::string language;
    int renames = 0;
    /// Never saved: after a restart clients simply log in again.
    std::string session;
    Time lastSeen = 0;
};

/// A fortress title that the player, as leader of the holder alliance, gave away.
struct TitleGrant {
    int period = 0; ///< The holding it was given in: the round whose war won the fortress.
    int titleId = 0;
    std::string holder;
};

struct Player {
    int id = 0;
    std::string name;
    Account account;
    Time now = 0; ///< How far this player's world has been brought.
    std::uint64_t dice = 0;
    int lastId = 0;

    Count darkMatter = 0;
    std::vector<Planet> planets; ///< The home planet first.
    int currentPlanetId = 0;
    Counts research;
    std::vector<Order> laboratory;
    std::vector<Wreck> wrecks;
    Count repairSlots = 1;
    Counts items;
    std::vector<Effect> effects;
    Counts boxReadyAt;

    std::vector<Fleet> fleets;
    std::vector<Flagship> flagships;
    std::vector<Crew> crews;
    std::vector<Raid> raids;
    std::vector<Invitation> invitations;
    std::map<Coords, Site> sites;
    bool hasFlagship = false;
    /// Membership and leadership, which the rules of the alliance keep in step with `alliance`.
    bool inAlliance = false;
    bool leadsAlliance = false;
    bool depotOpen = true;
    AllianceStore alliance;
    Application application;

    /// Plays on the star map's lattice of systems instead of the classic universe.
    bool bigMap = false;
    /// From when the star map's wars, occupations and fleets run their rounds.
    Time worldStart = 0;
    std::vector<Bookmark> bookmarks;
    /// By the system's coordinates at position 0.
    std::map<Coords, Claim> claims;
    int pirateLevel = 1; ///< Of the pirate that crosses the star map.
    std::vector<TitleGrant> titleGrants;
    Tournament tournament;

    int task = 1;
    Counts deeds;
    Counts deedsToday;
    int newsRead = 0;
    std::vector<Mail> mail; ///< Oldest first.

    int newId() { return ++lastId; }
    Planet& home() { return planets.front(); }
    /// 0 for a moment that has passed.
    Time timeUntil(Time moment) const { return moment > now ? moment - now : 0; }
    /// The midnight, in UTC, at which today's deeds began to count.
    Time dayStart() const { return now / day * day; }
    /// A number from 0 to below `sides`.
    Count roll(Count sides);
};

struct ChatLine {
    int id = 0;
    int channel = 0;
    int senderId = 0;
    std::string sender;
    std::string text;
    bool emperor = false;
};

/// One entry of the server list. Its players share chat and mail; each has the universe to themself.
struct Realm {
    std::vector<Player> players;
    std::vector<ChatLine> chat;
};

/// The realms by their folder in the URL.
using State = std::map<std::string, Realm>;

/// Spreads the bits of a number, so that neighbours give unrelated results.
std::uint64_t scramble(std::uint64_t number);

} // namespace vantrel::server
