/*
 * Keeps named ship selections in the account cache and puts them back on the ship page. The
 * button's tap sets `page` and `corner` before the panel is first drawn, and each later redraw
 * relies on them. Saving collects the page's counts, asks for a name and stores both; tapping a
 * row goes the other way and fills the counts from the stored fleet. After a save or a removal the
 * panel is built anew from the cache, so its rows match what is stored.
 */
#include "view/fleet/FleetBookmarkPanel.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "view/fleet/ShipPage.h"
#include "view/kit/Bookmarks.h"
#include "view/kit/Captions.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

using DisplayUtil::addParagraph;

constexpr Point cornerFromButton{-75, -334};
// From the panel's top-left corner.
constexpr Point saveAt{74, bookmarks::footY}, resetAt{206, bookmarks::footY};
constexpr ButtonStyle footButton = button::dialog.sized({122, 38}).labelled(type::medium(16));
constexpr Rect firstHint{22, 80, 236, 76}, secondHint{22, 168, 236, 70}, hintBelowRow{22, 136, 236, 90};
constexpr TextStyle hintStyle = type::body(16, COLOR_LIGHT_BLUE).aligned(Align::centre);

// The test for an empty fleet is needed because `all_of` is true for an empty range. One unknown
// id or negative number rules out the whole bookmark, as either list of ships must contain each
// id.
bool isIntact(const FleetBookmark& bookmark, const Units& units) {
    const auto isShip = [&units](int id) {
        return std::ranges::count(units.civilShip, id, &UnitEntry::id) > 0 ||
               std::ranges::count(units.battleShip, id, &UnitEntry::id) > 0;
    };
    return !bookmark.fleet.empty() && std::ranges::all_of(bookmark.fleet, [&](const auto& ships) {
        return isShip(ships.id) && ships.number >= 0;
    });
}

} // namespace

FleetBookmarkPanel::FleetBookmarkPanel(Kit& kit, ShipPage& ships) : kit(kit), game(kit.game), ships(ships) {}

void FleetBookmarkPanel::onClickBookmarkBtn(const Group& shipPage, Point buttonAt) {
    page = shipPage;
    corner = buttonAt + cornerFromButton;
    panel ? hideBookmark() : showBookmark();
}

void FleetBookmarkPanel::showBookmark() {
    const Lang& lang = game.lang;
    // Removing the old panel first lets this method serve as a redraw too, without leaving two
    // panels on top of each other.
    hideBookmark();
    std::vector<bookmarks::Row> rows;
    for (const FleetBookmark& bookmark : game.accountCache.getFleetBookmark()) {
        // A bookmark that fails the test is left out of the panel but stays in the cache.
        if (isIntact(bookmark, game.units))
            rows.push_back({bookmark.dscp, [this, bookmark] { onBookmarkRowClick(bookmark); },
                            [this, name = bookmark.dscp] { deleteBookmarkCallback(name); }});
    }
    panel = bookmarks::addPanel(kit, page, corner, lang.phrase_my_fleets, rows);
    // The hints fill the space that rows would take: two without any row, one below a single row,
    // and none from two rows on.
    if (rows.empty()) {
        addParagraph(panel, lang.sentence_save_ships_words, firstHint, hintStyle);
        addParagraph(panel, lang.sentence_reset_ships_words, secondHint, hintStyle);
    } else if (rows.size() == 1) {
        addParagraph(panel, lang.sentence_click_fleet_label_words, hintBelowRow, hintStyle);
    }
    kit.button(panel, footButton, saveAt, lang.word_save, [this] { addBookMarkBtnCallback(); });
    kit.button(panel, footButton, resetAt, lang.word_reset, [this] { ships.resetAllShipNumber(); });
}

void FleetBookmarkPanel::addBookMarkBtnCallback() {
    std::vector<FleetBookmark::Ships> fleet;
    for (const auto& [id, count] : ships.counts()) {
        if (count > 0)
            fleet.push_back({id, count});
    }
    if (fleet.empty())
        return kit.noticeView.tell(game.lang.sentence_no_ship_select);
    showBookmarkEditLayer(fleet);
}

void FleetBookmarkPanel::showBookmarkEditLayer(const std::vector<FleetBookmark::Ships>& fleet) {
    // The fleet is copied into the handler, so what is stored is the selection at the time of the
    // tap on save, whatever happens to the counts while the name is typed. The panel is redrawn
    // only on success; a failure goes back to `askName`.
    const auto save = [this, fleet](const std::string& name) -> bookmarks::Failure {
        if (name.empty())
            return game.lang.sentence_fleet_name_null;
        const SaveResult saved = game.accountCache.addFleetBookmark(name, fleet);
        if (saved)
            showBookmark();
        return saved.error;
    };
    bookmarks::askName(kit, page, game.lang.phrase_add_fleet_configuration,
                       game.lang.sentence_edit_fleet_name, save);
}

void FleetBookmarkPanel::onBookmarkRowClick(const FleetBookmark& bookmark) {
    const Lang& lang = game.lang;
    // Clears the page first, so that ships outside the bookmark do not remain selected.
    ships.resetAllShipNumber();
    std::string lacking;
    for (const auto& [id, number] : bookmark.fleet) {
        const std::optional<std::int64_t> available = ships.available(id);
        // A ship for which the page gives no available number is passed over and does not appear
        // in the warning.
        if (!available)
            continue;
        // With 50 bookmarked and 30 available, the warning names a shortfall of 20 and 30 are
        // selected.
        if (*available < number)
            lacking +=
                fillIn(lang.phrase_ship_shortfall, std::to_string(number - *available), lang.unit(id).name);
        ships.adjustFleet(std::min(number, *available), id);
    }
    if (!lacking.empty()) {
        kit.noticeView.show(
            labelled(lang, lang.word_warning, lang.phrase_lacking_ships),
            kit.joinedWords(fillIn(lang.phrase_quoted_name, bookmark.dscp), lang.sentence_not_fully_active) +
                lang.word_full_stop + "\n" + withColon(lang, lang.word_lacking) + "\n" + lacking);
    }
}

void FleetBookmarkPanel::deleteBookmarkCallback(const std::string& name) {
    bookmarks::confirmRemoval(kit, game.lang.sentence_sure_remove_fleet_config, name, [this, name] {
        const SaveResult deleted = game.accountCache.deleteFleetBookmark(name);
        showBookmark();
        return deleted.error;
    });
}

} // namespace vantrel
