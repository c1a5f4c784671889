#pragma once

#include <cstdint>
#include <vector>

#include "model/state/CommonRecords.h"

namespace vantrel {

/// Every solar system of the universe, galaxy by galaxy, on a ring of pages that count from 1.
class UniversePages {
public:
    using Page = std::int64_t;
    static constexpr int galaxy_per_page = 4;

    /// A size below 1 counts as 1.
    UniversePages(int galaxies = 1, int systems = 1);

    Page totalPage() const;
    /// The page that any number stands for on the ring.
    Page wrap(Page page) const;
    Page coords_to_midpage(SystemCoord coords) const;
    std::vector<SystemCoord> calcCoords(Page page) const;
    /// The nearest system that exists.
    SystemCoord clamp(std::int64_t galaxy, std::int64_t system) const;
    /// The system after that one or, with a direction of -1, before it.
    SystemCoord neighbour(SystemCoord coords, int direction) const;

    int max_galaxy;
    int max_system;

private:
    std::int64_t systemCount() const { return std::int64_t{max_galaxy} * max_system; }
    /// From 0.
    std::int64_t indexOf(SystemCoord coords) const;
    SystemCoord systemAt(std::int64_t index) const;
};

} // namespace vantrel
