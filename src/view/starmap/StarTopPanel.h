#pragma once

#include <string>

#include "platform/Scene.h"

namespace vantrel {

class Kit;
struct PlanetInfo;

/// The current planet's resources along the top of the star map, counted on every second. A touch on
/// the dark matter opens the store.
class StarTopPanel {
public:
    static constexpr Millis refreshPeriod = 1000;
    /// How far down from the screen's top edge the bar reaches.
    static constexpr double depth = 32;

    /// How one value reads: its text and its colour.
    struct Figure {
        std::string text;
        Color color;
    };

    explicit StarTopPanel(Kit& kit) : kit(kit) {}

    void show(const Group& layer);
    /// Metal, crystal and deuterium show no debt and warn at their storage's limit; energy warns below
    /// zero; dark matter is always gold.
    static Figure figureOf(const PlanetInfo& planet, int resourceId);

private:
    void refresh();

    Kit& kit;
    Group panel;
    /// By the order of the panel.
    std::vector<Text> values;
};

} // namespace vantrel
