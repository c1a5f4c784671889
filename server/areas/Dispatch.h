#pragma once

#include <optional>

#include "areas/Call.h"

namespace vantrel::server {

/// The ships of the form's "ship<id>" fields, each no more than the current planet has, and at least one.
Counts chosenShips(const Call& call);
/// How many ships an attack from the current planet may take, led by that flagship or none; none in
/// play without flagships.
std::optional<Count> fleetSizeLimit(const Call& call, const Flagship* leader);

/// The first step of sending a fleet: checks it and names its time, fuel and cargo room.
Json previewFlight(Call& call);
/// The last step: checks everything again and lets the fleet go.
Json sendFleet(Call& call);

Json teleport(Call& call);

} // namespace vantrel::server
