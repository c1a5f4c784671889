#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "model/state/CommonRecords.h"
#include "util/Json.h"

namespace vantrel {

/// Stands for a name that the server left out.
inline constexpr std::string_view noName = "N/A";

// `take` stores a value of an answer in a field and says whether it did. A value that is missing, or
// that the field cannot hold, leaves the field as it was.
bool take(const Json& value, int& field);
/// Rounds down.
bool take(const Json& value, std::int64_t& field);
bool take(const Json& value, double& field);
bool take(const Json& value, std::string& field);
/// The server writes a flag as true or as 1.
bool take(const Json& value, bool& field);
bool take(const Json& value, UnitCounts& field);
bool take(const Json& value, ResourceCost& field);

template <class T>
bool take(const Json& value, std::optional<T>& field) {
    T taken{};
    if (!take(value, taken))
        return false;
    field = std::move(taken);
    return true;
}

/// For a form field that is left out when it has no value.
template <class T>
Json orNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

/// A flag that is off unless the server sets it.
bool isSet(const Json& value);
/// For the few flags that any number but 0 sets.
bool isNonZero(const Json& value);
bool hasStatus(const Json& block, std::string_view status);
inline bool isOk(const Json& block) {
    return hasStatus(block, "ok");
}

/// The key of a table's member as a number. The server writes a table whose keys are 0, 1, 2 and so on
/// as a list, so a list counts from 0.
std::optional<int> numberedKey(const std::string& key);

/// The value itself when it is a list, else null: for the places where an object must not pass for one.
Json onlyList(const Json& value);

/// One record for each element that is a table.
template <class Parser>
auto listOf(const Json& list, Parser parse) {
    std::vector<std::invoke_result_t<Parser, const Json&>> records;
    records.reserve(list.size());
    for (const Json& element : list.values()) {
        if (element.isTable())
            records.push_back(parse(element));
    }
    return records;
}

/// As `take`, for a list of records: into a vector, or an optional one that stays empty without a list.
template <class Records, class Parser>
bool takeList(const Json& list, Records& field, Parser parse) {
    if (list.isTable())
        field = listOf(list, parse);
    return list.isTable();
}

/// Calls `visit(number, member)` for each member that is a table and has a number for its key.
template <class Visitor>
void forEachNumbered(const Json& table, Visitor visit) {
    for (const auto& [key, member] : table.members()) {
        if (const auto number = numberedKey(key); number && member.isTable())
            visit(*number, member);
    }
}

template <class Parser>
auto mapOf(const Json& table, Parser parse) {
    std::map<int, std::invoke_result_t<Parser, const Json&>> records;
    forEachNumbered(table, [&](int number, const Json& member) { records[number] = parse(member); });
    return records;
}

/// The last entry of a queue for each unit, which is the one whose time the unit shows.
template <class Entry>
std::map<int, Entry> lastOrders(const std::vector<Entry>& queue) {
    std::map<int, Entry> orders;
    for (const Entry& entry : queue)
        orders[entry.element] = entry;
    return orders;
}

/// Either a pair or an object with `galaxy` and `system`.
SystemCoord systemCoord(const Json& json);
RequireEntry requireEntry(const Json& json);
DropItem dropItem(const Json& json);

std::string joinCoords(int galaxy, int system, int planet);
/// The query of the requests that name a solar system.
std::string systemQuery(int galaxy, int system);
std::string allianceEndpoint(const std::string& query);

} // namespace vantrel
