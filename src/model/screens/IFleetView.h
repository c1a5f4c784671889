#pragma once

#include <optional>

#include "platform/Clock.h"

namespace vantrel {

struct MissionTarget {
    int mission = 0;
    int galaxy = 0;
    int system = 0;
    int planet = 0;
    /// One of the `_TYPE` numbers of `UnitID`.
    int type = 1;
    bool hasMoon = false;
    std::optional<Seconds> last_refresh_time;
    /// The joint attack to join.
    std::optional<int> acsID;
};

/// The wizard that sends a fleet.
class IFleetView {
public:
    virtual ~IFleetView() = default;

    /// Prepares a mission for `show`.
    virtual void setMissionInfo(const MissionTarget& /*target*/) {}
    virtual void show() {}
    /// The server has worked out the flight.
    virtual void showNextStepPage() {}
    /// Asks for the flight again if the second page is open.
    virtual void refreshAfterUserItem() {}
    virtual void sendFleetSuccess() {}
    virtual void sendFleetFail() {}
    virtual void destroy() {}
    virtual bool isNextPageShowing() const { return false; }
    virtual void reloadLang() {}
};

} // namespace vantrel
