#pragma once

#include <optional>
#include <string_view>

#include "model/screens/IMapHost.h"
#include "model/screens/IMiniMap.h"
#include "platform/Timers.h"
#include "view/kit/Lattice.h"
#include "view/kit/Screen.h"
#include "view/kit/VisionDetail.h"

namespace vantrel {

/// What the star map and the territory map share as hosts of the minimap, the vision paths, the side
/// panels and the bookmark panel: the centre they open on, the open layer and its one-finger drag, the
/// fixed controls, the bookmark panel, the detail of a fleet seen by vision, and the steps of closing
/// and of handing over to the twin. Each map draws its own lattice and keeps what differs in its own
/// files.
///
/// `Host` is the map's own interface, itself a map host, so that these operations are written once for
/// both; BigMap.cpp makes the two maps' versions.
template <class Host>
class BigMap : public Screen, public Host {
public:
    // The map host.
    void refreshViews() override;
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

    void showBookmarks();
    void hideBookmarks();
    bool isBookmarkPanelOpen() const { return bookmarksLayer.exists(); }
    void removeVisionInfo() { visionDetail.remove(); }

protected:
    BigMap(Kit& kit, VisionDetail::Look look);

    /// Replaces an open map's layer with a new one in `parent`, on the starry backdrop, which takes the
    /// drags; one finger at a time while a map is open.
    void openLayer();
    /// Over what the map has drawn: the fixed controls, of which only the switch to the twin map
    /// differs, and the layer of the bookmark panel above them.
    void addControls(std::string_view twinSwitchPicture, Action switchToTwin);
    void showSidePanels();
    /// Lays the minimap over the map, framed on its centre; a jump on it moves the map. The options
    /// say how this map lies under the frame.
    void showMiniMap(MiniMapOptions options);
    /// The steps of closing that both maps take: the vision paths go, and neither map keeps a centre.
    void closeMap(IMapHost& twin);
    /// Leaves this map for its twin, which opens on `centre`.
    void switchTo(IMapHost& twin, std::optional<SystemCoord> centre);
    void leaveForPlanet();

    // What a drag does to the map.

    /// The layer that a drag moves.
    virtual Group dragLayer() const = 0;
    /// Puts that layer where the finger took it, kept within the map's edges.
    virtual void dragTo(Point position) = 0;
    /// Once the finger lifts: the window around the new middle of the screen.
    virtual void redrawWindow() = 0;
    /// When a touch begins on the map, before it is taken as a drag.
    virtual void touchBegan() {}

    /// Whether a system lies within the universe, of `maxX` galaxies of `maxY` systems each.
    bool holds(SystemCoord system) const { return Universe{maxX, maxY}.holds(system); }

    int maxX = 0;
    int maxY = 0;
    std::optional<SystemCoord> current;
    std::optional<PendingDetail> pendingDetail;
    Seconds lastRequestTS = 0;
    Group layer_;
    VisionDetail visionDetail;

private:
    bool onTouch(const TouchEvent& touch);

    Group bookmarksParentLayer;
    Group bookmarksLayer;
    std::optional<Point> dragOffset;
};

} // namespace vantrel
