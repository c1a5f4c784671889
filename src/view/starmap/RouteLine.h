#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Scene.h"

namespace vantrel {

/// Whose fleet a route line shows. Each has its colour and its marker.
enum class RouteStyle { own, ENEMY_STYLE, ALLIANCE_STYLE };

/// The leg the fleet is on, as the server numbers it.
enum class RouteState { STATE_FORWARD = 0, STATE_BACKWARD = 1, STATE_STAY = 2 };

/// Where a route runs, in the map's system layer, and when its fleet arrives.
struct RouteInfo {
    Point startPos;
    Point endPos;
    RouteState state = RouteState::STATE_FORWARD;
    Seconds arriveTS = 0;
    /// The whole flight. A flight without time counts as over.
    Seconds flightTime = 0;
};

/// One fleet's route on the star map: a dashed line from its start to its target in the colour of
/// whose fleet it is, and a marker where the fleet is now that moves on to its end in the time left.
/// Like a node, it is a handle: the line goes with its parent.
class RouteLine {
public:
    /// Where a position of a system lies in the map's system layer.
    using PlaceOf = std::function<Point(int galaxy, int system, int position)>;

    RouteLine() = default;
    /// Draws it in `parent` as it stands now.
    RouteLine(const Group& parent, const RouteInfo& info, RouteStyle style, const Clock& clock);

    /// The route between two coordinate texts "galaxy:system:position"; none unless both are three
    /// numbers.
    static std::optional<RouteInfo> between(std::string_view startCoords, std::string_view endCoords,
                                            const PlaceOf& placeOf);

    bool exists() const { return layer.exists(); }
    void removeSelf() const { layer.remove(); }
    const Group& group() const { return layer; }
    const Image& marker() const { return point; }

    /// The stretches that are inked, as distances from the start, on a line `length` long: a first
    /// dash of 20, then dashes of 10 with gaps of 10, and a last piece that may overshoot the end.
    static std::vector<std::pair<double, double>> dashesFor(double length);
    /// The direction from one place to another in degrees, clockwise from the x axis. 0 for a
    /// route that does not go anywhere.
    static double angleOf(Point from, Point to);

private:
    void showLine(const RouteInfo& info, RouteStyle style);
    void showMovingPoint(const RouteInfo& info, RouteStyle style, const Clock& clock);

    Group layer;
    Shape lineLayer;
    Image point;
};

} // namespace vantrel
