#pragma once

#include <array>

#include "model/state/CommonRecords.h"
#include "platform/Geometry.h"

namespace vantrel {

/// Where the star map's systems lie. The system of galaxy g and system s sits at (g × `xGap` / 2,
/// s × `yGap` / 2) of the system layer, and only where g and s are both even or both odd.
struct StarLattice {
    double xGap = 720;
    double yGap = 1200;

    Point placeOf(SystemCoord system) const { return {system.galaxy * xGap / 2, system.system * yGap / 2}; }

    /// The lattice point nearest to a place of the system layer, neither of whose coordinates is
    /// negative. A tie goes to the galaxy neighbour, and then to the lower numbers.
    SystemCoord nearest(Point at) const;

    /// The nine lattice points of the window around `centre`, in the order in which they are drawn.
    /// Some may lie outside the universe.
    static std::array<SystemCoord, 9> windowAround(SystemCoord centre);
};

} // namespace vantrel
