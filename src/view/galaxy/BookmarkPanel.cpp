#include "view/galaxy/BookmarkPanel.h"

#include "model/data/Lang.h"
#include "model/screens/IGalaxyView.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/galaxy/MapFrame.h"
#include "view/galaxy/UniversePages.h"

namespace vantrel {
namespace {

constexpr Point panelAt{6, 110};
constexpr Size panelSize{280, 320};
// From the panel's top-left corner.
constexpr Point titleAt{18, 28}, closeAt{238, 28}, addAt{140, 290};
constexpr TextStyle titleStyle = type::medium(18, COLOR_LIGHT_BLUE, anchor::left);
constexpr double titleWidth = 180;
constexpr Rect listArea{10, 52, 260, 210};
constexpr double rowHeight = 42;
constexpr ButtonStyle nameButton{"res/ui/bookmark_row_bg.png", {190, 36}, type::body(16, COLOR_LIGHT_CYAN)};
constexpr ButtonStyle deleteButton{"res/ui/delete_account.png", {56, 32}};
constexpr Point nameAt{99, 21}, deleteAt{227, 21};
constexpr ButtonStyle addButton = button::wide.sized({200, 38});

// From the screen's centre.
constexpr Size editorSize{460, 270};
constexpr Point editorTitleAt{0, -101}, okAt{90, 85}, cancelAt{-90, 85};
constexpr TextStyle editorTitle = type::medium(19, COLOR_LIGHT_BLUE);
constexpr double editorTitleWidth = 400;
constexpr Point fieldAt{0, -10};
constexpr Size fieldFrame{360, 44}, fieldSize{336, 32};
constexpr double keyboardLift = -90;

} // namespace

void BookmarkPanel::onClickBookmarkBtn() {
    if (panel)
        panel.remove();
    else
        showBookmark();
}

void BookmarkPanel::showBookmark() {
    panel.remove();
    panel = parent.addGroup(panelAt - Point{0, systemInfo.offsetY});
    panel.swallowTouches();
    panel.addImage("res/ui/bookmark_bg.png", {}, panelSize, anchor::topLeft);
    DisplayUtil::addFittedText(panel, lang.word_bookmark, titleAt, titleStyle, titleWidth);
    panel.addImage("res/ui/resource_overview_list_bg.png", listArea);

    galaxyBookmark = game.accountCache.getGalaxyBookmark();
    const ScrollView list = panel.addScrollView(listArea);
    for (const LocalGalaxyBookmark& bookmark : galaxyBookmark) {
        const Group row = list.addRow(rowHeight);
        kit.button(row, nameButton, nameAt, bookmark.dscp, [this, bookmark] { onBookmarkRowClick(bookmark); })
            .setDraggableLayer(list);
        kit.button(row, deleteButton, deleteAt, [this, bookmark] { deleteBookmarkCallback(bookmark); })
            .setDraggableLayer(list);
    }
    kit.button(panel, button::smallClose, closeAt, [this] { panel.remove(); });
    kit.button(panel, addButton, addAt, lang.phrase_add_bookmark, [this] { addBookMarkBtnCallback(); });
}

void BookmarkPanel::addBookMarkBtnCallback() {
    const SystemCoord system = game.screens.galaxyView->currentSystem().value_or(SystemCoord{});
    if (AccountCache::checkGalaxyBookmarkExist(galaxyBookmark, {system.galaxy, system.system}))
        kit.noticeView.show(lang.word_notice, lang.sentence_galaxy_bookmark_exist);
    else
        showBookmarkEditLayer(system);
}

void BookmarkPanel::showBookmarkEditLayer(SystemCoord system) {
    const Group layer = kit.modalLayer(parent);
    const Group editor = layer.addGroup(contentCentre);
    editor.addImage(picture::dialogFrame, {}, editorSize);
    DisplayUtil::addFittedText(editor,
                               lang.phrase_add_bookmark + ":  [ " + std::to_string(system.galaxy) + " , " +
                                   std::to_string(system.system) + " ]",
                               editorTitleAt, editorTitle, editorTitleWidth);
    editor.addImage("res/ui/alliance_search_textbox_bg.png", fieldAt, fieldFrame);
    const TextField field = kit.textField(editor, Rect::around(fieldAt, fieldSize),
                                          {.placeholder = lang.phrase_edit_bookmark_name}, keyboardLift);

    kit.cancelButton(editor, cancelAt, [layer] { layer.remove(); });
    kit.okButton(editor, okAt, [this, layer, field, system] {
        const std::string name = field.text().empty() ? systemText(system, ",") : field.text();
        const AccountCache::Coords coords{system.galaxy, system.system};
        if (succeeded(game.accountCache.addGalaxyBookmark(name, coords))) {
            layer.remove();
            showBookmark();
        }
    });
}

void BookmarkPanel::onBookmarkRowClick(const LocalGalaxyBookmark& bookmark) {
    const UniversePages universe(playerData.planetInfo.galaxy_max, playerData.planetInfo.system_max);
    const SystemCoord system = universe.clamp(bookmark.coords.g, bookmark.coords.s);
    if (system != game.screens.galaxyView->currentSystem())
        game.screens.galaxyView->gotoGalaxy(system.galaxy, system.system);
}

void BookmarkPanel::deleteBookmarkCallback(const LocalGalaxyBookmark& bookmark) {
    kit.noticeView.show(lang.word_notice, lang.sentence_sure_remove_bookmark + "\n" + bookmark.dscp,
                        NoticeStyle::STYLE_YESNO, [this, coords = bookmark.coords] {
                            succeeded(game.accountCache.deleteGalaxyBookmark(coords));
                            showBookmark();
                        });
}

bool BookmarkPanel::succeeded(const SaveResult& result) {
    if (result.error)
        kit.toolsView.showToastMsg(lang.word_sorry + ", " + *result.error);
    return !result.error;
}

} // namespace vantrel
