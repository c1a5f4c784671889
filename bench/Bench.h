#pragma once

#include <benchmark/benchmark.h>

#include "platform/Platform.h"

/// Times differ from machine to machine, so every benchmark reports its work as a ratio to a
/// reference that is measured in the same run, turn and turn about.
namespace vantrel::bench {

/// The phone at 1920 by 1152 pixels.
Device largeScreen();

/// Lets one frame of game time pass, and draws what changed into a window, as the game does.
void nextFrame(Platform& platform);

/// One translucent picture over the whole large screen: the unit that frames are counted in.
Action fullScreenBlit();

/// Runs the benchmark's loop. Reports the processor time of `work` divided by that of `reference`
/// as "ratio", and says whether it is within `limit`. `begin` runs between warming up and measuring.
void compare(benchmark::State& state, const Action& work, const Action& reference, double limit,
             const Action& begin = {});

/// As `compare`, for what `work` adds to `base`: reports (work − base) / reference as "ratio".
void compareAdded(benchmark::State& state, const Action& work, const Action& base, const Action& reference,
                  double limit);

/// Runs the benchmark's loop over `work` and `reference`, each of which leaves something open, from
/// the state that `clear` leaves. Reports how much more of the heap `work` holds than `reference`, in
/// MiB, as "added_MiB", and says whether that is within `limitMiB`.
void compareHeld(benchmark::State& state, const Action& work, const Action& reference, const Action& clear,
                 double limitMiB);

} // namespace vantrel::bench
