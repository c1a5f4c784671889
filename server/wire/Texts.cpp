/*
 * Loads one table of texts for each language and looks them up by key, filling in numbered
 * placeholders on the way out. The constructor either fills the table of every language or throws,
 * and the lookups rely on that.
 */
#include "wire/Texts.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace vantrel::server {
namespace {

std::string fill(std::string text, const std::vector<std::string>& values) {
    for (std::size_t at = 0; (at = text.find('{', at)) != std::string::npos && at + 2 < text.size();) {
        // A character below "0" wraps round to a huge index and fails the test that follows.
        const auto index = static_cast<std::size_t>(text[at + 1] - '0');
        if (index < values.size() && text[at + 2] == '}') {
            text.replace(at, 3, values[index]);
            // Steps over the inserted value, so that braces inside it are not filled in turn.
            at += values[index].size();
        } else {
            ++at;
        }
    }
    return text;
}

} // namespace

bool isLanguage(std::string_view code) {
    return std::find(languages.begin(), languages.end(), code) != languages.end();
}

std::string_view preferredLanguage(std::string_view header) {
    std::istringstream tags{std::string(header)};
    for (std::string tag; std::getline(tags >> std::ws, tag, ',');) {
        if (tag.starts_with("zh-TW") || tag.starts_with("zh-HK") || tag.starts_with("zh-Hant"))
            return "tw";
        // "fr-CA;q=0.8" becomes "fr". Weights are ignored: the order in the header decides.
        const std::string code = tag.substr(0, tag.find_first_of("-;"));
        if (const auto known = std::ranges::find(languages, code == "zh" ? "cn" : code);
            known != languages.end())
            return *known;
    }
    return "en";
}

Texts::Texts(const std::string& folder) {
    for (const std::string_view code : languages) {
        const std::string path = folder + "/" + std::string(code) + ".json";
        // With exceptions off, a file that is missing or damaged gives a value that is no object.
        const auto table = nlohmann::json::parse(std::ifstream(path), nullptr, false);
        if (!table.is_object())
            throw std::runtime_error("cannot read " + path);
        table.get_to(tables[code]);
    }
}

bool Texts::has(const std::string& key) const {
    return tables.at("en").contains(key);
}

std::string Texts::get(std::string_view language, const std::string& key,
                       const std::vector<std::string>& values) const {
    // An unknown language finds no table and so falls through to English.
    for (const std::string_view code : {language, std::string_view("en")}) {
        const auto table = tables.find(code);
        if (table != tables.end() && table->second.contains(key))
            return fill(table->second.at(key), values);
    }
    return key;
}

std::string Texts::keyOf(std::string_view text) const {
    for (const auto& [code, table] : tables) {
        for (const auto& [key, candidate] : table) {
            // Compares with the stored text, placeholders included; of several keys with the same
            // text, the first in map order wins.
            if (candidate == text)
                return key;
        }
    }
    return "";
}

} // namespace vantrel::server
