/*
 * Reads single JSON values into typed fields and builds the query strings shared by the requests.
 * The take overloads have one contract: they return whether the value was usable and leave the
 * field untouched if it was not, so a record's defaults or older values survive missing data.
 */
#include "model/net/User/Fields.h"

#include <cmath>

namespace vantrel {

namespace {

template <class T>
bool store(std::optional<T> value, T& field) {
    if (value)
        field = std::move(*value);
    return value.has_value();
}

} // namespace

bool take(const Json& value, int& field) {
    return store(value.toInt(), field);
}

bool take(const Json& value, std::int64_t& field) {
    // Fractions are rounded down, not cut off: 7.9 gives 7 and -0.5 gives -1.
    const auto number = value.number();
    if (number)
        field = static_cast<std::int64_t>(std::floor(*number));
    return number.has_value();
}

bool take(const Json& value, double& field) {
    return store(value.number(), field);
}

bool take(const Json& value, std::string& field) {
    return store(value.text(), field);
}

bool take(const Json& value, bool& field) {
    // Any number is accepted, but only 1 gives true; a 2 stores false and still returns true.
    if (!value.isBool() && !value.number())
        return false;
    field = isSet(value);
    return true;
}

bool take(const Json& value, UnitCounts& field) {
    if (!value.isTable())
        return false;
    // The table replaces the old counts as a whole. Entries whose key or count is not a number are
    // skipped.
    field.clear();
    for (const auto& [key, member] : value.members()) {
        const auto unit = numberedKey(key);
        const auto count = member.integer();
        if (unit && count)
            field[*unit] = *count;
    }
    return true;
}

bool take(const Json& value, ResourceCost& field) {
    if (!value.isTable())
        return false;
    // The keys fill the fields in their declared order, and a missing one sets 0 instead of
    // keeping the old amount.
    field = {value["901"].numberOr(0), value["902"].numberOr(0), value["903"].numberOr(0)};
    return true;
}

bool isSet(const Json& value) {
    return value.isTrue() || value.number() == 1;
}

bool isNonZero(const Json& value) {
    // Wider than isSet: a 2 counts here but not there.
    return value.isTrue() || value.numberOr(0) != 0;
}

bool hasStatus(const Json& block, std::string_view status) {
    return block["status"].textOr() == status;
}

std::optional<int> numberedKey(const std::string& key) {
    // Wrapping the key in Json gives it the same text-to-number rules as any other value.
    return Json(key).toInt();
}

Json onlyList(const Json& value) {
    return value.isArray() ? value : Json();
}

SystemCoord systemCoord(const Json& json) {
    // Accepts named fields or a plain pair, and falls back for each part separately: [4, 120]
    // gives galaxy 4 and system 120.
    return {json["galaxy"].intOr(json.at(0).intOr(0)), json["system"].intOr(json.at(1).intOr(0))};
}

RequireEntry requireEntry(const Json& json) {
    return {json["id"].intOr(0), json["own"].intOr(0), json["count"].intOr(0)};
}

DropItem dropItem(const Json& json) {
    return {json["img"].textOr(), json["num"].integerOr(0), json["name"].textOr()};
}

std::string joinCoords(int galaxy, int system, int planet) {
    return std::to_string(galaxy) + ":" + std::to_string(system) + ":" + std::to_string(planet);
}

std::string systemQuery(int galaxy, int system) {
    return "&galaxy=" + std::to_string(galaxy) + "&system=" + std::to_string(system);
}

// The query is appended as it is, so it must be empty or begin with an ampersand.
std::string allianceEndpoint(const std::string& query) {
    return "game.php?page=alliance" + query;
}

} // namespace vantrel
