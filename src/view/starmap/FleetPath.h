#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/state/FleetRecords.h"
#include "platform/Scene.h"
#include "platform/Timers.h"

namespace vantrel {

class Game;
class IMapHost;

/// What all the fleet paths of one drawing share: the map they are on, the group they draw into, and
/// the badges that count the fleets staying at a system, one badge to a system.
struct FleetPathScene {
    Game& game;
    IMapHost& host;
    Group parent;
    std::map<std::pair<int, int>, Group> badges;
    /// Which of the layouts each system has, by galaxy and system: working it out takes a digest.
    std::unordered_map<std::uint64_t, int> layouts;
};

/// One fleet seen by vision, on a big map: a row of arrows over a faint bar for each leg between two
/// systems of its course, and an icon that moves along the legs as time passes, or waits at the end
/// while the fleet stays there. Own, allied and hostile fleets each have their colour and icon. Only
/// legs with an end in the map's window are drawn, and of those only the arrows near the window, so a
/// leg across the whole universe costs no more than a short one. Both follow the window as it moves.
/// Tapping a leg or the icon on the star map opens the fleet's detail.
class FleetPath {
public:
    enum class Direction { forward, back, stay, none };

    /// Where one leg lies, with its origin where the fleet enters it and turned the way it flies.
    struct Geometry {
        double length = 0;
        Point origin;
        double rotation = 0;
    };

    /// Where the icon is: on which leg and, for a fleet under way, how far along it.
    struct IconPlace {
        std::size_t index = 0;
        std::optional<double> offset;
        double total = 0;
    };

    /// Drawn at once.
    FleetPath(FleetPathScene& scene, VisionEntry entry);
    FleetPath(const FleetPath&) = delete;
    FleetPath& operator=(const FleetPath&) = delete;

    /// Works out the legs and draws those in view, and the icon.
    void show();
    /// After the map moved: draws the legs that came into view and drops those that left it; nothing
    /// while the map's fleet marks are off.
    void optimize();
    /// As `optimize`, for each of many paths, with the marks read once for all of them.
    void optimize(bool fleetsMarked);
    /// Whether the latest drawing put a leg or the icon on screen.
    bool isShowing() const { return showing; }
    /// Stops the icon. What is drawn goes with the scene's group.
    void removeSelf() { iconTimer.cancel(); }

    static Direction getDirection(const VisionEntry& entry);
    /// The distances from a leg's origin at which its arrows stand, of those between `from` and `to`.
    static std::vector<double> arrowDistances(double length, double spacing, double from = 0,
                                              double to = std::numeric_limits<double>::infinity());
    /// How long the icon takes from `offset` to the end of a leg `length` long, at `speed` points a
    /// second; none when it does not move.
    static std::optional<Millis> reachSectionEndDuration(double offset, double length, double speed);

    bool isNeedToDisplayThisPart(std::size_t index) const;
    /// The icon's place at that time; none when the fleet's leg is over or nothing is in view.
    std::optional<IconPlace> getFleetIconLineIndex(Seconds now) const;

    const VisionEntry& entry() const { return visionInfo; }
    const std::vector<Geometry>& geometry() const { return pathPosRecorder; }
    bool isPartDrawn(std::size_t index) const { return existPart.contains(index); }
    /// The fleet's icon, when it is on the map.
    const Image& icon() const { return fleetIcon; }

private:
    /// A drawn leg, and the window's centre that its arrows were laid out for.
    struct DrawnLeg {
        Group group;
        Image arrows;
        std::optional<SystemCoord> arrowsFor;
    };
    /// The line that an icon slides along: `origin` + distance × `way`, in the map's layer.
    struct Leg {
        Point origin;
        Point way;
        Point at(double distance) const { return origin + way * distance; }
    };
    /// How far from the window's centre, in galaxies and systems, an end of a leg still counts as in view.
    struct Reach {
        double galaxies;
        double systems;
    };

    Point planetOffset(SystemCoord system, int position) const;
    void computeGeometry();
    void showOnePart(std::size_t index);
    void drawArrows(std::size_t index, DrawnLeg& leg) const;
    Reach viewReach() const;
    /// The stretch of a leg, as distances from its origin, whose arrows are to be drawn.
    std::pair<double, double> arrowStretch(const Geometry& leg) const;
    /// True when the icon is on screen afterwards.
    bool showFleetIcon();
    void placeIcon(const IconPlace& place);
    void listenToIcon();
    void removeIcon();
    void slideIcon(const Leg& leg, double from, double to, Millis time) const;
    void showFleetIconNumber(SystemCoord system, const char* picture);
    bool optimizeLines();
    bool isOwn() const;
    bool isStarMap() const;
    bool isStaying() const { return getDirection(visionInfo) == Direction::stay; }
    const char* iconPicture() const;
    void openDetail() const;
    void followTouch(const Node& touched, const TouchEvent& touch) const;

    FleetPathScene& scene;
    VisionEntry visionInfo;
    std::vector<std::pair<SystemCoord, SystemCoord>> onePath;
    std::vector<Geometry> pathPosRecorder;
    std::map<std::size_t, DrawnLeg> existPart;
    Image fleetIcon;
    /// The count of the fleets staying where this one does, beside its icon, when this one drew it.
    Group badge;
    std::optional<std::size_t> fleetIconLineIndex;
    Timer iconTimer;
    bool showing = false;
};

} // namespace vantrel
