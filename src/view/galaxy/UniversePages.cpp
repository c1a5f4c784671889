/*
 * Numbers the systems from 0, galaxy by galaxy, and converts coordinates to that index and back;
 * pages and neighbours are arithmetic on it. With 2 galaxies of 5 systems, 2:4 has index 8 and
 * lies on page 3 of 3.
 */
#include "view/galaxy/UniversePages.h"

#include <algorithm>

#include "util/MathUtil.h"

namespace vantrel {
namespace {

// In C++ the remainder of a negative number is not positive: -1 % 3 is -1, which the added ring
// turns into 2, so page 0 of 3 wraps to page 3.
std::int64_t modulo(std::int64_t value, std::int64_t ring) {
    return (value % ring + ring) % ring;
}

} // namespace

// The floor of 1 keeps the divisors below, `max_system` and both ring sizes, above 0.
UniversePages::UniversePages(int galaxies, int systems)
    : max_galaxy(std::max(galaxies, 1)), max_system(std::max(systems, 1)) {}

UniversePages::Page UniversePages::totalPage() const {
    return (systemCount() + galaxy_per_page - 1) / galaxy_per_page;
}

UniversePages::Page UniversePages::wrap(Page page) const {
    return modulo(page - 1, totalPage()) + 1;
}

UniversePages::Page UniversePages::coords_to_midpage(SystemCoord coords) const {
    return indexOf(coords) / galaxy_per_page + 1;
}

// A page can run across two galaxies, and the last may be short: with 10 systems, page 3 holds
// only indices 8 and 9.
std::vector<SystemCoord> UniversePages::calcCoords(Page page) const {
    const std::int64_t first = (wrap(page) - 1) * galaxy_per_page;
    std::vector<SystemCoord> systems;
    for (std::int64_t index = first; index < std::min(first + galaxy_per_page, systemCount()); ++index)
        systems.push_back(systemAt(index));
    return systems;
}

SystemCoord UniversePages::clamp(std::int64_t galaxy, std::int64_t system) const {
    return {MathUtil::makeNumInRange(galaxy, max_galaxy), MathUtil::makeNumInRange(system, max_system)};
}

SystemCoord UniversePages::neighbour(SystemCoord coords, int direction) const {
    return systemAt(modulo(indexOf(coords) + direction, systemCount()));
}

std::int64_t UniversePages::indexOf(SystemCoord coords) const {
    const SystemCoord known = clamp(coords.galaxy, coords.system);
    return std::int64_t{known.galaxy - 1} * max_system + known.system - 1;
}

SystemCoord UniversePages::systemAt(std::int64_t index) const {
    return {static_cast<int>(index / max_system) + 1, static_cast<int>(index % max_system) + 1};
}

} // namespace vantrel
