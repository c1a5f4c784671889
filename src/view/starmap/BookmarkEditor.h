#pragma once

#include <string>

#include "platform/Scene.h"

namespace vantrel {

class Kit;
class StarCells;
struct ItemTarget;

/// A place that a bookmark keeps.
struct BookmarkPlace {
    int galaxy = 0;
    int system = 0;
    int position = 0;
};

/// The editor over either big map: opens in a layer of its own over `over` and returns it.
Group editBookmark(Kit& kit, const Group& over, const BookmarkPlace& place, const std::string& name);

/// Opens the editor in which the player names a place of the star map and gives it a colour label,
/// to keep it as a bookmark on the server. It starts from `name`, and stays open when the detail it
/// came from closes.
void editBookmark(StarCells& cells, const ItemTarget& target, const std::string& name);

} // namespace vantrel
