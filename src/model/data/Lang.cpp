/*
 * Fills a Lang from a JSON table and looks texts up by name or by number. One list of keys drives
 * both the reading and the lookup by name. Whatever a table lacks ends as an empty text, not an
 * error, and the missing keys are noted.
 */
#include "model/data/Lang.h"

#include <algorithm>

#include "model/data/UnitID.h"
#include "platform/MissingAssets.h"
#include "util/Json.h"
#include "util/StringUtil.h"

namespace vantrel {

namespace {

struct TextKey {
    std::string_view name;
    std::string Lang::*member;
};

// Each key in the list becomes a pair of its name and its member, so the two cannot drift apart.
constexpr TextKey textKeys[] = {
#define VANTREL_TEXT(key) {#key, &Lang::key},
#include "LangKeys.inc"
#undef VANTREL_TEXT
};
// findKey searches by halves and would miss keys in an unsorted list. The order is by character
// code, where "_" comes before the small letters.
static_assert(std::ranges::is_sorted(textKeys, {}, &TextKey::name));

const TextKey* findKey(std::string_view name) {
    const TextKey* key = std::ranges::lower_bound(textKeys, name, {}, &TextKey::name);
    // lower_bound gives the first name not less than the one sought, which may be another name or
    // the end, so both are checked, the end first.
    return key != std::end(textKeys) && key->name == name ? key : nullptr;
}

} // namespace

Lang::Lang(const Json& table, MissingAssets& missing) {
    for (const auto& [name, value] : table["texts"].members()) {
        if (const TextKey* key = findKey(name))
            this->*key->member = value.textOr();
    }
    // Runs after the reading, so it catches keys that are absent as well as those with an empty
    // text.
    for (const TextKey& key : textKeys) {
        if ((this->*key.member).empty())
            missing.note(key.name);
    }
    // The ids are member names in the JSON and therefore text; one that gives no number becomes 0.
    for (const auto& [id, unit] : table["units"].members())
        units.push_back({Json(id).intOr(0), unit["name"].textOr(), unit["dscp"].textOr()});
}

Lang::Lang(const Lang&) = default;
// Replaces the texts in place; do not hold a reference from unit() across it.
Lang& Lang::operator=(const Lang&) = default;
Lang::~Lang() = default;

std::string Lang::text(std::string_view key) const {
    const TextKey* found = findKey(key);
    return found ? this->*found->member : "";
}

const UnitText& Lang::unit(int id) const {
    // Static, so that the reference returned for an unknown id stays valid.
    static const UnitText none;
    const auto found = std::ranges::find(units, id, &UnitText::id);
    return found != units.end() ? *found : none;
}

const std::string& Lang::MissionName(int mission) const {
    using namespace UnitID::mission;
    switch (mission) {
    case ATTACK: return word_attack;
    case ACS: return word_acs;
    case TRANSPORT: return word_transport;
    case DEPLOY: return word_deploy;
    case ALLIANCE_DEPLOY: return word_alliance_deploy;
    case SPY: return word_spy;
    case COLONIZE: return word_colonize;
    case RECYCLE: return word_recycle;
    case IPM: return word_missile_attack;
    case EXPLORE: return word_explore;
    case BUILD: return word_build_fort;
    case TELEPORT: return word_teleport;
    default: return word_undefined_misson;
    }
}

const std::string& Lang::ResName(int resource) const {
    switch (resource) {
    case UnitID::METAL: return word_metal;
    case UnitID::CRY: return word_crystal;
    case UnitID::DEU: return word_deu;
    // Anything else is looked up as a unit; an unknown id gives an empty name.
    default: return unit(resource).name;
    }
}

std::string fillIn(std::string_view text, std::string_view value) {
    return StringUtil::replaceAll(text, "*d", value);
}

std::string fillIn(std::string_view text, std::int64_t value) {
    return fillIn(text, std::to_string(value));
}

std::string fillIn(std::string_view text, std::string_view value, std::string_view word) {
    // The word goes in first: "*d x *w" with "3" and "Fleet" becomes "*d x Fleet", then "3 x
    // Fleet". A "*w" inside the value is left alone.
    return fillIn(StringUtil::replaceAll(text, "*w", word), value);
}

} // namespace vantrel
