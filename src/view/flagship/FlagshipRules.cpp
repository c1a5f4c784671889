/*
 * Reads player data for the flagship and crew screens: finds records, tells whether blueprints or
 * shards suffice, matches tutorial steps and words the short captions. The functions keep no
 * state, and a lookup that finds nothing gives null. The pointers they return lead into the
 * containers passed in, so they are good only as long as the records there stay in place.
 */
#include "view/flagship/FlagshipRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/data/Lang.h"
#include "model/state/PlayerData.h"
#include "view/kit/Captions.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

/// With one decimal at most: "3", "2.5".
std::string percent(double value) {
    // Rounding to whole tenths comes first, so that 2.96 becomes 30 and prints as "3", not "3.0".
    const auto tenths = static_cast<std::int64_t>(std::llround(value * 10));
    const std::string whole = std::to_string(tenths / 10);
    return tenths % 10 == 0 ? whole : whole + "." + std::to_string(std::abs(tenths % 10));
}

} // namespace

bool isTask(const PlayerData& data, int task) {
    return data.current_task_info && data.current_task_info->id == task;
}

bool atTutorialStep(const PlayerData& data, int task, int openTodo, std::optional<int> doneTodo) {
    if (!isTask(data, task))
        return false;
    const auto& todos = data.current_task_info->todos;
    // A to-do that the task doesn't list counts as status 0, so callers may ask about one that is
    // missing.
    const auto statusOf = [&todos](int todo) {
        const auto found = todos.find(todo);
        return found == todos.end() ? 0 : found->second.status;
    };
    return statusOf(openTodo) == TaskTodo::open && (!doneTodo || statusOf(*doneTodo) == TaskTodo::done);
}

const FlagshipRecord* blueprintRecord(const Flagships& flagships, int type) {
    const auto found = std::ranges::find(flagships.factory, type, &FlagshipRecord::type_id);
    return found == flagships.factory.end() ? nullptr : &*found;
}

// Flagships not yet assembled have id 0 too, so a search for 0 could hit one of them; it gives
// null instead.
const FlagshipRecord* flagshipWithId(const Flagships& flagships, Id id) {
    const auto found = std::ranges::find(flagships.factory, id, &FlagshipRecord::id);
    return id == 0 || found == flagships.factory.end() ? nullptr : &*found;
}

std::string blueprintCount(const FlagshipRecord& ship) {
    return "BP: " + std::to_string(ship.own) + "/" + std::to_string(ship.need);
}

bool hasBlueprints(const FlagshipRecord& ship) {
    return ship.own >= ship.need;
}

CrewRecord* crewWithId(std::map<int, CrewRecord>& crews, Id id) {
    const auto found =
        std::ranges::find_if(crews, [id](const auto& entry) { return entry.second.crew_id == id; });
    return id == 0 || found == crews.end() ? nullptr : &found->second;
}

const CrewRecord* crewWithId(const std::map<int, CrewRecord>& crews, Id id) {
    // The cast lets both forms share one search. That search changes nothing in the map, and the
    // return type makes the record const again.
    return crewWithId(const_cast<std::map<int, CrewRecord>&>(crews), id);
}

std::string skillWord(const Lang& lang, const std::string& skill) {
    const std::string word = lang.text("word_" + skill);
    return word.empty() ? skill : word;
}

std::string crewBonus(const Kit& kit, const CrewRecord& crew) {
    const Lang& lang = kit.game.lang;
    return shipSkill(lang, crew.skill_ship, skillWord(lang, crew.skill_type)) + " +" +
           percent(crew.skill_val) + "%";
}

std::string shardCount(const CrewRecord& crew) {
    return "SD: " + std::to_string(crew.own) + "/" + std::to_string(crew.need);
}

bool hasShards(const CrewRecord& crew) {
    return crew.own >= crew.need;
}

} // namespace vantrel
