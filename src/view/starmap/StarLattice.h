#pragma once

#include <array>

#include "model/state/CommonRecords.h"
#include "view/kit/Lattice.h"

namespace vantrel {

/// Where the star map's systems lie: the lattice with its widest gaps, whose points are the systems.
struct StarLattice : Lattice {
    StarLattice() : Lattice{.xGap = 720, .yGap = 1200} {}

    /// The nine lattice points of the window around `centre`, in the order in which they are drawn.
    /// Some may lie outside the universe.
    static std::array<SystemCoord, 9> windowAround(SystemCoord centre);
};

} // namespace vantrel
