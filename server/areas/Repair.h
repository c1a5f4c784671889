#pragma once

#include "areas/Call.h"

namespace vantrel::server {

inline constexpr Count mostRepairSlots = 4;

/// The repairs running at the current planet's dock.
Json repairQueue(const Call& call);
bool hasWaitingWrecks(const Call& call);

/// Takes time off the repair in the field `queue`.
void hurryRepair(Call& call, Time seconds);

Json listWrecks(Call& call);
Json startRepair(Call& call);

} // namespace vantrel::server
