#pragma once

#include "view/galaxy/MapTouches.h"
#include "view/galaxy/Slots.h"

namespace vantrel {

/// One solar system on a strip wider than the screen, which the player slides sideways.
class SystemStrip {
public:
    SystemStrip(Kit& kit, const MapTouches& touches) : kit(kit), touches(touches) {}

    /// Lets drags and the wheel on that node slide the strip.
    void slideBy(const Node& node);
    /// Draws the system that the game state holds. Its slots fly out from the corner of the sun.
    void draw(const Group& parent, SystemCoord system, const std::function<void(const Slot&)>& onSlot);

    Group starLayer;

private:
    void addSunAndOrbits();
    void follow(const TouchEvent& event);
    void slide(int direction);

    Kit& kit;
    const MapTouches& touches;
    Swipe swipe;
};

} // namespace vantrel
