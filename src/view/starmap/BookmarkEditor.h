#pragma once

#include <string>

namespace vantrel {

class StarCells;
struct ItemTarget;

/// Opens the editor in which the player names a place of the star map and gives it a colour label,
/// to keep it as a bookmark on the server. It starts from `name`, and stays open when the detail it
/// came from closes.
void editBookmark(StarCells& cells, const ItemTarget& target, const std::string& name);

} // namespace vantrel
