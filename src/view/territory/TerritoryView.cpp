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

TerritoryView::TerritoryView(Kit& kit)
    : BigMap(kit, {.scale = fleetDetailScale, .slide = fleetDetailSlide, .troopsTitle = &Lang::word_troops}),
      detail(*this) {}

TerritoryView::~TerritoryView() {
    cells.clear();
}

void TerritoryView::show() {
    // The star map's answers count alliances too, but this map chooses its colours afresh.
    colors.clearColorCache();
    const PlanetInfo& planet = playerData.planetInfo;
    if (!parent || planet.galaxy_max < 1 || planet.system_max < 1)
        return;
    maxX = planet.galaxy_max;
    maxY = planet.system_max;

    openLayer();
    territoriesLayer_ = layer_.addGroup();
    game.screens.visionPath->setParent(*this, territoriesLayer_);
    showTerritories(current.value_or(SystemCoord{planet.galaxy, planet.system}));
    addControls("res/ui/switch_mode_btn_star.png", [this] { leaveForStarMap(); });
    showTopPanel();
    user.getVisionInfo();
    game.screens.operationBar->switchScene(SceneName::TERRITORY_SCENE);
    showMiniMap();
    showSidePanels();
}

void TerritoryView::showTerritories(SystemCoord centre) {
    cells.clear();
    placedOn = centre;
    const Point place = territory::placeOf(centre);
    const Rect screen = systemInfo.actualArea();
    // The layer's origin is the content's, so the middle of the visible screen is its centre.
    territoriesLayer_.setPosition(territory::clamp(screen.centre() - place, getEdges()));
    drawTerritories();
}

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
    if (edges.right >= edges.left)
        centre.x = place.x;
    if (edges.bottom >= edges.top)
        centre.y = place.y;
    return centre;
}

void TerritoryView::drawTerritories(std::optional<Point> at, const std::vector<SystemCoord>& specified) {
    if (!territoriesLayer_)
        return;
    lastRequestTS = game.platform.clock.now();
    detail.remove();

    const SystemCoord middle = territory::nearest(at.value_or(windowCentre()));
    const auto window = territory::windowAround(middle);
    std::erase_if(cells,
                  [&](const auto& cell) { return std::ranges::find(window, cell.first) == window.end(); });
    std::optional<SystemCoord> remembered;
    for (const SystemCoord cell : specified) {
        if (cells.erase(cell) > 0)
            remembered = cell;
    }

    std::vector<SystemCoord> made;
    for (const SystemCoord cell : window) {
        if (!holds(cell) || cells.contains(cell))
            continue;
        cells.emplace(cell, std::make_unique<Territory>(*this, territoriesLayer_, cell));
        made.push_back(cell);
    }
    if (made.empty())
        return;
    // A refresh asks around the last cell it made anew, unless that leaves out a cell it made: a
    // vision refresh may make cells all across the window.
    SystemCoord around = middle;
    if (remembered) {
        const auto rect = territory::requestAround(*remembered, maxX, maxY);
        if (std::ranges::all_of(made, [&](SystemCoord cell) { return rect.contains(cell); }))
            around = *remembered;
    }
    getTerritories(around);
    current = middle;
    game.screens.miniMap->updatePos(middle.galaxy, middle.system);
    game.screens.visionPath->optimize();
}

void TerritoryView::getTerritories(SystemCoord cell) {
    const auto rect = territory::requestAround(cell, maxX, maxY);
    if (territory::isLongMove(current, rect))
        kit.toolsView.showWaitingCursor();
    user.getTerritories(rect.galaxyLeft, rect.galaxyRight, rect.systemLeft, rect.systemRight);
}

Territory* TerritoryView::findTargetTerritory(int galaxy, int system) const {
    const auto found = cells.find({galaxy, system});
    return found == cells.end() ? nullptr : found->second.get();
}

