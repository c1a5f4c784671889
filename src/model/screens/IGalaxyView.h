#pragma once

#include <optional>

#include "model/state/CommonRecords.h"

namespace vantrel {

/// The classic map, one solar system at a time.
class IGalaxyView {
public:
    virtual ~IGalaxyView() = default;

    /// Opens it at the current planet's system.
    virtual void showSpace() {}
    /// Asks for that system, or for the same one afresh, if the map is open.
    virtual void gotoGalaxy(int /*galaxy*/, int /*system*/) {}
    /// Draws the system's positions from the game state, if the map is open.
    virtual void show() {}
    virtual void closeSystem() {}
    /// Asks for its current system again, if the map is open.
    virtual void reloadSystem() {}
    /// True once the player has chosen here to go to another of their planets.
    virtual bool isSwitchingPlanet() const { return false; }
    /// Once a second, from the main timer.
    virtual void count_down_func() {}
    /// The system that it shows or has asked for. Absent while it is closed.
    virtual std::optional<SystemCoord> currentSystem() const { return {}; }
};

} // namespace vantrel
