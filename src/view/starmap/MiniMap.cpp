/*
 * Draws the minimap and moves the big map along with it. show stores the options that the rest
 * relies on and builds the picture, the pulsing frame, the marks and a nearly invisible catcher on
 * top; a touch on the catcher calls largeSize, and one beside the enlarged map calls smallSize. In
 * the large form touches move the frame, followFrame turns its position into coordinates and
 * places options.systemLayer, and the end of the gesture reports them through options.callback.
 * updatePos goes the other way and sets the frame from given coordinates.
 */
#include "view/starmap/MiniMap.h"

#include <algorithm>
#include <cmath>

#include "model/screens/IMapHost.h"
#include "model/state/Lattice.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/kit/MapControls.h"

namespace vantrel {
namespace {

using enum TouchPhase;

/// The minimap lays galaxies 1 to `most` across its width, and systems down its height; a universe of
/// one galaxy or one system lays it at the first edge.
double spanOf(int most) {
    return std::max(most - 1, 1);
}

// The small form, from the screen's top-right corner.
constexpr Point smallMapFromCorner{-70, 46};
constexpr double smallScale = 0.2;
constexpr Size smallFrameSize{131, 84};
constexpr Point coordsBarFromCorner{-70, 104};
// The large form's coordinates bar, from the middle of the screen.
constexpr Point largeCoordsBarAt{293, 206};
constexpr double largeCoordsScale = 1.2;

constexpr Size coordsBarSize{120, 28};
static_assert(coordsBarFromCorner.y + coordsBarSize.height / 2 <= miniMapDepth,
              "popups at the right edge keep clear of the coordinates");
constexpr double coordsHalfX = 28;
constexpr TextStyle coordsStyle = type::medium(13, COLOR_LIGHT_BLUE);
constexpr double coordsWidth = 48;

// In the map group's own units.
constexpr Size focusSize{40, 40};
constexpr double pulseLarge = 1.02, pulseSmall = 0.98;
constexpr Millis pulseTime = 500;
constexpr Size fortressMarkSize{30, 30};
constexpr int fortressMarkCopies = 3;
constexpr double territoryDot = 3;
/// A blur of sigma 10 pixels of a picture drawn at twice the point size: sigma 5 points, which three
/// box passes reach at about 14. Sigma 10 points (a reach of 28.5) would spread a dot of radius 3 to a
/// twentieth of its light, below what the eye finds on the map.
constexpr double territoryBlur = 14;
// Thirty points more than the map on each side leave room for the glow of dots near its edge.
constexpr Size glowArea{MiniMap::mapSize.width + 2 * 30, MiniMap::mapSize.height + 2 * 30};
constexpr double myTerritoryAlpha = 1, allianceTerritoryAlpha = 0.9;
constexpr Size nebulaMarkSize{16, 16};
constexpr Size planetMarkSize{14, 14};
constexpr TextStyle cornerStyle = type::light(13, COLOR_LIGHT_BLUE);
/// Inside the lit corners that the map's frame draws, so that they cross no bracket.
constexpr Point cornerInset{6, 3};

constexpr const char* maskPicture = "res/ui/mask.png";
/// Enough to be hit, too little to be seen.
constexpr double catcherAlpha = 0.01;

// Offsets count from the top-right corner, so a negative x leads inward: with the area's right
// edge at 1100 and its top at 0, the small map's middle is at (1030, 46).
Point corner(const SystemInfo& info, Point fromCorner) {
    return Point{info.actualArea().right(), info.actualArea().y} + fromCorner;
}

} // namespace

MiniMap::MiniMap(Kit& kit)
    : Screen(kit),
      small_map_at(corner(systemInfo, smallMapFromCorner)),
      coords_bar_at(corner(systemInfo, coordsBarFromCorner)),
      coords_bar_large_at(systemInfo.actualArea().centre() + largeCoordsBarAt) {}

void MiniMap::show(IMapHost& mapHost, const Group& parentLayer, MiniMapOptions given) {
    // The options have to be stored first, because coordsToXY and showMarks read the universe's
    // size and the current place from them.
    host = &mapHost;
    parent = parentLayer;
    options = std::move(given);
    searchGalaxy.reset();
    searchSystem.reset();

    miniMapImgLayer.remove();
    miniMapImgLayer = parent.addGroup();
    miniMapImgLayer.swallowTouches();
    const Image background = miniMapImgLayer.addImage("res/ui/minimap_bg2.jpg", {}, mapSize);
    focusRect = miniMapImgLayer.addImage("res/ui/minimap_focus.png",
                                         coordsToXY(options.currentX, options.currentY), focusSize);
    pulse(focusRect);
    focusRect.onTouch([this](const TouchEvent& touch) { return touchFrame(touch); });
    background.onTouch([this](const TouchEvent& touch) { return touchBackground(touch); });
    showMarks();

    // Added after the frame and the marks, so that in the small form it takes the touches that
    // would otherwise reach them, such as a jump from the fortress mark.
    mask = miniMapImgLayer.addImage(maskPicture, {}, mapSize);
    mask.setAlpha(catcherAlpha);
    mask.onTouch([this](const TouchEvent& touch) {
        if (touch.phase == began)
            largeSize();
        return true;
    });
    miniMapImgLayer.setPosition(small_map_at);
    miniMapImgLayer.setScale(smallScale);

    // These two are children of parent, not of miniMapImgLayer, so removing that layer did not
    // take them along.
    coordsLayer.remove();
    smallSizeMapBg.remove();
    showCoords();
    showSmallMapBg();
}

void MiniMap::pulse(const Image& frame) {
    // A new frame at scale 1 shrinks to 0.98, then grows to 1.02, and so on, as each finished step
    // starts the next.
    const double next = frame.xScale() >= 1 ? pulseSmall : pulseLarge;
    frame.animate(
        {.time = pulseTime, .xScale = next, .yScale = next, .beat = slowBeat, .onComplete = [this, frame] {
             pulse(frame);
         }});
}

// Coordinates count from 1, while positions count from the map's middle. With maxX 9, galaxy 1
// lies on the left edge, galaxy 5 is 4/8 of the way across, at x 0, and galaxy 9 lies on the right
// edge.
Point MiniMap::coordsToXY(int galaxy, int system) const {
    return {universeSize.width * (galaxy - 1.0) / spanOf(options.maxX) - universeSize.width / 2,
            universeSize.height * (system - 1.0) / spanOf(options.maxY) - universeSize.height / 2};
}

SystemCoord MiniMap::xyToCoords(Point at) const {
    // The inverse of coordsToXY, rounded down: with maxX 9, x 0 gives 0.5 * 8 + 1 = 5, and the
    // answer stays 5 until x reaches the point of galaxy 6. The range is not checked here; a
    // position beyond the left edge would give 0 or less.
    const double galaxy = (at.x + universeSize.width / 2) / universeSize.width * spanOf(options.maxX) + 1;
    const double system = (at.y + universeSize.height / 2) / universeSize.height * spanOf(options.maxY) + 1;
    return {static_cast<int>(std::floor(galaxy)), static_cast<int>(std::floor(system))};
}

void MiniMap::showMarks() {
    // What lies beyond the universe has no place on the map, nor a jump to it.
    const Universe universe{options.maxX, options.maxY};
    if (const SystemCoord fortress = playerData.fortressPos; universe.holds(fortress)) {
        Image fortressMark;
        for (int copy = 0; copy < fortressMarkCopies; ++copy)
            fortressMark = miniMapImgLayer.addImage(
                "res/ui/fortress_mark1.png", coordsToXY(fortress.galaxy, fortress.system), fortressMarkSize);
        // The copies lie exactly on one another, so the handler goes on the last one, which is on
        // top.
        fortressMark.onTouch([this, fortress](const TouchEvent& touch) {
            if (touch.phase == began)
                options.jump(fortress.galaxy, fortress.system);
            return true;
        });
    }

    addGlow(playerData.myTerritories, myTerritoryAlpha);
    addGlow(playerData.allianceTerritories, allianceTerritoryAlpha);
    for (const SystemCoord nebula : playerData.criticalTerritory) {
        if (universe.holds(nebula))
            miniMapImgLayer.addImage("res/ui/tournament_mark.png", coordsToXY(nebula.galaxy, nebula.system),
                                     nebulaMarkSize);
    }
    for (const OwnPlanet& planet : playerData.my_planets) {
        if (planet.isMoon() || !universe.holds({planet.galaxy, planet.system}))
            continue;
        miniMapImgLayer.addImage("res/ui/miniMap_planets_icon1.png", coordsToXY(planet.galaxy, planet.system),
                                 planetMarkSize);
    }

    const std::string maxX = std::to_string(options.maxX), maxY = std::to_string(options.maxY);
    // The map is centred on the group's origin, so the opposite edge is the same number with its
    // sign changed. Each label is anchored at its own corner and grows inward.
    const double left = -universeSize.width / 2 + cornerInset.x,
                 top = -universeSize.height / 2 + cornerInset.y;
    const auto label = [&](const std::string& text, Point at, Anchor anchor) {
        miniMapImgLayer.addText(text, at, cornerStyle.anchored(anchor));
    };
    label("[1,1]", {left, top}, anchor::topLeft);
    label("[" + maxX + ",1]", {-left, top}, anchor::topRight);
    label("[1," + maxY + "]", {left, -top}, anchor::bottomLeft);
    label("[" + maxX + "," + maxY + "]", {-left, -top}, anchor::bottomRight);
}

/// Dots blurred together into one picture, so that neighbouring territories glow as one.
void MiniMap::addGlow(const std::vector<SystemCoord>& places, double alpha) {
    // The snapshot is centred where the map is, so coordsToXY places the dots in it without any
    // correction.
    const Group glow = miniMapImgLayer.addSnapshot({}, glowArea, territoryBlur);
    glow.setAlpha(alpha);
    for (const SystemCoord place : places) {
        if (Universe{options.maxX, options.maxY}.holds(place))
            glow.addCircle(coordsToXY(place.galaxy, place.system), territoryDot, COLOR_CYAN);
    }
}

void MiniMap::showCoords() {
    coordsLayer = parent.addGroup(coords_bar_at);
    coordsLayer.addImage("res/ui/coords_bg.png", {}, coordsBarSize);
    xCoordsText = DisplayUtil::addFittedText(coordsLayer, std::to_string(options.currentX), {-coordsHalfX, 0},
                                             coordsStyle, coordsWidth);
    yCoordsText = DisplayUtil::addFittedText(coordsLayer, std::to_string(options.currentY), {coordsHalfX, 0},
                                             coordsStyle, coordsWidth);
}

void MiniMap::writeCoords(int galaxy, int system) {
    DisplayUtil::setFittedText(xCoordsText, std::to_string(galaxy), coordsStyle, coordsWidth);
    DisplayUtil::setFittedText(yCoordsText, std::to_string(system), coordsStyle, coordsWidth);
}

void MiniMap::placeCoordsBar(bool large) {
    coordsLayer.setPosition(large ? coords_bar_large_at : coords_bar_at);
    coordsLayer.setScale(large ? largeCoordsScale : 1);
}

void MiniMap::showSmallMapBg() {
    smallSizeMapBg = parent.addImage("res/ui/small_minimap_bg.png", small_map_at, smallFrameSize);
}

// Moves the frame and the text but neither places options.systemLayer nor calls options.callback,
// so a host may call this while it moves its own map without being sent a position in return.
void MiniMap::updatePos(int galaxy, int system) {
    options.currentX = galaxy;
    options.currentY = system;
    writeCoords(galaxy, system);
    focusRect.setPosition(coordsToXY(galaxy, system));
}

void MiniMap::largeSize() {
    smallSizeMapBg.setAlpha(0);
    if (host) {
        host->hideAllPopups();
        host->removeItemDetail();
    }
    kit.hintView.hide(HintKey::TUTORIAL_13_EXPLORE_HINT);

    const Point middle = systemInfo.actualArea().centre();
    largeMask = miniMapImgLayer.addImage(maskPicture, systemInfo.actualArea().centre() - middle,
                                         systemInfo.actualArea().size());
    // At index 0 the mask lies behind the map picture, so touches on the map still reach the map
    // and only those beside it close the large form.
    miniMapImgLayer.insert(largeMask, 0);
    largeMask.onTouch([this](const TouchEvent& touch) {
        if (touch.phase == began)
            smallSize();
        return true;
    });
    miniMapImgLayer.setPosition(middle);
    miniMapImgLayer.setScale(1);
    // At alpha 0 the catcher no longer takes touches, which leaves the frame, the background and
    // the marks open to them. smallSize turns it on again.
    mask.setAlpha(0);
    // followFrame does not store where a drag ended, so the frame starts again from the place last
    // given to show or updatePos.
    focusRect.setPosition(coordsToXY(options.currentX, options.currentY));
    focusRect.setVisible(true);

    showSearchBar();
    placeCoordsBar(true);
    if (game.screens.naviPath->isShowingPath())
        showPath(game.screens.naviPath->path());
}

void MiniMap::smallSize() {
    hideTournamentTargets();
    largeMask.remove();
    miniMapImgLayer.setPosition(small_map_at);
    miniMapImgLayer.setScale(smallScale);
    // The frame may have been raised while it was dragged; the catcher covers it again.
    mask.toFront();
    mask.setAlpha(catcherAlpha);
    hideSearchBar();
    placeCoordsBar(false);
    smallSizeMapBg.setAlpha(1);
}

bool MiniMap::touchBackground(const TouchEvent& touch) {
    if (touch.phase != began)
        return true;
    // Centres the frame under the finger and hands it the touch, so that the rest of the gesture
    // arrives in touchFrame. There isTapOnMap lets a tap without movement count as a choice. The
    // grip stays empty until the first move, because holdFrame may have kept the frame away from
    // the finger.
    moveFrameTo(miniMapImgLayer.contentToLocal(touch.point));
    focusRect.takeFocus(touch);
    hasMoved = false;
    isTapOnMap = true;
    grip.reset();
    return true;
}

bool MiniMap::touchFrame(const TouchEvent& touch) {
    const Point finger = miniMapImgLayer.contentToLocal(touch.point);
    switch (touch.phase) {
    case began:
        focusRect.toFront();
        focusRect.takeFocus(touch);
        holdFrame();
        hasMoved = false;
        isTapOnMap = false;
        // This offset keeps the frame from jumping to centre itself on the finger. A frame at (50,
        // 20) and a finger at (54, 23) give (-4, -3); when the finger reaches (64, 23), the frame
        // goes to (60, 20).
        grip = focusRect.position() - finger;
        return true;
    case moved:
        if (!focusRect.hasFocus(touch))
            return true;
        hasMoved = true;
        if (!grip)
            grip = focusRect.position() - finger;
        moveFrameTo(finger + *grip);
        followFrame();
        return true;
    case ended:
    case cancelled: {
        focusRect.releaseFocus(touch);
        // Pressing the frame without moving it reports nothing. A drag, or a tap that began on the
        // background, is followed and reported, even when the touch is cancelled. After a drag the
        // second exchange is skipped and isTapOnMap may stay true, so the began handlers have to
        // set both flags anew.
        if (!std::exchange(hasMoved, false) && !std::exchange(isTapOnMap, false))
            return true;
        const SystemCoord under = followFrame();
        options.callback(under.galaxy, under.system);
        return true;
    }
    }
    return true;
}

void MiniMap::moveFrameTo(Point at) {
    focusRect.setPosition(at);
    holdFrame();
}

// Limits the frame's middle rather than its outline, so up to 20 of its 40 points may stand out
// over an edge.
void MiniMap::holdFrame() {
    const Point at = focusRect.position();
    focusRect.setPosition({std::clamp(at.x, -universeSize.width / 2, universeSize.width / 2),
                           std::clamp(at.y, -universeSize.height / 2, universeSize.height / 2)});
}

// Higher coordinates push the layer further left and up. On a screen 1000 wide, galaxy 10 with an
// xGap of 200 and scale 1 gives x = 500 - 10 * 200 / 2 = -500; at scale 2 the subtracted part
// halves and x is 0.
SystemCoord MiniMap::followFrame() {
    const SystemCoord under = xyToCoords(focusRect.position());
    writeCoords(under.galaxy, under.system);
    // The host's layer lies in a group whose origin is the visible screen's top-left corner.
    Point at{systemInfo.actualWidth / 2 - under.galaxy * options.xGap / 2 / options.scale,
             systemInfo.actualHeight / 2 - under.system * options.yGap / 2 / options.scale};
    // left and top are the upper limits, right and bottom the lower ones: with left 0 and right
    // -800, an x of -900 becomes -800 and one of 100 becomes 0. Should right be greater than left,
    // right wins, where std::clamp would have undefined behaviour.
    if (const auto& edges = options.edges)
        at = {std::max(std::min(at.x, edges->left), edges->right),
              std::max(std::min(at.y, edges->top), edges->bottom)};
    options.systemLayer.setPosition(at);
    return under;
}

} // namespace vantrel
