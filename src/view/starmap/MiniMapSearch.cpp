/*
 * Builds the legend and search bar of the large map and draws the tournament targets and the
 * navigation path on the same picture. A touch on the field opens the number pad, whose answer
 * lands in searchGalaxy or searchSystem; search() then turns the pair into an existing cell
 * through searchTarget() and passes it to options.jump. Targets and path are placed with
 * coordsToXY() in miniMapImgLayer rather than in searchBarLayer, so removing the bar leaves them
 * standing. showPath() keeps its own copy of the path in drawnPath, which runPathMarker() reads
 * anew for each leg.
 */
#include <cmath>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "view/starmap/MiniMap.h"
#include "view/starmap/RouteLine.h"

namespace vantrel {
namespace {

// In the large map group, whose origin is the middle of the map.
constexpr double legendY = -197;
constexpr double tournamentY = -222;
// One icon with its caption. The text is a pointer to a member of Lang, so the table can be
// constexpr while the words are looked up in the current language when the bar is built. x is the
// icon's left edge.
struct LegendEntry {
    const char* picture;
    std::string Lang::*text;
    Color color;
    double x;
};
constexpr LegendEntry legend[] = {
    {"res/ui/miniMap_planets_icon1.png", &Lang::phrase_your_planet, {140, 240, 150}, -290},
    {"res/ui/territory_label_btn1.png", &Lang::phrase_alliance_territory, COLOR_LIGHT_CYAN, -95},
    {"res/ui/tournament_mark.png", &Lang::phrase_nebula, COLOR_LIGHT_CYAN, 100},
};
constexpr Size legendIcon{20, 20};
constexpr double legendGap = 16;
constexpr TextStyle legendStyle = type::light(13, COLOR_LIGHT_CYAN, anchor::left);
// Entries start 195 apart. The first icon begins at -290, its text at -264, and with 160 - 16 =
// 144 units to fill the text ends by -120, clear of the next icon at -95.
constexpr double legendWidth = 160;

constexpr double searchY = 206;
constexpr Point fieldAt{-132, searchY};
constexpr Size fieldSize{466, 40};
// Half the distance between the two captions. The field is 466 wide, so the middle of each half
// lies about 116 from its centre.
constexpr double captionHalfX = 116;
constexpr TextStyle captionStyle = type::medium(14, COLOR_LIGHT_CYAN);
constexpr double captionWidth = 180;
constexpr double captionHint = 0.5;
constexpr ButtonStyle searchButton{"res/ui/search_button_mini.png", {100, 40}, type::medium(14)};
constexpr Point searchAt{161, searchY};
/// Takes the touches on the legend's rows, so that they do not reach the map beneath.
constexpr Rect blockerArea{-297, tournamentY - 20, 594, legendY - tournamentY + 40};
constexpr Rect searchBlocker{-365, searchY - 20, 730, 40};
constexpr double blockerAlpha = 0.01;
/// The legend stands over the map's own labels; a shade behind each of its rows keeps it legible.
constexpr double legendShadeHalfWidth = 300, legendShadeHalfHeight = 15;
constexpr double legendShadeAlpha = 0.8;

constexpr Size spinnerSize{18, 18};
constexpr Millis spinnerTurn = 1000;
constexpr Size targetSize{16, 16};
constexpr Millis targetFade = 800;

constexpr Color pathColors[] = {COLOR_GREEN, {182, 178, 64}};
constexpr Size pathMarkerSize{14, 14};
constexpr Millis pathLegTime = 1000;

} // namespace

// Starts by removing the former bar, so it can be called again without stacking two. What was
// typed lives in searchGalaxy and searchSystem, not in the texts, and so reappears in the new bar.
void MiniMap::showSearchBar() {
    hideSearchBar();
    searchBarLayer = miniMapImgLayer.addGroup();
    // Both blockers are added first, beneath everything else in the bar, so the field and the
    // button above them still get their touches.
    for (const Rect area : {blockerArea, searchBlocker}) {
        const Image blocker = searchBarLayer.addImage("res/ui/mask.png", area);
        blocker.setAlpha(blockerAlpha);
        blocker.swallowTouches();
    }
    // An unset group and group 0 both count as no tournament; the second legend row and the
    // targets are then left out.
    const bool tournament = playerData.tournamentGroup.value_or(0) != 0;
    for (const double rowY : tournament ? std::vector{legendY, tournamentY} : std::vector{legendY})
        searchBarLayer
            .addImage("res/ui/mask.png", Rect{-legendShadeHalfWidth, rowY - legendShadeHalfHeight,
                                              2 * legendShadeHalfWidth, 2 * legendShadeHalfHeight})
            .setAlpha(legendShadeAlpha);
    for (const LegendEntry& entry : legend) {
        searchBarLayer.addImage(entry.picture, {entry.x + legendIcon.width / 2, legendY}, legendIcon);
        DisplayUtil::addFittedText(searchBarLayer, lang.*entry.text,
                                   {entry.x + legendIcon.width + 6, legendY},
                                   legendStyle.colored(entry.color), legendWidth - legendGap);
    }
    if (tournament) {
        searchBarLayer.addImage("res/ui/tournament_mark.png",
                                {legend[0].x + legendIcon.width / 2, tournamentY}, legendIcon);
        const Group label = searchBarLayer.addGroup({legend[0].x + legendIcon.width + 6, tournamentY});
        // The text has to be in the label before showTournamentTargets() runs, because the spinner
        // is placed by the label's width.
        DisplayUtil::addFittedText(label, lang.phrase_tournament_target, {}, legendStyle, legendWidth);
        showTournamentTargets(label);
    }

    const Image field = searchBarLayer.addImage("res/ui/search_bar_mini.png", fieldAt, fieldSize);
    field.onTouch([this, field](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began)
            askNumber(field.contentToLocal(touch.point).x < 0);
        return true;
    });
    galaxyText = searchBarLayer.addText("", fieldAt - Point{captionHalfX, 0}, captionStyle);
    systemText = searchBarLayer.addText("", fieldAt + Point{captionHalfX, 0}, captionStyle);
    drawSearchCaption(true);
    drawSearchCaption(false);
    kit.button(searchBarLayer, searchButton, searchAt, lang.word_search, [this] { search(); });
}

