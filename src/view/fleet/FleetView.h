#pragma once

#include <string>

#include "model/screens/IFleetView.h"
#include "model/state/FleetRecords.h"
#include "view/fleet/MissionPage.h"
#include "view/fleet/ShipPage.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The wizard through which every fleet leaves a planet: the flagship offer, the ship page, the choice
/// of planet or moon, and the mission page. It holds the order and leads from step to step; the pages
/// only draw and collect. WizardOptions.cpp draws the two steps that are not always asked.
class FleetView final : public Screen, public IFleetView {
public:
    explicit FleetView(Kit& kit);

    void setMissionInfo(const MissionTarget& target) override;
    void start(FleetMode mode) override;
    void show(FleetMode mode) override;
    void showNextStepPage() override;
    void refreshAfterUserItem() override;
    void sendFleetSuccess() override;
    void sendFleetFail() override;
    void destroy() override;
    bool isNextPageShowing() const override { return nextPage.isShown(); }
    void reset() override { destroy(); }

private:
    /// Each gives the text of the first rule that is broken, or "".
    std::string startRefusal() const;
    std::string selectionRefusal() const;
    bool isEnoughShipExist();
    bool hasFlagship() const;
    bool isFleetSizeMode() const;

    void showFlagshipOption();
    void drawFlagship(const Group& offer);
    void showMoonOption();

    void fillContent(Id flagship);
    void backStep();
    void nextStep();
    void sendSandBoxFleet();
    void requestPreview();
    void isFlyTimeOverPirateCD();
    void sendFleet();
    void deductSentFleet();

    Group layer;
    MissionRequest missionInfo;
    bool targetHasMoon = false;
    FleetMode current_mode = FleetMode::MODE_NEXT;
    AdjustBar adjustBar;
    ShipPage shipPage;
    MissionPage nextPage;
};

} // namespace vantrel
