#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/screens/IMapHost.h"
#include "model/screens/IMiniMap.h"
#include "model/screens/IOperationBar.h"
#include "model/state/Lattice.h"
#include "platform/Timers.h"
#include "view/kit/Screen.h"
#include "view/kit/VisionDetail.h"

namespace vantrel {

/// The places of a map's drawn cells, which it keeps by place.
template <class Cells>
std::vector<SystemCoord> placesOf(const Cells& cells) {
    std::vector<SystemCoord> places;
    places.reserve(cells.size());
    for (const auto& [at, cell] : cells)
        places.push_back(at);
    return places;
}

/// What the star map and the territory map share as hosts of the minimap, the vision paths, the side
/// panels and the bookmark panel: opening on a centre and the steps of it, the window of cells drawn
/// around the middle of the screen and the request for it, the one detail waiting to open, the jump,
/// the open layer and its one-finger drag, the fixed controls, the bookmark panel, the detail of a
/// fleet seen by vision, and the steps of closing and of handing over to the twin.
///
/// Each map gives only what is its own: its lattice and its cells, the request for a window, the
/// layers it draws over its cells, its top panel and its minimap frame, and its face (below).
///
/// `Host` is the map's own interface, itself a map host, so that these operations are written once for
/// both; BigMap.cpp makes the two maps' versions.
template <class Host>
class BigMap : public Screen, public Host {
public:
    /// How the two maps differ in what they share.
    struct Face {
        /// The scene of the bottom bar while the map is open.
        SceneName scene = SceneName::STARVIEW_SCENE;
        /// The picture of the fixed control that switches to the twin map.
        std::string_view twinSwitchPicture;
        /// Whether the map opens only once the planet has told the universe's size. The star map
        /// opens meanwhile on the classic universe.
        bool needsUniverseSize = false;
        /// Whether a waiting detail names an object within its system, as the star map's items are;
        /// the territory map has one detail to a cell.
        bool detailsByPosition = true;
        VisionDetail::Look fleetDetail;
    };

    // The map host.
    void show() override;
    void clearViews() override;
    void refreshViews() override;
    void jumpToCoords(int galaxy, int system, std::optional<int> position = {}) override;
    void expect(std::optional<PendingDetail> detail, DetailWait wait = DetailWait::untilDrawn) override;
    void windowAnswered() override { forgetDetailWaitingForAnswer(); }
    bool takeIfFor(PendingDetail place) override;
    std::optional<PendingDetail> pendingDetail() const override { return pending; }
    void redrawSystems(const std::vector<SystemCoord>& cells) override { drawWindow({}, cells); }
    void hideAllPopups() override;
    void showVisionInfoDetail(const VisionEntry& entry) override;
    void refreshAfterEditGalaxyBookmark() override;
    bool isShowing() const override { return layer_.exists(); }
    bool isVisionInfoShown() const override { return visionDetail.isShown(); }
    Group layer() const override { return layer_; }
    std::optional<SystemCoord> centre() const override { return current; }
    void setCentre(std::optional<SystemCoord> centre) override { current = centre; }
    Seconds lastRequestSystemsDataTS() const override { return lastRequestTS; }
    void setLastRequestSystemsDataTS(Seconds when) override { lastRequestTS = when; }

    /// Closes the map and forgets the detail it was to open.
    void reset() override;

    /// Draws the window around a point of the map's lattice layer (the middle of the screen by
    /// default): the cells that left it go, the listed cells are made anew, and the missing cells are
    /// made. Only when it made a cell does it ask for the window and move the centre, the minimap and
    /// the paths.
    void drawWindow(std::optional<Point> at = {}, const std::vector<SystemCoord>& specified = {});

    void showBookmarks();
    void hideBookmarks();
    bool isBookmarkPanelOpen() const { return bookmarksLayer.exists(); }
    void removeVisionInfo() { visionDetail.remove(); }
    /// Forgets a detail that waits only for the next answer: the answer came, or the player opened
    /// another detail in the meantime, which stands in for it.
    void forgetDetailWaitingForAnswer();

protected:
    BigMap(Kit& kit, Face face);

