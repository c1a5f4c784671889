#pragma once

#include <array>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Scene.h"
#include "platform/Timers.h"

namespace vantrel {

class Kit;

/// What the fixed buttons of a big map do. Both maps have the same four in the same places; only the
/// switch to the twin map differs in its picture.
struct MapControls {
    std::string_view twinSwitchPicture;
    Action toggleBookmarks, goHome, switchToTwin, leaveForPlanet;
};

/// Adds the dark strip along the bottom, the bookmark and home buttons at the top right, the switch to
/// the twin map at the bottom right and the way back to the planet at the bottom left.
void addMapControls(Kit& kit, const Group& layer, const Rect& screen, MapControls controls);

/// How far down from the screen's top edge the small minimap and its coordinates reach.
inline constexpr double miniMapDepth = 118;

/// The height at the right edge that a popup may take without covering the minimap and its coordinates
/// above or the switch to the twin map below; it spans the screen's width.
Rect rightEdgeBand(const Rect& screen);

/// Where the detail of a cell or an item may stand on a big map, so that none of its orders lies under
/// a fixed key: clear of the bar along the top, the chat strip along the foot, the side panels' tabs at
/// the left and the keys along the right edge.
struct DetailRoom {
    /// Within the bars and the keys along the edges.
    Rect area;
    /// What reaches further in than the edges' keys: the minimap at the top right and the way back to
    /// the planet at the bottom left.
    std::array<Rect, 2> corners;

    /// How far to move a detail that covers `bounds` so that it lies within the area and clear of the
    /// corners. One too large for the area is kept to its top left.
    Point shiftFor(const Rect& bounds) const;
};

/// The room that the fixed keys leave on `screen`, below a top bar whose foot lies at `topBarFoot`.
DetailRoom detailRoom(const Rect& screen, double topBarFoot);

} // namespace vantrel
