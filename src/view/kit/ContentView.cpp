/*
 * Builds a modal panel from a glass frame, a list background, a fitted title and a close button,
 * and keeps its group in `layer`. Showing a panel first closes the one before, which also forgets
 * its step back. The close button runs `closeBtnCallback` while one is set and the layer still
 * exists, and otherwise closes the panel.
 */
#include "view/kit/ContentView.h"

#include "util/SystemInfo.h"
#include "view/kit/Glass.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

constexpr Point frameAt = contentCentre + Point{0, -13};
constexpr Size frameSize{593, 408};
constexpr Point listAt = contentCentre + Point{-1, 10};
constexpr Size listSize{535, 282};
constexpr Point titleAt{400, 72};
constexpr TextStyle titleStyle = type::medium(22, COLOR_LIGHT_BLUE);
constexpr double titleWidth = 380;
constexpr Point closeAt{166, 75};
/// On a tablet the frame grows by both margins; the list by this much less, and the head rises by that much
/// less.
constexpr double tabletListLoss = 25, tabletHeadDrop = 15;

} // namespace

Group ContentView::show(std::string_view title, const Group& parent) {
    close();
    const SystemInfo& screen = kit.game.systemInfo;
    const Point headShift{0, screen.isIpad ? screen.offsetY + tabletHeadDrop : 0};

    layer = kit.modalLayer(parent);
    addGlass(layer, picture::dialogFrame, frameAt,
             Size{frameSize.width, frameSize.height - 2 * screen.offsetY});
    layer.addImage("res/ui/resource_overview_list_bg.png", listArea());
    DisplayUtil::addFittedText(layer, title, titleAt + headShift, titleStyle, titleWidth);
    kit.button(layer, button::smallClose, closeAt + headShift, [this] { defaultCloseBtnCallback(); });
    return layer;
}

void ContentView::defaultCloseBtnCallback() {
    // Called through a copy, because the step back set by `stepInto` empties `closeBtnCallback`
    // while it is running.
    if (const Action stepBack = closeBtnCallback; stepBack && layer)
        stepBack();
    else
        close();
}

void ContentView::close() {
    layer.remove();
    closeBtnCallback = {};
}

void ContentView::stepInto(const Node& list, const Node& detail) {
    list.setVisible(false);
    closeBtnCallback = [this, list, detail] {
        detail.remove();
        list.setVisible(true);
        closeBtnCallback = {};
    };
}

Rect ContentView::listArea() const {
    const SystemInfo& screen = kit.game.systemInfo;
    // `offsetY` is negative where the frame grows: at -50 the frame gains 100, the list gains 75,
    // and the head moves by -35.
    const double growth = screen.isIpad ? -2 * screen.offsetY - tabletListLoss : 0;
    return Rect::around(listAt, {listSize.width, listSize.height + growth});
}

} // namespace vantrel
