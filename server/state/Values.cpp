/*
 * Arithmetic on counts by id and on stocks; only `add` changes its argument.
 */
#include "state/Values.h"

#include <algorithm>
#include <cmath>

namespace vantrel::server {

Count countOf(const Counts& counts, int id) {
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

Count total(const Counts& counts) {
    Count sum = 0;
    for (const auto& [id, count] : counts)
        sum += count;
    return sum;
}

void add(Counts& counts, const Counts& change, Count factor) {
    for (const auto& [id, count] : change) {
        // An id that falls below 0 is dropped too: 3 less 5 leaves no entry, not -2.
        if ((counts[id] += count * factor) <= 0)
            counts.erase(id);
    }
}

Stock Stock::operator+(const Stock& other) const {
    return {metal + other.metal, crystal + other.crystal, deuterium + other.deuterium};
}

Stock Stock::operator*(double factor) const {
    return {metal * factor, crystal * factor, deuterium * factor};
}

Stock Stock::whole() const {
    return {std::floor(metal), std::floor(crystal), std::floor(deuterium)};
}

Stock Stock::shortOf(const Stock& cost) const {
    Stock lacking;
    // Rounded up, so a missing fraction counts as a whole unit: 99.5 against a cost of 100 lacks
    // 1.
    for (const auto resource : resources)
        lacking.*resource = std::max(0.0, std::ceil(cost.*resource - this->*resource));
    return lacking;
}

Stock Stock::atMost(double room) const {
    // An empty stock takes the first branch, so the division never meets a sum of 0. Amounts of
    // 300, 200 and 100 in a room of 300 become 150, 100 and 50.
    return sum() <= std::max(room, 0.0) ? *this : (*this * (std::max(room, 0.0) / sum())).whole();
}

std::string Coords::text() const {
    return std::to_string(galaxy) + ":" + std::to_string(system) + ":" + std::to_string(position);
}

} // namespace vantrel::server
