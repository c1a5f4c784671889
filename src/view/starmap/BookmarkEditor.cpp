/*
 * Opens the kit's bookmark editor over the star map and keeps its layer in the state shared by the
 * cells, where the next call finds and removes it.
 */
#include "view/starmap/BookmarkEditor.h"

#include "view/kit/BookmarkEditor.h"
#include "view/starmap/CellState.h"
#include "view/starmap/SolarSystemItem.h"

namespace vantrel {

void editBookmark(StarCells& cells, const ItemTarget& target, const std::string& startName) {
    StarCells::Shared& shared = cells.common();
    shared.editBookmarkLayer.remove();
    shared.editBookmarkLayer = editBookmark(cells.kit, cells.starView.layer(),
                                            {target.galaxy, target.system, target.position}, startName);
}

} // namespace vantrel
