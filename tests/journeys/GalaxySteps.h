#pragma once

#include "journeys/Journey.h"

namespace vantrel {

/// From the base: opens the galaxy map at the home system and lets its slots arrive.
void openGalaxy(Journey& player);
/// Slides the strip until the slot shows, taps it and waits for its dialog. Slots 1 to 7 are the
/// planets, 253 the polluted area, 254 the pirates and 255 the nebula.
void aimAt(Journey& player, int slotId);

} // namespace vantrel
