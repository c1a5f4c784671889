#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// Only membership, which the chat, the galaxy and joint attacks go by. Nobody manages the alliance.
Json allianceBlock(const Call& call);

Json switchDepot(Call& call);
Json shareReport(Call& call);

} // namespace vantrel::server
