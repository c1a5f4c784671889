#pragma once

#include "journeys/Journey.h"

namespace vantrel {

/// The slots of the home system, by who is there.
namespace slot {
inline constexpr int korvath = 1, pip = 2, home = 3, lyra = 4, unclaimed = 5, draven = 6, mirelle = 7;
inline constexpr int polluted = 253, pirates = 254, nebula = 255;
} // namespace slot

/// From the base: opens the galaxy map at the home system and lets its slots arrive.
void openGalaxy(Journey& player);
/// Slides the strip until the slot shows, taps it and waits for its dialog.
void aimAt(Journey& player, int slotId);
/// Aims at the slot and presses an icon of its dialog, named as its picture is: "spy_icon".
void actOn(Journey& player, int slotId, const std::string& icon);

} // namespace vantrel
