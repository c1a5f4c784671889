#pragma once

#include "areas/Call.h"

namespace vantrel::server {

Json luckBoxBlock(const Call& call);

/// Opens the box that a key fits `count` times, the first time for free if one is due. Gives the prizes.
Counts openLuckBoxes(Player& player, int keyId, Count count);

} // namespace vantrel::server