void TerritoryView::fillTerritories(const std::vector<TerritoryInfo>& territories) {
    for (TerritoryInfo record : territories) {
        Territory* cell = findTargetTerritory(record.galaxy, record.system);
        if (!cell || cell->isFilledData())
            continue;
        if (record.owner_relation == OwnerRelation::own) {
            record.hexBgSrc = std::string(TerritoryColors::myAllianceBg);
        } else {
            record.hexBgSrc = colors.getTerritoryColor(record.owner_ally_id);
            if (record.hexBgSrc == TerritoryColors::otherAllianceBg && record.owner_ally_id != 0)
                defaultColorAlliances[record.owner_ally_id].push_back(cell->coord());
        }
        cell->fillData(record);
    }
    // An alliance that has won a colour since its cells were drawn: those that it still holds take it.
    for (const auto& [coord, cell] : cells) {
        if (!cell->isFilledData() || !cell->hexBgLineDrawComplete() ||
            cell->info().hexBgSrc != TerritoryColors::otherAllianceBg)
            continue;
        const Id owner = cell->info().owner_ally_id;
        const std::string picture = colors.getTerritoryColor(owner);
        const auto listed = defaultColorAlliances.find(owner);
        if (picture == TerritoryColors::otherAllianceBg || listed == defaultColorAlliances.end() ||
            listed->second.empty())
            continue;
        for (const SystemCoord place : listed->second) {
            Territory* held = findTargetTerritory(place.galaxy, place.system);
            if (held && held->isFilledData() && held->info().owner_ally_id == owner)
                held->recolour(picture);
        }
        defaultColorAlliances.erase(listed);
    }
    // The refreshed cell opens only once it has its data; until then it stays wanted.
    if (specifiedTerritory) {
        Territory* cell = findTargetTerritory(specifiedTerritory->galaxy, specifiedTerritory->system);
        if (cell && cell->isFilledData()) {
            specifiedTerritory.reset();
            detail.toggle(*cell);
        }
    }
    for (const auto& [coord, cell] : cells) {
        if (!cell->hexBgLineDrawComplete())
            cell->setHexbgLines();
    }
    // What the cells drew since the detail opened stays under it.
    if (const auto& open = detail.lastTimeSelectTerritory(); open && detail.isOpen()) {
        if (Territory* cell = findTargetTerritory(open->galaxy, open->system))
            cell->layer().toFront();
    }
}

void TerritoryView::refreshTerritory(int galaxy, int system) {
    if (!findTargetTerritory(galaxy, system))
        return;
    specifiedTerritory = SystemCoord{galaxy, system};
    std::vector<SystemCoord> listed{{galaxy, system}};
    for (const SystemCoord next : territory::neighbours({galaxy, system}))
        listed.push_back(next);
    drawTerritories({}, listed);
    user.getVisionInfo();
}

void TerritoryView::dragTo(Point position) {
    territoriesLayer_.setPosition(territory::clamp(position, getEdges()));
}

void TerritoryView::jumpToCoords(int galaxy, int system, std::optional<int> position) {
    if (!Universe::of(playerData.planetInfo).holds({galaxy, system}))
        return;
    if (position)
        pendingDetail = PendingDetail{galaxy, system, 0};
    current = SystemCoord{galaxy, system};
    refreshViews();
}

void TerritoryView::clearViews() {
    colors.clearColorCache();
    detail.remove();
    cells.clear();
    layer_.remove();
    layer_ = {};
    territoriesLayer_ = {};
}

void TerritoryView::close() {
    closeMap(*game.screens.starView);
    defaultColorAlliances.clear();
}

void TerritoryView::reset() {
    BigMap::reset();
    specifiedTerritory.reset();
    detail.forgetSelection();
    allianceIDRecords.clear();
}

void TerritoryView::showMiniMap() {
    const auto plain = territory::edgesOf(maxX, maxY, systemInfo.actualArea().size(), 0, false);
    BigMap::showMiniMap({.systemLayer = territoriesLayer_,
                         .scale = 1,
                         .maxX = std::max(maxX, 2),
                         .maxY = std::max(maxY, 2),
                         .xGap = territory::xGap,
                         .yGap = territory::yGap,
                         .callback = [this](int, int) { drawTerritories(); },
                         .edges = MiniMapOptions::Edges{plain.left, plain.right, plain.top, plain.bottom}});
}

void TerritoryView::leaveForStarMap() {
    const std::optional<SystemCoord> centre =
        detail.lastTimeSelectTerritory() ? detail.lastTimeSelectTerritory() : current;
    detail.forgetSelection();
    switchTo(*game.screens.starView, centre);
}

} // namespace vantrel
