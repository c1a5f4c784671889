#include "view/starmap/FleetPath.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "model/Game.h"
#include "model/data/Colors.h"
#include "model/screens/IMapHost.h"
#include "model/state/PlayerData.h"
#include "model/storage/AccountCache.h"
#include "platform/Platform.h"
#include "view/kit/Styles.h"
#include "view/starmap/RouteLine.h"
#include "view/starmap/SolarSystem.h"

namespace vantrel {
namespace {

// In the units of the map's layer. The territory map draws its arrows and icons at half size.
constexpr double starArrowSpacing = 14, territoryArrowSpacing = 8;
constexpr double arrowLength = 16, arrowWidth = 16;
constexpr double territoryShrink = 0.5;
constexpr double barHeight = 12;
constexpr double barAlpha = 0.1;
constexpr Millis fadeInTime = 300;

/// The arrows and the faint bar beneath them, for the player's own fleets, the alliance's and the others'.
struct PathLook {
    const char* arrow;
    Color bar;
};
constexpr PathLook ownPath{"res/ui/fleet_path_arrow.png", COLOR_GREEN};
constexpr PathLook alliancePath{"res/ui/fleet_path_arrow_alliance.png", COLOR_LIGHT_BLUE};
constexpr PathLook enemyPath{"res/ui/fleet_path_arrow_enemy.png", COLOR_RED};

constexpr const char* ownIcon = "res/ui/route_moving_point.png";
constexpr const char* allianceIcon = "res/ui/route_moving_point_alliance.png";
constexpr const char* enemyIcon = "res/ui/route_moving_point_enemy.png";
constexpr Size iconSize{60, 60};
/// Longer than any flight, in seconds; it keeps a wild answer from overflowing a time.
constexpr double longestLegTime = 400.0 * 24 * 3600;
/// How far an icon moves at a time, in points on the screen, and how often it may.
constexpr double hop = 0.5;
constexpr Millis shortestHop = 33, longestHop = 1000;
/// A fleet that stays waits beside its target, pointing up.
constexpr double stayingOffset = 50;
constexpr double stayingTurn = -90;

struct BadgeLook {
    const char* icon;
    const char* background;
    Color count;
};
constexpr BadgeLook badgeLooks[] = {
    {allianceIcon, "res/ui/stay_fleet_num_bg_alliance.png", COLOR_LIGHT_BLUE},
    {enemyIcon, "res/ui/stay_fleet_num_bg_enemy.png", COLOR_RED},
};
constexpr BadgeLook ownBadge{ownIcon, "res/ui/stay_fleet_num_bg.png", COLOR_GREEN};
/// The badge sits at the upper left of the icon, which is turned by a quarter to the left.
constexpr Point badgeAt{26, -26};
constexpr Size badgeSize{40, 40};
constexpr double badgeFont = 22;
constexpr double badgeTurn = 90;

/// How far beyond the star map's window centre a system still counts as in view.
constexpr int starViewGalaxies = 2, starViewSystems = 1;
/// How many systems beyond that a leg's arrows reach.
constexpr double arrowMargin = 1;

/// How far a finger may move on a path, in points, and still tap it.
constexpr double dragSlop = 8;

constexpr int ownRelation = 1, enemyRelation = 3, noRelation = 0;

const PathLook& lookOf(const VisionEntry& entry, bool own) {
    return own                                   ? ownPath
           : entry.owner_relation == ownRelation ? alliancePath
           : entry.owner_relation == enemyRelation || entry.owner_relation == noRelation || entry.dangerous
               ? enemyPath
               : alliancePath;
}

bool sameSystem(const VisionEntry& entry) {
    return entry.path.size() >= 2 && entry.path[0] == entry.path[1];
}

} // namespace

FleetPath::FleetPath(FleetPathScene& scene, VisionEntry entry) : scene(scene), visionInfo(std::move(entry)) {
    show();
}

FleetPath::Direction FleetPath::getDirection(const VisionEntry& entry) {
    switch (entry.fleet_mess) {
    case FleetState::outbound: return Direction::forward;
    case FleetState::returning: return Direction::back;
    case FleetState::staying: return Direction::stay;
    default: return Direction::none;
    }
}

std::vector<double> FleetPath::arrowDistances(double length, double spacing, double from, double to) {
    std::vector<double> distances;
    if (!(spacing > 0) || !(from <= to))
        return distances;
    const double first = std::max(std::ceil((from - spacing / 2) / (2 * spacing)), 0.0);
    for (double k = first; (2 * k + 1) * spacing < length; ++k) {
        const double at = spacing / 2 + 2 * spacing * k;
        if (at > to)
            break;
        distances.push_back(at);
    }
    return distances;
}

std::optional<Millis> FleetPath::reachSectionEndDuration(double offset, double length, double speed) {
    if (!(speed > 0))
        return {};
    const double remaining = std::ceil(length) + 1 - offset;
    return static_cast<Millis>((std::min(std::ceil(remaining / speed), longestLegTime) + 1) * 1000);
}

bool FleetPath::isStarMap() const {
    return scene.host.isStarMapSpacing();
}

bool FleetPath::isOwn() const {
    return visionInfo.player == scene.game.playerData.current_user_name;
}

Point FleetPath::planetOffset(SystemCoord system, int position) const {
    if (!isStarMap())
        return {};
    if (scene.game.playerData.fortressPos == system)
        return SolarSystem::slotOffset(system.galaxy, system.system, position, true);
    const std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(system.galaxy)) << 32 |
                              static_cast<std::uint32_t>(system.system);
    const auto [known, isNew] = scene.layouts.try_emplace(key);
    if (isNew)
        known->second = SolarSystem::layoutOf(system.galaxy, system.system);
    return SolarSystem::slotOffsetIn(known->second, position);
}

