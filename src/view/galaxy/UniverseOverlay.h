#pragma once

#include <array>

#include "view/galaxy/MapTouches.h"
#include "view/galaxy/UniversePages.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The browser over all solar systems that covers the galaxy map: pages of four that wrap around, and a
/// row for typing coordinates. Three page layers are recycled as they leave the screen.
class UniverseOverlay final : public Screen {
public:
    explicit UniverseOverlay(Kit& kit) : Screen(kit) {}

    void showUniverse(const Group& map, SystemCoord current);
    void closeUniverse() { overlay.remove(); }

private:
    struct PageLayer {
        Group group;
        UniversePages::Page page = 1;
    };

    void addSearchRow();
    void setGalaxyInput(std::int64_t number);
    void setSystemInput(std::int64_t number);
    void searchUniverse() { choose(typed); }
    void drawGalaxy(PageLayer& layer, UniversePages::Page page, double x);
    void follow(const TouchEvent& event);
    /// 1 moves the pages to the right, and so brings the one before.
    void scrollUniverse(int direction);
    /// One layer has come to rest.
    void scrollControl();
    void adjustGalaxyPos();
    void choose(SystemCoord system);

    UniversePages pages;
    Group overlay;
    std::array<PageLayer, 3> galaxyLayers;
    /// The layers that are still sliding.
    int scrolling = 0;
    Swipe swipe;
    SystemCoord typed;
    Text galaxy_input;
    Text system_input;
};

} // namespace vantrel
