#pragma once

#include "view/starmap/SolarSystem.h"

namespace vantrel {

/// What the cells, their items and the item details of one star map share.
struct StarCells::Shared {
    // The one item detail that may be open: the turning frame, the panel, the vision fleets list.
    Image focusCorner;
    Group itemOpsMenuLayer;
    Group outpostTroopsLayer;

    /// The bookmark editor, which stays open when the detail closes or the map redraws.
    Group editBookmarkLayer;
};

} // namespace vantrel
