/*
 * Joins labels, values and names into captions in the way the current language writes them, with
 * fallbacks where it has no text.
 */
#include "view/kit/Captions.h"

#include <algorithm>

#include "model/data/Lang.h"

namespace vantrel {

namespace {

std::string joined(std::string_view label, std::string_view colon, std::string_view value) {
    if (!colon.ends_with(' '))
        value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
    return std::string(label).append(colon).append(value);
}

} // namespace

std::string labelled(const Lang& lang, std::string_view label, std::string_view value) {
    return joined(label, lang.word_colon, value);
}

std::string spacedLabelled(const Lang& lang, std::string_view label, std::string_view value) {
    return joined(label, lang.word_colon_spaced, value);
}

std::string withColon(const Lang& lang, std::string_view label) {
    std::string text = labelled(lang, label, "");
    // The colon may bring a blank for the value that would follow; a heading has none, so it is
    // trimmed.
    while (text.ends_with(' '))
        text.pop_back();
    return text;
}

std::string shareText(const Lang& lang, std::string_view label, std::int64_t part, std::int64_t whole) {
    return labelled(lang, label, std::to_string(part) + "/" + std::to_string(whole));
}

std::string unitName(const Lang& lang, int unitId) {
    const std::string& name = lang.unit(unitId).name;
    return name.empty() ? std::to_string(unitId) : name;
}

std::string shipSkill(const Lang& lang, int shipId, std::string_view skill) {
    // Ship 7 looks up "word_skill_ship_7"; if that is empty its name is used, and if that is empty
    // too, "7".
    const std::string form = lang.text("word_skill_ship_" + std::to_string(shipId));
    return fillIn(lang.phrase_ship_skill, form.empty() ? unitName(lang, shipId) : form, skill);
}

} // namespace vantrel
