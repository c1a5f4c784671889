/*
 * Turns a list of lattice points into legs and draws each as a rotated row of dots, using the host
 * for positions, spacing and view. showPath() stores the legs in path_ and builds a fresh
 * pathLayer; optimize() then keeps existPart in step with the host's window by adding and removing
 * single legs. path_ and pathLayer are separate: the path can be forgotten while its picture
 * stands, or kept while its layer is rebuilt. setParent() comes first, since places and layers
 * depend on it.
 */
#include "view/starmap/NaviPath.h"

#include <cmath>
#include <cstdlib>

#include "model/data/Colors.h"
#include "model/screens/IMapHost.h"
#include "view/starmap/RouteLine.h"

namespace vantrel {

namespace {

// The measures that differ between the two maps. dotScale shrinks the circle after it is made, so
// the territory dots end up 1.5 in radius, not 3.
struct Look {
    double dotRadius;
    double dotSpacing;
    double dotAlpha;
    double dotScale;
    Size marker;
    bool markerRuns;
};

constexpr Look starLook{2, 6, 1, 1, {40, 40}, false};
constexpr Look territoryLook{3, 3, 0.7, 0.5, {20, 20}, true};

constexpr const char* markerPicture = "res/ui/path_moving_point.png";
constexpr double touchStripHeight = 12;
/// Enough to be hit, too little to be seen.
constexpr double touchStripAlpha = 0.01;
constexpr Color unreachableColor = COLOR_RED;
constexpr Color legColor = COLOR_GREEN;
constexpr Millis markerLegTime = 1000;

/// On the star map the window is three systems high and five galaxies wide.
constexpr int starViewGalaxies = 2, starViewSystems = 1;

const Look& lookOf(const IMapHost* host) {
    return host && host->isStarMapSpacing() ? starLook : territoryLook;
}

} // namespace

void NaviPath::setParent(IMapHost& mapHost, const Group& mapLayer) {
    host = &mapHost;
    parent = mapLayer;
    layer.remove();
    layer = parent.addGroup();
}

Point NaviPath::placeOf(const NaviPoint& point) const {
    return host ? host->latticePlace({point.galaxy, point.system}) : Point{};
}

// Given points, it replaces the stored legs; without them it draws the stored path again,
// unreachable marks included. Four points make three legs, while a single point makes none and
// leaves nothing drawn.
void NaviPath::showPath(std::optional<std::vector<NaviPoint>> points) {
    pathLayer.remove();
    if (points) {
        isReachAbleRecord.clear();
        path_.emplace();
        for (std::size_t i = 1; i < points->size(); ++i)
            path_->push_back({(*points)[i - 1], (*points)[i]});
    }
    if (!path_ || path_->empty())
        return;
    pathLayer = layer.addGroup();
    drawPath();
}

void NaviPath::drawPath() {
    for (const auto& [index, part] : existPart)
        part.remove();
    existPart.clear();
    const std::vector<NaviSegment>& legs = *path_;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        // The flag on a leg's end marks the leg after it: flagged at the end of leg 2, leg 3 turns
        // red. This is recorded even for legs out of view, so that optimize() gives them the right
        // colour when they are drawn later.
        if (legs[i].end.flag == NaviPoint::NOT_REACHABLE)
            isReachAbleRecord.insert(i + 1);
        if (isNeedToDisplayThisPart(i))
            drawPart(i);
    }

    const Image start = pathLayer.addImage(markerPicture, placeOf(legs.front().start), lookOf(host).marker);
    if (lookOf(host).markerRuns)
        runMarker(start, 0);
    pathLayer.addImage(markerPicture, placeOf(legs.back().end), lookOf(host).marker);
}

void NaviPath::runMarker(const Image& marker, std::size_t leg) {
    // The path is fetched again for every leg, so once it is forgotten the next call finds it
    // empty and the run ends.
    const std::vector<NaviSegment> legs = path();
    if (legs.empty())
        return;
    if (leg == legs.size()) {
        marker.setPosition(placeOf(legs.front().start));
        leg = 0;
    }
    const Point to = placeOf(legs[leg].end);
    marker.animate({.time = markerLegTime,
                    .easing = Easing::inOutExpo,
                    .x = to.x,
                    .y = to.y,
                    .onComplete = [this, marker, leg] { runMarker(marker, leg + 1); }});
}

void NaviPath::drawPart(std::size_t index) {
    const NaviSegment& leg = (*path_)[index];
    const Point from = placeOf(leg.start), to = placeOf(leg.end);
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const Look& style = lookOf(host);

    // Beneath the two markers.
    const Group part = pathLayer.addGroup(from);
    // optimize() adds legs when the markers are already there, so each new part is moved to the
    // bottom of the layer.
    pathLayer.insert(part, 0);
    part.setRotation(RouteLine::angleOf(from, to));
    existPart[index] = part;
    // The dots leave gaps, so a nearly invisible strip over the full length takes the touches.
    part.addRect({length / 2, 0}, Size{length, touchStripHeight}, legColor).setAlpha(touchStripAlpha);
    const Color color = isUnreachable(index) ? unreachableColor : legColor;
    const double spacing = style.dotSpacing;
    // Dots sit two spacings apart, half a spacing in from the start. With spacing 6 and length 40
    // they fall at 3, 15 and 27; a fourth would need a length above 42.
    for (int k = 0; (2 * k + 1) * spacing < length; ++k) {
        const Shape dot = part.addCircle({(2 * k + 0.5) * spacing, 0}, style.dotRadius, color);
        dot.setAlpha(style.dotAlpha);
        dot.setScale(style.dotScale);
    }
    // A touch on any leg drops the whole path, picture and stored legs together, so a later
    // showPath() without points draws nothing.
    part.onTouch([this](const TouchEvent&) {
        pathLayer.remove();
        path_.reset();
        return true;
    });
}

bool NaviPath::isInView(const NaviPoint& point) const {
    const auto centre = host ? host->centre() : std::nullopt;
    // While the host has no centre there is nothing to measure from, so every leg counts as in
    // view.
    if (!centre)
        return true;
    const int galaxies = std::abs(point.galaxy - centre->galaxy);
    const int systems = std::abs(point.system - centre->system);
    if (host->xGap() >= IMapHost::wideSpacing)
        return galaxies <= starViewGalaxies && systems <= starViewSystems;
    const SystemCoord span = host->windowSpan();
    return galaxies <= span.galaxy + 1 && systems <= (span.system + 1) / 2.0;
}

bool NaviPath::isNeedToDisplayThisPart(std::size_t index) const {
    if (!path_ || index >= path_->size())
        return false;
    const NaviSegment& leg = (*path_)[index];
    return isInView(leg.start) || isInView(leg.end);
}

void NaviPath::optimize() {
    if (!path_ || !pathLayer)
        return;
    for (std::size_t i = 0; i < path_->size(); ++i) {
        const bool inView = isNeedToDisplayThisPart(i);
        if (inView && !isDrawn(i)) {
            drawPart(i);
        } else if (!inView && isDrawn(i)) {
            existPart[i].remove();
            existPart.erase(i);
        }
    }
}

} // namespace vantrel
