#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Scene.h"

namespace vantrel {

class Kit;
struct PlanetInfo;

/// The strip along the top of a big map: its picture, the current planet's figures that it names,
/// counted again every second, and over the dark matter an unseen catcher that opens the item store.
/// Each map says which figures stand where; what they read and how the store is reached is the same.
class BigMapTopPanel {
public:
    static constexpr Millis refreshPeriod = 1000;

    /// One figure: the resource it reads, where its text stands from the middle of the strip, and the
    /// room up to the next thing the strip's picture draws.
    struct Slot {
        int resourceId;
        Point at;
        TextStyle style;
        double width;
    };
    struct Look {
        std::string_view picture;
        Size size;
        /// How far above the screen's top edge the strip begins.
        double lift;
        std::span<const Slot> slots;
        /// Over the dark matter's figure.
        Size storeCatcher;
    };

    /// How one value reads: its text and its colour.
    struct Figure {
        std::string text;
        Color color;
    };
    /// Metal, crystal and deuterium show no debt and warn at their storage's limit; energy warns below
    /// zero; dark matter is always gold.
    static Figure figureOf(const PlanetInfo& planet, int resourceId);

    explicit BigMapTopPanel(Kit& kit) : kit(kit) {}

    /// Builds the strip in `layer` and starts counting; gives its group, for what only one map adds.
    Group show(const Group& layer, const Look& look);
    /// How far down the screen the strip reaches.
    static double footOf(const Look& look, const Rect& screen) {
        return screen.y - look.lift + look.size.height;
    }

private:
    void refresh();

    Kit& kit;
    const Look* look = nullptr;
    /// By the order of the look's slots.
    std::vector<Text> values;
};

} // namespace vantrel
