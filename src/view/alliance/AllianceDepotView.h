#pragma once

#include "model/screens/IAllianceDepotView.h"
#include "model/state/FleetRecords.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The alliance depot: on one tab the joint attacks that others invited the player to, each joined
/// through the fleet wizard; on the other the fleets stationed with allies, with their state, the time
/// they count down, their ships and the key that calls one home. Every opening asks first.
class AllianceDepotView final : public Screen, public IAllianceDepotView {
public:
    explicit AllianceDepotView(Kit& kit) : Screen(kit) {}

    void show(int tab = 1) override;
    bool isNeedToShow() const override { return isNeedToShow_; }
    void fillContent() override;
    bool isShowing() const override { return bool(layer); }
    void reset() override;

private:
    void drawInvitations(const Group& tab, Rect list);
    void drawDeploys(const Group& tab, Rect list);
    void drawDeployRow(const Group& row, const ScrollView& view, const AllianceDeploy& deploy);

    Group layer;
    TabView tabview;
    bool isNeedToShow_ = false;
    int targetTabIndex = 1;
};

/// The status word of a stationed fleet, and the time it counts down; nothing for a state that is
/// none of approaching, returning and staying.
struct DeployCountdown {
    const std::string* status = nullptr;
    std::optional<Seconds> time;
};
DeployCountdown deployCountdown(const Lang& lang, const AllianceDeploy& deploy);

} // namespace vantrel
