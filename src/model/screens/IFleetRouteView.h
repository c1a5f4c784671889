#pragma once

#include <optional>

#include "model/state/CommonRecords.h"

namespace vantrel {

class Group;
struct AcsStatus;

/// The player's fleets in flight, and their joint attacks.
class IFleetRouteView {
public:
    virtual ~IFleetRouteView() = default;

    virtual void show() {}
    virtual bool isShowing() const { return false; }
    /// Redraws the list if it is open.
    virtual void refresh() {}
    /// Opens the popup that lists a fleet's ships, over any screen.
    virtual void showFleetListBtnCallback(const UnitCounts& /*ships*/, const Group& /*host*/) {}
    /// True while its invitations button waits for the answer.
    virtual bool invitationBtnCall() const { return false; }
    virtual void showAcsInvitationsList() {}
    virtual void showACSStatus(const AcsStatus& /*status*/, bool /*isCreator*/,
                               std::optional<Id> /*fleetId*/) {}
    /// The joint attack for which a slot is being bought.
    virtual std::optional<Id> currentACSID() const { return {}; }
    /// The invitations were not answered, so the button waits no longer.
    virtual void cancelInvitationCall() {}
    /// That route leads a joint attack now, which its button shows.
    virtual void markAcsCreated(Id /*fleetId*/) {}
    /// Asks again for the joint-attack page that the player was looking at.
    virtual void reopenAcsPage() {}
    virtual void reloadLang() {}
};

} // namespace vantrel
