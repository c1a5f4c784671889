#pragma once

#include "model/state/CommonRecords.h"
#include "platform/Geometry.h"

namespace vantrel {

/// The grid on which both big maps lay their cells out. The cell of galaxy g and system s sits at
/// (g × `xGap` / 2, s × `yGap` / 2) of the map's layer, and only where g and s are both even or both
/// odd; the maps differ only in the gaps.
struct Lattice {
    double xGap = 0;
    double yGap = 0;

    constexpr Point placeOf(SystemCoord cell) const {
        return {cell.galaxy * xGap / 2, cell.system * yGap / 2};
    }

    /// The lattice point nearest to a place of the layer, among the corners and the middle of the
    /// block around it. A tie goes to the one tried first: the galaxy neighbour, then the lower
    /// numbers. It may lie outside the universe.
    SystemCoord nearest(Point at) const;
};

} // namespace vantrel
