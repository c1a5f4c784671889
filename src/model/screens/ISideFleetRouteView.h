#pragma once

#include "platform/Scene.h"

namespace vantrel {

class IMapHost;

/// How far a side panel of the big maps has slid in.
enum class SidePanelState { FULL_HIDE_STATE, HALF_SHOW_STATE, FULL_SHOW_STATE };

/// The player's own flights, at the side of the big maps.
class ISideFleetRouteView {
public:
    virtual ~ISideFleetRouteView() = default;

    /// Opens it in the host's layer; its rows take the host to a fleet's ends.
    virtual void show(IMapHost& /*host*/, const Group& /*parent*/) {}
    virtual void refresh() {}
    virtual void switchState(SidePanelState /*state*/) {}
    /// While its map is open and it has slid in, half or fully.
    virtual bool isShowing() const { return false; }
};

} // namespace vantrel
