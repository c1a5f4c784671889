#pragma once

#include "model/screens/ISideFleetRouteView.h"

namespace vantrel {

/// Hostile flights, at the side of the big maps.
class ISideEnemyVisionView {
public:
    virtual ~ISideEnemyVisionView() = default;

    /// Opens it in the host's layer; its rows open the host's vision detail.
    virtual void show(IMapHost& /*host*/, const Group& /*parent*/) {}
    virtual void refresh() {}
    virtual void switchState(SidePanelState /*state*/) {}
    /// While its map is open and it has slid in, half or fully.
    virtual bool isShowing() const { return false; }
};

} // namespace vantrel
