/*
 * Serves what an alliance's members share: their battles, the reports they pass on and the notes
 * of the message board. The lists go through `page`, which takes the last record for the newest,
 * so new ones have to be added at the back. A shared report holds its own copy of the mail, which
 * `reportRecord` shows and `sharedBattle` looks up. The request handlers test membership before
 * they touch `player.alliance`.
 */
#include "areas/AllianceLog.h"

#include <algorithm>

#include "areas/Chat.h"
#include "areas/Mailbox.h"
#include "areas/Reports.h"
#include "rules/Alliances.h"

namespace vantrel::server {
namespace {

constexpr int entriesPerPage = 10;
constexpr std::size_t longestSubject = 200;
constexpr std::size_t longestNote = 10'000;
constexpr std::size_t mostReports = 100;

/// A page of records, newest first, with the numbers that the client pages by. A page past the end is
/// the last one.
template <class Record, class Describe>
Json page(const Call& call, const std::vector<Record>& records, Describe describe) {
    const int count = static_cast<int>(records.size());
    // Rounds up, and an empty list still has one page. With 23 records there are (23 + 9) / 10 = 3
    // pages; a `group` of 9 is then cut to 3, and one of 0 raised to 1.
    const int pages = std::max(1, (count + entriesPerPage - 1) / entriesPerPage);
    const int current = std::clamp(call.fields.has("group") ? call.fields.number("group") : 1, 1, pages);
    List list;
    // Counts down from the newest record: page 3 of 23 records runs `i` from 20 to 22 and so reads
    // the records at 2, 1 and 0. The `std::min` ends a last page that is not full.
    for (int i = (current - 1) * entriesPerPage; i < std::min(count, current * entriesPerPage); ++i)
        list.add(describe(records[count - 1 - i]));
    return success(Object{
        {"total_page", pages}, {"per_page", entriesPerPage}, {"current_page", current}, {"list", list}});
}

void requireMember(const Call& call) {
    require(call.player.inAlliance, Error::other, "noAlliance");
}

/// The owner and the senators may delete what anybody wrote; the others only their own.
bool mayDelete(const Player& player, int authorId) {
    return authorId == player.id || alliance::manages(player);
}

Object battleRecord(const Call& call, const Skirmish& battle) {
    Object record{
        {"time", timeText(battle.time)}, {"ally_role", flag(battle.memberAttacked)}, {"win", battle.winner}};
    // One loop fills both sides, with the prefix in front of each field, as in `attacker_name` and
    // `defender_galaxy`.
    for (const auto* side : {&battle.attacker, &battle.defender}) {
        const char* prefix = side == &battle.attacker ? "attacker" : "defender";
        const std::string name = prefix;
        record.set(name + "_name", sideName(call.texts, call.player.account.language, *side))
            .set(name + "_galaxy", side->at.galaxy)
            .set(name + "_system", side->at.system)
            .set(name + "_planet", side->at.position);
    }
    return record;
}

Object reportRecord(const Call& call, const SharedReport& report) {
    const Mail& mail = report.mail;
    const bool battle = mail.type == MailType::battle;
    // A battle is placed at the defender's coordinates, a spy report at those of the side spied
    // on.
    const Coords at = battle ? mail.battle.defender.at : mail.spied.side.at;
    Object record = place(at)
                        .set("id", report.id)
                        .set("type", flag(battle))
                        .set("name", report.sharer)
                        .set("bsl_id", report.sharerId)
                        .set("time", timeText(report.time));
    if (!battle)
        return record.set("spy_data", spyReport(mail));
    // The replay asks for the rounds of the shared copy, which outlives the sharer's own mail.
    const Json detail = battleReport(
        call, mail, std::string(reportScript) + "?id=" + std::to_string(report.id) + "&shared=1");
    return record.set("mail_detail", detail.text());
}

Object noteRecord(const Call& call, const Note& note) {
    // A note with a topic is a resident's and stores no words to show: they are looked up for each
    // reader. The topic `trade` would give the subject under `note.trade` and the text under
    // `note.trade.body`.
    const bool resident = !note.topic.empty();
    return {{"id", note.id},
            {"bsl_id", note.authorId},
            {"name", note.author},
            {"subject", resident ? call.text("note." + note.topic) : note.subject},
            {"text", resident ? call.text("note." + note.topic + ".body") : note.text},
            {"time", timeText(note.time)}};
}

void checkNote(const std::string& subject, const std::string& text) {
    require(!text.empty() && text.size() <= longestNote && subject.size() <= longestSubject, Error::other,
            "textLength");
    requirePlainText(subject);
    requirePlainText(text, true);
}

// The reference leads into the note vector, so it must not be used after a note has been added or
// removed.
Note& namedNote(const Call& call) {
    Note* note = findId(call.player.alliance.notes, call.fields.number("mid"));
    require(note, Error::other, "noNote");
    return *note;
}

} // namespace

Json listBattles(Call& call) {
    requireMember(call);
    // Asking for any page, even an old one, marks the log as seen up to now.
    call.player.alliance.logSeenAt = call.player.now;
    return page(call, call.player.alliance.battles,
                [&call](const Skirmish& battle) { return battleRecord(call, battle); });
}

Json listSharedReports(Call& call) {
    requireMember(call);
    return page(call, call.player.alliance.reports,
                [&call](const SharedReport& report) { return reportRecord(call, report); });
}

Json shareReport(Call& call) {
    Player& player = call.player;
    const Mail& mail = namedMail(call, "mid");
    requireMember(call);
    require(mail.type == MailType::battle || mail.type == MailType::spy, Error::forbidden);
    std::vector<SharedReport>& reports = player.alliance.reports;
    // A player can share the same mail only once while the record exists; a repeat adds no record
    // but still posts the chat line below. Another member's report of the same fight has a
    // different sharer and counts separately.
    const bool shared = findIf(reports, [&](const SharedReport& report) {
        return report.sharerId == player.id && report.mail.id == mail.id;
    });
    if (!shared) {
        reports.push_back({player.newId(), player.id, player.name, player.now, mail});
        // The new report goes in first, then the one at the front, the oldest, drops out: the
        // 101st pushes out the first, so the list stays at 100.
        if (reports.size() > mostReports)
            reports.erase(reports.begin());
    }
    say(call, player.alliance.id, subjectOf(call, mail));
    return success();
}

Json deleteSharedReport(Call& call) {
    requireMember(call);
    std::vector<SharedReport>& reports = call.player.alliance.reports;
    const SharedReport* report = findId(reports, call.fields.number("mid"));
    require(report, Error::other, "noReport");
    require(mayDelete(call.player, report->sharerId), Error::forbidden, "notLeader");
    remove(reports, report);
    return success();
}

// Gives null for an unknown id and for a spy report alike. The pointer leads into the report
// vector, so it must not be kept while reports are shared or deleted.
const Mail* sharedBattle(const Player& player, int reportId) {
    const SharedReport* report = findId(player.alliance.reports, reportId);
    return report && report->mail.type == MailType::battle ? &report->mail : nullptr;
}

Json messageBoard(Call& call) {
    requireMember(call);
    std::vector<Note>& notes = call.player.alliance.notes;
    // 1 deletes a note, 2 edits one, and any other value lists them.
    const int action = call.fields.number("action");
    if (action == 1) {
        const Note& note = namedNote(call);
        require(mayDelete(call.player, note.authorId), Error::forbidden, "notLeader");
        remove(notes, &note);
        return success();
    }
    if (action == 2) {
        Note& note = namedNote(call);
        // Stricter than deleting: those who manage the alliance may remove another's note, but
        // only the author may change its words, which appear under the author's name.
        require(note.authorId == call.player.id, Error::forbidden, "notAuthor");
        const std::string subject = call.fields.text("subject");
        const std::string text = call.fields.text("text");
        // Both texts are checked before either is stored, so a refused edit leaves the note as it
        // was.
        checkNote(subject, text);
        note.subject = subject;
        note.text = text;
        return success();
    }
    return page(call, notes, [&call](const Note& note) { return noteRecord(call, note); });
}

Json writeNote(Call& call) {
    Player& player = call.player;
    requireMember(call);
    const std::string subject = call.fields.text("subject");
    const std::string text = call.fields.text("text");
    checkNote(subject, text);
    // Added at the back, where `page` looks for the newest. No topic is passed, and `noteRecord`
    // shows the player's own words for a note without one.
    player.alliance.notes.push_back({player.newId(), player.id, player.name, subject, text, player.now});
    return success();
}

} // namespace vantrel::server
