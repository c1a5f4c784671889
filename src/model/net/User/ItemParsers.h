/*
 * Declares the functions that turn JSON about items, luck boxes, flagships and crews into records.
 */
#pragma once

#include "model/state/ItemRecords.h"

namespace vantrel {

class Json;

StoreItem storeItem(const Json& json);
BuffEntry buffEntry(const Json& json);
LuckBoxInfo luckBoxInfo(const Json& json);
FlagshipRecord flagshipRecord(const Json& json);
CrewRecord crewRecord(const Json& json);

} // namespace vantrel
