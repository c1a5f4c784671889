#include "view/starmap/GalaxyBookmarkView.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/Lattice.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/kit/Captions.h"
#include "view/kit/Glass.h"
#include "view/kit/Places.h"
#include "view/kit/RowTable.h"

namespace vantrel {
namespace {

// Beside the map's column of keys at the right edge, level with the bookmark toggle, and clear of the
// bottom bar. The frame's art is drawn a little smaller than its own size, in proportion.
constexpr double rightInset = 228;
constexpr double panelTop = 124;
constexpr Size panelSize{272, 300};

// From the panel's middle.
constexpr Point titleAt{0, -131};
constexpr TextStyle titleStyle = type::medium(16, COLOR_LIGHT_CYAN);
constexpr double titleWidth = 230;
constexpr Rect listArea{-126, -106, 252, 238};
constexpr TextStyle emptyStyle = type::light(15, COLOR_LIGHT_BLUE);
constexpr double emptyWidth = 230;

// From a row's top-left corner.
constexpr double rowHeight = 47;
constexpr ButtonStyle rowButton{"res/ui/bookmarks_row.png", {252, 43}};
constexpr Point rowAt{126, 23};
constexpr Point labelAt{20, 23};
constexpr Size labelSize{28, 28};
constexpr Point nameAt{40, 14}, coordsAt{40, 33};
constexpr TextStyle nameStyle = type::body(15, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle coordsStyle = type::light(12, COLOR_LIGHT_BLUE, anchor::left);
// A mark that cannot be deleted lends its name the delete button's place.
constexpr double nameWidth = 196, nameWidthBesideDelete = 146;
constexpr ButtonStyle deleteButton{"res/ui/mail_view_delete.png", {52, 30}};
constexpr Point deleteAt{216, 23};

const char* labelPicture(int type) {
    switch (type) {
    case 2: return "res/ui/yellow_label_btn.png";
    case 3: return "res/ui/red_label_btn.png";
    default: return "res/ui/green_label_btn.png";
    }
}

} // namespace

GalaxyBookmarkView::GalaxyBookmarkView(Kit& kit)
    : Screen(kit), bookmark_x(systemInfo.actualArea().right() - rightInset) {}

void GalaxyBookmarkView::show(const Group& group, BookmarkJump jump) {
    layer = group;
    layer.setPosition({bookmark_x, panelTop + panelSize.height / 2});
    layer.swallowTouches();
    addGlass(layer, "res/ui/star_bookmark_bg.png", {}, panelSize);
    DisplayUtil::addFittedText(layer, lang.word_galaxy_bookmark, titleAt, titleStyle, titleWidth);

    // A mark of a place beyond the universe could lead nowhere. The rows are drawn as they come into
    // view, from a copy: the panel shows the marks of the moment it opened.
    const Universe universe = Universe::of(playerData.planetInfo);
    std::vector<ServerBookmark> shown;
    std::ranges::copy_if(playerData.bookmarkInfo, std::back_inserter(shown), [&](const ServerBookmark& mark) {
        return universe.holds({mark.g, mark.s});
    });
    if (shown.empty()) {
        DisplayUtil::addFittedText(layer, lang.phrase_no_bookmark, {}, emptyStyle, emptyWidth);
        return;
    }
    const int rowCount = static_cast<int>(shown.size());
    addRowTable(layer, listArea, {.scroll = {.showBar = false}, .rowCount = rowCount, .rowExtent = rowHeight},
                [this, marks = std::make_shared<const std::vector<ServerBookmark>>(std::move(shown)),
                 jump = std::move(jump)](const Group& row, int index, const TableView& list) {
                    drawRow(row, list, (*marks)[static_cast<std::size_t>(index)], jump);
                });
}

void GalaxyBookmarkView::drawRow(const Group& row, const ScrollView& list, const ServerBookmark& bookmark,
                                 const BookmarkJump& jump) {
    kit.button(row, rowButton, rowAt,
               [this, jump, mark = bookmark] {
                   hide();
                   jump(mark.g, mark.s, mark.p);
               })
        .setDraggableLayer(list);
    row.addImage(labelPicture(bookmark.type), labelAt, labelSize);
    const bool mayDelete = bookmark.type != 0;
    DisplayUtil::addFittedText(row, bookmark.name, nameAt, nameStyle,
                               mayDelete ? nameWidthBesideDelete : nameWidth);
    row.addText(coordsText(bookmark.g, bookmark.s, bookmark.p), coordsAt, coordsStyle);
    if (mayDelete)
        kit.button(row, deleteButton, deleteAt, [this, mark = bookmark] { askToDelete(mark); })
            .setDraggableLayer(list);
}

void GalaxyBookmarkView::askToDelete(const ServerBookmark& bookmark) {
    const std::string question =
        lang.sentence_sure_remove_bookmark + "\n\n" + labelled(lang, lang.word_name, bookmark.name) + "\n\n" +
        labelled(lang, lang.word_coords, coordsText(bookmark.g, bookmark.s, bookmark.p));
    playerData.showNotice(lang.word_notice, question, NoticeStyle::STYLE_YESNO,
                          [this, id = bookmark.id] { user.deleteGalaxyBookmark(id); });
}

void GalaxyBookmarkView::hide() {
    layer.remove();
    layer = {};
}

} // namespace vantrel
