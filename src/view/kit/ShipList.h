#pragma once

#include "model/state/CommonRecords.h"
#include "platform/ScrollView.h"

namespace vantrel {

class Game;

/// The ships of a fleet, a row for each type with its picture, name and number.
ScrollView addShipList(const Game& game, const Group& parent, Rect area, const UnitCounts& ships,
                       Color countColor);

} // namespace vantrel
