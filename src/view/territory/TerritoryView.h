#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "model/screens/ITerritoryView.h"
#include "model/state/TerritoryColors.h"
#include "view/kit/BigMap.h"
#include "view/kit/BigMapTopPanel.h"
#include "view/territory/TerritoryDetail.h"
#include "view/territory/TerritoryRules.h"

namespace vantrel {

class Territory;

/// The hex map of territories, the star map's twin. It draws the 165 cells of a window around the
/// middle of the screen, moves them with a drag, and once the finger lifts makes the cells that came
/// into the window, removes those that left it and asks the server for the window's territories. It
/// hosts the minimap, the vision paths, the side panels and the bookmark panel through the map host,
/// and leads back to the star map and to the base.
///
/// TerritoryView.cpp gives the map's own steps of opening, drawing and leaving, and takes the territory
/// answer; Territory.cpp is a cell; TerritoryDetail.cpp its detail and TerritoryMissions.cpp the
/// orders in it; TerritoryPanels.cpp the top bar. What it shares with the star map (the steps
/// themselves, the waiting detail, the bookmark panel and the fleet detail among it) is the kit's
/// BigMap.
class TerritoryView final : public BigMap<ITerritoryView> {
public:
    explicit TerritoryView(Kit& kit);
    ~TerritoryView() override;

    // The map host.
    void close() override;
    void removeItemDetail() override { detail_.remove(); }
    void startVisionPathRefresher() override;
    double xGap() const override { return territory::xGap; }
    double yGap() const override { return territory::yGap; }
    SystemCoord windowSpan() const override { return {territory::maxColumn, territory::maxRow}; }

    // The territory map.
    void refreshTerritory(int galaxy, int system) override;
    void loadAllianceTerritory(const AllianceTerritoryCount& counts) override {
        colors.loadAllianceTerritory(counts);
    }
    void fillTerritories(const std::vector<TerritoryInfo>& territories) override;
    void reset() override;

    Territory* findTargetTerritory(int galaxy, int system) const;
    territory::Edges getEdges() const;
    /// The point of the map layer under the middle of the screen.
    Point screenCentre() const;
    /// Where the window's centre is sought when no point is given: the middle of the screen, except
    /// along an axis on which the whole map fits on the screen. There the map cannot move, and the
    /// middle may fall between cells or beyond the universe, so the cell that the map was placed on
    /// keeps its place.
    Point windowCentre() const override;
    /// Where the top bar ends, in content points: what opens on the map stays below it.
    double topPanelFoot() const;

    // What the cells ask of the map.

    Kit& sharedKit() const { return kit; }
    const TerritoryColors& colorSlots() const { return colors; }
    /// A tap on a filled cell: opens its detail, or closes the open one.
    void toggleDetail(Territory& cell) { detail_.toggle(cell); }
    /// A cell has its data: its detail opens when the map waits for it.
    void filled(Territory& cell);
    /// Who holds that place, as the last cell filled there said; unknown until one was.
    std::optional<Id> holderAt(SystemCoord place) const;
    void recordHolder(SystemCoord place, Id holder);

    const TerritoryDetail& detail() const { return detail_; }
    const Group& territoriesLayer() const { return territoriesLayer_; }
    const std::map<SystemCoord, std::unique_ptr<Territory>>& drawnCells() const { return cells; }

private:
    // Opening.
    Group openLattice() override;
    void placeOn(SystemCoord centre) override;
    void showTopPanel() override;
    MiniMapOptions miniMapOptions() override;
    void clearOwnViews() override;
    void switchToTwin() override;

    // The window.
    SystemCoord nearestCell(Point at) const override { return territory::nearest(at); }
    std::vector<SystemCoord> windowAround(SystemCoord centre) const override;
    std::vector<SystemCoord> drawnPlaces() const override { return placesOf(cells); }
    bool hasCell(SystemCoord cell) const override { return cells.contains(cell); }
    void makeCell(SystemCoord cell) override;
    bool dropCell(SystemCoord cell) override;
    void askForWindow(SystemCoord middle, std::optional<SystemCoord> refreshed,
                      const std::vector<SystemCoord>& made) override;

    // The territory answer, step by step.
    void fillCells(const std::vector<TerritoryInfo>& territories);
    void recolourWonAlliances();
    void drawMissingLines();
    void keepOpenCellInFront();

    Group dragLayer() const override { return territoriesLayer_; }
    void dragTo(Point position) override;

    TerritoryColors colors;
    /// The cell that the map was last placed on, by opening it or by a jump.
    std::optional<SystemCoord> placedOn;
    /// Who holds each place that a cell was filled for; kept when the cell goes.
    std::map<SystemCoord, Id> allianceIDRecords;

    Group territoriesLayer_;
    BigMapTopPanel topPanel{kit};
    std::map<SystemCoord, std::unique_ptr<Territory>> cells;
    TerritoryDetail detail_;
};

} // namespace vantrel
