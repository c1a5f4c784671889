/*
 * Lists, sends, marks and deletes the player's mail. A mail's tab is not stored but worked out by
 * isIn from its mark and type, and listing, reading and deleting by tab all rely on that one test.
 * Mail made by the game keeps a topic and values that are turned into text when it is shown, while
 * letters keep their own words.
 */
#include "areas/Mailbox.h"

#include "areas/Rankings.h"
#include "areas/Reports.h"
#include "rules/Post.h"
#include "rules/Universe.h"

namespace vantrel::server {
namespace {

constexpr int mailPerPage = 15;
constexpr int markedOffset = 200;
constexpr int supportId = 1;
constexpr std::size_t longestSubject = 200;
constexpr std::size_t longestBody = 10'000;

struct Tab {
    int id; ///< As the field `messcat` names it.
    const char* name;
};

constexpr Tab systemTab = {101, "sys"};
constexpr Tab playerTab = {1, "user"};
constexpr Tab markedTab = {200, "marked"};
constexpr Tab tabs[] = {systemTab, playerTab, markedTab};

bool isIn(const Tab& tab, const Mail& mail) {
    const bool letter = mail.type == MailType::player || mail.type == MailType::alliance;
    // The mark outranks the type, so a mail is in exactly one tab. A marked letter leaves the
    // player tab and returns to it when unmarked.
    return tab.id == (mail.marked ? markedTab : letter ? playerTab : systemTab).id;
}

const Tab& namedTab(const Call& call) {
    const Tab* tab = findId(tabs, call.fields.number("messcat"));
    // An unknown tab is refused rather than replaced by a default, which matters because
    // deleteMail can empty a whole tab.
    require(tab, Error::other);
    return *tab;
}

std::string bodyOf(const Call& call, const Mail& mail) {
    if (mail.type == MailType::battle)
        return battleReport(call, mail).text();
    // Spy mail carries its content in `spy_data`, which mailRecord adds, so the text stays empty.
    if (mail.type == MailType::spy)
        return "";
    return mail.topic.empty() ? mail.body : call.text("mail." + mail.topic + ".body", mail.values);
}

Object mailRecord(const Call& call, const Mail& mail) {
    Object record{{"id", mail.id},
                  {"type", static_cast<int>(mail.type) + (mail.marked ? markedOffset : 0)},
                  {"unread", flag(mail.unread)},
                  {"time", timeText(mail.time)},
                  {"sender", mail.senderId},
                  {"from", mail.sender.empty() ? call.text("mail.sender") : mail.sender},
                  {"subject", subjectOf(call, mail)},
                  {"text", bodyOf(call, mail)}};
    return mail.type == MailType::spy ? record.set("spy_data", spyReport(mail)) : record;
}

/// Those who answer mail by themselves; null for anybody else.
const char* residentOrDistantName(int id) {
    const Resident* resident = findId(residents(), id);
    return resident ? resident->name : distantPlayerName(id);
}

} // namespace

Mail& namedMail(const Call& call, const char* field) {
    // The reference points into the player's own mail, so callers change the stored mail through
    // it.
    Mail* mail = findId(call.player.mail, call.fields.number(field));
    require(mail, Error::other, "noMail");
    return *mail;
}

std::string subjectOf(const Call& call, const Mail& mail) {
    return mail.topic.empty() ? mail.subject : call.text("mail." + mail.topic, mail.values);
}

Json listMail(Call& call) {
    List list;
    Object result{{"per_page", mailPerPage}};
    for (const Tab& tab : tabs) {
        const int page = call.fields.number(std::string(tab.name) + "page");
        int count = 0;
        // Goes from the back, where the newest mail is.
        for (auto mail = call.player.mail.rbegin(); mail != call.player.mail.rend(); ++mail) {
            // Pages count from 0: with 15 per page, the mails numbered 0 to 14 fall on page 0 and
            // number 15 starts page 1. The tab test must come first, so that only mail of this tab
            // is counted; the loop runs on past the page because `count` also serves as the total.
            if (isIn(tab, *mail) && count++ / mailPerPage == page)
                list.add(mailRecord(call, *mail));
        }
        result.set(std::string(tab.name) + "_total", count);
    }
    return success(result.set("MessageList", list));
}

Json sendMail(Call& call) {
    Player& player = call.player;
    const int id = call.fields.number("id");
    const std::string subject = call.fields.text("subject");
    const std::string body = call.fields.text("text");
    // Another type would be that of a note for the alliance's board, which has an operation of its own.
    require(!call.fields.has("type"), Error::other, "unknown");
    // The limits are in bytes, not letters. An empty subject passes here, an empty body does not.
    require(!body.empty() && body.size() <= longestBody && subject.size() <= longestSubject, Error::other,
            "textLength");
    requirePlainText(subject);
    requirePlainText(body, true);
    // A real player is looked for first; the residents and distant players that follow do not keep
    // the letter but send a reply into the sender's own mailbox.
    if (Player* recipient = findId(call.realm.players, id)) {
        postLetter(*recipient, player.id, player.name, subject, body).time = player.now;
    } else if (const char* name = residentOrDistantName(id)) {
        postLetter(player, id, name, call.text("letter.reply", {subject}),
                   call.text("letter.reply.body", {body}));
    } else {
        require(id == supportId, Error::noSuchPlayer);
        post(player, MailType::notice, "reported", {body});
    }
    return success();
}

Json setMailUnread(Call& call) {
    // Any status other than 1 marks the mail as read.
    namedMail(call, "mail_id").unread = call.fields.number("status") == 1;
    return success();
}

Json markMail(Call& call) {
    namedMail(call, "mail_id").marked = call.fields.number("status") == 1;
    return success();
}

Json readAllMail(Call& call) {
    const Tab& tab = namedTab(call);
    for (Mail& mail : call.player.mail)
        mail.unread = mail.unread && !isIn(tab, mail);
    return success(Object{{"action", std::string("mark") + tab.name}});
}

Json deleteMail(Call& call) {
    // With `mail_id` a single mail goes; without it, everything in the tab that `messcat` names,
    // marked mail only if that is the marked tab.
    if (call.fields.has("mail_id")) {
        remove(call.player.mail, &namedMail(call, "mail_id"));
        return success(Object{{"action", "delmail"}});
    }
    const Tab& tab = namedTab(call);
    std::erase_if(call.player.mail, [&tab](const Mail& mail) { return isIn(tab, mail); });
    return success(Object{{"action", std::string("del") + tab.name + "mail"}});
}

} // namespace vantrel::server
