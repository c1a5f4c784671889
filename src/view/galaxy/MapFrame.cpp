/*
 * Draws the backdrop and the top bar from the kit's parts and writes coordinates as text, keeping
 * no state between calls.
 */
#include "view/galaxy/MapFrame.h"

#include "model/data/Lang.h"
#include "util/SystemInfo.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

constexpr Point closeAt{61, 28};

} // namespace

Image addMapBackground(Kit& kit, const Group& layer) {
    return kit.backdrop(layer, "res/ui/galaxy_bg.png");
}

Point addMapTop(Kit& kit, const Group& layer, Action onClose) {
    // The button and the returned point are both measured from the top of the actual area, so they
    // move down together.
    const Point corner{0, kit.game.systemInfo.actualArea().y};
    kit.topBar(layer, "res/ui/galaxy_top.png");
    kit.button(layer, button::close, corner + closeAt, kit.game.lang.word_close, std::move(onClose));
    return corner + Point{contentCentre.x, closeAt.y};
}

std::string systemText(SystemCoord system, std::string_view separator) {
    return "[" + std::to_string(system.galaxy) + std::string(separator) + std::to_string(system.system) + "]";
}

} // namespace vantrel
