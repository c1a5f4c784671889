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

} // namespace vantrel
