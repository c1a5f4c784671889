#pragma once

#include "model/screens/IDetectRadarFleetView.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The fleets on their way to the player's planets and moons, and the ships of each.
class DetectRadarFleetView final : public Screen, public IDetectRadarFleetView {
public:
    explicit DetectRadarFleetView(Kit& kit) : Screen(kit) {}

    void show(const std::vector<DetectedFleet>& fleets) override;
    void showBlank() override;

private:
    void showFleetsList(const std::vector<DetectedFleet>& fleets);
    void addRoute(const Group& row, const DetectedFleet& fleet);
    void showFleetDetail(const DetectedFleet& fleet);

    Group layer;
    ScrollView incomingList;
};

} // namespace vantrel
