#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

struct Lang;

/// A label and its value, joined by the colon as the language writes it: "Rank: 5", "Rang : 5", "名次：5".
/// With an empty value it ends in the colon and whatever blank follows it, for a value drawn beside it.
/// A colon that takes no blank after it, as in Chinese, drops the blanks that the value starts with.
std::string labelled(const Lang& lang, std::string_view label, std::string_view value);
/// As `labelled`, where the English sets the colon between two blanks ("Winner : Nova"); other
/// languages write their own colon there.
std::string spacedLabelled(const Lang& lang, std::string_view label, std::string_view value);
/// The label and its colon alone, for a heading: "Loot:", "Butin :", "掠夺：".
std::string withColon(const Lang& lang, std::string_view label);

/// "Page: 2/5"
std::string shareText(const Lang& lang, std::string_view label, std::int64_t part, std::int64_t whole);

/// A unit that this client does not know goes by its id.
std::string unitName(const Lang& lang, int unitId);
/// A skill of one kind of ship as one phrase: "Cruiser Attack", "Атака крейсеров", "巡洋舰攻击". A ship
/// without a form of its own for the phrase goes by its name.
std::string shipSkill(const Lang& lang, int shipId, std::string_view skill);

} // namespace vantrel
