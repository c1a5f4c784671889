#include "view/fleet/FleetBookmarkPanel.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "view/fleet/ShipPage.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

using DisplayUtil::addFittedText;
using DisplayUtil::addParagraph;

constexpr Point cornerFromButton{-75, -334};
// From the panel's top-left corner.
constexpr Rect frame{0, 0, 290, 308};
constexpr Point titleAt{18, 28}, closeAt{246, 28}, saveAt{78, 277}, resetAt{212, 277};
constexpr TextStyle titleStyle = type::medium(18, COLOR_LIGHT_BLUE, anchor::left);
constexpr double titleWidth = 185;
constexpr Rect listArea{12, 52, 266, 200};
constexpr double rowHeight = 42;
constexpr ButtonStyle rowButton{"res/ui/bookmark_row_bg.png", {194, 36}, type::body(16, COLOR_LIGHT_CYAN)};
constexpr ButtonStyle deleteButton{"res/ui/delete_account.png", {60, 30}};
constexpr Point rowButtonAt{99, 21}, deleteAt{232, 21};
constexpr ButtonStyle footButton = button::dialog.sized({122, 38}).labelled(type::medium(16));
constexpr Rect firstHint{24, 84, 242, 76}, secondHint{24, 172, 242, 70}, hintBelowRow{24, 130, 242, 90};
constexpr TextStyle hintStyle = type::body(16, COLOR_LIGHT_BLUE).aligned(Align::centre);

constexpr Size dialogSize{450, 280};
constexpr Point dialogTitleAt{400, 135}, cancelAt{305, 320}, okAt{495, 320};
constexpr TextStyle dialogTitle = type::medium(20, COLOR_LIGHT_BLUE);
constexpr double dialogTitleWidth = 390;
constexpr Rect nameArea{230, 203, 340, 44};
constexpr double keyboardLift = -90;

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
    hideBookmark();
    panel = page.addGroup(corner);
    panel.swallowTouches();
    panel.addImage("res/ui/bookmark_bg.png", frame);
    addFittedText(panel, lang.phrase_my_fleets, titleAt, titleStyle, titleWidth);

    std::vector<FleetBookmark> listed = game.accountCache.getFleetBookmark();
    std::erase_if(listed, [this](const FleetBookmark& bookmark) { return !isIntact(bookmark, game.units); });
    if (listed.empty()) {
        addParagraph(panel, lang.sentence_save_ships_words, firstHint, hintStyle);
        addParagraph(panel, lang.sentence_reset_ships_words, secondHint, hintStyle);
    } else if (listed.size() == 1) {
        addParagraph(panel, lang.sentence_click_fleet_label_words, hintBelowRow, hintStyle);
    }
    const ScrollView list = panel.addScrollView(listArea);
    for (const FleetBookmark& bookmark : listed)
        drawRow(list, bookmark);

    kit.button(panel, button::smallClose, closeAt, [this] { hideBookmark(); });
    kit.button(panel, footButton, saveAt, lang.word_save, [this] { addBookMarkBtnCallback(); });
    kit.button(panel, footButton, resetAt, lang.word_reset, [this] { ships.resetAllShipNumber(); });
}

void FleetBookmarkPanel::drawRow(const ScrollView& list, const FleetBookmark& bookmark) {
    const Group row = list.addRow(rowHeight);
    kit.button(row, rowButton, rowButtonAt, bookmark.dscp, [this, bookmark] { onBookmarkRowClick(bookmark); })
        .setDraggableLayer(list);
    kit.button(row, deleteButton, deleteAt, [this, name = bookmark.dscp] { deleteBookmarkCallback(name); })
        .setDraggableLayer(list);
}

void FleetBookmarkPanel::addBookMarkBtnCallback() {
    std::vector<FleetBookmark::Ships> fleet;
    for (const auto& [id, count] : ships.counts()) {
        if (count > 0)
            fleet.push_back({id, count});
    }
    if (fleet.empty())
        return kit.noticeView.show(game.lang.word_notice, game.lang.sentence_no_ship_select);
    showBookmarkEditLayer(fleet);
}

void FleetBookmarkPanel::showBookmarkEditLayer(const std::vector<FleetBookmark::Ships>& fleet) {
    const Lang& lang = game.lang;
    const Group dialog = kit.modalLayer(page);
    dialog.addImage(picture::dialogFrame, contentCentre, dialogSize);
    addFittedText(dialog, lang.phrase_add_fleet_configuration, dialogTitleAt, dialogTitle, dialogTitleWidth);
    const TextField name =
        kit.textField(dialog, nameArea, {.placeholder = lang.sentence_edit_fleet_name, .hasBackground = true},
                      keyboardLift);

    kit.cancelButton(dialog, cancelAt, [dialog] { dialog.remove(); });
    kit.okButton(dialog, okAt, [this, dialog, name, fleet] {
        if (name.text().empty())
            return apologise(game.lang.sentence_fleet_name_null);
        if (const SaveResult saved = game.accountCache.addFleetBookmark(name.text(), fleet); !saved)
            return apologise(*saved.error);
        dialog.remove();
        showBookmark();
    });
}

void FleetBookmarkPanel::onBookmarkRowClick(const FleetBookmark& bookmark) {
    const Lang& lang = game.lang;
    ships.resetAllShipNumber();
    std::string lacking;
    for (const auto& [id, number] : bookmark.fleet) {
        const std::optional<std::int64_t> available = ships.available(id);
        if (!available)
            continue;
        if (*available < number)
            lacking += std::to_string(number - *available) + " " + lang.unit(id).name + ",  ";
        ships.adjustFleet(std::min(number, *available), id);
    }
    if (!lacking.empty()) {
        kit.noticeView.show(lang.word_warning + ": " + lang.phrase_lacking_ships,
                            "\"" + bookmark.dscp + "\" " + lang.sentence_not_fully_active + ".\n" +
                                lang.word_lacking + ":\n" + lacking);
    }
}

void FleetBookmarkPanel::deleteBookmarkCallback(const std::string& name) {
    kit.noticeView.show(game.lang.word_notice, game.lang.sentence_sure_remove_fleet_config + "\n" + name,
                        NoticeStyle::STYLE_YESNO, [this, name] {
                            const SaveResult deleted = game.accountCache.deleteFleetBookmark(name);
                            showBookmark();
                            if (!deleted)
                                apologise(*deleted.error);
                        });
}

void FleetBookmarkPanel::apologise(const std::string& reason) {
    kit.toolsView.showToastMsg(game.lang.word_sorry + ", " + reason);
}

} // namespace vantrel
