#include "view/kit/ToolsView.h"

#include <algorithm>

#include "model/state/CommonRecords.h"
#include "platform/Platform.h"
#include "view/kit/Glass.h"
#include "view/kit/ItemPicture.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

constexpr double toastHeight = 70;
constexpr double toastMargin = 20;
constexpr Millis toastFade = 500;
constexpr TextStyle toastText = type::light(18, COLOR_LIGHT_CYAN);
/// A message that would have to shrink below this goes on two lines instead.
constexpr double smallestOneLineSize = 15;

constexpr double itemGap = 120;
constexpr ItemPictureStyle itemLook{.side = 50};
constexpr Point itemCountOffset{24, 0};
constexpr TextStyle itemCount = type::light(18, COLOR_LIGHT_BLUE, anchor::left);
constexpr double itemCountWidth = 68;
constexpr std::size_t mostItems = 6;

constexpr double tooltipHeight = 40;
constexpr double tooltipMargin = 12;
constexpr double largeTooltipHeight = 60, largeTooltipMargin = 22;
/// The bubble's picture keeps the lower sixth for its pointer: its glass is the rest, whose middle lies
/// this share of the height above the picture's.
constexpr double tooltipGlassShare = 66.0 / 80, tooltipGlassRise = 0.075;
constexpr TextStyle tooltipText = type::medium(type::smallest).aligned(Align::centre);

constexpr Size cursorSize{66, 66};
constexpr Millis cursorTurn = 1000;

} // namespace

Group ToolsView::addToast(const ToastOptions& options) {
    // On the stage itself, so that it lies above notices and the waiting cursor.
    const Group toast = kit.game.platform.stage.root().addGroup({contentCentre.x, options.y});
    addGlass(toast, "res/ui/error_msg_bg.png", {}, Size{options.width, toastHeight});
    toast.onTouch([toast](const TouchEvent&) {
        toast.remove();
        return true;
    });
    DisplayUtil::fadeAway(toast, toastFade, Easing::linear, options.delay);
    return toast;
}

void ToolsView::showToastMsg(const std::string& text, ToastOptions options) {
    const Group toast = addToast(options);
    const double width = options.width - 2 * toastMargin;
    const Text line = DisplayUtil::addFittedText(toast, text, {}, toastText, width);
    if (line.fontSize() < smallestOneLineSize) {
        line.remove();
        toast.addText(text, {}, toastText.sized(smallestOneLineSize).wrapped(width).aligned(Align::centre));
    }
}

void ToolsView::showItemToast(const std::vector<DropItem>& items, Millis delay) {
    // Three fit the usual toast; for more it grows, and they stay centred.
    const std::size_t count = std::min(items.size(), mostItems);
    const double extra = count > 3 ? static_cast<double>(count - 3) * itemGap : 0;
    const Group toast = addToast({.delay = delay, .width = ToastOptions().width + extra});
    for (std::size_t i = 0; i < count; ++i) {
        const Point at{(static_cast<double>(i) - 1) * itemGap - extra / 2 - itemCountOffset.x, 0};
        addItemPicture(kit.game, toast, items[i].img, at, itemLook);
        DisplayUtil::addFittedText(toast, " X " + std::to_string(items[i].num), at + itemCountOffset,
                                   itemCount, itemCountWidth);
    }
}

void ToolsView::ShowTooltip(const Group& parent, Point at, std::string_view text, std::optional<double> width,
                            TooltipStyle style) {
    destroyTooltip();
    const bool below = style == TooltipStyle::below;
    const bool large = style == TooltipStyle::large || style == TooltipStyle::largeAbove;
    bubble_group = parent.addGroup(at);
    const Text label = bubble_group.addText(text, {0, below ? 2 : -3}, tooltipText);

    // As wide as the text needs, which bytes do not tell: most letters beyond ASCII take two or three.
    Size size{width.value_or(label.width() + 2 * tooltipMargin), tooltipHeight};
    if (size.width < 80)
        size.width = 90;
    if (large)
        size.width = width.value_or(kit.writesChinese() ? 160 : 195);
    DisplayUtil::shortenText(label, size.width - tooltipMargin);

    // A large bubble grows until its glass holds its lines, about the same centre, or upwards from its
    // tail when it stands on the point.
    if (large) {
        size.height = std::max(largeTooltipHeight, (label.height() + largeTooltipMargin) / tooltipGlassShare);
        label.setY(-tooltipGlassRise * size.height);
    }
    if (style == TooltipStyle::largeAbove)
        bubble_group.setPosition(at - Point{0, size.height / 2});
    addGlass(bubble_group, "res/ui/tooltip.png", {}, size).setScale(1, below ? -1 : 1);
    label.toFront();
}

void ToolsView::dropTooltipOnTouch(const Group& parent, Rect area) {
    const Shape sensor = parent.addRect(area, COLOR_WHITE);
    sensor.setVisible(false);
    sensor.setHitTestable(true);
    sensor.onTouch([this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began)
            destroyTooltip();
        return false;
    });
}

void ToolsView::showWaitingCursor() {
    hideWaitingCursor();
    loading_layer = kit.modalLayer(kit.baseLayer);
    DisplayUtil::spin(loading_layer.addImage("res/ui/cursor2.png", contentCentre, cursorSize), cursorTurn);
}

} // namespace vantrel
