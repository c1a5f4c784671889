#pragma once

#include "platform/Scene.h"

namespace vantrel {

class Game;

namespace ProgressView {

/// A small bar around the parent's origin that empties, with the time left, between two moments.
/// `onDone` runs once when the period is over, unless the bar was removed before.
void showProgress(const Game& game, const Group& parent, Seconds startTs, Seconds endTs, Action onDone);

} // namespace ProgressView
} // namespace vantrel
