#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// Every type of flagship, and those that could lead a fleet from the current planet.
Object flagshipBlock(const Call& call);
/// Every type of crew, by type.
Object crewBlock(const Call& call);

Json assembleFlagship(Call& call);
/// Docks an assembled flagship at the current planet.
Json deployFlagship(Call& call);
Json upgradeFlagship(Call& call);
/// Places the crews in the fields `slot1` to `slot10` on the flagship `id`.
Json manFlagship(Call& call);
/// Recruits a crew of the type `type_id`, or promotes it once recruited.
Json recruitCrew(Call& call);
/// Promotes the crew `crew_id`.
Json promoteCrew(Call& call);

/// Training manuals used on the crew in the field `crew_id`.
void trainCrew(Call& call, Count manuals);

} // namespace vantrel::server