    // The steps of opening that are the map's own, in the order in which they are taken.

    /// Makes the layer that holds the lattice, in the open layer, and returns it; the vision paths
    /// are laid in it next.
    virtual Group openLattice() = 0;
    /// What the map lays over its lattice or beside it before its cells are drawn.
    virtual void openOwnParts() {}
    /// Puts that cell under the middle of the screen and draws its window.
    virtual void placeOn(SystemCoord centre) = 0;
    virtual void showTopPanel() = 0;
    /// How this map lies under the minimap's frame; the centre and the jump are the host's.
    virtual MiniMapOptions miniMapOptions() = 0;
    /// After the minimap, before the side panels.
    virtual void showHints() {}
    /// What hangs on this map alone, for `clearViews`.
    virtual void clearOwnViews() {}
    /// Leaves for the twin map (the switch among the fixed controls).
    virtual void switchToTwin() = 0;

    // The lattice, the cells and the request of a window.

    /// The cell nearest to a point of the lattice layer.
    virtual SystemCoord nearestCell(Point at) const = 0;
    /// The cells of the window around that centre, in the order in which they are made.
    virtual std::vector<SystemCoord> windowAround(SystemCoord centre) const = 0;
    /// The point of the lattice layer around which a window is drawn when none is given.
    virtual Point windowCentre() const = 0;
    virtual std::vector<SystemCoord> drawnPlaces() const = 0;
    virtual bool hasCell(SystemCoord cell) const = 0;
    virtual void makeCell(SystemCoord cell) = 0;
    /// Whether there was a cell to remove.
    virtual bool dropCell(SystemCoord cell) = 0;
    /// Asks for the data of the window around `middle`, which made the cells `made`; `refreshed` is
    /// the last of the listed cells that it made anew. The centre is still the former one.
    virtual void askForWindow(SystemCoord middle, std::optional<SystemCoord> refreshed,
                              const std::vector<SystemCoord>& made) = 0;
    /// Once a window that made cells is drawn and asked for.
    virtual void windowDrawn() {}

    // What a drag does to the map.

    /// The layer that a drag moves.
    virtual Group dragLayer() const = 0;
    /// Puts that layer where the finger took it, kept within the map's edges.
    virtual void dragTo(Point position) = 0;
    /// When a touch begins on the map, before it is taken as a drag.
    virtual void touchBegan() {}

    /// The steps of closing that both maps take: the vision paths go, and neither map keeps a centre.
    void closeMap(IMapHost& twin);
    /// Leaves this map for its twin, which opens on `centre` and, given one, with that detail waiting.
    void switchTo(IMapHost& twin, std::optional<SystemCoord> centre, std::optional<PendingDetail> detail);
    void leaveForPlanet();

    /// Whether a system lies within the universe, of `maxX` galaxies of `maxY` systems each.
    bool holds(SystemCoord system) const { return Universe{maxX, maxY}.holds(system); }

    int maxX = 0;
    int maxY = 0;
    std::optional<SystemCoord> current;
    Seconds lastRequestTS = 0;
    Group layer_;
    VisionDetail visionDetail;

private:
    bool onTouch(const TouchEvent& touch);
    /// Replaces an open map's layer with a new one in `parent`, on the starry backdrop, which takes the
    /// drags; one finger at a time while a map is open.
    void openLayer();
    /// Over what the map has drawn: the fixed controls and the layer of the bookmark panel above them.
    void addControls();
    void showSidePanels();
    /// Lays the minimap over the map, framed on its centre; a jump on it moves the map.
    void showMiniMap();

    Face face;
    std::optional<PendingDetail> pending;
    DetailWait pendingWait = DetailWait::untilDrawn;
    Group bookmarksParentLayer;
    Group bookmarksLayer;
    std::optional<Point> dragOffset;
};

} // namespace vantrel