// Shows the typed number at full strength, or the bare word at half alpha as a hint while nothing
// has been typed. The text it writes to must already exist.
void MiniMap::drawSearchCaption(bool forGalaxy) {
    const std::optional<int>& typed = forGalaxy ? searchGalaxy : searchSystem;
    const Text& caption = forGalaxy ? galaxyText : systemText;
    const std::string& word = forGalaxy ? lang.word_galaxy : lang.word_system;
    DisplayUtil::setFittedText(caption, typed ? std::to_string(*typed) : word, captionStyle, captionWidth);
    caption.setAlpha(typed ? 1 : captionHint);
}

void MiniMap::askNumber(bool forGalaxy) {
    // The pad answers later, so the lambda keeps which half was touched.
    kit.calculator.show([this, forGalaxy](std::int64_t number) {
        // The number is limited while still 64 bits wide and only then narrowed to int, so a very
        // long entry becomes the maximum instead of wrapping. An entry of 0 becomes 1.
        const int most = forGalaxy ? options.maxX : options.maxY;
        (forGalaxy ? searchGalaxy : searchSystem) =
            static_cast<int>(std::clamp<std::int64_t>(number, 1, most));
        drawSearchCaption(forGalaxy);
    });
}

// Moves the typed system to a neighbouring one of the galaxy's parity and leaves the galaxy as it
// is. Galaxy 4 with system 7 gives 6, and galaxy 5 with system 8 gives 7.
std::optional<SystemCoord> MiniMap::searchTarget() const {
    if (!searchGalaxy || !searchSystem)
        return {};
    const int galaxy = *searchGalaxy;
    int system = *searchSystem;
    // Cells lie only where the galaxy and the system are both even or both odd.
    if (galaxy % 2 == 0) {
        if (system % 2 == 1)
            --system;
        // System 1 in an even galaxy has just been lowered to 0, which is below the first system,
        // so it goes up to 2 instead.
        if (system == 0)
            system = 2;
    } else {
        if (system % 2 == 0)
            --system;
        if (system >= options.maxY)
            system = options.maxY - 1;
    }
    return SystemCoord{galaxy, system};
}

