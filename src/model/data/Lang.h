#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

class Json;
class MissingAssets;

struct UnitText {
    int id = 0;
    std::string name;
    std::string dscp;
};

/// One language's texts. Each key of res/lang/en.json is a member, so a wrong key does not compile.
struct Lang {
    /// From the content of a file in res/lang. Texts that it lacks are noted and left empty.
    Lang(const Json& table, MissingAssets& missing);
    Lang(const Lang&);
    Lang& operator=(const Lang&);
    ~Lang();

#define VANTREL_TEXT(key) std::string key;
#include "LangKeys.inc"
#undef VANTREL_TEXT

    /// For keys that are put together while running; "" for an unknown one.
    std::string text(std::string_view key) const;
    /// Empty texts for an id that has none.
    const UnitText& unit(int id) const;
    /// `word_undefined_misson` for a mission that has no name.
    const std::string& MissionName(int mission) const;
    /// The short name of metal, crystal or deuterium; for anything else the unit's name.
    const std::string& ResName(int resource) const;

private:
    std::vector<UnitText> units;
};

/// The text with the value in place of every "*d".
std::string fillIn(std::string_view text, std::string_view value);
std::string fillIn(std::string_view text, std::int64_t value);
/// For a phrase of two places, whose order the language chooses: the value in place of every "*d" and
/// the word in place of every "*w".
std::string fillIn(std::string_view text, std::string_view value, std::string_view word);

} // namespace vantrel
