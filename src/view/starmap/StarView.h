#pragma once

#include <map>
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
/// StarView.cpp gives the map's own steps of opening, drawing and leaving, and its cells are kept by
/// StarCells; PirateFleet.cpp holds the pirate's popups, and the kit's BigMap what the map shares with
/// the territory map: the steps themselves, the waiting detail, the bookmark panel and the fleet
/// detail among it.
class StarView final : public BigMap<IStarView> {
public:
    static constexpr double mapScale = 1.7;

    explicit StarView(Kit& kit);
    ~StarView() override;

    void close() override;
    void hideAllPopups() override;
    void startVisionPathRefresher() override;
    void removeItemDetail() override;
    double xGap() const override { return lattice.xGap; }
    double yGap() const override { return lattice.yGap; }

    void showPirateFleet(bool again) override;
    void fillSolarSystems(const std::vector<SolarSystemRecord>& systems) override;
    void refreshOutpost(int galaxy, int system) override;
    Group systemLayer() const override { return systemLayer_; }
    Group labelLayer() const override { return labelLayer_; }
    void addSystemToRefresher(int galaxy, int system, Seconds when) override;
    void startFortressRouteRefresher() override { fortressRoutes.start(); }
    void stopFortressRouteRefresher() override { fortressRoutes.stop(); }
    void reset() override;

    /// The drawn cell of that system; null when it is not drawn.
    SolarSystem* findTargetSolarSystem(int galaxy, int system) const;
    /// The point of the system layer under the middle of the screen.
    Point screenCentre() const;
    /// Where a position of a system lies in the system layer.
    Point placeOf(int galaxy, int system, int position) const;

    /// Where the fortress's inbound fleets are drawn: above the cells.
    Group routeLayer() const { return routeLayer_; }
    const StarLattice& grid() const { return lattice; }
    const std::map<SystemCoord, std::unique_ptr<SolarSystem>>& solarSystems() const;
    const SystemRefresher& systemRefresher() const { return refresher; }
    const FortressRoutes& fortressRouteRefresher() const { return fortressRoutes; }

private:
    // Opening.
    Group openLattice() override;
    void openOwnParts() override;
    /// Puts that system under the middle of the screen and draws its window.
    void placeOn(SystemCoord centre) override;
    void showTopPanel() override { topPanel.show(layer_); }
    MiniMapOptions miniMapOptions() override;
    void showHints() override;
    void clearOwnViews() override;
    void switchToTwin() override;

    // The window.
    SystemCoord nearestCell(Point at) const override { return lattice.nearest(at); }
    std::vector<SystemCoord> windowAround(SystemCoord centre) const override;
    Point windowCentre() const override { return screenCentre(); }
    std::vector<SystemCoord> drawnPlaces() const override;
    bool hasCell(SystemCoord cell) const override;
    void makeCell(SystemCoord cell) override;
    bool dropCell(SystemCoord cell) override;
    void askForWindow(SystemCoord middle, std::optional<SystemCoord> refreshed,
                      const std::vector<SystemCoord>& made) override;
    void windowDrawn() override;

    // The drag.
    Group dragLayer() const override { return systemLayer_; }
    void dragTo(Point position) override;
    void touchBegan() override;
    void clampSystemLayer();

    StarLattice lattice;
    double scale = mapScale;

    /// Its origin is the top-left corner of the visible screen.
    Group viewport;
    Group systemLayer_;
    Group routeLayer_;
    Group labelLayer_;

    std::unique_ptr<StarCells> starCells;
    SystemRefresher refresher;
    FortressRoutes fortressRoutes;
    StarTopPanel topPanel;
    PirateFleet pirate;
};

} // namespace vantrel
