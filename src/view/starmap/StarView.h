#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "model/screens/IStarView.h"
#include "view/kit/BigMap.h"
#include "view/starmap/PirateFleet.h"
#include "view/starmap/StarLattice.h"
#include "view/starmap/StarRefreshers.h"
#include "view/starmap/StarTopPanel.h"

namespace vantrel {

class SolarSystem;
class StarCells;

/// The big map of the galaxy: solar systems on a lattice, at most nine of them drawn, in a window
/// around the middle of the screen. A drag moves the view; its release draws the window again and asks
/// the server, once for each new window, for the systems in it. The map hosts the minimap, the vision
/// paths, the side panels and the navigation path, and leads to the territory map and back to the base.
///
/// StarView.cpp opens, draws and leaves the map; PirateFleet.cpp holds the pirate's popups, and the
/// kit's BigMap what the map shares with the territory map, the bookmark panel and the fleet detail
/// among it.
class StarView final : public BigMap<IStarView> {
public:
    static constexpr double mapScale = 1.7;

    explicit StarView(Kit& kit);
    ~StarView() override;

    void show() override;
    void close() override;
    void clearViews() override;
    void jumpToCoords(int galaxy, int system, std::optional<int> position = {}) override;
    void hideAllPopups() override;
    void startVisionPathRefresher() override;
    void redrawSystems(const std::vector<SystemCoord>& systems) override { draw9SolarSystems(systems); }
    void removeItemDetail() override;
    double xGap() const override { return lattice.xGap; }
    double yGap() const override { return lattice.yGap; }

    void draw9SolarSystems(const std::vector<SystemCoord>& specifiedSystems) override;
    void showPirateFleet(bool again) override;
    void fillSolarSystems(const std::vector<SolarSystemRecord>& systems) override;
    void refreshOutpost(int galaxy, int system) override;
    Group systemLayer() const override { return systemLayer_; }
    Group labelLayer() const override { return labelLayer_; }
    std::optional<PendingDetail>& needToOpenPlanetDetail() override { return pendingDetail; }
    void addSystemToRefresher(int galaxy, int system, Seconds when) override;
    void startFortressRouteRefresher() override { fortressRoutes.start(); }
    void stopFortressRouteRefresher() override { fortressRoutes.stop(); }
    void removeOutpostTroops() override {}
    void reset() override;

    /// Draws the window around a point of the system layer, by default the middle of the screen, and
    /// draws the specified systems anew. Asks for the systems when it made a cell.
    void draw9SolarSystemsAt(std::optional<Point> centre,
                             const std::vector<SystemCoord>& specifiedSystems = {});
    /// The drawn cell of that system; null when it is not drawn.
    SolarSystem* findTargetSolarSystem(int galaxy, int system) const;
    /// Puts that system under the middle of the screen and draws its window.
    void showStars(int galaxy, int system);
    /// The point of the system layer under the middle of the screen.
    Point screenCentre() const;
    /// Where a position of a system lies in the system layer.
    Point placeOf(int galaxy, int system, int position) const;

    /// Where the fortress's inbound fleets are drawn: above the cells.
    Group routeLayer() const { return routeLayer_; }
    const StarLattice& grid() const { return lattice; }
    const std::vector<std::unique_ptr<SolarSystem>>& solarSystems() const { return cells; }
    const SystemRefresher& systemRefresher() const { return refresher; }
    const FortressRoutes& fortressRouteRefresher() const { return fortressRoutes; }

private:
    Group dragLayer() const override { return systemLayer_; }
    void dragTo(Point position) override;
    void redrawWindow() override { draw9SolarSystemsAt(std::nullopt); }
    void touchBegan() override;
    void clampSystemLayer();
    void showMiniMap();
    void showExploreHint();
    void leaveForTerritory();

    StarLattice lattice;
    double scale = mapScale;

    /// Its origin is the top-left corner of the visible screen.
    Group viewport;
    Group systemLayer_;
    Group routeLayer_;
    Group labelLayer_;

    std::unique_ptr<StarCells> starCells;
    std::vector<std::unique_ptr<SolarSystem>> cells;
    SystemRefresher refresher;
    FortressRoutes fortressRoutes;
    StarTopPanel topPanel;
    PirateFleet pirate;
};

} // namespace vantrel