void FleetPath::computeGeometry() {
    onePath.clear();
    pathPosRecorder.clear();
    const std::vector<SystemCoord>& points = visionInfo.path;
    for (std::size_t i = 1; i < points.size(); ++i)
        onePath.emplace_back(points[i - 1], points[i]);
    const bool back = getDirection(visionInfo) == Direction::back;
    for (std::size_t i = 0; i < onePath.size(); ++i) {
        const auto [from, to] = onePath[i];
        Point a = scene.host.latticePlace(from), b = scene.host.latticePlace(to);
        if (i == 0)
            a = a + planetOffset(from, visionInfo.start_planet);
        if (i + 1 == onePath.size())
            b = b + planetOffset(to, visionInfo.end_planet);
        const double length = std::floor(std::hypot(b.x - a.x, b.y - a.y));
        if (back)
            std::swap(a, b);
        pathPosRecorder.push_back({length, a, RouteLine::angleOf(a, b)});
    }
}

void FleetPath::show() {
    computeGeometry();
    for (const auto& [index, part] : existPart)
        part.group.remove();
    existPart.clear();
    bool drawn = false;
    if (!isStaying()) {
        for (std::size_t i = 0; i < onePath.size(); ++i) {
            if (isNeedToDisplayThisPart(i)) {
                showOnePart(i);
                drawn = true;
            }
        }
    }
    showing = showFleetIcon() || drawn;
}

void FleetPath::showOnePart(std::size_t index) {
    if (!scene.parent.exists())
        return;
    const PathLook& look = lookOf(visionInfo, isOwn());
    const Geometry& leg = pathPosRecorder[index];
    const Group part = scene.parent.addGroup(leg.origin);
    DrawnLeg& drawn = existPart[index] = {.group = part};
    // The bar as a plain stroke in the map's own frame, which is drawn fastest; the arrows as copies of
    // one picture, turned once and kept, which cost a copy each while the map moves.
    const double turn = leg.rotation * std::numbers::pi / 180;
    const Point end = Point{std::cos(turn), std::sin(turn)} * leg.length;
    part.addLine({{0, 0}, end}, look.bar, barHeight).setAlpha(barAlpha);
    drawArrows(index, drawn);
    part.onTouch([this, part](const TouchEvent& touch) {
        followTouch(part, touch);
        return true;
    });
    part.setAlpha(0);
    part.animate({.time = fadeInTime, .alpha = 1});
}

