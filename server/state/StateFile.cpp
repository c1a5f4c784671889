/*
 * Keeps the whole state as JSON in one file with a spare beside it. Saving dumps everything to
 * text and, if that differs from the last text saved, replaces the main file and then the spare,
 * each through a draft renamed into place. Loading parses the main file, converts it by the field
 * lists below and checks each player; an exception on the way sets the file aside, and the spare
 * is tried next.
 */
#include "state/StateFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace vantrel::server {

// A field that an older file lacks keeps its default.
#define STORED NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT
// These lists are the file's format: a field left out is not saved. Enumerations are stored as
// numbers, so reordering those of `Leg` would change what saved fleets mean. A type stands below
// those it contains, whose conversions it needs.
STORED(Stock, metal, crystal, deuterium)
STORED(Coords, galaxy, system, position)
STORED(Order, id, amount, each, left, paid, ordered)
STORED(Planet, id, name, at, moon, stock, levels, slots, units, construction, shipyard, extraFields, radarOn,
       gateReadyAt)
STORED(Partner, id, joinsAt)
STORED(Fleet, id, mission, homeId, target, toMoon, ships, cargo, missiles, flagship, flagshipId, leg, legEnd,
       flight, stay, jointId, leadsJoint, jointSlots, partners)
STORED(Flagship, type, id, level, planetId, crew)
STORED(Crew, type, id, rank, level, xp)
STORED(Raid, from, planetId, ships, arrival)
STORED(Invitation, id, leaderId, target, toMoon)
STORED(Wreck, id, planetId, ship, count, expiresAt, repairedAt)
STORED(Effect, id, until, uses)
STORED(Site, debris, attackableAt)
STORED(Side, id, name, at, units, research, flagship, kind)
STORED(Battle, attacker, defender, atMoon, loot, drops)
STORED(Holding, side, moon, buildings, stock)
STORED(Bookmark, id, name, at, label)
STORED(Claim, allianceId, owner, fort, occupiedFrom, occupiedUntil, abandonedFrom, abandonedUntil)
STORED(Member, id, rank, lastOnline)
STORED(TitleGrant, period, titleId, holder)
STORED(Applicant, id, at)
STORED(LedgerLine, time, topic, values)
STORED(Skirmish, time, attacker, defender, memberAttacked, winner)
STORED(Note, id, authorId, author, subject, text, time, topic)
STORED(Relation, allianceId, bond, since)
STORED(Guest, id, memberId, planetId, ships, leg, legEnd, flight, stay)
STORED(Application, allianceId, at)
STORED(TournamentResult, time, group, points, place)
STORED(Tournament, signUpEnds, signedUp, playing, matchStart, matchEnds, results)
STORED(Account, email, salt, passwordHash, language, renames)
STORED(ChatLine, id, channel, senderId, sender, text, emperor)

/// Mail is most of the file, so each keeps only the report that its type has.
template <class AnyMail, class Visit>
void eachStoredField(AnyMail& mail, Visit visit) {
    visit("id", mail.id);
    // On reading, this visit fills the type that the tests below depend on, so it must stay above
    // them.
    visit("type", mail.type);
    visit("time", mail.time);
    visit("unread", mail.unread);
    visit("marked", mail.marked);
    visit("topic", mail.topic);
    visit("values", mail.values);
    visit("senderId", mail.senderId);
    visit("sender", mail.sender);
    visit("subject", mail.subject);
    visit("body", mail.body);
    if (mail.type == MailType::battle)
        visit("battle", mail.battle);
    if (mail.type == MailType::spy) {
        visit("spied", mail.spied);
        visit("spyDepth", mail.spyDepth);
    }
}

void to_json(nlohmann::json& json, const Mail& mail) {
    eachStoredField(mail, [&json](const char* key, const auto& field) { json[key] = field; });
}

void from_json(const nlohmann::json& json, Mail& mail) {
    // The field's own value serves as the default, so a missing key leaves it as it was
    // constructed.
    eachStoredField(mail, [&json](const char* key, auto& field) { field = json.value(key, field); });
}

STORED(SharedReport, id, sharerId, sharer, time, mail)
STORED(AllianceStore, id, name, tag, slogan, sloganWritten, text, members, applicants, level, credit, storage,
       claimedAt, ledger, battles, logSeenAt, reports, notes, relations, research, laboratory, guests,
       nextApplicantAt, nextNoteAt, nextGuestAt)
