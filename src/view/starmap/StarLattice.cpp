/*
 * Checks coordinates against the universe's bounds and lists the systems drawn around a centre.
 */
#include "view/starmap/StarLattice.h"

namespace vantrel {

bool StarLattice::isNearUniverse(SystemCoord point, int galaxyMax, int systemMax) {
    constexpr int unknownBound = 1000;
    const int galaxies = galaxyMax > 0 ? galaxyMax : unknownBound;
    const int systems = systemMax > 0 ? systemMax : unknownBound;
    // The step beyond the edge counts: with 9 galaxies, 0 to 10 pass.
    return point.galaxy >= 0 && point.galaxy <= galaxies + 1 && point.system >= 0 &&
           point.system <= systems + 1;
}

std::array<SystemCoord, 9> StarLattice::windowAround(SystemCoord centre) {
    // Each offset keeps galaxy + system even or odd as at the centre: (5, 5) yields (6, 6) and (7,
    // 5), never (5, 6).
    const auto [g, s] = centre;
    return {{{g, s},
             {g + 1, s + 1},
             {g - 1, s - 1},
             {g + 1, s - 1},
             {g - 1, s + 1},
             {g - 2, s},
             {g + 2, s},
             {g, s + 2},
             {g, s - 2}}};
}

} // namespace vantrel
