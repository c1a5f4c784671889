#pragma once

#include <optional>
#include <vector>

#include "model/state/CommonRecords.h"
#include "model/state/Lattice.h"
#include "platform/Clock.h"
#include "platform/Scene.h"

namespace vantrel {

struct VisionEntry;

/// A place whose detail is to open once the map has drawn it.
struct PendingDetail {
    int g = 0;
    int s = 0;
    int p = 0;
};

/// How long a map waits to open a detail.
enum class DetailWait {
    /// Until the place is drawn with its data, across closing: a jump, a bookmark, the twin's switch.
    untilDrawn,
    /// Only until the next answer for the window, whatever it holds: a place drawn anew after an order
    /// there, whose detail would otherwise open whenever the player came back to it.
    untilAnswered,
};

/// What the parts that both big maps share (minimap, vision paths, fleet paths, side panels, bookmark
/// panel, navigation path) ask of whichever map hosts them. The star map and the territory map are
/// twins behind it; the shared parts tell them apart only by their spacing.
class IMapHost {
public:
    virtual ~IMapHost() = default;

    /// Opens the map, centred on `centre()` or, while that is unset, on the current planet.
    virtual void show() {}
    /// Closes the map and forgets its centre.
    virtual void close() {}
    /// Removes what the map shows and stops what hangs on it; the centre stays.
    virtual void clearViews() {}
    /// While the map is open: `clearViews`, then `show`.
    virtual void refreshViews() {}
    /// Centres the map on that system; with a position, that object's detail opens once it is drawn.
    virtual void jumpToCoords(int /*galaxy*/, int /*system*/, std::optional<int> /*position*/ = {}) {}
    /// The detail that the map opens once it has drawn that place with its data, replacing the one it
    /// waited for; none forgets it. The map keeps one that waits until drawn while it is closed.
    virtual void expect(std::optional<PendingDetail> /*detail*/,
                        DetailWait /*wait*/ = DetailWait::untilDrawn) {}
    /// The answer for the window came, or failed, or came too late for the map: a detail that waited
    /// for it alone is no longer waited for.
    virtual void windowAnswered() {}
    /// Whether the map waits for the detail of that place; if so it is taken, and no longer waited for.
    virtual bool takeIfFor(PendingDetail /*place*/) { return false; }
    /// The detail the map waits for, if any.
    virtual std::optional<PendingDetail> pendingDetail() const { return {}; }
    /// Closes every popup the map has open.
    virtual void hideAllPopups() {}
    /// Closes the open detail of an object on the map, if any.
    virtual void removeItemDetail() {}
    /// Opens the detail of a fleet seen by vision.
    virtual void showVisionInfoDetail(const VisionEntry& /*entry*/) {}
    /// After the server's bookmarks changed: draws an open bookmark panel again.
    virtual void refreshAfterEditGalaxyBookmark() {}
    /// Draws the vision paths again.
    virtual void startVisionPathRefresher() {}
    /// Draws the window around its centre again, and the listed systems (or territories) from fresh
    /// data, so that fleets that arrived there show.
    virtual void redrawSystems(const std::vector<SystemCoord>& /*systems*/) {}

    virtual bool isShowing() const { return false; }
    /// While the detail of a fleet seen by vision is open.
    virtual bool isVisionInfoShown() const { return false; }
    /// The map's whole layer, which takes a drag that begins on one of the shared parts.
    virtual Group layer() const { return {}; }
    /// The galaxy and system at the centre of the window. Absent while the map has none.
    virtual std::optional<SystemCoord> centre() const { return {}; }
    /// Where the map is to open next; the twin sets it before it switches over.
    virtual void setCentre(std::optional<SystemCoord> /*centre*/) {}
    /// When the map last drew its window; 0 asks the next vision refresh to draw it again.
    virtual Seconds lastRequestSystemsDataTS() const { return 0; }
    virtual void setLastRequestSystemsDataTS(Seconds /*when*/) {}
    /// The spacing of the map's lattice in its layer's units: 720 and 1200 on the star map, 80 and
    /// 136 on the territory map. Shared parts tell the maps apart by `xGap` against `wideSpacing`.
    virtual double xGap() const { return 0; }
    virtual double yGap() const { return 0; }
    /// Where a point of that lattice lies in the map's layer.
    Point latticePlace(SystemCoord point) const { return Lattice{xGap(), yGap()}.placeOf(point); }
    /// How many columns and rows of the lattice the window shows; the star map's window is fixed.
    virtual SystemCoord windowSpan() const { return {}; }

    static constexpr double wideSpacing = 300;
    bool isStarMapSpacing() const { return xGap() > wideSpacing; }
};

} // namespace vantrel
