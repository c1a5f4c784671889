/*
 * Turns one line of text into a call on the driver and gives back a JSON answer. The first word
 * picks a row of the command table, and that row's parameter text decides whether the rest is kept
 * whole or read as numbers. Handlers report failure by throwing through require(), and
 * runCommand() turns that into an answer with "ok" false and the fault's text.
 */
#include "drive/Commands.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "drive/Driver.h"
#include "util/Guards.h"

namespace vantrel {

namespace {

// One year in milliseconds. The limit is checked before the number is cast to Millis, as casting a
// double that the type cannot hold is undefined.
constexpr double longestWait = 365.0 * 24 * 3600 * 1000;
constexpr std::string_view blanks = " \t";

/// What follows a command's name: the text as it stands, and its words as numbers.
struct Arguments {
    std::string text;
    // Empty for commands that take text.
    std::vector<double> numbers;

    // Does not check the range: parse() has already made sure that there are as many numbers as
    // the command's row names.
    Point point(std::size_t first = 0) const { return {numbers[first], numbers[first + 1]}; }
};

struct Command {
    std::string_view name;
    /// As the usage shows them. TEXT, PATH, FILE and KEY take the rest of the line; all others are numbers.
    std::string_view parameters;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*run)(Driver&, const Arguments&, Json& answer);
};

void require(bool condition, const std::string& fault) {
    if (!condition)
        throw std::runtime_error(fault);
}

// Gives the centre of each object, not its corner, so that x and y can be passed straight to a
// tap. Values are rounded to two decimals: 12.3456 becomes 12.35.
Json describe(const std::vector<SeenObject>& objects, std::string_view contentKey) {
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    Json list = Json::array();
    for (const SeenObject& object : objects) {
        Json entry;
        entry.set(contentKey, object.content);
        entry.set("x", rounded(object.bounds.centre().x));
        entry.set("y", rounded(object.bounds.centre().y));
        entry.set("width", rounded(object.bounds.width));
        entry.set("height", rounded(object.bounds.height));
        list.push(std::move(entry));
    }
    return list;
}

void look(Driver& driver, const Arguments&, Json& answer) {
    StageContents seen = driver.look();
    answer.set("texts", describe(seen.texts, "text"));
    answer.set("images", describe(seen.images, "path"));
    answer.set("fields", describe(seen.fields, "text"));
    // The addresses are masked in place before they are described, so the answer carries the
    // masked form.
    for (SeenObject& page : seen.pages)
        page.content = maskSecrets(page.content);
    answer.set("pages", describe(seen.pages, "url"));
    Json missing = Json::array();
    for (const std::string& name : driver.missing())
        missing.push(name);
    answer.set("missing", std::move(missing));
}

void wait(Driver& driver, const Arguments& given, Json&) {
    require(given.numbers[0] >= 0 && given.numbers[0] <= longestWait, "the time is out of range");
    driver.wait(static_cast<Millis>(given.numbers[0]));
}

void pinch(Driver& driver, const Arguments& given, Json&) {
    require(given.numbers[2] > 0, "the factor must be above 0");
    driver.pinch(given.point(), given.numbers[2]);
}

constexpr const char* noFocus = "no field has the focus";

/// "0" to "9", "backspace" or "enter".
void key(Driver& driver, const Arguments& given, Json&) {
    // Stays empty for anything unknown. "7" becomes the digit key 7, while "10" has two characters
    // and ends in the usage message.
    std::optional<Key> named;
    if (given.text.size() == 1 && given.text[0] >= '0' && given.text[0] <= '9')
        named = digitKey(given.text[0] - '0');
    else if (given.text == "backspace")
        named = Key::backspace;
    else if (given.text == "enter")
        named = Key::enter;
    require(named.has_value(), "usage: key 0-9|backspace|enter");
    require(driver.key(*named), "a field has the focus: type into it");
}
constexpr const char* noServer = "the server is not the driver's own";
constexpr const char* noKeychain = "the driver has no keychain: start it with --keychain open or locked";

// The words in the second column are also the count that parse() checks: "X1 Y1 X2 Y2" demands
// four numbers, which the handler then takes by index. A new kind of text parameter has to be
// added to parse() too, or its words are read as numbers.
constexpr Command commands[] = {
    {"wait", "MS", wait},
    {"tap", "X Y", [](Driver& d, const Arguments& a, Json&) { d.tap(a.point()); }},
    {"drag", "X1 Y1 X2 Y2", [](Driver& d, const Arguments& a, Json&) { d.drag(a.point(), a.point(2)); }},
    {"pinch", "X Y FACTOR", pinch},
    {"wheel", "X Y STEPS", [](Driver& d, const Arguments& a, Json&) { d.wheel(a.point(), a.numbers[2]); }},
    {"tap-text", "TEXT",
     [](Driver& d, const Arguments& a, Json&) {
         require(d.tapText(a.text), "no visible text is " + a.text);
     }},
    {"tap-image", "PATH",
     [](Driver& d, const Arguments& a, Json&) {
         require(d.tapImage(a.text), "no visible picture is " + a.text);
     }},
    {"type", "TEXT", [](Driver& d, const Arguments& a, Json&) { require(d.type(a.text), noFocus); }},
    {"submit", "", [](Driver& d, const Arguments&, Json&) { require(d.submit(), noFocus); }},
    {"back", "", [](Driver& d, const Arguments&, Json&) { d.back(); }},
    {"key", "KEY", key},
    {"suspend", "", [](Driver& d, const Arguments&, Json&) { d.suspend(); }},
    {"resume", "", [](Driver& d, const Arguments&, Json&) { d.resume(); }},
    {"shot", "FILE",
     [](Driver& d, const Arguments& a, Json&) { require(d.shot(a.text), "cannot write " + a.text); }},
    {"look", "", look},
    {"restart", "", [](Driver& d, const Arguments&, Json&) { d.restart(); }},
    {"kill-server", "", [](Driver& d, const Arguments&, Json&) { require(d.killServer(), noServer); }},
    {"start-server", "", [](Driver& d, const Arguments&, Json&) { require(d.startServer(), noServer); }},
    {"lock-keychain", "", [](Driver& d, const Arguments&, Json&) { require(d.lockKeychain(), noKeychain); }},
    {"unlock-keychain", "",
     [](Driver& d, const Arguments&, Json&) { require(d.unlockKeychain(), noKeychain); }},
};

// Any run of white space separates words, so an empty parameter text gives no words and its
// command accepts no arguments.
std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

Arguments parse(const Command& command, std::string_view rest) {
    Arguments arguments{std::string(rest), {}};
    const std::string usage = "usage: " + std::string(command.name) + " " + std::string(command.parameters);
    if (command.parameters == "TEXT" || command.parameters == "PATH" || command.parameters == "FILE" ||
        command.parameters == "KEY") {
        // TEXT may be empty; a path, file or key may not.
        require(command.parameters == "TEXT" || !rest.empty(), usage);
        return arguments;
    }
    for (const std::string& word : wordsOf(rest)) {
        const auto number = parseNumber(word);
        require(number.has_value(), usage);
        arguments.numbers.push_back(*number);
    }
    // "tap 10" has one number where "X Y" names two, and is answered with "usage: tap X Y".
    require(arguments.numbers.size() == wordsOf(command.parameters).size(), usage);
    return arguments;
}

} // namespace

