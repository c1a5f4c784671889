#include "view/galaxy/SystemStrip.h"

#include <algorithm>
#include <cmath>

#include "view/kit/Kit.h"

namespace vantrel {
namespace {

/// How much wider than the content the strip is.
constexpr double overhang = 480;
/// The product of a finger's two distances beyond which it drags.
constexpr double dragThreshold = 100;
constexpr Millis slideTime = 1000, flyOutTime = 800;

/// As high as a tablet's screen.
constexpr Rect skyArea{0, -60, 1280, 600}, sunArea{0, -60, 520, 600};
/// Where the picture has the middle of its sun.
constexpr Point sunCentre{-50, 105};
constexpr Color orbitColor = COLOR_LIGHT_BLUE.withAlpha(52);
constexpr int orbitSegments = 40;

bool isDrag(const TouchEvent& event) {
    const Point way = event.point - event.start;
    return std::abs(way.x * way.y) > dragThreshold;
}

/// The part of the circle around the sun and through `planet` that a screen can show.
std::vector<Point> orbitThrough(Point planet) {
    const double radius = std::hypot(planet.x - sunCentre.x, planet.y - sunCentre.y);
    const auto angleAt = [radius](double y) {
        return std::asin(std::clamp((y - sunCentre.y) / radius, -1.0, 1.0));
    };
    const double first = angleAt(skyArea.y), last = angleAt(skyArea.bottom());
    std::vector<Point> points;
    for (int step = 0; step <= orbitSegments; ++step) {
        const double angle = first + (last - first) * step / orbitSegments;
        points.push_back(sunCentre + Point{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

} // namespace

void SystemStrip::slideBy(const Node& node) {
    touches.listen(node, [this](const TouchEvent& event) { follow(event); });
    node.onWheel([this](Point, double steps) { slide(steps > 0 ? 1 : -1); });
}

void SystemStrip::draw(const Group& parent, SystemCoord system,
                       const std::function<void(const Slot&)>& onSlot) {
    starLayer = parent.addGroup();
    slideBy(starLayer);
    addSunAndOrbits();
    for (const Slot& slot : g_planets) {
        const Group group = addSlot(kit, starLayer, Target(kit.game, system, slot));
        group.animate({.time = flyOutTime, .easing = Easing::outQuad, .x = slot.at.x, .y = slot.at.y});
        touches.listen(group, [this, slot, onSlot](const TouchEvent& event) {
            follow(event);
            if (event.phase == TouchPhase::ended)
                onSlot(slot);
        });
    }
    // The nebula lies beyond the screen's edge.
    if (kit.hintView.isShown(HintKey::TUTORIAL_13_SECRETAREA_HINT))
        slide(-1);
}

void SystemStrip::addSunAndOrbits() {
    // Long smooth lines are slow to draw, so they are kept as pixels.
    const Group snapshot = starLayer.addSnapshot(skyArea.centre(), skyArea.size());
    const Group sky = snapshot.addGroup(skyArea.centre() * -1);
    for (const Slot& slot : g_planets)
        if (slot.isForPlanet())
            sky.addLine(orbitThrough(slot.at), orbitColor);
    sky.addImage("res/ui/solar_system/sun.png", sunArea);
    snapshot.setAlpha(0);
    snapshot.animate({.time = flyOutTime / 2, .alpha = 1});
}

void SystemStrip::follow(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        swipe = {.x = event.point.x, .beganAt = event.time};
    } else if (event.phase == TouchPhase::moved) {
        const double x = std::clamp(starLayer.x() + event.point.x - swipe.x, -overhang, 0.0);
        swipe.step(x - starLayer.x());
        if (isDrag(event)) {
            starLayer.cancelAnimations();
            starLayer.setX(x);
            swipe.x = event.point.x;
        }
    } else if (event.phase == TouchPhase::ended && isDrag(event) && swipe.isFlick(event)) {
        slide(swipe.direction);
    }
}

void SystemStrip::slide(int direction) {
    starLayer.cancelAnimations();
    starLayer.animate({.time = slideTime, .easing = Easing::outExpo, .x = direction > 0 ? 0 : -overhang});
}

} // namespace vantrel
