#pragma once

#include <optional>
#include <vector>

#include "platform/Scene.h"

namespace vantrel {

class IMapHost;

/// A point of a navigation path, on the host map's lattice.
struct NaviPoint {
    static constexpr int NOT_REACHABLE = 1;

    int galaxy = 0;
    int system = 0;
    /// `NOT_REACHABLE`: the leg that begins here cannot be flown.
    int flag = 0;

    bool operator==(const NaviPoint&) const = default;
};

struct NaviSegment {
    NaviPoint start;
    NaviPoint end;

    bool operator==(const NaviSegment&) const = default;
};

/// A path of several lattice points, drawn as dotted legs on either big map. It keeps the path when
/// the map closes its display, and draws only the legs near the map's window.
class INaviPath {
public:
    virtual ~INaviPath() = default;

    /// Makes its layer anew in `mapLayer`, the host's lattice layer.
    virtual void setParent(IMapHost& /*host*/, const Group& /*mapLayer*/) {}
    /// Draws a new path through `points`, or without them the stored one again.
    virtual void showPath(std::optional<std::vector<NaviPoint>> /*points*/ = {}) {}
    /// After the host's window moved: draws the legs that came into view and drops those that left it.
    virtual void optimize() {}
    virtual bool isShowingPath() const { return false; }
    /// The stored path, one segment for each pair of consecutive points.
    virtual std::vector<NaviSegment> path() const { return {}; }
    /// Forgets the stored path; the drawn one goes with the host's display.
    virtual void forgetPath() {}
    /// Raises its layer above the map's other content.
    virtual void toFront() {}
};

} // namespace vantrel