// With neither number typed it jumps to the current place held in the options. With just one
// typed, searchTarget() gives none and nothing happens.
void MiniMap::search() {
    if (!searchGalaxy && !searchSystem)
        return options.jump(options.currentX, options.currentY);
    const auto target = searchTarget();
    if (!target)
        return;
    smallSize();
    options.jump(target->galaxy, target->system);
}

// Shows a spinner beside the label until the targets arrive, then fades in a mark for each. The
// marks are remembered in tournamentTargets because hideTournamentTargets() must remove them one
// by one; they do not go with the search bar.
void MiniMap::showTournamentTargets(const Group& label) {
    const Image spinner =
        label.addImage("res/ui/cursor2.png", {label.bounds().width + spinnerSize.width, 0}, spinnerSize);
    DisplayUtil::spin(spinner, spinnerTurn);
    user.getTournamentTargets([this, spinner](const std::vector<TournamentTarget>& targets) {
        spinner.remove();
        tournamentTargets.clear();
        for (const TournamentTarget& target : targets) {
            const char* picture =
                target.group == 1 ? "res/ui/tournament_mark.png" : "res/ui/tournament_mark_red.png";
            const Image mark =
                miniMapImgLayer.addImage(picture, coordsToXY(target.galaxy, target.system), targetSize);
            mark.setAlpha(0);
            mark.animate({.time = targetFade, .alpha = 1});
            tournamentTargets.push_back(mark);
        }
    });
}

void MiniMap::hideTournamentTargets() {
    for (const Image& mark : tournamentTargets)
        mark.remove();
    tournamentTargets.clear();
}

void MiniMap::showPath(const std::vector<NaviSegment>& path) {
    // Without the map picture there is no group to draw in, so the call does nothing.
    if (!miniMapImgLayer)
        return;
    // The former path goes before the empty check, so passing an empty path clears the picture.
    pathLayer.remove();
    pathLayer = miniMapImgLayer.addGroup();
    if (path.empty())
        return;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Point from = coordsToXY(path[i].start.galaxy, path[i].start.system);
        const Point to = coordsToXY(path[i].end.galaxy, path[i].end.system);
        // Each leg is a group standing at its start and turned towards its end, so the line itself
        // runs flat along x. A leg from (0, 0) to (30, 40) becomes a line of length 50.
        const Group leg = pathLayer.addGroup(from);
        leg.setRotation(RouteLine::angleOf(from, to));
        leg.addLine({{0, 0}, {std::hypot(to.x - from.x, to.y - from.y), 0}}, pathColors[i % 2]);
    }
    drawnPath = path;
    const auto placeOf = [this](const NaviPoint& point) { return coordsToXY(point.galaxy, point.system); };
    const Image runner =
        pathLayer.addImage("res/ui/path_moving_point.png", placeOf(path.front().start), pathMarkerSize);
    pathLayer.addImage("res/ui/path_moving_point.png", placeOf(path.back().end), pathMarkerSize);
    runPathMarker(runner, 0);
}

/// Leg by leg to the end, and then from the start again.
void MiniMap::runPathMarker(const Image& runner, std::size_t leg) {
    if (drawnPath.empty())
        return;
    // With three legs the marker finishes leg 2, is called with 3, is set back to the start
    // without animation and sets off on leg 0 again.
    if (leg >= drawnPath.size()) {
        runner.setPosition(coordsToXY(drawnPath.front().start.galaxy, drawnPath.front().start.system));
        leg = 0;
    }
    const Point to = coordsToXY(drawnPath[leg].end.galaxy, drawnPath[leg].end.system);
    runner.animate({.time = pathLegTime,
                    .easing = Easing::inOutExpo,
                    .x = to.x,
                    .y = to.y,
                    .onComplete = [this, runner, leg] { runPathMarker(runner, leg + 1); }});
}

} // namespace vantrel
