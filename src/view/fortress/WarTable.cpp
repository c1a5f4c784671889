/*
 * Turns war data into what a view can draw: a sorted, shortened table of alliances, the ships
 * already arrived summed by kind, and points as text. The three functions share no state and leave
 * their input as it was.
 */
#include "view/fortress/WarTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vantrel {

WarTable warTable(const std::vector<WarAlliance>& alliances, std::size_t others) {
    std::vector<WarRow> sorted;
    for (const WarAlliance& alliance : alliances)
        sorted.push_back({alliance.name, alliance.point, alliance.is_my_alliance, alliance.state == 1});
    // Stable, so alliances with equal points keep the order in which they came.
    std::ranges::stable_sort(sorted, std::greater{}, &WarRow::point);
    // Marked before the own row is taken out, while the front is still the leader: points of 50,
    // 50 and 30 mark the first two.
    for (WarRow& row : sorted)
        row.topScorer = row.point == sorted.front().point;

    WarTable table;
    const auto own = std::ranges::find(sorted, true, &WarRow::own);
    if (own != sorted.end()) {
        // Copied before the erase, which invalidates the iterator. If the own alliance is also the
        // holder, the search below finds none and the others stay sorted by points.
        table.rows.push_back(*own);
        sorted.erase(own);
    }
    // Only one alliance holds the fortress; it leads the others whatever its points.
    if (const auto holder = std::ranges::find(sorted, true, &WarRow::holder); holder != sorted.end())
        std::rotate(sorted.begin(), holder, holder + 1);
    table.cut = sorted.size() > others;
    if (table.cut)
        sorted.resize(others);
    // The own row does not count against the limit, so with 5 others the table has up to 6 rows.
    table.rows.insert(table.rows.end(), sorted.begin(), sorted.end());
    return table;
}

// A fleet that has arrived without ships still gives a value, an empty one, unlike no arrival at
// all.
std::optional<UnitCounts> arrivedForces(const std::vector<WarFleet>& fleets, Seconds now) {
    std::optional<UnitCounts> forces;
    for (const WarFleet& fleet : fleets) {
        if (fleet.arrival_ts > now)
            continue;
        if (!forces)
            forces.emplace();
        for (const auto& [unit, count] : fleet.detail) {
            // Hostile counts must not overflow the sum.
            std::int64_t& sum = (*forces)[unit];
            // Tested before adding, because signed overflow is undefined. Counts of zero or less
            // add nothing.
            if (count > 0 && sum > std::numeric_limits<std::int64_t>::max() - count)
                sum = std::numeric_limits<std::int64_t>::max();
            else if (count > 0)
                sum += count;
        }
    }
    return forces;
}

std::string pointText(double point) {
    // Far beyond any score, and still exact in a double.
    constexpr double largest = 1e15;
    // NaN has to go before the clamp, which would let it through.
    if (!std::isfinite(point))
        point = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", std::clamp(point, -largest, largest));
    return text;
}

} // namespace vantrel
