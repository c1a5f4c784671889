#include "model/state/Lattice.h"

#include <cmath>
#include <limits>

namespace vantrel {
namespace {

/// Further out than any universe, and far enough inside the range of an int that a window of cells
/// around it, and their neighbours, are too.
constexpr double farthestBlock = 1 << 28;

/// The block of the lattice that a coordinate lies in. A place that is not a number counts as far out.
int blockOf(double place, double gap) {
    const double block = std::floor(place / gap);
    if (block >= farthestBlock)
        return static_cast<int>(farthestBlock);
    return static_cast<int>(block > -farthestBlock ? block : -farthestBlock);
}

} // namespace

Universe Universe::of(const PlanetInfo& planet) {
    if (planet.galaxy_max > 0 && planet.system_max > 0)
        return {planet.galaxy_max, planet.system_max};
    return {12, 400};
}

SystemCoord Lattice::nearest(Point at) const {
    const int i = blockOf(at.x, xGap);
    const int j = blockOf(at.y, yGap);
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
        const double distance = offset.x * offset.x + offset.y * offset.y;
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace vantrel
