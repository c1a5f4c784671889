#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// The alliance's technologies and queue, in the form of the player's own research block.
Json allianceResearchBlock(const Call& call);

/// Starts or cancels a technology, paid from the alliance's storage.
Json orderAllianceResearch(Call& call);

} // namespace vantrel::server
