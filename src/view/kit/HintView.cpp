#include "view/kit/HintView.h"

#include "model/Game.h"
#include "model/state/PlayerData.h"
#include "view/kit/DisplayUtil.h"

namespace vantrel {
namespace {

constexpr Size arrowSize{53, 65};
constexpr double bobDistance = 20;
constexpr Millis bobTime = 500;
constexpr Point taskDialogButton{570, 357};

struct FixedArrow {
    HintKey key;
    ArrowOptions options;
    std::optional<Point> at;
};

using enum HintKey;
constexpr FixedArrow fixedArrows[] = {
    {TUTORIAL_TASK_ICON_HINT, {.rotate = 270}},
    {TUTORIAL_1_NEXT_HINT, {}, taskDialogButton},
    {TUTORIAL_1_OK_HINT, {}, taskDialogButton},
    {TUTORIAL_BUILD_ON_MAP_HINT, {.scale = 1.8}},
    {TUTORIAL_6_USE_ITEM_STORE_ROW_HINT, {.rotate = 270}},
    {TUTORIAL_9_PLANET_NAME_HINT, {.rotate = 180}},
    {TUTORIAL_12_FLEETVIEW_SPY_HINT, {.scale = 1.5}},
    {TUTORIAL_18_FLEETVIEW_RECYCLE_HINT, {.scale = 1.5}},
};

Node ArrowAnimation(const Group& parent, Point at, ArrowOptions options) {
    const Size size{arrowSize.width * options.scale, arrowSize.height * options.scale};
    const Image arrow = parent.addImage("res/ui/task_arrow.png", at, size, anchor::bottom);
    arrow.setRotation(options.rotate);

    const double distance = bobDistance * options.scale;
    const auto moveTo = [](Point to) {
        return Tween{.time = bobTime, .easing = Easing::inOutSine, .x = to.x, .y = to.y};
    };
    if (options.rotate == 0 || options.rotate == 180)
        DisplayUtil::swing(arrow, moveTo(at - Point{0, distance}), moveTo(at));
    else if (options.rotate == 270)
        DisplayUtil::swing(arrow, moveTo(at - Point{distance, 0}), moveTo(at));
    return arrow;
}

} // namespace

Node HintView::show(const Group& parent, HintKey key, Point at, ArrowOptions options) {
    if (!game.playerData.getTutorialHintStatus()) {
        hide();
        return {};
    }
    if (!parent || game.playerData.viewStack.size() > 1)
        return {};

    for (const FixedArrow& fixed : fixedArrows) {
        if (fixed.key == key) {
            options = fixed.options;
            at = fixed.at.value_or(at);
        }
    }
    hide(key);
    return arrowsTable[key] = ArrowAnimation(parent, at, options);
}

void HintView::hide(HintKey key) {
    if (auto entry = arrowsTable.extract(key))
        entry.mapped().remove();
}

void HintView::hide() {
    for (const auto& [key, arrow] : arrowsTable)
        arrow.remove();
    arrowsTable.clear();
}

bool HintView::isShown(HintKey key) const {
    const auto entry = arrowsTable.find(key);
    return entry != arrowsTable.end() && entry->second;
}

} // namespace vantrel
