#pragma once

#include <functional>
#include <optional>

#include "platform/Scene.h"

namespace vantrel {

class IMapHost;

/// How a big map lays the minimap over itself.
struct MiniMapOptions {
    /// Bounds of the host layer's position while the frame is dragged.
    struct Edges {
        double left = 0;
        double right = 0;
        double top = 0;
        double bottom = 0;
    };

    /// The host's layer that follows the frame while it is dragged.
    Group systemLayer;
    /// The host's layer is drawn at 1 / `scale`.
    double scale = 1;
    /// The galaxy and system at the host's centre.
    int currentX = 1;
    int currentY = 1;
    /// The numbers of galaxies and of systems.
    int maxX = 12;
    int maxY = 400;
    double xGap = 0;
    double yGap = 0;
    /// When a drag or a tap on the large map ends, with the galaxy and system under the frame.
    std::function<void(int galaxy, int system)> callback;
    /// Moves the host to that galaxy and system, and so builds the minimap anew.
    std::function<void(int galaxy, int system)> jump;
    /// Without them the host layer goes wherever the frame takes it.
    std::optional<Edges> edges;
};

/// The overview of the whole universe that both big maps lay over their own display.
class IMiniMap {
public:
    virtual ~IMiniMap() = default;

    /// Builds it in its small form in `parent`, the host's layer, replacing one that is there.
    virtual void show(IMapHost& /*host*/, const Group& /*parent*/, MiniMapOptions /*options*/) {}
    /// The host has moved: the frame and the coordinates follow.
    virtual void updatePos(int /*galaxy*/, int /*system*/) {}
};

} // namespace vantrel
