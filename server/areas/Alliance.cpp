/*
 * Answers the client's requests about the player's alliance: founding, finding, joining and
 * leaving it, governing it, claiming from its storage and writing to its members. `alliancePage`
 * and `manageAlliance` pick a handler by one text field; the handler tests its preconditions with
 * `require`, changes the player or `call.player.alliance`, and then answers. `allianceAnswer`
 * rebuilds the member's whole view from the current state, so it has to be called after the
 * change, not before.
 */
#include "areas/Alliance.h"

#include <algorithm>
#include <cctype>

#include "areas/AllianceLog.h"
#include "areas/AllianceResearch.h"
#include "areas/Chat.h"
#include "areas/Diplomacy.h"
#include "areas/Fortress.h"
#include "areas/Mailbox.h"
#include "rules/Alliances.h"
#include "rules/Post.h"
#include "wire/Texts.h"

namespace vantrel::server {
namespace {

using alliance::Listing;

// Both limits count bytes, as `std::string::size` does, not letters.
constexpr std::size_t longestSubject = 200;
constexpr std::size_t longestBody = 10'000;

const char* roleName(Rank rank) {
    return rank == Rank::owner ? "owner" : rank == Rank::senator ? "senator" : "member";
}

// An alliance without a slogan of its own gets one from the texts by its id: alliance 7 shows the
// text under `alliance.slogan.7`.
std::string slogan(const Call& call, const Listing& entry) {
    return entry.slogan ? *entry.slogan : call.text("alliance.slogan." + std::to_string(entry.id));
}

Object listingRecord(const Call& call, const Listing& entry) {
    return {{"id", entry.id},         {"name", entry.name},       {"tag", entry.tag},
            {"owner", entry.owner},   {"members", entry.members}, {"max_member", entry.maxMembers},
            {"points", entry.points}, {"rank", entry.rank},       {"slogan", slogan(call, entry)}};
}

// Builds four fields for each resource, such as `metal`, `metal_perhour`, `metal_max` and
// `claim_metal`. The order of `names` has to match that of `resources`, since one index reads
// both.
Object storageRecord(const Call& call) {
    const Player& player = call.player;
    const AllianceStore& store = player.alliance;
    const Stock amount = store.storage.whole();
    const Stock most = alliance::capacity(store).whole();
    const Stock hourly = alliance::production(store).whole();
    const Stock share = alliance::dailyShare(player);
    Object record;
    const char* names[] = {"metal", "crystal", "deuterium"};
    for (int i = 0; i < 3; ++i) {
        const std::string name = names[i];
        record.set(name, amount.*resources[i])
            .set(name + "_perhour", hourly.*resources[i])
            .set(name + "_max", most.*resources[i])
            .set("claim_" + name, share.*resources[i]);
    }
    List log;
    // Walks the ledger backwards, so its last entry comes first.
    for (auto line = store.ledger.rbegin(); line != store.ledger.rend(); ++line) {
        // Works on a copy: the ledger keeps the raw technology id, and the name is looked up for
        // whoever reads it. A first value of 12, say, is replaced by the text under `unit.12`.
        std::vector<std::string> values = line->values;
        if (line->topic == "research" && !values.empty())
            values.front() = call.text("unit." + values.front());
        log.add(timeText(line->time) + " " + call.text("alliance.log." + line->topic, values));
    }
    return record.set("enable_claim", flag(alliance::canClaim(player)))
        .set("claim_lefttime", alliance::untilNextClaim(player))
        .set("log", log);
}

/// The player's alliance, for its members.
Object ownRecord(const Call& call) {
    const AllianceStore& store = call.player.alliance;
    // The caller has to make sure that the player is in an alliance, because the listing is
    // dereferenced without a test.
    const Listing entry = *alliance::listing(call.player, store.id);
    const bool top = store.level >= alliance::highestLevel;
    return listingRecord(call, entry)
        .set("ally_text", store.text)
        .set("level", store.level)
        .set("is_max_level", top)
        .set("credit", store.credit)
        .set("upgrade_need", top ? store.credit : alliance::upgradeNeed(store.level))
        .set("resInfo", storageRecord(call))
        .set("researchInfo", allianceResearchBlock(call));
}

Object homeFields(const Coords& at) {
    return {{"galaxy", at.galaxy}, {"system", at.system}, {"planet", at.position}};
}

List memberList(const Call& call) {
    const Player& player = call.player;
    List list;
    for (const Member& member : player.alliance.members) {
        // The player counts as seen now. For the others a visit later than `now` is cut to `now`,
        // which keeps the day count from going negative; a visit `2 * day` ago gives 2.
        const Time seen = member.id == player.id ? player.now : member.lastOnline;
        list.add(homeFields(alliance::homeOf(player, member.id))
                     .set("id", member.id)
                     .set("username", alliance::memberName(player, member.id))
                     .set("last_online", (player.now - std::min(seen, player.now)) / day)
                     .set("role", roleName(member.rank))
                     .set("points", std::to_string(alliance::pointsOf(player, member.id))));
    }
    return list;
}

List applicantList(const Call& call) {
    const Player& player = call.player;
    List list;
    for (const Applicant& applicant : player.alliance.applicants) {
        list.add(homeFields(alliance::homeOf(player, applicant.id))
                     .set("id", applicant.id)
                     .set("username", alliance::memberName(player, applicant.id))
                     .set("points", std::to_string(alliance::pointsOf(player, applicant.id))));
    }
    return list;
}

// Returns a bare `Object` so that a caller can still add fields before `success` wraps it, as
// `renameAlliance` does with the dark matter left.
Object outcome(const char* code, Object info = {}) {
    return {{"code", code}, {"cost", alliance::foundingCost}, {"info", std::move(info)}};
}

Json answer(const char* code, Object info = {}) {
    return success(outcome(code, std::move(info)));
}

/// The result that shows the player's own alliance, after whatever changed it.
Object memberOutcome(const Call& call, const char* code) {
    const Player& player = call.player;
    // Applicants are listed just for those who manage the alliance. The others get an empty list,
    // so the field is present either way.
    return outcome(code, Object{{"iamowner", std::to_string(static_cast<int>(alliance::ownRank(player)))},
                                {"ally_info", ownRecord(call)},
                                {"Memberlist", memberList(call)},
                                {"Requests", alliance::manages(player) ? applicantList(call) : List{}}});
}

// The application has to name an alliance that `listing` finds, since the result is dereferenced
// directly. `applyToAlliance` has looked up the id before it calls this, and `allianceBlock` tests
// it for 0.
Json appliedAnswer(const Call& call, const char* code) {
    const std::optional<Listing> applied = alliance::listing(call.player, call.player.application.allianceId);
    return answer(code, Object{{"ally_info", listingRecord(call, *applied)}});
}

// Compares byte by byte, so only strings of equal length can match. The casts matter:
// `std::tolower` is undefined for negative values other than `EOF`, which a byte above 127 can
// have in a plain `char`.
bool equalsIgnoringCase(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// `checkName` has already turned away empty names, so `front` and `back` have a character to read.
// Inner spaces are allowed, outer ones are not: the space in "Red Star" is fine, the one in " Red"
// is refused.
bool isGoodName(const std::string& name) {
    return name.size() >= alliance::shortestName && name.size() <= alliance::longestName &&
           name.front() != ' ' && name.back() != ' ' && name.find_first_of("<>\"'&\\") == std::string::npos &&
           isPlainText(name);
}

/// The name of a new alliance, or its new name.
void checkName(const Call& call, const std::string& name) {
    // A name that is empty or all spaces gets an error of its own; the other rules of form share
    // one.
    require(name.find_first_not_of(' ') != std::string::npos, Error::allianceNameRequired);
    require(isGoodName(name), Error::badAllianceName);
    // The alliance's own entry is skipped, so a rename may change just the letter case, from
    // "Nova" to "NOVA". If another alliance is called "nova", both are refused.
    for (const Listing& entry : alliance::directory(call.player))
        require(entry.id == call.player.alliance.id || !equalsIgnoringCase(entry.name, name),
                Error::allianceExists);
}

void requireMember(const Call& call) {
    require(call.player.inAlliance, Error::other, "noAlliance");
}

// Tests membership first, so a player without an alliance gets `noAlliance`, whatever `code` the
// caller passes for members who do not lead.
void requireOwner(const Call& call, Error code = Error::forbidden) {
    requireMember(call);
    require(call.player.leadsAlliance, code, "notLeader");
}

/// Another member of the alliance, whose id the field `id` holds.
Member& namedMember(const Call& call, const char* field) {
    // The result refers into the member vector, so it must not be used once a member has been
    // added or removed.
    Member* member = findId(call.player.alliance.members, call.fields.number(field));
    // Refusing the player's own id means that nobody can kick themselves, change their own rank or
    // hand the alliance to themselves.
    require(member && member->id != call.player.id, Error::other, "noMember");
    return *member;
}

// The tests all stand before the payment, so a name, slogan or stock that is refused costs
// nothing.
Json foundAlliance(Call& call) {
    Player& player = call.player;
    require(!player.inAlliance, Error::other, "inAlliance");
    const std::string name = call.fields.text("aname");
    const std::string text = call.fields.text("aslogan");
    checkName(call, name);
    require(text.size() <= alliance::longestSlogan, Error::other, "sloganLength");
    requirePlainText(text, true);
    Stock& stock = player.home().stock;
    // The same amount is due in each of the three resources, taken from the stock of `home()`
    // whichever planet the call is about.
    const Stock cost = Stock{1, 1, 1} * static_cast<double>(alliance::foundingCost);
    require(stock.covers(cost), Error::noResources);
    stock -= cost;
    alliance::found(player, name, text);
    alliance::writeLedger(player, "founded", {player.name});
    return answer("ally_created");
}

Json searchAlliances(Call& call) {
    List results;
    int count = 0;
    for (const Listing& entry : alliance::search(call.player, call.fields.text("searchtext"))) {
        // `++count` is never zero here, so it only counts the entries that pass the first test.
        // The player's own alliance is neither listed nor counted as a find.
        if (entry.id != call.player.alliance.id && ++count)
            results.add(listingRecord(call, entry));
    }
    require(count > 0, Error::noAllianceFound);
    return answer("ally_search_result", Object{{"results", results}});
}

Json applyToAlliance(Call& call) {
    Player& player = call.player;
    require(!player.inAlliance, Error::other, "inAlliance");
    // One application at a time: id 0 stands for none, so the player has to cancel before applying
    // elsewhere.
    require(player.application.allianceId == 0, Error::other, "applied");
    const int id = call.fields.number("allyid");
    const std::optional<Listing> target = alliance::listing(player, id);
    require(target.has_value(), Error::badAllianceId);
    require(target->open, Error::applicationsClosed);
    // A full alliance is an ordinary answer, not a refusal, and leaves no application behind. With
    // room for 20, the request stops here at 20 members and goes through at 19.
    if (target->members >= target->maxMembers)
        return answer("ally_apply_full");
    player.application = {id, player.now};
    return appliedAnswer(call, "ally_apply_send");
}

// This and `dismissAlliance` both end in `alliance::leave`. The test on leadership separates them:
// the leader is refused here and required there.
Json quitAlliance(Call& call) {
    requireMember(call);
    require(!call.player.leadsAlliance, Error::founderCannotLeave);
    alliance::leave(call.player);
    return answer("ally_quit");
}

Json dismissAlliance(Call& call) {
    requireOwner(call, Error::cannotDismiss);
    alliance::leave(call.player);
    return answer("ally_dismissed");
}

Json answerApplicant(Call& call) {
    Player& player = call.player;
    requireMember(call);
    require(alliance::manages(player), Error::cannotHandleApplications);
    std::vector<Applicant>& applicants = player.alliance.applicants;
    const Applicant* applicant = findId(applicants, call.fields.number("id"));
    require(applicant, Error::other, "noApplicant");
    // The id is copied because the pointer no longer leads to this applicant once `remove` has
    // taken the entry out of the vector.
    const int id = applicant->id;
    remove(applicants, applicant);
    if (call.fields.text("action") != "yes")
        return allianceAnswer(call, "ally_reject");
    require(std::ssize(player.alliance.members) < alliance::maxMembers(player.alliance.level), Error::other,
            "allianceFull");
    player.alliance.members.push_back({id, Rank::member, player.now});
    alliance::writeLedger(player, "joined", {alliance::memberName(player, id)});
    return allianceAnswer(call, "ally_accept");
}

Json manageMember(Call& call) {
    Player& player = call.player;
    requireMember(call);
    Member& member = namedMember(call, "id");
    if (call.fields.text("action") == "kick") {
        // Whoever manages the alliance may kick, not just its leader, but the owner can't be
        // kicked.
        require(alliance::manages(player) && member.rank != Rank::owner, Error::cannotManageMembers);
        // Copied before `remove`, which invalidates `member`; the guests and the ledger still need
        // the id.
        const int id = member.id;
        remove(player.alliance.members, &member);
        // The kicked member's ships that are not yet returning turn round and take one full
        // `flight`, however far they had come: with `now` at 5,000 and a flight of 600, the new
        // time is 5,600.
        for (Guest& guest : player.alliance.guests) {
            if (guest.memberId == id && guest.leg != Leg::returning)
                guest = {
                    guest.id,    id, guest.planetId, guest.ships, Leg::returning, player.now + guest.flight,
                    guest.flight};
        }
        alliance::writeLedger(player, "kicked", {alliance::memberName(player, id)});
    } else {
        // Ranks are for the leader alone to change: 1 in `newrang` makes a senator, any other
        // value a plain member.
        require(player.leadsAlliance, Error::cannotManageMembers);
        member.rank = call.fields.number("newrang") == 1 ? Rank::senator : Rank::member;
    }
    return allianceAnswer(call, "ally_shows");
}

Json transferAlliance(Call& call) {
    requireOwner(call, Error::cannotTransfer);
    // Keeps the id rather than the reference, so nothing here depends on what `transfer` does to
    // the member list.
    const int id = namedMember(call, "newleader").id;
    alliance::transfer(call.player, id);
    alliance::writeLedger(call.player, "transferred", {alliance::memberName(call.player, id)});
    return allianceAnswer(call, "ally_shows");
}

Json renameAlliance(Call& call) {
    Player& player = call.player;
    requireOwner(call);
    const std::string name = call.fields.text("newname");
    // The name is checked before the price is paid, so a refused name costs no dark matter.
    checkName(call, name);
    spendDarkMatter(player, alliance::renamePrice);
    AllianceStore& store = player.alliance;
    // A tag equal to the old name follows the rename, so the two have to be compared before `name`
    // changes. A tag that differs stays as it is.
    if (store.tag == store.name)
        store.tag = name;
    store.name = name;
    return success(memberOutcome(call, "change_name_succ").set("darkmatter", player.darkMatter));
}

Json editTexts(Call& call) {
    requireOwner(call);
    const std::string text = call.fields.text("text");
    requirePlainText(text, true);
    AllianceStore& store = call.player.alliance;
    // 1 in `t` means the slogan, any other value the alliance's text. The length is tested before
    // the store is touched, so a text that is too long leaves the old one in place.
    if (call.fields.number("t") == 1) {
        require(text.size() <= alliance::longestSlogan, Error::other, "sloganLength");
        store.slogan = text;
        store.sloganWritten = true;
    } else {
        require(text.size() <= alliance::longestText, Error::other, "textLength");
        store.text = text;
    }
    return allianceAnswer(call, "ally_slogan_changed");
}

} // namespace

Json allianceAnswer(const Call& call, const char* code) {
    return success(memberOutcome(call, code));
}

// Membership is looked at first, so an application still on record does not hide the player's own
// alliance. An id of 0 means that no application is open.
Json allianceBlock(const Call& call) {
    if (call.player.inAlliance)
        return allianceAnswer(call, "ally_shows");
    if (call.player.application.allianceId != 0)
        return appliedAnswer(call, "apply_wait");
    return answer("ally_not_created");
}

// Clearing works without an open application too, so a repeated request gives the same answer.
Json cancelApplication(Call& call) {
    call.player.application = {};
    return answer("apply_cancel");
}

Json showAlliance(Call& call) {
    return allianceBlock(call);
}

Json alliancePage(Call& call) {
    const std::string mode = call.fields.text("mode");
    if (mode == "make")
        return foundAlliance(call);
    if (mode == "search")
        return searchAlliances(call);
    if (mode == "apply")
        return applyToAlliance(call);
    if (mode == "exit")
        return quitAlliance(call);
    throw Refusal{Error::other, "unknown"};
}

// Tests no rights itself, so a new branch needs a handler that does. The rules differ: kicking and
// answering applicants are open to whoever manages the alliance, renaming and handing over to the
// leader alone, and a shared report may also be deleted by its sharer.
Json manageAlliance(Call& call) {
    const std::string edit = call.fields.text("edit");
    if (edit == "exit")
        return dismissAlliance(call);
    if (edit == "requests")
        return answerApplicant(call);
    if (edit == "members")
        return manageMember(call);
    if (edit == "transfer")
        return transferAlliance(call);
    if (edit == "chname")
        return renameAlliance(call);
    if (edit == "ally")
        return editTexts(call);
    if (edit == "intelligence")
        return deleteSharedReport(call);
    if (edit == "relation")
        return changeRelation(call);
    if (edit == "title")
        return assignFortressTitle(call);
    throw Refusal{Error::other, "unknown"};
}

Json claimStorage(Call& call) {
    Player& player = call.player;
    requireMember(call);
    require(alliance::canClaim(player), Error::other, "claimed");
    // Read once, before the storage shrinks and `claimedAt` moves, so the storage, the home planet
    // and the ledger all use the same amount.
    const Stock share = alliance::dailyShare(player);
    player.alliance.storage -= share;
    player.home().stock += share;
    player.alliance.claimedAt = player.now;
    alliance::writeLedger(player, "claimed",
                          {player.name, std::to_string(static_cast<Count>(share.metal)),
                           std::to_string(static_cast<Count>(share.crystal)),
                           std::to_string(static_cast<Count>(share.deuterium))});
    // Reads the claim state after `claimedAt` is set, so the client learns how long to wait for
    // the next claim.
    return success(Object{{"claimed", byResourceId(share)},
                          {"enable_claim", flag(alliance::canClaim(player))},
                          {"claim_lefttime", alliance::untilNextClaim(player)}});
}

/// Every member gets the circular; of the residents, only the player's own box is kept.
Json sendCircular(Call& call) {
    Player& player = call.player;
    requireMember(call);
    const std::string subject = call.fields.text("subject");
    const std::string body = call.fields.text("text");
    // The subject may be empty, the body may not.
    require(!body.empty() && body.size() <= longestBody && subject.size() <= longestSubject, Error::other,
            "textLength");
    requirePlainText(subject);
    requirePlainText(body, true);
    // Posted from the player to themselves, so the copy is marked as read at once through the
    // returned reference.
    Mail& mail = postLetter(player, player.id, player.name, subject, body);
    mail.type = MailType::alliance;
    mail.unread = false;
    return success(Object{{"code", "ally_mail_sent"}, {"cost", alliance::foundingCost}});
}

Json switchDepot(Call& call) {
    // Any value but 1 closes the depot. The state is kept on the player, not in the alliance's
    // store.
    call.player.depotOpen = call.fields.number("status") == 1;
    return success(Object{{"ally_depot_state", flag(call.player.depotOpen)}});
}

} // namespace vantrel::server
