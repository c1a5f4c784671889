/*
 * Serves chat polls and translations from one list of lines in the realm, which all channels share
 * in order of id. A poll first sends, through say, and then collects through newLines, so its
 * answer can already include the line just sent. The client's lastID decides how far back the
 * collection reaches.
 */
#include "areas/Chat.h"

#include <algorithm>

#include "areas/Refresh.h"
#include "rules/Catalogue.h"
#include "rules/Universe.h"
#include "wire/Texts.h"

namespace vantrel::server {
namespace {

constexpr int linesPerAnswer = 20;
constexpr int linesPerChannel = 100;
constexpr std::size_t longestLine = 200;

// An alliance channel has the alliance's id and opens only to its members. The others run from 0
// down to minus the number of languages: with 3 languages, -3 to 0 pass.
int namedChannel(const Call& call) {
    const int channel = call.fields.number("channelID");
    if (call.fields.text("chat_type") == "brisol_ally")
        require(call.player.inAlliance && channel == call.player.alliance.id, Error::other, "noAlliance");
    else
        require(channel <= 0 && channel >= -std::ssize(languages), Error::forbidden);
    return channel;
}

List newLines(const Call& call, int channel) {
    const int seen = call.fields.number("lastID");
    List lines;
    int count = 0;
    // Ids rise along the list, so the walk from the end can stop at the first line already seen.
    // Of more than 20 new lines in the channel, the newest 20 are sent.
    for (auto line = call.realm.chat.rbegin(); line != call.realm.chat.rend() && line->id > seen; ++line) {
        if (line->channel == channel && ++count <= linesPerAnswer)
            lines.add(Object{{"id", line->id},
                             {"user_id", line->senderId},
                             {"username", line->sender},
                             {"text", line->text},
                             {"channelID", channel},
                             {"isKing", line->emperor}});
    }
    return lines;
}

} // namespace

void say(Call& call, int channel, std::string text) {
    std::vector<ChatLine>& lines = call.realm.chat;
    lines.push_back({lines.empty() ? 1 : lines.back().id + 1, channel, call.player.id, call.player.name,
                     std::move(text)});
    const auto inChannel = [channel](const ChatLine& line) { return line.channel == channel; };
    // Each call adds one line, so taking one away is enough to hold the channel at 100.
    if (std::count_if(lines.begin(), lines.end(), inChannel) > linesPerChannel)
        remove(lines, findIf(lines, inChannel));
}

Json chat(Call& call) {
    const int channel = namedChannel(call);
    if (call.fields.has("text")) {
        const std::string text = call.fields.text("text");
        // The limit counts bytes, not letters.
        require(!text.empty() && text.size() <= longestLine, Error::other, "textLength");
        requirePlainText(text, true);
        say(call, channel, text);
    }
    const auto isNew = [](const Mail& mail) { return mail.unread && !mail.marked; };
    const auto isDiscounted = [](const Item& kind) { return kind.listPrice > kind.price; };
    Object answer = success(newLines(call, channel));
    answer.set("has_new_mail", flag(findIf(call.player.mail, isNew)))
        .set("has_promotion", flag(findIf(catalogue(), isDiscounted)));
    addAlerts(call, answer);
    return answer;
}

Json translate(Call& call) {
    const std::string text = call.fields.text("text");
    const std::string key = call.texts.keyOf(text);
    Object answer = success().set(
        "text", key.empty() ? "[" + call.player.account.language + "] " + text : call.text(key));
    if (call.fields.has("idx"))
        answer.set("idx", call.fields.number("idx")).set("channel", call.fields.number("ch"));
    return answer;
}

} // namespace vantrel::server
