#pragma once

#include "areas/Call.h"

namespace vantrel::server {

Json shipyardBlock(const Call& call);

/// The figures that battles and flights go by, which replace the client's built-in ones.
Json craftFactsBlock();

Json orderCrafts(Call& call);

} // namespace vantrel::server
