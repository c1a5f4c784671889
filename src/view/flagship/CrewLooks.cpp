/*
 * Supplies crew portraits, level badges and two endless animations as free functions that keep no
 * state of their own.
 */
#include "view/flagship/CrewLooks.h"

#include "view/kit/DisplayUtil.h"
#include "view/kit/ItemPicture.h"
#include "view/kit/Styles.h"

namespace vantrel {
namespace {

constexpr Size badgeSize{40, 16};
constexpr TextStyle badgeStyle = type::bold(11, COLOR_WHITE);
constexpr double floatHeight = 3;
constexpr Millis floatTime = 3000;

} // namespace

Picture crewPicture(const Files& files, int type) {
    Picture portrait("res/officer/" + std::to_string(type) + ".png");
    // The check uses the folder and path that the picture itself holds, so it looks for the very
    // file that would be drawn.
    return files.exists(portrait.folder, portrait.path) ? portrait : Picture(tempItemIconSrc);
}

void addLevelBadge(const Group& parent, Point at, int level) {
    if (level <= 0)
        return;
    parent.addImage("res/ui/lv_bg.png", at, badgeSize);
    DisplayUtil::addFittedText(parent, "Lv." + std::to_string(level), at, badgeStyle, badgeSize.width - 6);
}

Group newCrewIconWithLevel(const Group& parent, const Picture& picture, Point at, double side, int level) {
    const Group icon = parent.addGroup(at);
    icon.addImage(picture, {}, Size{side, side});
    // Half the side down is the portrait's lower edge: for a side of 80 the badge is centred at
    // 40, half over the picture.
    addLevelBadge(icon, {0, side / 2}, level);
    return icon;
}

void floatForever(const Node& picture) {
    // The resting height is read once, so the picture has to be in its place before this call; the
    // way back leads to this height.
    const double y = picture.y();
    DisplayUtil::swing(picture, {.time = floatTime, .easing = Easing::inOutSine, .y = y - floatHeight},
                       {.time = floatTime, .easing = Easing::inOutSine, .y = y});
}

void growAndPulse(const Node& frame, Millis step) {
    frame.animate({.time = step, .xScale = 1.02, .yScale = 1.02, .onComplete = [frame, step] {
                       DisplayUtil::pulse(frame, step);
                   }});
}

} // namespace vantrel
