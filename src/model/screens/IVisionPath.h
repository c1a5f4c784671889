#pragma once

#include "platform/Scene.h"

namespace vantrel {

class IMapHost;

/// The paths of the fleets that the player sees by vision, drawn on either big map.
class IVisionPath {
public:
    virtual ~IVisionPath() = default;

    /// Makes its layer anew in `mapLayer`, the host's lattice layer.
    virtual void setParent(IMapHost& /*host*/, const Group& /*mapLayer*/) {}
    /// Draws every fleet seen by vision again.
    virtual void showPath() {}
    /// After the host's window moved: draws what came into view and drops what left it.
    virtual void optimize() {}
    /// Removes every path and stops what moves along them.
    virtual void removeSelf() {}
};

} // namespace vantrel
