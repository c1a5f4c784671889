#pragma once

#include <optional>
#include <vector>

#include "model/state/UnitRecords.h"

namespace vantrel {

class Json;

struct ShipInfo;

ShipyardQueueEntry shipyardQueueEntry(const Json& json);
ResearchQueueEntry researchQueueEntry(const Json& json);
/// The units of a list keyed by id, each with the time left of its last entry in `queue`.
std::vector<UnitRecord> unitRecords(const Json& list, const std::vector<ShipyardQueueEntry>& queue,
                                    Seconds now);
std::vector<UnitRecord> unitRecords(const Json& list, const std::vector<ResearchQueueEntry>& queue,
                                    Seconds now);
std::optional<DarkMatterPrice> darkMatterPrice(const Json& json);
ShipInfo shipInfo(const Json& json);
RepairGroup repairGroup(const Json& json);
RepairPage repairPage(const Json& json);

} // namespace vantrel
