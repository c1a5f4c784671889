/*
 * Answers web requests with pictures, text pages and battle reports, building the HTML in memory.
 * staticPage decides by the path: the picture folder comes first, then the table of pages, where a
 * help page may carry its language in the file name. battlePage looks up the reader's mail and
 * lets BattleWriter turn its battle into tables. Both kinds of page end in `html`, and whatever
 * cannot be found ends in the same 404.
 */
#include "areas/Pages.h"

#include <fstream>
#include <sstream>

#include "areas/Reports.h"
#include "rules/Combat.h"

namespace vantrel::server {
namespace {

/// A page is the text "page.<name>" as its title over "page.<name>.body", which is HTML.
struct Page {
    std::string_view path;
    const char* name;
};

// Paths are compared whole, and two paths with the same name show the same text.
constexpr Page pages[] = {
    {"faq.html", "help"},
    {"pages/help", "help"},
    {"forum/index.php", "forum"},
    {"pages/forum", "forum"},
    {"help/lostpassword2.php", "lostPassword"},
    {"pages/lost-password", "lostPassword"},
    {"pages/store", "store"},
};

constexpr std::string_view pictureFolder = "pictures/";
// There is no slash here, so a picture's name cannot point into another folder. Capitals and
// hyphens are refused too.
constexpr std::string_view fileNameCharacters = "abcdefghijklmnopqrstuvwxyz0123456789_.";

// A file that cannot be opened gives an empty string, not an error: `picture` turns that into a
// 404, while `html` goes on with an empty style.
std::string readFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

Response notFound() {
    return {404, "text/plain", "not found\n"};
}

Response picture(const std::string& assetFolder, std::string_view name) {
    const bool png = name.ends_with(".png");
    if (name.find_first_not_of(fileNameCharacters) != std::string_view::npos ||
        !(png || name.ends_with(".jpg")))
        return notFound();
    // The prefix "pictures/" is already cut off, so "pictures/a.png" is read from "a.png" directly
    // in the asset folder.
    std::string bytes = readFile(assetFolder + "/" + std::string(name));
    return bytes.empty() ? notFound() : Response{200, png ? "image/png" : "image/jpeg", std::move(bytes)};
}

// The content goes in as it stands, which is what lets calls nest, rows within a table for
// example.
std::string element(const std::string& tag, const std::string& content) {
    return "<" + tag + ">" + content + "</" + tag + ">";
}

Response html(const std::string& assetFolder, const std::string& title, const std::string& body) {
    return {200, "text/html; charset=utf-8",
            "<!doctype html><meta charset=utf-8><meta name=viewport content='width=device-width'>" +
                element("title", title) + element("style", readFile(assetFolder + "/page.css")) +
                element("h1", title) + body};
}

/// Writes the parts of one battle page. Player names need no escaping: they hold only letters and digits.
struct BattleWriter {
    // Both members are references, so the texts and the reader's account must outlive the writer.
    const Texts& texts;
    const std::string& language;

    std::string word(const std::string& key) const { return texts.get(language, "battle." + key); }
    std::string name(const Side& side) const { return sideName(texts, language, side); }

    // The cast drops the fraction: 1234.9 is shown as 1234.
    static std::string cell(double number) {
        return element("td", std::to_string(static_cast<Count>(number)));
    }

    std::string table(const Side& side, const Force& force) const {
        std::string rows = element("caption", name(side) + " [" + side.at.text() + "]");
        // A side with nothing left still gets its table, with one row that says so in place of the
        // column heads.
        if (force.empty())
            return element("table", rows + element("tr", element("th", word("destroyed"))));
        rows += element("tr", element("th", "") + element("th", word("count")) +
                                  element("th", word("firepower")) + element("th", word("armour")));
        for (const auto& [id, squadron] : force) {
            rows +=
                element("tr", element("td", texts.get(language, "unit." + std::to_string(id))) +
                                  cell(squadron.count) + cell(squadron.firepower) + cell(squadron.armour));
        }
        return element("table", rows);
    }

    std::string verdict(const Battle& battle, const Outcome& outcome) const {
        if (!outcome.attackerWon() && !outcome.defenderWon())
            return word("draw");
        return texts.get(language, "battle.winner",
                         {name(outcome.attackerWon() ? battle.attacker : battle.defender)});
    }

    std::string body(const Battle& battle) const {
        // The mail holds the battle, not its course, so the rounds are fought again at every view.
        // The page keeps matching the report only as long as `fight` gives the same outcome for
        // the same battle.
        const Outcome outcome = fight(battle);
        std::string text = element("p", element("b", verdict(battle, outcome)));
        // The first snapshot shows the forces before any shot, so it is headed as the start, and
        // the second one is round 1.
        for (int round = 0; const Snapshot& snapshot : outcome.snapshots) {
            text += element("h2", round == 0 ? word("start")
                                             : texts.get(language, "battle.round", {std::to_string(round)}));
            text += element("section", table(battle.attacker, snapshot.attacker) +
                                           table(battle.defender, snapshot.defender));
            ++round;
        }
        return text;
    }
};

} // namespace

Response staticPage(const Texts& texts, const std::string& assetFolder, std::string_view path,
                    std::string_view language) {
    if (path.starts_with(pictureFolder))
        return picture(assetFolder, path.substr(pictureFolder.size()));
    // Only codes in `languages` match. Any other "faq_" path stays untranslated, is looked up as
    // it is and ends in the 404, for the table has no such entry.
    const auto* translated = findIf(
        languages, [path](std::string_view code) { return path == "faq_" + std::string(code) + ".html"; });
    const Page* page =
        findIf(pages, [&](const Page& one) { return one.path == (translated ? "faq.html" : path); });
    if (!page)
        return notFound();
    const std::string key = std::string("page.") + page->name;
    // The language in the path wins over the one that the caller passed.
    if (translated)
        language = *translated;
    return html(assetFolder, texts.get(language, key), texts.get(language, key + ".body"));
}

Response battlePage(const Texts& texts, const std::string& assetFolder, const Player* reader, int mailId,
                    bool shared) {
    // A missing session and a missing mail get the same answer. Past this check `reader` is known
    // not to be null, which the writer below relies on.
    const Mail* mail = reader ? battleMail(*reader, mailId, shared) : nullptr;
    if (!mail)
        return notFound();
    const BattleWriter writer{texts, reader->account.language};
    return html(assetFolder, writer.word("title"), writer.body(mail->battle));
}

} // namespace vantrel::server
