#pragma once

#include "platform/Clock.h"

namespace vantrel {

/// The lists of the shipyard, the research lab and an empty slot.
class IProductionView {
public:
    virtual ~IProductionView() = default;

    virtual void show(int /*buildingId*/, int /*posIndex*/ = 0, int /*tab*/ = 0, int /*unitId*/ = 0) {}
    void showMe(int buildingId, int tab, int unitId, int posIndex) {
        show(buildingId, posIndex, tab, unitId);
    }
    virtual int buildingID() const { return 0; }
    /// Redraws the rows if the screen shows that building.
    virtual void refresh(int /*buildingId*/) {}
    virtual void updateTimeLabel(Seconds /*left*/, int /*buildingId*/) {}
};

} // namespace vantrel
