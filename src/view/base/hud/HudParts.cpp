/*
 * Works out the shared geometry of list rows and titled windows. A window's title line and body
 * scale with its height, while the rim and the insets at its sides stay fixed.
 */
#include "view/base/hud/HudParts.h"

#include "view/kit/Kit.h"

namespace vantrel::hud {
namespace {

/// As shares of the window's height.
constexpr double titleLine = 37.0 / 389, titleBand = 62.0 / 389;
constexpr double rim = 16;
constexpr double closeInset = 60;
/// Keeps the title clear of the close button.
constexpr double titleInset = 100;

} // namespace

Group addRowGroup(const Group& slot, double listWidth) {
    // Half of the gap between rows goes above the row: (97.1 - 87.1) / 2 = 5.
    return slot.addGroup({(listWidth - rowSize.width) / 2, (rowPitch - rowSize.height) / 2});
}

Window drawWindow(const Group& layer, Size size, std::string_view title, double titleSize) {
    const Rect frame = Rect::around(contentCentre, size);
    // In a window 340 high the title is about 32 below the top edge and the body starts about 54
    // below it.
    const double titleY = frame.y + size.height * titleLine;
    const double bodyTop = frame.y + size.height * titleBand;

    layer.addImage("res/ui/planet_info.png", frame);
    DisplayUtil::addFittedText(layer, title, {contentCentre.x, titleY},
                               type::medium(titleSize, COLOR_LIGHT_BLUE), size.width - 2 * titleInset);
    return {{frame.x + rim, bodyTop, size.width - 2 * rim, frame.bottom() - rim - bodyTop},
            {frame.x + closeInset, titleY}};
}

} // namespace vantrel::hud
