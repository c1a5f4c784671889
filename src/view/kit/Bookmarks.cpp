/*
 * Draws the panel, the name dialog and the removal question for lists of named things. Nothing
 * here stores a change: the owner's callbacks do that and return either no value or the reason for
 * a failure, which is then shown as a toast. The panel draws the rows it is given once and does
 * not follow later changes to the list.
 */
#include "view/kit/Bookmarks.h"

#include "model/data/Lang.h"
#include "view/kit/Dialog.h"
#include "view/kit/Glass.h"
#include "view/kit/Kit.h"

namespace vantrel::bookmarks {
namespace {

// From the panel's top-left corner.
constexpr Point titleAt{18, 28}, closeAt{238, 28};
constexpr TextStyle titleStyle = type::dialogTitle.anchored(anchor::left);
constexpr double titleWidth = 180;
constexpr Rect listArea{10, 52, 260, 200};
constexpr double rowHeight = 42;
constexpr ButtonStyle nameButton{"res/ui/bookmark_row_bg.png", {190, 36}, type::body(16, COLOR_LIGHT_CYAN)};
constexpr ButtonStyle deleteButton{"res/ui/delete_account.png", {56, 32}};
// Centres within a row of the list. The name button covers 4 to 194 across and the delete button
// 199 to 255, inside the list's width of 260.
constexpr Point nameAt{99, 23}, deleteAt{227, 23};

constexpr DialogStyle nameDialog{.size = {460, 280}, .titleY = 135, .titleWidth = 400};
constexpr Point cancelAt{305, 320}, okAt{495, 320};
constexpr Rect nameArea{220, 206, 360, 44};
constexpr double keyboardLift = -90;

void apologise(Kit& kit, const std::string& reason) {
    kit.toolsView.showToastMsg(fillIn(kit.game.lang.phrase_sorry_because, reason));
}

} // namespace

Group addPanel(Kit& kit, const Group& parent, Point corner, std::string_view title,
               const std::vector<Row>& rows) {
    const Group panel = parent.addGroup(corner);
    // Touches that miss the panel's buttons must not reach what lies beneath it.
    panel.swallowTouches();
    addGlass(panel, "res/ui/bookmark_bg.png", {}, panelSize, anchor::topLeft);
    DisplayUtil::addFittedText(panel, title, titleAt, titleStyle, titleWidth);
    kit.button(panel, button::smallClose, closeAt, [panel] { panel.remove(); });

    panel.addImage("res/ui/resource_overview_list_bg.png", listArea);
    const ScrollView list = panel.addScrollView(listArea);
    for (const Row& row : rows) {
        const Group line = list.addRow(rowHeight);
        // The buttons cover nearly the whole row, so a drag usually begins on one. Naming the list
        // lets it take over such a drag and scroll.
        kit.button(line, nameButton, nameAt, row.name, row.onChoose).setDraggableLayer(list);
        kit.button(line, deleteButton, deleteAt, row.onDelete).setDraggableLayer(list);
    }
    return panel;
}

void askName(Kit& kit, const Group& parent, std::string_view title, const std::string& placeholder,
             std::function<Failure(const std::string& name)> save) {
    const Group dialog = addDialog(kit, parent, nameDialog, title);
    const TextField name =
        kit.textField(dialog, nameArea, {.placeholder = placeholder, .hasBackground = true}, keyboardLift);

    kit.cancelButton(dialog, cancelAt, [dialog] { dialog.remove(); });
    // The text goes to `save` as typed, even when empty, so `save` has to refuse names it does not
    // want. `kit` is held by reference and must outlive the dialog.
    kit.okButton(dialog, okAt, [&kit, dialog, name, save = std::move(save)] {
        // The test asks whether there is a reason at all, so a failure with an empty text still
        // keeps the dialog open.
        if (const Failure failure = save(name.text()))
            apologise(kit, *failure);
        else
            dialog.remove();
    });
}

void confirmRemoval(Kit& kit, const std::string& question, const std::string& name,
                    std::function<Failure()> remove) {
    // The name stands on a line of its own below the question.
    kit.noticeView.ask(question + "\n" + name, [&kit, remove = std::move(remove)] {
        if (const Failure failure = remove())
            apologise(kit, *failure);
    });
}

} // namespace vantrel::bookmarks
