#pragma once

#include <optional>

#include "model/state/Id.h"
#include "platform/Clock.h"

namespace vantrel {

struct RepairPage;

/// The ships damaged in battle, and their repair.
class IRepairShipView {
public:
    virtual ~IRepairShipView() = default;

    /// Asks for the first page; the dock opens when it arrives.
    virtual void show() {}
    virtual void fillContent(const RepairPage& /*page*/) {}
    /// The row whose repair the player started or sped up last.
    virtual std::optional<Id> optID() const { return {}; }
    /// Shows that row as being repaired until `end_ts`, or without one as finished.
    virtual void updateRow(std::optional<Seconds> /*end_ts*/) {}
    /// Whether that row is being repaired, rather than waiting or finished.
    virtual bool isOptRowRepairing() const { return false; }
    /// The repair of that row has begun, and takes up a slot.
    virtual void repairStarted(Seconds /*end_ts*/) {}
    /// Once a second, from the main timer.
    virtual void trackItemsData() {}
};

} // namespace vantrel
