#pragma once

#include "model/data/Lang.h"
#include "model/state/FleetRecords.h"
#include "platform/Scene.h"

namespace vantrel {

class IMapHost;
class Kit;

/// The detail of one fleet seen by vision, at the right edge of a big map: whose it is, the time left
/// on its leg, its mission and its two ends, which take the map there. The player's own fleet can be
/// recalled, and any fleet whose forces are known shows them.
class VisionDetail {
public:
    static constexpr Millis tickPeriod = 1000;

    /// How a map shows it: the territory map draws it a little smaller, slides it in faster, and names
    /// the list of forces in its own word.
    struct Look {
        double scale = 1;
        Millis slide = 400;
        std::string Lang::*troopsTitle = &Lang::word_vision_troops;
    };

    VisionDetail(Kit& kit, IMapHost& map, Look look) : kit(kit), map(map), look(look) {}
    VisionDetail(Kit& kit, IMapHost& map) : VisionDetail(kit, map, Look{}) {}

    /// Replaces an open detail. A fleet whose leg has ended shows none.
    void show(const Group& layer, const VisionEntry& entry);
    /// At once, with its count-down.
    void remove() { visionInfoLayer.remove(); }
    bool isShown() const { return visionInfoLayer.exists(); }

private:
    bool isOwn() const;
    /// False once the leg has ended and the detail is gone.
    bool tick();
    void drawRows(double firstY);
    void drawEnds(double y);
    void drawButtons(double y);
    void recall();
    void showTroops();
    /// Places and sizes the forces list so that it leaves the corner controls free.
    void fitTroops(const Group& list) const;

    Kit& kit;
    IMapHost& map;
    Look look;
    VisionEntry entry;
    Group visionInfoLayer;
    Group detail;
    Text countLabel;
    Text countValue;
};

} // namespace vantrel
