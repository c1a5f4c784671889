#pragma once

#include <optional>

#include "platform/Scene.h"

namespace vantrel {

class Game;

/// Draws, from the top of the page, the rapid fire and properties of a ship or defence, or the
/// effects of an alliance technology. Gives the height at which the description then starts, or
/// nothing for a unit without such facts.
std::optional<double> drawUnitFacts(const Game& game, const Group& page, int unitId);

} // namespace vantrel
