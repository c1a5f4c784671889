#pragma once

#include <string>
#include <string_view>

#include "model/state/CommonRecords.h"
#include "platform/Scene.h"

/// What the galaxy map shares with the panels and the overlay that open on it.
namespace vantrel {

class Kit;

/// Light enough for small text on the dark of space.
inline constexpr Color signalRed{255, 84, 72}, signalGreen{98, 230, 138};

Image addMapBackground(Kit& kit, const Group& layer);
/// The top bar with its close button. Gives the middle of its line.
Point addMapTop(Kit& kit, const Group& layer, Action onClose);

/// "[1:24]", with that separator.
std::string systemText(SystemCoord system, std::string_view separator);

} // namespace vantrel
