#include "view/starmap/StarLattice.h"

namespace vantrel {

std::array<SystemCoord, 9> StarLattice::windowAround(SystemCoord centre) {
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
