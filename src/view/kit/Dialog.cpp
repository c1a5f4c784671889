/*
 * Puts the glass, the fitted title and, if asked for, a close button on a new modal layer. The
 * button's action holds its own handle to that layer.
 */
#include "view/kit/Dialog.h"

#include "view/kit/Glass.h"

namespace vantrel {

Group addDialog(Kit& kit, const Group& parent, const DialogStyle& style, std::string_view title) {
    const Group dialog = kit.modalLayer(parent);
    addGlass(dialog, style.frame, contentCentre, style.size);
    DisplayUtil::addFittedText(dialog, title, {contentCentre.x, style.titleY}, style.title, style.titleWidth);
    if (style.closeX)
        kit.button(dialog, style.closeButton, {*style.closeX, style.titleY}, [dialog] { dialog.remove(); });
    return dialog;
}

} // namespace vantrel
