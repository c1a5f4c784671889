#pragma once

#include "view/kit/AdjustBar.h"

namespace vantrel {

class Kit;

/// The pirate that crosses the star map in flagship mode. A tap on the ship opens its panel: level,
/// danger, the loot it may drop, a search for another level, and an attack through the fleet wizard.
class PirateFleet {
public:
    static constexpr Point crossingStart{700, 80};
    static constexpr Point crossingEnd{-20, 350};
    static constexpr Millis crossingTime = 50'000;

    explicit PirateFleet(Kit& kit) : kit(kit), adjustBar(kit) {}

    /// Sends a new ship across `layer`, or the one that is there `again`, from the start.
    void showPirateFleet(const Group& layer, bool again);
    void showPirateInfoDetail();
    /// The panel and the level picker.
    void clearPiratePanel();
    void destroyAdjustBar() { adjustBar.destroy(); }
    const Image& ship() const { return pirate_ship; }

private:
    void cross();
    void drawDrops(double y);
    void showLevelPicker();
    void attack();

    Kit& kit;
    Group layer;
    Image pirate_ship;
    Group pirateInfoLayer;
    AdjustBar adjustBar;
};

} // namespace vantrel
