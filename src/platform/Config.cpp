/*
 * Settings are stored as raw text and expanded on each lookup, so a value may refer to a name that
 * is set later, and a change through `set` shows in whatever refers to it. `load` depends on its
 * order: the file first, then the environment over it, and last the base address, which needs the
 * final values.
 */
#include "platform/Config.h"

#include <algorithm>
#include <cstdlib>

#include <unistd.h>

#include "platform/Files.h"

namespace vantrel {
namespace {

/// Ends a chain of settings that refer to each other in a circle.
constexpr int maxReferenceDepth = 8;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    // Blank text has to be caught first, since `substr` throws when it starts at `npos`.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

Config Config::load() {
    Config config = parse(readFile(resourceRoot() + "/vantrel.conf").value_or(""));
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view line = *variable;
        const std::size_t equals = line.find('=');
        // An empty variable, such as `VANTREL_X=`, overrides nothing and leaves the file's value
        // in place.
        if (line.starts_with("VANTREL_") && equals != line.npos && equals + 1 < line.size())
            config.set(line.substr(0, equals), std::string(line.substr(equals + 1)));
    }
    // Endpoints and other settings are appended to it.
    constexpr std::string_view baseUrl = "VANTREL_SERVER_LIST_URL";
    // What is tested and stored is the expanded text, so from here on the base address no longer
    // follows the settings it referred to.
    if (const std::string url = config.get(baseUrl); !url.empty() && !url.ends_with('/'))
        config.set(baseUrl, url + "/");
    return config;
}

Config Config::parse(std::string_view lines) {
    Config config;
    while (!lines.empty()) {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        const std::string_view line = trimmed(lines.substr(0, end));
        // The last line may lack a newline: for "A=1", `end` is 3 and so is the size, so 3
        // characters go and not 4.
        lines.remove_prefix(std::min(end + 1, lines.size()));
        // Only the first `=` divides the line, so a value may contain more of them.
        if (const std::size_t equals = line.find('='); equals != line.npos && !line.starts_with('#'))
            config.set(trimmed(line.substr(0, equals)), std::string(trimmed(line.substr(equals + 1))));
    }
    return config;
}

std::string Config::get(std::string_view name) const {
    return expanded(name, 0);
}

void Config::set(std::string_view name, std::string value) {
    // Dropping the old entry keeps names unique, so the last value set wins.
    std::erase_if(values, [name](const auto& entry) { return entry.first == name; });
    values.emplace_back(name, std::move(value));
}

std::string Config::dataRoot() const {
    if (std::string chosen = get("VANTREL_DATA_DIR"); !chosen.empty())
        return chosen;
    const std::string dataHome = environment("XDG_DATA_HOME");
    // A relative `XDG_DATA_HOME` counts as unset.
    return (dataHome.starts_with('/') ? dataHome : environment("HOME") + "/.local/share") + "/vantrel";
}

std::string Config::expanded(std::string_view name, int depth) const {
    const auto entry = std::ranges::find_if(values, [name](const auto& e) { return e.first == name; });
    if (entry == values.end() || depth > maxReferenceDepth)
        return "";

    std::string result;
    std::string_view rest = entry->second;
    for (;;) {
        const std::size_t open = rest.find("${");
        // With no "${" left, `open` is `npos` and this search fails too, so the one test below
        // covers both a missing start and a missing end.
        const std::size_t close = rest.find('}', open);
        if (close == rest.npos)
            return result.append(rest);
        // For "a${B}c", `open` is 1 and `close` is 4: "a" is appended, then the value of B, and
        // "c" stays for the next round.
        result.append(rest.substr(0, open))
            .append(expanded(rest.substr(open + 2, close - open - 2), depth + 1));
        rest.remove_prefix(close + 1);
    }
}

std::string resourceRoot() {
    return VANTREL_RESOURCE_ROOT;
}

} // namespace vantrel
