#include "view/kit/Keyboard.h"

#include "model/Game.h"
#include "platform/Platform.h"
#include "util/DevUtil.h"
#include "util/SystemInfo.h"

namespace vantrel {
namespace {

constexpr double extraIpadLift = -15;
constexpr Millis watchPeriod = 100;
constexpr Color coverColor{2, 6, 13};

} // namespace

void AutoFitKeyboard::beginInput(const TextField& field, double offsetY) {
    if (game.systemInfo.isNormalAndroidPhone || watch.isRunning() || !field)
        return;
    if (rises())
        baseLayer.setY(offsetY + (game.systemInfo.device == "iPad" ? extraIpadLift : 0));
    const Rect screen = game.systemInfo.actualArea();
    cover = game.platform.stage.root().addRect(
        {screen.x, screen.bottom() + baseLayer.y(), screen.width, -baseLayer.y()}, coverColor);
    cover.onTap([this] { endInput(); });
    // An answer may remove the field, which then never reports the end of its editing.
    watch = game.platform.timers.every(watchPeriod, [this, field] {
        if (!field)
            dropScreen();
    });
}

bool AutoFitKeyboard::endInput() {
    // In this order, because losing the focus calls back into `dropScreen`.
    const bool wasLifted = dropScreen();
    game.platform.stage.clearKeyboardFocus();
    return wasLifted;
}

bool AutoFitKeyboard::rises() const {
    return game.platform.device.hasScreenKeyboard;
}

bool AutoFitKeyboard::dropScreen() {
    const bool wasLifted = watch.isRunning();
    watch.cancel();
    cover.remove();
    baseLayer.setY(0);
    return wasLifted;
}

void AutoHideInputArea::mark(const Node& area) {
    std::erase_if(inputAreas, [&area](const Node& marked) { return !marked || marked == area; });
    inputAreas.push_back(area);
    if (isHiding)
        area.setVisible(false);
}

void AutoHideInputArea::hide() {
    if (isHiding)
        devUtil.LOG("AutoHideInputArea already hiding");
    setHiding(true);
}

void AutoHideInputArea::show() {
    setHiding(false);
}

void AutoHideInputArea::removeAllMark() {
    inputAreas.clear();
    isHiding = false;
}

void AutoHideInputArea::setHiding(bool hiding) {
    if (std::exchange(isHiding, hiding) == hiding)
        return;
    // Over a copy: a field that loses the focus calls its screen, which may mark another.
    for (const Node& area : std::vector(inputAreas))
        area.setVisible(!hiding);
}

} // namespace vantrel
