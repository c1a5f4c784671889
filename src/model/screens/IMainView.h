#pragma once

#include "platform/Clock.h"

namespace vantrel {

/// The base screen: the current planet with its buildings.
class IMainView {
public:
    virtual ~IMainView() = default;

    /// Draws it from the game state. The first call after a login starts the main timer and removes the
    /// start screen.
    virtual void show() {}
    /// Draws only what stands on the map again, with its tutorial arrow.
    virtual void showBuildings() {}
    virtual void updateTimeLabel(Seconds /*left*/, int /*buildingId*/) {}
};

} // namespace vantrel
