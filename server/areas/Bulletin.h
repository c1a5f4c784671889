#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// The oldest news item that the player has not confirmed.
Json newsBlock(const Call& call);
Json eventBlock(const Call& call);

Json confirmNews(Call& call);

} // namespace vantrel::server
