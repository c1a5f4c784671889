#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// A fight against the pirate that crosses the star map, at the level that the player last looked for,
/// fought at once and answered with the rounds for the replay.
Json fightPirate(Call& call);

} // namespace vantrel::server
