/*
 * Places the hexagonal territory map, asks the server for its window and draws the answer into the
 * cells, on top of the steps that BigMap shares out. placeOn() sets the layer's position and draws
 * the window, askForWindow() turns that window into one rectangle of galaxies and systems, and
 * fillTerritories() takes the answer. These steps share the cells, the layer's position and the
 * colour slots. Placing and dragging are held to the same limits, those of getEdges(). What is
 * remembered of holders is kept apart from the cells, so it outlives a cell that is dropped.
 */
#include "view/territory/TerritoryView.h"

#include <algorithm>

#include "model/net/User.h"
#include "model/screens/IMiniMap.h"
#include "model/screens/IOperationBar.h"
#include "model/screens/IStarView.h"
#include "model/screens/IVisionPath.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/SystemInfo.h"
#include "view/territory/Territory.h"

namespace vantrel {
namespace {

// The fleet detail is drawn smaller here than on the star map, and comes in faster.
constexpr double fleetDetailScale = 0.9;
constexpr Millis fleetDetailSlide = 200;

} // namespace

// detail_ is the last member declared, so the map it is handed already has its colours, layer and
// cells; in the initialiser list it must not rely on members that would come after it.
TerritoryView::TerritoryView(Kit& kit)
    : BigMap(kit, {.scene = SceneName::TERRITORY_SCENE,
                   .twinSwitchPicture = "res/ui/switch_mode_btn_star.png",
                   .needsUniverseSize = true,
                   .detailsByPosition = false,
                   .fleetDetail = {.scale = fleetDetailScale,
                                   .slide = fleetDetailSlide,
                                   .troopsTitle = &Lang::word_troops}}),
      detail_(*this) {}

// The cells hold a reference to this map. Cleared here, they go while every member still exists;
// left to the implicit order, they would go after detail_. The body also has to stand where
// Territory is a complete type, as the header only declares it.
TerritoryView::~TerritoryView() {
    cells.clear();
}

Group TerritoryView::openLattice() {
    // The colours are chosen afresh from this map's own answers.
    colors.clearColorCache();
    territoriesLayer_ = layer_.addGroup();
    return territoriesLayer_;
}

// The old cells go first. placedOn and the layer's position are both set before drawWindow(),
// because windowCentre() reads them to find the middle of the window.
void TerritoryView::placeOn(SystemCoord centre) {
    cells.clear();
    placedOn = centre;
    // Cell {5, 3} lies at (200, 204). With the middle of the screen at (400, 300) the layer's
    // offset is (200, 96), unless the limits move it.
    const Point place = territory::placeOf(centre);
    const Rect screen = systemInfo.actualArea();
    // The layer's origin is the content's, so the middle of the visible screen is its centre.
    territoriesLayer_.setPosition(territory::clamp(screen.centre() - place, getEdges()));
    drawWindow();
}

// Worked out at each call, so the limits follow a change of the visible area or of the universe's
// size. With an area that starts at x = 20, a left limit of -500 becomes -480.
territory::Edges TerritoryView::getEdges() const {
    const Rect screen = systemInfo.actualArea();
    territory::Edges edges = territory::edgesOf(maxX, maxY, screen.size(), 0, systemInfo.isIpad);
    // Offsets are in content coordinates; the visible screen starts at its own origin.
    edges.left += screen.x;
    edges.right += screen.x;
    edges.top += screen.y;
    edges.bottom += screen.y;
    return edges;
}

// The reverse of the sum in placeOn(): a middle of (400, 300) less an offset of (200, 96) gives
// the layer's point (200, 204).
Point TerritoryView::screenCentre() const {
    return systemInfo.actualArea().centre() - territoriesLayer_.position();
}

Point TerritoryView::windowCentre() const {
    Point centre = screenCentre();
    if (!placedOn)
        return centre;
    // The frontier's twelve galaxies are narrower than a phone's screen.
    const territory::Edges edges = getEdges();
    const Point place = territory::placeOf(*placedOn);
    // The limits are named after the map's sides, so on a map wider than the screen right is the
    // lower number. Left 0 and right -300 leave 300 points to travel, and the screen's middle
    // stands; left 0 and right 50 leave none, and the placed cell's x is taken.
    if (edges.right >= edges.left)
        centre.x = place.x;
    // Each axis is decided by itself: a narrow, tall map takes x from the cell and y from the
    // screen.
    if (edges.bottom >= edges.top)
        centre.y = place.y;
    return centre;
}

std::vector<SystemCoord> TerritoryView::windowAround(SystemCoord centre) const {
    return territory::windowAround(centre);
}

// emplace() does not replace: where a cell already stands, the new one would be built and thrown
// away. To make a cell anew, drop the old one first.
void TerritoryView::makeCell(SystemCoord cell) {
    cells.emplace(cell, std::make_unique<Territory>(*this, territoriesLayer_, cell));
}

// The map owns its cells, so erasing destroys the Territory, and pointers from
// findTargetTerritory() to it end here. False means that no cell stood there.
bool TerritoryView::dropCell(SystemCoord cell) {
    return cells.erase(cell) > 0;
}

void TerritoryView::askForWindow(SystemCoord middle, std::optional<SystemCoord> refreshed,
                                 const std::vector<SystemCoord>& made) {
    // A refresh asks around the last cell it made anew, unless that leaves out a cell it made: a
    // vision refresh may make cells all across the window.
    SystemCoord around = middle;
    if (refreshed) {
        // With no cell made, all_of() is true and the request is centred on the refreshed cell.
        const auto rect = territory::requestAround(*refreshed, maxX, maxY);
        if (std::ranges::all_of(made, [&](SystemCoord cell) { return rect.contains(cell); }))
            around = *refreshed;
    }
    const auto rect = territory::requestAround(around, maxX, maxY);
    // `current` has to be the centre from before this move still; the new one would make a long
    // move look short.
    if (territory::isLongMove(current, rect))
        kit.toolsView.showWaitingCursor();
    user.getTerritories(rect.galaxyLeft, rect.galaxyRight, rect.systemLeft, rect.systemRight);
}

Territory* TerritoryView::findTargetTerritory(int galaxy, int system) const {
    const auto found = cells.find({galaxy, system});
    return found == cells.end() ? nullptr : found->second.get();
}

// The order matters: recolouring reads the records just filled in, the missing lines come after
// the colours are settled, and the open cell is raised last, over whatever the other steps drew.
void TerritoryView::fillTerritories(const std::vector<TerritoryInfo>& territories) {
    fillCells(territories);
    recolourWonAlliances();
    drawMissingLines();
    keepOpenCellInFront();
}

void TerritoryView::fillCells(const std::vector<TerritoryInfo>& territories) {
    // The loop takes a copy, since the colour is written into the record before the cell gets it.
    for (TerritoryInfo record : territories) {
        // An answer can name places without a cell, and cells that have their data. Both are
        // passed over before a colour is asked for, so they do not touch the colour slots.
        Territory* cell = findTargetTerritory(record.galaxy, record.system);
        if (!cell || cell->isFilledData())
            continue;
        record.hexBgSrc = colors.colourOfHolder(cell->coord(), record.owner_ally_id,
                                                record.owner_relation == OwnerRelation::own);
        cell->fillData(record);
    }
}

void TerritoryView::recolourWonAlliances() {
    // An alliance is listed once for each of its cells in the common colour: three such cells give
    // three entries.
    std::vector<Id> holdersInCommon;
    for (const auto& [at, cell] : cells) {
        if (cell->isFilledData() && cell->hexBgLineDrawComplete() &&
            cell->info().hexBgSrc == TerritoryColors::otherAllianceBg)
            holdersInCommon.push_back(cell->info().owner_ally_id);
    }
    // Only the cells that the alliance still holds take its colour.
    for (const TerritoryColors::Won& won : colors.takeWonColours(holdersInCommon)) {
        for (const SystemCoord place : won.cells) {
            // A place may have lost its cell since the colour slots noted it, which gives null
            // here.
            Territory* held = findTargetTerritory(place.galaxy, place.system);
            if (held && held->isFilledData() && held->info().owner_ally_id == won.alliance)
                held->recolour(won.colour);
        }
    }
}

void TerritoryView::drawMissingLines() {
    for (const auto& [at, cell] : cells) {
        if (!cell->hexBgLineDrawComplete())
            cell->setHexbgLines();
    }
}

void TerritoryView::keepOpenCellInFront() {
    // What the cells drew since the detail opened stays under it.
    if (const auto& open = detail_.lastTimeSelectTerritory(); open && detail_.isOpen()) {
        // The selection is kept as coordinates, so a cell made anew by a refresh is found again,
        // and one that left the window is passed over.
        if (Territory* cell = findTargetTerritory(open->galaxy, open->system))
            cell->layer().toFront();
    }
}

void TerritoryView::filled(Territory& cell) {
    // A waiting detail is opened, whatever detail is open.
    if (takeIfFor({cell.coord().galaxy, cell.coord().system, 0}))
        detail_.open(cell);
}

std::optional<Id> TerritoryView::holderAt(SystemCoord place) const {
    // find() leaves the records as they are, so asking about an unknown place does not enter a
    // holder for it.
    const auto found = allianceIDRecords.find(place);
    return found == allianceIDRecords.end() ? std::nullopt : std::optional(found->second);
}

void TerritoryView::recordHolder(SystemCoord place, Id holder) {
    allianceIDRecords[place] = holder;
}

void TerritoryView::refreshTerritory(int galaxy, int system) {
    if (!findTargetTerritory(galaxy, system))
        return;
    // The wait is set before anything is asked for, so that filled() finds it when the answer
    // comes. The 0 has to match the one that filled() passes.
    expect(PendingDetail{galaxy, system, 0}, DetailWait::untilAnswered);
    std::vector<SystemCoord> listed{{galaxy, system}};
    for (const SystemCoord next : territory::neighbours({galaxy, system}))
        listed.push_back(next);
    drawWindow({}, listed);
    user.getVisionInfo();
}

// Moves the layer only; no cell is made or dropped during the drag.
void TerritoryView::dragTo(Point position) {
    territoriesLayer_.setPosition(territory::clamp(position, getEdges()));
}

void TerritoryView::clearOwnViews() {
    colors.clearColorCache();
    detail_.remove();
    territoriesLayer_ = {};
}

void TerritoryView::close() {
    closeMap(*game.screens.starView);
    colors.forgetCommonCells();
}

void TerritoryView::reset() {
    BigMap::reset();
    detail_.forgetSelection();
    allianceIDRecords.clear();
}

MiniMapOptions TerritoryView::miniMapOptions() {
    // Unlike getEdges(), these limits leave out the screen's origin and the tablet flag, so the
    // two sets can differ.
    const auto plain = territory::edgesOf(maxX, maxY, systemInfo.actualArea().size(), 0, false);
    return {.systemLayer = territoriesLayer_,
            .scale = 1,
            .xGap = territory::xGap,
            .yGap = territory::yGap,
            .callback = [this](int, int) { drawWindow(); },
            .edges = MiniMapOptions::Edges{plain.left, plain.right, plain.top, plain.bottom}};
}

void TerritoryView::switchToTwin() {
    // The selected cell goes before the window's centre. It is copied out first, because
    // forgetSelection() below would lose it.
    const std::optional<SystemCoord> centre =
        detail_.lastTimeSelectTerritory() ? detail_.lastTimeSelectTerritory() : current;
    detail_.forgetSelection();
    switchTo(*game.screens.starView, centre, std::nullopt);
}

} // namespace vantrel