STORED(Player, id, name, account, now, dice, lastId, darkMatter, planets, currentPlanetId, research,
       laboratory, wrecks, repairSlots, items, effects, boxReadyAt, fleets, flagships, crews, raids,
       invitations, sites, hasFlagship, inAlliance, leadsAlliance, depotOpen, alliance, application, bigMap,
       worldStart, bookmarks, claims, pirateLevel, titleGrants, tournament, task, deeds, deedsToday, newsRead,
       mail)
STORED(Realm, players, chat)
#undef STORED

namespace {

/// Throws unless the player can log in and every planet that a record names exists, which the rules
/// take for granted.
void checkWhole(const Player& player) {
    if (player.id == 0 || player.name.empty() || player.account.salt.empty() ||
        player.account.passwordHash.empty())
        throw std::runtime_error("an account is incomplete");
    const auto missing = [&player](int id) { return !findId(player.planets, id); };
    // A player without planets fails here too, so `home()` can rely on there being a first one.
    if (missing(player.currentPlanetId) ||
        findIf(player.alliance.guests, [&](const Guest& guest) { return missing(guest.planetId); }) ||
        findIf(player.fleets, [&](const Fleet& fleet) { return missing(fleet.homeId); }) ||
        findIf(player.raids, [&](const Raid& raid) { return missing(raid.planetId); }) ||
        findIf(player.wrecks, [&](const Wreck& wreck) { return missing(wreck.planetId); }))
        throw std::runtime_error("a planet is missing");
}

State read(const std::string& path) {
    // The parser's own message would quote the file, and with it perhaps a password's digest.
    const auto json = nlohmann::json::parse(std::ifstream(path), nullptr, false);
    if (json.is_discarded())
        throw std::runtime_error("it is not JSON");
    State state = json.get<State>();
    for (const auto& [folder, realm] : state) {
        // The conversion turns a missing list into an empty one, which would pass for a realm
        // without accounts, so the JSON itself is asked.
        if (!json[folder].contains("players"))
            throw std::runtime_error("a realm lacks its players");
        for (const Player& player : realm.players)
            checkWhole(player);
    }
    return state;
}

// Takes the first free name, `.damaged`, then `.damaged-2`, `.damaged-3` and so on, so earlier
// ones are kept. A failed rename throws out of `load`, which would otherwise find the same file
// again without end.
void setAside(const std::string& path, const char* reason) {
    std::string aside = path + ".damaged";
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = path + ".damaged-" + std::to_string(n);
    std::filesystem::rename(path, aside);
    std::fprintf(stderr, "vantrel-server: a damaged state is set aside as %s (%s)\n", aside.c_str(), reason);
}

enum class Sync { now, whenever };

bool replace(const std::string& path, std::string_view bytes, Sync sync) {
    const std::string draft = path + ".new";
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    // `write` may take only a part: if it accepts 4096 of 10000 bytes, the next turn offers the
    // other 5904. An error ends the loop with bytes left, which counts as not written.
    for (ssize_t count; !bytes.empty() && (count = write(file, bytes.data(), bytes.size())) > 0;)
        bytes.remove_prefix(count);
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // an incomplete file.
    const bool written = bytes.empty() && (sync == Sync::whenever || fdatasync(file) == 0);
    if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

} // namespace

// `spare` is built from `path`, so the class must declare `path` first.
StateFile::StateFile(const std::string& folder) : path(folder + "/state.json"), spare(path + ".spare") {
    std::filesystem::create_directories(folder);
}

State StateFile::load() const {
    // Each turn either returns or moves the file at `path` away, so the main file and then the
    // spare are tried before the state starts empty. The spare is moved, not copied; the first
    // save writes a new one, as `lastSaved` starts empty.
    while (std::filesystem::exists(path) || std::rename(spare.c_str(), path.c_str()) == 0) {
        try {
            return read(path);
        } catch (const std::exception& failure) {
            setAside(path, failure.what());
        }
    }
    return {};
}

bool StateFile::save(const State& state) {
    std::string bytes = nlohmann::json(state).dump();
    if (bytes == lastSaved)
        return true;
    if (!replace(path, bytes, Sync::now))
        return false;
    // The spare is overwritten only once the main file is on disk, so a crash here still leaves
    // one whole copy. Its failure is ignored because the state is already saved.
    replace(spare, bytes, Sync::whenever);
    lastSaved = std::move(bytes);
    return true;
}

} // namespace vantrel::server
