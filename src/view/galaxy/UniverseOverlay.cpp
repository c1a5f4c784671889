/*
 * Shows the solar systems four to a page on three layers that lie side by side, so that a drag or
 * a slide uncovers a page already drawn. Touches on the background and on the entries go through
 * follow(), which moves the layers or, on a flick, starts the same slide as the wheel and the
 * arrow buttons. Both kinds of movement end in adjustGalaxyPos(), which sends a layer that went
 * too far to the other end with a new page. While `scrolling` is above 0, slides and drags are
 * held back.
 */
#include "view/galaxy/UniverseOverlay.h"

#include <algorithm>
#include <utility>

#include "model/data/Lang.h"
#include "model/screens/IGalaxyView.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/galaxy/MapFrame.h"
#include "view/kit/Captions.h"

namespace vantrel {
namespace {

constexpr double pageWidth = 800;
constexpr Millis slideTime = 800;
constexpr int galaxy_grid_num = 2, pictureCount = 3;
constexpr Point firstCell{235, 152};
constexpr Size cell{330, 202};
constexpr Size pictureSize{196, 196};
constexpr Point captionAt{0, 86};
constexpr Size captionPlate{226, 30};
constexpr TextStyle captionStyle = type::medium(16, COLOR_LIGHT_CYAN);

constexpr ButtonStyle leftButton{"res/ui/prev_4_system.png", {44, 170}};
constexpr ButtonStyle rightButton{"res/ui/next_4_system.png", {44, 170}};
constexpr Point leftButtonAt{30, 265}, rightButtonAt{770, 265};

// From the screen's top edge.
constexpr Point searchBarAt{335, 20}, searchButtonAt{545, 27};
constexpr Size searchBarSize{280, 34};
constexpr Point galaxyInputAt{-55, 0}, systemInputAt{85, 0};
constexpr Point galaxyRangeAt{-70, 25}, systemRangeAt{70, 25};
constexpr double rangeWidth = 132;
constexpr TextStyle inputStyle = type::medium(19), rangeStyle = type::body(11, COLOR_LIGHT_CYAN);
constexpr ButtonStyle searchButton{"res/ui/search_button.png", {110, 40}, type::medium(17)};

// Consecutive systems of a galaxy get different pictures on a page: on page 1, 1:2 gives 4 % 3 =
// 1, while 1:1 gives 0, which becomes 3 so that the number runs from 1 to 3.
std::string pictureOf(SystemCoord at, UniversePages::Page page) {
    const auto number = (page + at.galaxy + at.system) % pictureCount;
    return "res/ui/galaxy_" + std::to_string(number == 0 ? pictureCount : number) + ".png";
}

} // namespace

void UniverseOverlay::showUniverse(const Group& map, SystemCoord current) {
    closeUniverse();
    pages = {playerData.planetInfo.galaxy_max, playerData.planetInfo.system_max};
    // A count left over from a slide that never finished would block every drag and slide.
    scrolling = 0;
    overlay = kit.layer(map);
    MapTouches().listen(addMapBackground(kit, overlay), [this](const TouchEvent& event) { follow(event); });
    overlay.onWheel([this](Point, double steps) { scrollUniverse(steps > 0 ? 1 : -1); });

    int side = -1;
    for (PageLayer& layer : galaxyLayers) {
        layer.group = overlay.addGroup();
        // From page 1 the left layer asks for page 0, which drawGalaxy() wraps to the last page.
        drawGalaxy(layer, pages.coords_to_midpage(current) + side, side * pageWidth);
        ++side;
    }
    kit.button(overlay, leftButton, leftButtonAt, [this] { scrollUniverse(-1); });
    kit.button(overlay, rightButton, rightButtonAt, [this] { scrollUniverse(1); });
    addMapTop(kit, overlay, [this] { closeUniverse(); });
    addSearchRow();
    // These need the new `pages` and the texts of the search row. Each clamps both numbers, so a
    // half left from an earlier opening is brought into range too.
    setGalaxyInput(current.galaxy);
    setSystemInput(current.system);
}

void UniverseOverlay::addSearchRow() {
    const Point top{0, systemInfo.offsetY};
    const Group bar = overlay.addGroup(searchBarAt + top);
    bar.addImage("res/ui/search_bar.png", {}, searchBarSize);
    galaxy_input = bar.addText("", galaxyInputAt, inputStyle);
    system_input = bar.addText("", systemInputAt, inputStyle);
    const auto addRange = [&](const std::string& word, int max, Point at) {
        DisplayUtil::addFittedText(bar, word + " (1-" + std::to_string(max) + ")", at, rangeStyle,
                                   rangeWidth);
    };
    addRange(lang.word_galaxy, pages.max_galaxy, galaxyRangeAt);
    addRange(lang.word_system, pages.max_system, systemRangeAt);

    bar.onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            // The side is copied, since the touch is over when the number arrives. A touch at x
            // 300 sets the galaxy, one at 400 the system.
            kit.calculator.show([this, isGalaxy = event.point.x < searchBarAt.x](std::int64_t number) {
                isGalaxy ? setGalaxyInput(number) : setSystemInput(number);
            });
        }
        return true;
    });
    kit.button(overlay, searchButton, searchButtonAt + top, lang.word_search, [this] { searchUniverse(); });
}

