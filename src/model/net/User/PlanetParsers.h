#pragma once

#include <vector>

#include "model/state/PlanetRecords.h"

namespace vantrel {

class Json;

PlanetInfo planetInfo(const Json& json);
BuildQueueEntry buildQueueEntry(const Json& json);
/// The buildings of `planet`, each with the time left of its last entry in `queue`.
std::vector<BuildingRecord> buildingRecords(const Json& list, const PlanetInfo& planet,
                                            const std::vector<BuildQueueEntry>& queue, Seconds now);
/// By ascending id, each planet knowing its moon.
std::vector<OwnPlanet> ownPlanets(const Json& list);

} // namespace vantrel
