#pragma once

#include <optional>

#include "model/state/Id.h"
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
    std::optional<Id> acsID;
    /// The level of the pirates to fight at once.
    std::optional<int> targlv;
};

/// How the wizard's ship page ends.
enum class FleetMode {
    MODE_NEXT = 1, ///< In the mission page.
    MODE_SEND = 2, ///< In a battle that is fought at once.
};

/// The wizard that sends a fleet.
class IFleetView {
public:
    virtual ~IFleetView() = default;

    /// Prepares a mission for `show`.
    virtual void setMissionInfo(const MissionTarget& /*target*/) {}
    /// As `show`, after checking that the planet has what the mission needs.
    virtual void start(FleetMode /*mode*/ = FleetMode::MODE_NEXT) {}
    virtual void show(FleetMode /*mode*/ = FleetMode::MODE_NEXT) {}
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
