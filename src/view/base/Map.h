#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Scene.h"

namespace vantrel {

/// The ground of the base, which one finger pans and two fingers or the wheel zoom. What is drawn
/// into its layer moves with it.
class Map {
public:
    static constexpr Size size{1536, 1024};
    static constexpr double DEFAULT_SCALE = 0.7;
    static constexpr double MAX_SCALE = 1;

    /// `onRelease` hears when the last finger lifts, and whether that made a tap.
    Map(Rect visibleArea, std::function<void(bool tap)> onRelease)
        : visibleArea(visibleArea), onRelease(std::move(onRelease)) {}

    /// Replaces the layer with an empty one at the default zoom.
    Group generateLayer(const Group& baseLayer);
    void setDefaultScale();
    /// Draws the tiles, and centres the map, only when the kind of ground changes.
    void drawMap(bool onMoon);
    /// Glides just far enough to bring that point of the map out from under the heads-up display.
    void reveal(Point point);

private:
    struct Dot {
        int id;
        Point point;
        double distance = 0;
        double prevDistance = 0;
    };

    bool MapTouch(const TouchEvent& touch);
    void follow();
    void measureDots();
    Point centreOfDots() const;
    double pinchFactor() const;
    double fillMinimum() const;
    /// As near to `position` as leaves no gap at any edge.
    Point bounded(Point position) const;
    void moveTo(Point position);

    Rect visibleArea;
    std::function<void(bool)> onRelease;
    Group layer;
    Group partMap;
    std::optional<bool> showsMoon;
    std::vector<Dot> dots;
    Point prevCentre;
    /// Where the latest touch began.
    Point began;
};

} // namespace vantrel
