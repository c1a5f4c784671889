#pragma once

#include "platform/Scene.h"
#include "view/battle/BattleDataParser.h"

namespace vantrel {

class DevUtil;
struct SystemInfo;

/// The five cells under a toy.
class ShipHealthBar {
public:
    ShipHealthBar() = default;
    /// Starts full, below the origin of `parent`.
    ShipHealthBar(const Group& parent, double scale);

    void setHealth(double percent) const;

private:
    Image barImg;
};

/// The replay's header: a gauge of armour and one of firepower for each side. The picture has every
/// cell lit, and those that are spent are shaded from the outer end.
class TotalHealthBar {
public:
    enum Kind { ARMOR, FIREPOWER };

    TotalHealthBar(const SystemInfo& systemInfo, const DevUtil& devUtil)
        : systemInfo(systemInfo), devUtil(devUtil) {}

    void show(const Group& scene);
    /// A percentage outside 0 to 100 leaves the gauge as it was.
    void setHealth(BattleSide side, Kind kind, double percent);

    /// The shadings; none while every cell is lit.
    Shape attackerArmorBar, defenderArmorBar, attackerFirepowerBar, defenderFirepowerBar;

private:
    const SystemInfo& systemInfo;
    const DevUtil& devUtil;
    Group layer;
    /// Kept as one picture between rounds, while the shots below repaint the screen.
    Group shadingLayer;
};

} // namespace vantrel
