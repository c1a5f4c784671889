#pragma once

#include "platform/Geometry.h"
#include "platform/Timers.h"

namespace vantrel {
class Driver;
}

/// How the benchmarks of the star map reach it and move it.
namespace vantrel::bench {

/// The leader of the frontier on the star map, at home, with the nine cells of its window filled.
void openStarMap(Driver& player);

/// A drag to and fro that begins at `grip` and stays in the window, so that no cell is made: each
/// call moves the finger once and draws the frame.
Action dragFrames(Driver& player, Point grip);

} // namespace vantrel::bench
