#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::server {

/// The language codes, in the order of their chat channels -1 to -6.
inline constexpr std::array<std::string_view, 6> languages = {"en", "ru", "fr", "de", "cn", "tw"};

bool isLanguage(std::string_view code);

/// The first of our languages that an Accept-Language header names; English when there is none.
std::string_view preferredLanguage(std::string_view header);

/// Everything the server says to players, from one file for each language.
class Texts {
public:
    /// Reads `<folder>/<code>.json`; throws when one is missing or damaged.
    explicit Texts(const std::string& folder);

    bool has(const std::string& key) const;

    /// The text with "{0}", "{1}"... replaced by the values. Falls back to English, then to the key.
    std::string get(std::string_view language, const std::string& key,
                    const std::vector<std::string>& values = {}) const;

    /// The key of a text in any language; empty when it is none of ours.
    std::string keyOf(std::string_view text) const;

private:
    std::map<std::string_view, std::map<std::string, std::string>> tables;
};

} // namespace vantrel::server
