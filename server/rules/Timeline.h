#pragma once

#include "state/State.h"

namespace vantrel::server {

/// Brings a player's world up to `now`, letting everything that fell due happen in its order. Nothing runs
/// between requests: this is the only way that time passes.
void advance(Player& player, Time now);

} // namespace vantrel::server
