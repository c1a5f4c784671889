/*
 * Shows the marked solar systems as rows that move the map to a system or ask to delete the mark,
 * with a button to add the system on the map. The rows come from galaxyBookmark, which is loaded
 * again from the account cache whenever showBookmark builds the panel. Saving and deleting
 * therefore write to the cache first and then call showBookmark, instead of editing the rows in
 * place.
 */
#include "view/galaxy/BookmarkPanel.h"

#include "model/data/Lang.h"
#include "model/screens/IGalaxyView.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/galaxy/MapFrame.h"
#include "view/galaxy/UniversePages.h"
#include "view/kit/Bookmarks.h"
#include "view/kit/Captions.h"

namespace vantrel {
namespace {

constexpr Point panelAt{6, 122};
constexpr ButtonStyle addButton = button::wide.sized({200, 38});

} // namespace

void BookmarkPanel::onClickBookmarkBtn() {
    panel ? hideBookmark() : showBookmark();
}

// Also serves as the refresh: the old panel goes first, so two are not stacked.
void BookmarkPanel::showBookmark() {
    hideBookmark();
    galaxyBookmark = game.accountCache.getGalaxyBookmark();
    std::vector<bookmarks::Row> rows;
    for (const LocalGalaxyBookmark& bookmark : galaxyBookmark) {
        // Both callbacks hold their own copy of the bookmark, since galaxyBookmark is replaced at
        // the next showBookmark while a dialog may still be using it.
        rows.push_back({bookmark.dscp, [this, bookmark] { onBookmarkRowClick(bookmark); },
                        [this, bookmark] { deleteBookmarkCallback(bookmark); }});
    }
    panel =
        bookmarks::addPanel(kit, parent, panelAt - Point{0, systemInfo.offsetY}, lang.word_bookmark, rows);
    kit.button(panel, addButton, {bookmarks::panelSize.width / 2, bookmarks::footY}, lang.phrase_add_bookmark,
               [this] { addBookMarkBtnCallback(); });
}

void BookmarkPanel::addBookMarkBtnCallback() {
    // With no system open on the map, this falls back to a default SystemCoord.
    const SystemCoord system = game.screens.galaxyView->currentSystem().value_or(SystemCoord{});
    if (AccountCache::checkGalaxyBookmarkExist(galaxyBookmark, {system.galaxy, system.system}))
        kit.noticeView.tell(lang.sentence_galaxy_bookmark_exist);
    else
        showBookmarkEditLayer(system);
}

void BookmarkPanel::showBookmarkEditLayer(SystemCoord system) {
    const std::string title =
        labelled(lang, lang.phrase_add_bookmark,
                 " [ " + std::to_string(system.galaxy) + " , " + std::to_string(system.system) + " ]");
    // Gives the dialog the error of the save. The panel is rebuilt just on success, so a failed
    // save leaves the old rows standing.
    const auto save = [this, system](const std::string& typed) {
        // A name left empty becomes the coordinates, joined by a comma.
        const std::string name = typed.empty() ? systemText(system, ",") : typed;
        const AccountCache::Coords coords{system.galaxy, system.system};
        const SaveResult saved = game.accountCache.addGalaxyBookmark(name, coords);
        if (saved)
            showBookmark();
        return saved.error;
    };
    bookmarks::askName(kit, parent, title, lang.phrase_edit_bookmark_name, save);
}

void BookmarkPanel::onBookmarkRowClick(const LocalGalaxyBookmark& bookmark) {
    const UniversePages universe(playerData.planetInfo.galaxy_max, playerData.planetInfo.system_max);
    // A stored bookmark may lie outside the present limits of the universe, so it is clamped
    // before it is compared or opened.
    const SystemCoord system = universe.clamp(bookmark.coords.g, bookmark.coords.s);
    // A system already on the map is not requested again.
    if (system != game.screens.galaxyView->currentSystem())
        game.screens.galaxyView->gotoGalaxy(system.galaxy, system.system);
}

void BookmarkPanel::deleteBookmarkCallback(const LocalGalaxyBookmark& bookmark) {
    bookmarks::confirmRemoval(kit, lang.sentence_sure_remove_bookmark, bookmark.dscp, [this, bookmark] {
        // The rows are rebuilt whatever the result, so they match what the cache holds after the
        // attempt.
        const SaveResult deleted = game.accountCache.deleteGalaxyBookmark(bookmark.coords);
        showBookmark();
        return deleted.error;
    });
}

} // namespace vantrel
