#pragma once

#include "model/state/CommonRecords.h"
#include "model/state/PlanetRecords.h"
#include "platform/Geometry.h"

namespace vantrel {

/// The systems there are: galaxies 1 to `galaxies`, each of systems 1 to `systems`. A place that the
/// server names outside them is left out where it reaches a map, so that no map is asked to centre on
/// it or draw towards it.
struct Universe {
    int galaxies = 0;
    int systems = 0;

    /// As the current planet tells it; until a planet has, the classic twelve galaxies of 400 systems,
    /// on which the star map opens too.
    static Universe of(const PlanetInfo& planet);

    constexpr bool holds(SystemCoord place) const {
        return place.galaxy >= 1 && place.galaxy <= galaxies && place.system >= 1 && place.system <= systems;
    }
};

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
    /// numbers. It may lie outside the universe; a place far outside gives a point far outside, whose
    /// neighbours within a map's window are still whole numbers.
    SystemCoord nearest(Point at) const;
};

} // namespace vantrel