Json runCommand(Driver& driver, std::string_view line) {
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // A line of blanks has no other character to find. The minimum then removes the whole line and
    // leaves an empty name, which is answered as an unknown command.
    line.remove_prefix(std::min(line.find_first_not_of(blanks), line.size()));
    const std::string_view name = line.substr(0, line.find_first_of(blanks));
    // Drops the one blank after the name and no more, so further blanks belong to a text argument.
    // For a bare "look" the minimum gives 4 instead of 5, as substr() throws when it starts past
    // the end.
    const std::string_view rest = line.substr(std::min(name.size() + 1, line.size()));
    Json answer;
    answer.set("ok", true);
    try {
        const auto* command = std::ranges::find(commands, name, &Command::name);
        require(command != std::end(commands), "unknown command: " + std::string(name));
        // After the game has quit, every known command but restart is refused here, before its
        // arguments are parsed.
        require(!driver.platform().isQuitting() || name == "restart", "the game has quit");
        command->run(driver, parse(*command, rest), answer);
    } catch (const std::runtime_error& fault) {
        answer.set("ok", false);
        answer.set("error", fault.what());
    }
    // Asked after the command has run, so the command that makes the game quit already reports it,
    // and so do those refused later.
    if (driver.platform().isQuitting())
        answer.set("quit", true);
    return answer;
}

} // namespace vantrel