void FleetPath::drawArrows(std::size_t index, DrawnLeg& drawn) const {
    const bool star = isStarMap();
    const char* picture = lookOf(visionInfo, isOwn()).arrow;
    const double spacing = star ? starArrowSpacing : territoryArrowSpacing;
    const double size = star ? 1 : territoryShrink;
    const Geometry& leg = pathPosRecorder[index];

    drawn.arrows.remove();
    drawn.arrowsFor = scene.host.centre();
    const Size arrow{arrowLength * size, arrowWidth * size};
    const auto [from, to] = arrowStretch(leg);
    // One node for the row, however many arrows it has, turned along the leg.
    drawn.arrows = drawn.group.addImageRow(
        picture, arrowDistances(leg.length, spacing, from - arrow.width, to + arrow.width), arrow);
    drawn.arrows.setRotation(leg.rotation);
}

FleetPath::Reach FleetPath::viewReach() const {
    if (isStarMap())
        return {starViewGalaxies, starViewSystems};
    const SystemCoord span = scene.host.windowSpan();
    return {span.galaxy + 1.0, (span.system + 1) / 2.0};
}

std::pair<double, double> FleetPath::arrowStretch(const Geometry& leg) const {
    const auto centre = scene.host.centre();
    if (!centre)
        return {0, leg.length};
    // The lattice around the window as far as a leg's end still counts as in view, and a system
    // further, so that the window finds its arrows wherever it stands until the map next moves them.
    const Reach reach = viewReach();
    const double halfX = scene.host.xGap() / 2, halfY = scene.host.yGap() / 2;
    const double left = (centre->galaxy - reach.galaxies - arrowMargin) * halfX;
    const double right = (centre->galaxy + reach.galaxies + arrowMargin) * halfX;
    const double top = (centre->system - reach.systems - arrowMargin) * halfY;
    const double bottom = (centre->system + reach.systems + arrowMargin) * halfY;

    // Where the leg's line, origin + t × direction, runs inside that box.
    const double turn = leg.rotation * std::numbers::pi / 180;
    const Point direction{std::cos(turn), std::sin(turn)};
    double from = 0, to = leg.length;
    const auto clipTo = [&](double origin, double step, double low, double high) {
        if (std::abs(step) < 1e-12) {
            if (origin < low || origin > high)
                to = -1;
            return;
        }
        const double a = (low - origin) / step, b = (high - origin) / step;
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
    };
    clipTo(leg.origin.x, direction.x, left, right);
    clipTo(leg.origin.y, direction.y, top, bottom);
    return {from, to};
}

bool FleetPath::isNeedToDisplayThisPart(std::size_t index) const {
    if (index >= onePath.size())
        return false;
    const auto centre = scene.host.centre();
    if (!centre)
        return true;
    const Reach reach = viewReach();
    const auto outside = [&](SystemCoord point) {
        const int galaxies = std::abs(point.galaxy - centre->galaxy);
        const int systems = std::abs(point.system - centre->system);
        return galaxies > reach.galaxies || systems > reach.systems;
    };
    const auto [from, to] = onePath[index];
    return !(outside(from) && outside(to));
}

std::optional<FleetPath::IconPlace> FleetPath::getFleetIconLineIndex(Seconds now) const {
    if (onePath.empty())
        return {};
    if (fleetIconLineIndex && !isNeedToDisplayThisPart(*fleetIconLineIndex))
        return IconPlace{.index = *fleetIconLineIndex};
    const std::size_t last = onePath.size() - 1;
    if (isStaying() || (sameSystem(visionInfo) && !isStarMap()))
        return IconPlace{.index = last};
    const Direction direction = getDirection(visionInfo);
    const Seconds flight = visionInfo.arrive_ts - visionInfo.start_ts;
    // A leg without a flight time has no place to be drawn at.
    if (direction == Direction::none || flight <= 0)
        return {};
    const double progress = static_cast<double>(flight - (visionInfo.directionEndTS - now)) / flight;
    if (progress >= 1)
        return {};
    double total = 0;
    for (const Geometry& leg : pathPosRecorder)
        total += leg.length;
    const double flown = std::max(progress, 0.0) * total;
    double sum = 0;
    for (std::size_t step = 0; step <= last; ++step) {
        const std::size_t i = direction == Direction::back ? last - step : step;
        sum += pathPosRecorder[i].length;
        if (flown < sum)
            return IconPlace{.index = i, .offset = pathPosRecorder[i].length - sum + flown, .total = total};
    }
    return {};
}

