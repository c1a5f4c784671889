#include "view/starmap/RouteLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/data/Colors.h"
#include "util/StringUtil.h"

namespace vantrel {
namespace {

struct Look {
    Color dashes;
    const char* marker;
};

constexpr Look looks[] = {
    {COLOR_GREEN, "res/ui/route_moving_point.png"},
    {COLOR_RED, "res/ui/route_moving_point_enemy.png"},
    {COLOR_CYAN, "res/ui/route_moving_point_alliance.png"},
};

// In the units of the system layer, which the map draws at 1 / 1.7.
constexpr double firstDash = 20, dash = 10, gap = 10;
constexpr double lineWidth = 3;
constexpr Size markerSize{60, 60};
/// A staying fleet's marker waits beside its target.
constexpr double stayingOffset = 50;
constexpr double stayingTurn = -90;
/// How far a marker moves at a time, in points on the screen, and how often it may.
constexpr double hop = 0.5;
constexpr Millis shortestHop = 33, longestHop = 1000;

const Look& lookOf(RouteStyle style) {
    return looks[static_cast<int>(style)];
}

} // namespace

RouteLine::RouteLine(const Group& parent, const RouteInfo& info, RouteStyle style, const Clock& clock)
    : layer(parent.addGroup()) {
    showLine(info, style);
    showMovingPoint(info, style, clock);
}

std::optional<RouteInfo> RouteLine::between(std::string_view startCoords, std::string_view endCoords,
                                            const PlaceOf& placeOf) {
    const auto start = StringUtil::coordsToGSP(startCoords);
    const auto end = StringUtil::coordsToGSP(endCoords);
    if (!start || !end)
        return {};
    return RouteInfo{.startPos = placeOf(start->galaxy, start->system, start->planet),
                     .endPos = placeOf(end->galaxy, end->system, end->planet)};
}

std::vector<std::pair<double, double>> RouteLine::dashesFor(double length) {
    if (length <= firstDash)
        return {{0, std::max(length, 0.0)}};
    std::vector<std::pair<double, double>> pieces{{0, firstDash}};
    double next = firstDash + gap;
    for (; next + dash < length; next += dash + gap)
        pieces.emplace_back(next, next + dash);
    // The piece that would have started beyond the end is drawn back to it instead.
    pieces.emplace_back(std::min(next, length), std::max(next, length));
    return pieces;
}

double RouteLine::angleOf(Point from, Point to) {
    const Point way = to - from;
    if (way.x == 0)
        return way.y > 0 ? 90 : way.y < 0 ? -90 : 0;
    return std::atan(way.y / way.x) * 180 / std::numbers::pi + (way.x < 0 ? 180 : 0);
}

void RouteLine::showLine(const RouteInfo& info, RouteStyle style) {
    const Point way = info.endPos - info.startPos;
    const double length = std::hypot(way.x, way.y);
    // One shape for all the dashes, drawn only where they are in view.
    lineLayer =
        layer.addDashedLine(info.startPos, info.endPos, dashesFor(length), lookOf(style).dashes, lineWidth);
}

void RouteLine::showMovingPoint(const RouteInfo& info, RouteStyle style, const Clock& clock) {
    const Point start = info.startPos, end = info.endPos;
    point = layer.addImage(lookOf(style).marker, start, markerSize);
    if (info.state == RouteState::STATE_STAY) {
        point.setPosition(end - Point{stayingOffset, 0});
        point.setRotation(stayingTurn);
        return;
    }
    const Seconds now = clock.now();
    const double flown = info.flightTime > 0
                             ? static_cast<double>(now - info.arriveTS + info.flightTime) / info.flightTime
                             : 1;
    const Millis left = std::max<Seconds>(info.arriveTS - now, 0) * 1000;
    const bool forward = info.state == RouteState::STATE_FORWARD;
    const Point from = forward ? start : end, to = forward ? end : start;
    // Pointing along the line towards the end it flies to.
    point.setRotation(angleOf(start, end) + (forward ? 0 : 180));
    const Point origin = from + (to - from) * flown;
    point.setPosition(origin);
    if (left == 0)
        return;

    // A fleet crosses the map in minutes or hours. Its marker hops on by a fraction of a point at a
    // time, so that it does not have the screen drawn again at every frame.
    const Point way = layer.localToContent(to) - layer.localToContent(origin);
    const double points = std::hypot(way.x, way.y);
    const Millis period =
        points > 0 ? std::clamp<Millis>(static_cast<Millis>(left * hop / points), shortestHop, longestHop)
                   : longestHop;
    const auto ticking = std::make_shared<TimerHandle>();
    *ticking = point.everyOnBeat(
        period, [marker = point, origin, to, setOff = clock.ticks(), left, &clock, ticking] {
            const double share =
                std::min(static_cast<double>(clock.ticks() - setOff) / static_cast<double>(left), 1.0);
            marker.setPosition(origin + (to - origin) * share);
            if (share == 1)
                ticking->cancel();
        });
}

} // namespace vantrel
