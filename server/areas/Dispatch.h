#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// The first step of sending a fleet: checks it and names its time, fuel and cargo room.
Json previewFlight(Call& call);
/// The last step: checks everything again and lets the fleet go.
Json sendFleet(Call& call);

Json teleport(Call& call);

} // namespace vantrel::server
