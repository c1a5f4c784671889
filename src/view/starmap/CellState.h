#pragma once

#include <optional>
#include <vector>

#include "view/starmap/SolarSystem.h"

namespace vantrel {

/// What the cells, their items and the item details of one star map share.
struct StarCells::Shared {
    /// The cells that exist, in the order they were made.
    std::vector<SolarSystem*> cells;

    // The one item detail that may be open: the turning frame, the panel, the vision fleets list.
    Image focusCorner;
    Group itemOpsMenuLayer;
    Group outpostTroopsLayer;

    /// The system whose outpost opens once the next systems answer has filled its cell.
    std::optional<SystemCoord> specifiedTerritory;
    /// The bookmark editor, which stays open when the detail closes or the map redraws.
    Group editBookmarkLayer;
};

} // namespace vantrel
