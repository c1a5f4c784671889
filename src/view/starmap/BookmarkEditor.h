#pragma once

#include <string>

namespace vantrel {

class StarCells;
struct ItemTarget;

/// Opens the bookmark editor for an item of the star map, replacing one that is open.
void editBookmark(StarCells& cells, const ItemTarget& target, const std::string& name);

} // namespace vantrel