void UniverseOverlay::setGalaxyInput(std::int64_t number) {
    typed = pages.clamp(number, typed.system);
    galaxy_input.setText(std::to_string(typed.galaxy));
}

void UniverseOverlay::setSystemInput(std::int64_t number) {
    typed = pages.clamp(typed.galaxy, number);
    system_input.setText(std::to_string(typed.system));
}

void UniverseOverlay::drawGalaxy(PageLayer& layer, UniversePages::Page page, double x) {
    // Keeping the wrapped number holds `layer.page` within the ring however far the player scrolls
    // one way.
    layer.page = pages.wrap(page);
    layer.group.clear();
    layer.group.setX(x);
    for (const SystemCoord system : pages.calcCoords(layer.page)) {
        // Taken before the entry's group is added, so it counts from 0 after clear(): index 3 goes
        // to column 1, row 1. A short last page leaves its other cells empty.
        const int index = layer.group.childCount();
        const Group entry = layer.group.addGroup(
            firstCell + Point{index % galaxy_grid_num * cell.width, index / galaxy_grid_num * cell.height});
        entry.addImage(pictureOf(system, layer.page), {}, pictureSize);
        entry.addImage("res/ui/desc_bg.png", captionAt, captionPlate);
        DisplayUtil::addFittedText(entry, withColon(lang, lang.word_coords) + systemText(system, ":"),
                                   captionAt, captionStyle, captionPlate.width - 30);
        MapTouches().listen(entry, [this, system](const TouchEvent& event) {
            // This comes first so that `swipe.moved` already covers this event and a drag that
            // ends on an entry does not choose it.
            follow(event);
            if (event.phase == TouchPhase::ended && !swipe.moved)
                choose(system);
        });
    }
}

void UniverseOverlay::follow(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        swipe = {.x = event.point.x, .beganAt = event.time};
    } else if (event.phase == TouchPhase::moved) {
        // The finger is followed even during a slide; otherwise the layers would jump by the
        // missed distance once dragging resumes.
        const double offset = event.point.x - std::exchange(swipe.x, event.point.x);
        swipe.step(offset);
        if (scrolling > 0)
            return;
        for (const PageLayer& layer : galaxyLayers)
            layer.group.moveBy({offset, 0});
        adjustGalaxyPos();
    } else if (event.phase == TouchPhase::ended && swipe.isFlick(event)) {
        scrollUniverse(swipe.direction);
    }
}

// Aims at fixed multiples of the page width, so a slide also straightens pages that a drag left
// askew. From left to right the layers go to 0, 800 and 1601 for 1, and to -1601, -800 and 0 for
// -1.
void UniverseOverlay::scrollUniverse(int direction) {
    if (scrolling > 0)
        return;
    // Recycling changes which layer is leftmost, so places are given out by x and not by array
    // order.
    std::ranges::sort(galaxyLayers, {}, [](const PageLayer& layer) { return layer.group.x(); });
    int place = direction - 1;
    for (const PageLayer& layer : galaxyLayers) {
        // The layer that leaves goes a point beyond the limit, so that it is recycled.
        const double x = place * pageWidth + (place == 2 * direction ? direction : 0);
        layer.group.animate({.time = slideTime, .easing = Easing::outQuad, .x = x, .onComplete = [this] {
                                 scrollControl();
                             }});
        ++scrolling;
        ++place;
    }
}

// Runs once for each layer; only the last one recycles, when no slide is setting an x any more.
void UniverseOverlay::scrollControl() {
    if (--scrolling == 0)
        adjustGalaxyPos();
}

// A layer past 1600 returns at -800 three pages back: pages 4, 5 and 6 become 3, 4 and 5. The
// limits themselves do not count as past, hence the extra point in scrollUniverse().
void UniverseOverlay::adjustGalaxyPos() {
    const auto layers = std::ssize(galaxyLayers);
    for (PageLayer& layer : galaxyLayers) {
        if (layer.group.x() > 2 * pageWidth)
            drawGalaxy(layer, layer.page - layers, -pageWidth);
        else if (layer.group.x() < -2 * pageWidth)
            drawGalaxy(layer, layer.page + layers, pageWidth);
    }
}

void UniverseOverlay::choose(SystemCoord system) {
    game.screens.galaxyView->gotoGalaxy(system.galaxy, system.system);
}

} // namespace vantrel
