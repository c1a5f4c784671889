#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vantrel::server {

/// Unix time, or a span, in seconds.
using Time = std::int64_t;
inline constexpr Time minute = 60;
inline constexpr Time hour = 60 * minute;
inline constexpr Time day = 24 * hour;

using Count = std::int64_t;

/// Numbers or levels by id. An absent id counts as 0.
using Counts = std::map<int, Count>;

Count countOf(const Counts& counts, int id);
Count total(const Counts& counts);
/// Adds `factor` times `change` and drops what reaches 0.
void add(Counts& counts, const Counts& change, Count factor = 1);

/// Amounts of the three mined resources.
struct Stock {
    double metal = 0;
    double crystal = 0;
    double deuterium = 0;

    double sum() const { return metal + crystal + deuterium; }
    Stock operator+(const Stock& other) const;
    Stock operator*(double factor) const;
    Stock& operator+=(const Stock& other) { return *this = *this + other; }
    Stock& operator-=(const Stock& other) { return *this += other * -1; }
    Stock whole() const;
    /// What is still lacking to pay `cost`.
    Stock shortOf(const Stock& cost) const;
    bool covers(const Stock& cost) const { return shortOf(cost).sum() == 0; }
    /// As much of this as fits into `room`, in the same proportions.
    Stock atMost(double room) const;
};

inline constexpr double Stock::*resources[] = {&Stock::metal, &Stock::crystal, &Stock::deuterium};

struct Coords {
    int galaxy = 0;
    int system = 0;
    int position = 0;

    auto operator<=>(const Coords&) const = default;
    std::string text() const;
};

/// The first record for which `matches` holds, or null.
template <class Records, class Predicate>
auto findIf(Records&& records, Predicate matches) -> decltype(&*std::begin(records)) {
    for (auto& record : records) {
        if (matches(record))
            return &record;
    }
    return nullptr;
}

template <class Records>
auto findId(Records&& records, int id) {
    return findIf(records, [id](const auto& record) { return record.id == id; });
}

/// Removes the record that a look-up gave.
template <class Record>
void remove(std::vector<Record>& records, const Record* record) {
    records.erase(records.begin() + (record - records.data()));
}

} // namespace vantrel::server
