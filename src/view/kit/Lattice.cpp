/*
 * Finds the lattice point nearest to a place by comparing the four corners and the middle of the
 * block around it.
 */
#include "view/kit/Lattice.h"

#include <cmath>
#include <limits>

namespace vantrel {

SystemCoord Lattice::nearest(Point at) const {
    // Rounds down, also below zero, where a plain cast would pick the wrong block. Neither gap may
    // be 0. With gaps of 100 and 80, (90, 30) lies in block (0, 0) and ends at cell {2, 0}.
    const int i = static_cast<int>(std::floor(at.x / xGap));
    const int j = static_cast<int>(std::floor(at.y / yGap));
    // Galaxies lie closer together than systems, so this order settles a tie the same way every time.
    const SystemCoord candidates[] = {{2 * i, 2 * j},
                                      {2 * i + 1, 2 * j + 1},
                                      {2 * i + 2, 2 * j + 2},
                                      {2 * i + 2, 2 * j},
                                      {2 * i, 2 * j + 2}};
    SystemCoord best = candidates[0];
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const SystemCoord candidate : candidates) {
        const Point offset = placeOf(candidate) - at;
        // Squared distances order the candidates just as well, without a root.
        const double distance = offset.x * offset.x + offset.y * offset.y;
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace vantrel
