#pragma once

#include <map>
#include <optional>

#include "model/screens/IFleetRouteView.h"
#include "model/state/FleetRecords.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The player's fleets in flight, a row each, with their recall and their contents. AcsPanels.cpp has the
/// two panels of the joint attacks.
class FleetRouteView final : public Screen, public IFleetRouteView {
public:
    explicit FleetRouteView(Kit& kit) : Screen(kit) {}

    void show() override;
    bool isShowing() const override { return layer.exists(); }
    void refresh() override;
    void showFleetListBtnCallback(const UnitCounts& ships, const Group& host) override;

    bool invitationBtnCall() const override { return awaitsInvitations; }
    void cancelInvitationCall() override { awaitsInvitations = false; }
    void showAcsInvitationsList() override;
    void showACSStatus(const AcsStatus& status, bool isCreator, std::optional<Id> fleetId) override;
    std::optional<Id> currentACSID() const override { return currentACSID_; }
    void markAcsCreated(Id fleetId) override;
    void reopenAcsPage() override;

    void reset() override;

private:
    void showFleetRoutesList();
    void drawRow(const FleetRoute& route);
    void drawRowButtons(const Group& row, const FleetRoute& route, bool isLocked);
    void showAvailableFleetSlot();
    void cancelFleetButtonCallback(Id routeId);

    void drawAcsButton(const Group& row, Point at, const FleetRoute& route);
    void acsBtnCallback(Id routeId);
    void drawSlotLine(const Group& panel, const AcsStatus& status);
    void drawInviteLine(const Group& panel, Id fleetId);
    void onNameInput(InputPhase phase);
    void showAcsInvitationsBtn(Point at);

    Group layer;
    ScrollView fleetRoutesList;
    Group noFleetLayer;
    Group fleetSlotLayer;
    Group fleetDetailLayer;
    /// By route, the buttons of those that lead no joint attack yet.
    std::map<Id, Button> fleetID2BtnTable;
    TextField playerNameInput;
    /// Holds the name field alone, which would show through whatever opens over its panel.
    Group playerNameHolder;

    /// The route whose joint-attack button was tapped last.
    std::optional<Id> currentRouteId;
    std::optional<Id> currentACSID_;
    bool awaitsInvitations = false;
};

} // namespace vantrel
