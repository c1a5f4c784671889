#pragma once

#include <optional>

#include "platform/Clock.h"

namespace vantrel {

struct RepairPage;

/// The ships damaged in battle, and their repair.
class IRepairShipView {
public:
    virtual ~IRepairShipView() = default;

    virtual void fillContent(const RepairPage& /*page*/) {}
    /// The row whose repair the player started or sped up last.
    virtual std::optional<int> optID() const { return {}; }
    /// Shows that row as being repaired until `end_ts`, or without one as finished.
    virtual void updateRow(std::optional<Seconds> /*end_ts*/) {}
    /// Once a second, from the main timer.
    virtual void trackItemsData() {}
};

} // namespace vantrel
