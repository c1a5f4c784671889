#pragma once

#include "model/storage/AccountCache.h"
#include "view/kit/Screen.h"

namespace vantrel {

struct SystemCoord;

/// The solar systems that the player has marked on this device, and the editor that names a new one.
class BookmarkPanel final : public Screen {
public:
    explicit BookmarkPanel(Kit& kit) : Screen(kit) {}

    /// Opens the panel in its parent, or closes it.
    void onClickBookmarkBtn();

private:
    void showBookmark();
    void hideBookmark() { panel.remove(); }
    void addBookMarkBtnCallback();
    void showBookmarkEditLayer(SystemCoord system);
    void onBookmarkRowClick(const LocalGalaxyBookmark& bookmark);
    void deleteBookmarkCallback(const LocalGalaxyBookmark& bookmark);

    Group panel;
    std::vector<LocalGalaxyBookmark> galaxyBookmark;
};

} // namespace vantrel
