#pragma once

#include <array>

#include "model/state/CommonRecords.h"
#include "model/state/Lattice.h"

namespace vantrel {

/// Where the star map's systems lie: the lattice with its widest gaps, whose points are the systems.
struct StarLattice : Lattice {
    StarLattice() : Lattice{.xGap = 720, .yGap = 1200} {}

    /// The nine lattice points of the window around `centre`, in the order in which they are drawn.
    /// Some may lie outside the universe.
    static std::array<SystemCoord, 9> windowAround(SystemCoord centre);

    /// Whether a place that the server names lies in the universe of that many galaxies and systems,
    /// or a step beyond its edge; a bound of 0 is not known yet, and allows a generous 1000. A line
    /// to a place far outside would be drawn dash by dash, or arrow by arrow, without end.
    static bool isNearUniverse(SystemCoord point, int galaxyMax, int systemMax);
};

} // namespace vantrel
