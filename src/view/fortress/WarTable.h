#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/state/StarMapRecords.h"

namespace vantrel {

/// One line of the war's alliance table, as it is to be drawn.
struct WarRow {
    std::string name;
    double point = 0;
    bool own = false;
    bool holder = false;
    /// Has as many points as the leader; on a tie every such alliance is one.
    bool topScorer = false;
};

/// The own alliance first, then the holder of the fortress, then the others by points.
struct WarTable {
    std::vector<WarRow> rows;
    /// More alliances fight than the table has lines for.
    bool cut = false;
};

/// The other alliances that the table lists under the own one.
inline constexpr std::size_t warTableOthers = 5;

WarTable warTable(const std::vector<WarAlliance>& alliances, std::size_t others = warTableOthers);

/// The ships of every fleet that has reached the fortress by `now`, added up by kind; nothing while
/// none has.
std::optional<UnitCounts> arrivedForces(const std::vector<WarFleet>& fleets, Seconds now);

/// Points as a whole number, whatever the server sent.
std::string pointText(double point);

} // namespace vantrel
