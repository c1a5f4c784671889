#pragma once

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

} // namespace vantrel