const char* FleetPath::iconPicture() const {
    if (isOwn())
        return ownIcon;
    if (visionInfo.owner_relation == ownRelation)
        return allianceIcon;
    if (visionInfo.owner_relation == enemyRelation || visionInfo.dangerous)
        return enemyIcon;
    return allianceIcon;
}

bool FleetPath::showFleetIcon() {
    iconTimer.cancel();
    if (!scene.parent.exists())
        return false;
    const auto place = getFleetIconLineIndex(scene.game.platform.clock.now());
    if (!place)
        return fleetIcon.exists();
    fleetIconLineIndex = place->index;
    if (!isNeedToDisplayThisPart(place->index)) {
        // Out of view the icon does not hop on: the next move of the window places it anew.
        removeIcon();
        return false;
    }

    std::optional<Millis> toEnd;
    if (place->offset) {
        const Seconds flight = visionInfo.arrive_ts - visionInfo.start_ts;
        toEnd = reachSectionEndDuration(*place->offset, pathPosRecorder[place->index].length,
                                        place->total / static_cast<double>(flight));
        if (toEnd) {
            iconTimer = scene.game.platform.timers.after(*toEnd, [this] {
                removeIcon();
                showFleetIcon();
            });
        }
    }
    if (!fleetIcon.exists())
        placeIcon(*place);
    return true;
}

void FleetPath::removeIcon() {
    fleetIcon.remove();
    fleetIcon = {};
    badge.remove();
    badge = {};
}

void FleetPath::placeIcon(const IconPlace& place) {
    // The icon is one picture in the scene's group, placed and turned itself: thousands of fleets in
    // view are thousands of icons.
    const bool star = isStarMap();
    const Size size =
        star ? iconSize : Size{iconSize.width * territoryShrink, iconSize.height * territoryShrink};
    const char* picture = iconPicture();

    if (place.offset) {
        const Geometry& geometry = pathPosRecorder[place.index];
        // A leg that goes nowhere gives the icon no direction to point in.
        const double rotation = geometry.length > 0 ? geometry.rotation : 0;
        const double turn = rotation * std::numbers::pi / 180;
        const Leg leg{geometry.origin, {std::cos(turn), std::sin(turn)}};
        const double from = std::ceil(*place.offset);
        fleetIcon = scene.parent.addImage(picture, leg.at(from), size);
        fleetIcon.setRotation(rotation);
        listenToIcon();
        const Seconds flight = visionInfo.arrive_ts - visionInfo.start_ts;
        const auto slide = reachSectionEndDuration(*place.offset, geometry.length,
                                                   place.total / static_cast<double>(flight));
        if (slide)
            slideIcon(leg, from, std::ceil(geometry.length), *slide);
        return;
    }
    const SystemCoord end = visionInfo.path.back();
    const Point centre = scene.host.latticePlace(end);
    const Point at =
        star ? centre + Point{-stayingOffset, 0} + planetOffset(end, visionInfo.end_planet) : centre;
    fleetIcon = scene.parent.addImage(picture, at, size);
    fleetIcon.setRotation(stayingTurn);
    listenToIcon();
    if (star && visionInfo.end_planet == 0)
        showFleetIconNumber(end, picture);
}

void FleetPath::listenToIcon() {
    fleetIcon.onTouch([this](const TouchEvent& touch) {
        followTouch(fleetIcon, touch);
        return true;
    });
}

