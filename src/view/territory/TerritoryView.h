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
/// TerritoryView.cpp opens, draws and leaves the map; Territory.cpp is a cell; TerritoryDetail.cpp
/// its detail and TerritoryMissions.cpp the orders in it; TerritoryPanels.cpp the top bar. What it
/// shares with the star map, the bookmark panel and the fleet detail among it, is the kit's BigMap.
class TerritoryView final : public BigMap<ITerritoryView> {
public:
    explicit TerritoryView(Kit& kit);
    ~TerritoryView() override;

    // The map host.
    void show() override;
    void close() override;
    void clearViews() override;
    void jumpToCoords(int galaxy, int system, std::optional<int> position = {}) override;
    void removeItemDetail() override { detail.remove(); }
    void startVisionPathRefresher() override;
    void redrawSystems(const std::vector<SystemCoord>& cells) override { drawTerritories({}, cells); }
    double xGap() const override { return territory::xGap; }
    double yGap() const override { return territory::yGap; }
    SystemCoord windowSpan() const override { return {territory::maxColumn, territory::maxRow}; }

    // The territory map.
    void refreshTerritory(int galaxy, int system) override;
    void loadAllianceTerritory(const AllianceTerritoryCount& counts) override {
        colors.loadAllianceTerritory(counts);
    }
    void fillTerritories(const std::vector<TerritoryInfo>& territories) override;
    std::optional<PendingDetail>& needToOpenTerritoryDetail() override { return pendingDetail; }
    void reset() override;

    /// Makes the window's missing cells around a point of the map layer (the middle of the screen by
    /// default) and asks for them; the listed cells are made anew first.
    void drawTerritories(std::optional<Point> at = {}, const std::vector<SystemCoord>& specified = {});
    Territory* findTargetTerritory(int galaxy, int system) const;
    territory::Edges getEdges() const;
    /// The point of the map layer under the middle of the screen.
    Point screenCentre() const;
    /// Where the window's centre is sought when no point is given: the middle of the screen, except
    /// along an axis on which the whole map fits on the screen. There the map cannot move, and the
    /// middle may fall between cells or beyond the universe, so the cell that the map was placed on
    /// keeps its place.
    Point windowCentre() const;
    /// Where the top bar ends, in content points: what opens on the map stays below it.
    double topPanelFoot() const;

    // What the cells share.
    Kit& sharedKit() const { return kit; }
    const TerritoryColors& colorSlots() const { return colors; }
    std::map<SystemCoord, Id> allianceIDRecords;
    /// By alliance: cells that were drawn in the common colour before the alliance won one.
    std::map<Id, std::vector<SystemCoord>> defaultColorAlliances;
    /// The cell whose detail the next territory answer opens.
    std::optional<SystemCoord> specifiedTerritory;
    TerritoryDetail detail;

    const Group& territoriesLayer() const { return territoriesLayer_; }
    const std::map<SystemCoord, std::unique_ptr<Territory>>& drawnCells() const { return cells; }

private:
    Group dragLayer() const override { return territoriesLayer_; }
    void dragTo(Point position) override;
    void redrawWindow() override { drawTerritories(); }
    void showTerritories(SystemCoord centre);
    void getTerritories(SystemCoord cell);
    void showTopPanel();
    void showMiniMap();
    void leaveForStarMap();

    TerritoryColors colors;
    /// The cell that the map was last placed on, by opening it or by a jump.
    std::optional<SystemCoord> placedOn;

    Group territoriesLayer_;
    BigMapTopPanel topPanel{kit};
    std::map<SystemCoord, std::unique_ptr<Territory>> cells;
};

} // namespace vantrel
