#pragma once

#include "platform/Scene.h"

namespace vantrel {

class Kit;

/// A popup of the ships and defences on the planet, as they are now.
void showShipOverview(Kit& kit, const Group& parent);
/// A popup of the ship types that a radar of that level detects.
void showRadarOverview(Kit& kit, const Group& parent, int radarLevel);

} // namespace vantrel