void FleetPath::slideIcon(const Leg& leg, double from, double to, Millis time) const {
    // A fleet crosses a leg in minutes or hours. Its icon hops on by a fraction of a point at a time,
    // so that the screen is not drawn again at every frame for it.
    const Clock& clock = scene.game.platform.clock;
    const Image& icon = fleetIcon;
    const Point way = scene.parent.localToContent(leg.at(to)) - scene.parent.localToContent(leg.at(from));
    const double points = std::hypot(way.x, way.y);
    const Millis period =
        points > 0 ? std::clamp<Millis>(static_cast<Millis>(static_cast<double>(time) * hop / points),
                                        shortestHop, longestHop)
                   : longestHop;
    const auto ticking = std::make_shared<TimerHandle>();
    *ticking = icon.everyOnBeat(period, [icon, leg, from, to, setOff = clock.ticks(), time, &clock, ticking] {
        const double share =
            std::min(static_cast<double>(clock.ticks() - setOff) / static_cast<double>(time), 1.0);
        icon.setPosition(leg.at(from + (to - from) * share));
        if (share == 1)
            ticking->cancel();
    });
}

void FleetPath::showFleetIconNumber(SystemCoord system, const char* picture) {
    Group& shown = scene.badges[{system.galaxy, system.system}];
    if (shown.exists() || !fleetIcon.exists())
        return;
    const auto staying =
        std::ranges::count_if(scene.game.playerData.visionInfo, [&](const VisionEntry& other) {
            return !other.path.empty() && other.path.back() == system &&
                   getDirection(other) == Direction::stay;
        });
    if (staying <= 1)
        return;
    BadgeLook look = ownBadge;
    for (const BadgeLook& each : badgeLooks)
        if (std::string_view(each.icon) == picture)
            look = each;
    // Above the icon, at its upper left, and upright, though the icon is turned; it goes with the icon.
    badge = scene.parent.addGroup(scene.parent.contentToLocal(fleetIcon.localToContent(badgeAt)));
    badge.setRotation(fleetIcon.rotation() + badgeTurn);
    badge.addImage(look.background, {}, badgeSize);
    badge.addText(std::to_string(staying), {}, type::medium(badgeFont, look.count));
    badge.onTouch([this](const TouchEvent& touch) {
        followTouch(badge, touch);
        return true;
    });
    shown = badge;
}

void FleetPath::optimize() {
    optimize(scene.game.accountCache.getTerritoryMark().fleets);
}

void FleetPath::optimize(bool fleetsMarked) {
    if (!scene.parent.exists() || !fleetsMarked)
        return;
    const bool lines = optimizeLines();
    const bool icon = showFleetIcon();
    showing = lines || icon;
}

bool FleetPath::optimizeLines() {
    bool drawn = false;
    for (std::size_t i = 0; i < onePath.size(); ++i) {
        const bool wanted = !isStaying() && isNeedToDisplayThisPart(i);
        const auto part = existPart.find(i);
        if (wanted) {
            if (part == existPart.end())
                showOnePart(i);
            else if (part->second.arrowsFor != scene.host.centre())
                drawArrows(i, part->second);
            drawn = true;
        } else if (part != existPart.end()) {
            part->second.group.remove();
            existPart.erase(part);
        }
    }
    return drawn;
}

void FleetPath::openDetail() const {
    // The territory map opens its fleets' details from its own cells.
    if (isStarMap())
        scene.host.showVisionInfoDetail(visionInfo);
}

void FleetPath::followTouch(const Node& touched, const TouchEvent& touch) const {
    // A tap opens the detail; a drag that begins here moves the map.
    switch (touch.phase) {
    case TouchPhase::began: touched.takeFocus(touch); break;
    case TouchPhase::moved:
        if (touched.hasFocus(touch) &&
            std::hypot(touch.point.x - touch.start.x, touch.point.y - touch.start.y) > dragSlop)
            scene.host.layer().takeFocus(touch);
        break;
    case TouchPhase::ended:
        if (touched.hasFocus(touch)) {
            touched.releaseFocus(touch);
            openDetail();
        }
        break;
    case TouchPhase::cancelled: touched.releaseFocus(touch); break;
    }
}

} // namespace vantrel
