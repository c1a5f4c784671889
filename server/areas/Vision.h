#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// The fleets that the player sees on the star map, the own ones among them, with their ships.
Json visionBlock(const Call& call);

Json showVision(Call& call);
/// The light refresh of the fleets in flight and of the current planet's ships.
Json listRoutes(Call& call);

} // namespace vantrel::server
