#pragma once

#include <string>

#include "platform/Clock.h"

namespace vantrel {

/// The panel of one building.
class IBuildingView {
public:
    virtual ~IBuildingView() = default;

    /// Chooses the building for `show`.
    virtual void setBuilding(const std::string& /*name*/, int /*buildingId*/, int /*posIndex*/,
                             const std::string& /*picture*/) {}
    virtual void show() {}
    virtual void showMe(int /*buildingId*/) {}
    virtual bool isShown() const { return false; }
    /// The building whose panel was set up last.
    virtual int buildingID() const { return 0; }
    /// Redraws the changing part if the panel is open.
    virtual void refresh() {}
    /// The remaining time of the building shown.
    virtual void updateTimeLabel(Seconds /*left*/) {}
    /// The remaining time of that building's ship or research order.
    virtual void updateItemTimeLabel(Seconds /*left*/, int /*buildingId*/) {}
    /// Sets the alliance depot's switch, if that panel is open.
    virtual void showAllianceDeployStatus(bool /*allowed*/) {}
};

} // namespace vantrel
