/*
 * Pans, zooms and tiles the ground of the base. Touches enter through MapTouch, which keeps the
 * fingers that are down in dots; a move goes on to follow, which turns their shared centre and
 * spread into a new scale and position. The scale is set before the position, because bounded
 * takes its limits from the layer's current scale. generateLayer comes first, since it makes the
 * layer and partMap that the rest works on.
 */
#include "view/base/Map.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Device.h"

namespace vantrel {
namespace {

constexpr int tileColumns = 3, tileCount = 6;
constexpr double tileSide = 512;
constexpr Point centred = contentCentre - Point{Map::size.width, Map::size.height} * (Map::DEFAULT_SCALE / 2);
constexpr Point moonShift{-50, -10};
constexpr double SCALE_SPEED = 0.5;
constexpr double zoomPerWheelStep = 1.08;
/// Of the horizontal and the vertical distance that a finger went.
constexpr double largestTapProduct = 100;
/// What the heads-up display leaves free.
constexpr Rect openGround{110, 155, 540, 150};
constexpr Millis glideTime = 400;

} // namespace

Group Map::generateLayer(const Group& baseLayer) {
    layer.remove();
    layer = baseLayer.addGroup();
    partMap = layer.addGroup();
    // Forgetting the kind of ground makes the next drawMap fill the new partMap. Clearing the dots
    // drops fingers that went down on the old layer.
    showsMoon.reset();
    dots.clear();
    setDefaultScale();
    layer.onTouch([this](const TouchEvent& touch) { return MapTouch(touch); });
    layer.onWheel([this](Point point, double steps) {
        const double zoom =
            std::clamp(layer.xScale() * std::pow(zoomPerWheelStep, steps), fillMinimum(), MAX_SCALE);
        // Keeps the map point under the pointer in place. With the layer at 0, scale 0.7 and the
        // pointer at 350, one step gives 0.756 and -378, so the layer goes to -28, and map point
        // 500 is still shown at 350.
        const Point fromPointer = (layer.position() - point) * (zoom / layer.xScale());
        layer.setScale(zoom);
        moveTo(point + fromPointer);
    });
    return layer;
}

void Map::setDefaultScale() {
    layer.setScale(std::max(DEFAULT_SCALE, fillMinimum()));
    moveTo(centred);
}

void Map::drawMap(bool onMoon) {
    // An empty optional equals neither true nor false, so the first call after generateLayer draws
    // for either ground.
    if (std::exchange(showsMoon, onMoon) == onMoon)
        return;
    partMap.clear();
    const std::string prefix = onMoon ? "res/map/moon_map_" : "res/map/map_";
    for (int tile = 0; tile < tileCount; ++tile) {
        partMap.addImage(
            prefix + std::to_string(tile + 1) + ".jpg",
            Rect{tileSide * (tile % tileColumns), tileSide * (tile / tileColumns), tileSide, tileSide});
    }
    moveTo(onMoon ? centred + moonShift : centred);
}

void Map::reveal(Point point) {
    const Point shown = layer.position() + point * layer.xScale();
    if (openGround.contains(shown) || !dots.empty())
        return;
    const Point wanted{std::clamp(shown.x, openGround.x, openGround.right()),
                       std::clamp(shown.y, openGround.y, openGround.bottom())};
    // A point shown at x 700 is wanted at 650, the right edge of openGround, so the layer glides
    // 50 to the left, or less where bounded stops it.
    const Point to = bounded(layer.position() + wanted - shown);
    layer.cancelAnimations();
    layer.animate({.time = glideTime, .easing = Easing::inOutSine, .x = to.x, .y = to.y});
}

bool Map::MapTouch(const TouchEvent& touch) {
    const auto dot = std::ranges::find(dots, touch.id, &Dot::id);
    if (touch.phase == TouchPhase::began) {
        layer.takeFocus(touch);
        began = touch.point;
        std::erase_if(dots, [&touch](const Dot& other) { return other.id == touch.id; });
        dots.push_back({touch.id, touch.point});
    } else if (dot == dots.end()) {
        // The finger did not go down on this layer, or generateLayer has since cleared it.
        return false;
    } else if (touch.phase == TouchPhase::moved) {
        dot->point = touch.point;
        follow();
        return true;
    } else {
        dots.erase(dot);
    }

    if (dots.empty()) {
        const Point moved = touch.point - began;
        onRelease(std::abs(moved.x * moved.y) <= largestTapProduct);
    } else {
        // A finger more or less shifts the centre. Taking centre and distances afresh keeps the
        // next move from making the map jump.
        prevCentre = centreOfDots();
        measureDots();
    }
    return true;
}

void Map::follow() {
    const Point centre = centreOfDots();
    measureDots();
    const double factor = pinchFactor();
    const double wanted = layer.xScale() * factor;
    const double zoom = std::clamp(wanted, fillMinimum(), MAX_SCALE);
    const Point dragged = layer.position() + centre - prevCentre;
    layer.setScale(zoom);
    // The pan comes first, then the scaling about the fingers' centre. If the clamp changed the
    // zoom, factor no longer fits it, and the old position is kept within bounds.
    moveTo(zoom == wanted ? centre + (dragged - centre) * factor : layer.position());
    prevCentre = centre;
}

void Map::measureDots() {
    for (Dot& dot : dots) {
        const Point offset = dot.point - prevCentre;
        dot.prevDistance = std::exchange(dot.distance, std::hypot(offset.x, offset.y));
    }
}

// Needs at least one dot, since it divides by their number.
Point Map::centreOfDots() const {
    Point sum;
    for (const Dot& dot : dots)
        sum = sum + dot.point;
    return sum * (1 / static_cast<double>(dots.size()));
}

double Map::pinchFactor() const {
    if (dots.size() < 2)
        return 1;
    double sum = 0;
    for (const Dot& dot : dots)
        sum += dot.prevDistance > 0 && dot.distance > 0 ? dot.distance / dot.prevDistance : 1;
    // The exponent 0.5 damps the pinch: fingers whose distances grow by 1.44 on average zoom by
    // 1.2.
    return std::pow(sum / static_cast<double>(dots.size()), SCALE_SPEED);
}

double Map::fillMinimum() const {
    // The larger ratio covers the area both ways: 960 by 512 gives 0.625 and 0.5, hence 0.625. The
    // cap keeps the lower limit of std::clamp from passing the upper.
    return std::min(std::max(visibleArea.width / size.width, visibleArea.height / size.height), MAX_SCALE);
}

Point Map::bounded(Point position) const {
    const double zoom = layer.xScale();
    return {std::min(std::max(position.x, visibleArea.right() - size.width * zoom), visibleArea.x),
            std::min(std::max(position.y, visibleArea.bottom() - size.height * zoom), visibleArea.y)};
}

void Map::moveTo(Point position) {
    layer.cancelAnimations();
    layer.setPosition(bounded(position));
}

} // namespace vantrel
