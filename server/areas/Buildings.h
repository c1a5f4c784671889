/*
 * Declares handlers that each take one player's Call and answer in Json.
 */
#pragma once

#include "areas/Call.h"

namespace vantrel::server {

Json buildingBlock(const Call& call);

Json orderBuilding(Call& call);
Json switchRadar(Call& call);

} // namespace vantrel::server
