#pragma once

#include <vector>

namespace vantrel {

struct DetectedFleet;

/// The hostile fleets that the radar has found.
class IDetectRadarFleetView {
public:
    virtual ~IDetectRadarFleetView() = default;

    virtual void show(const std::vector<DetectedFleet>& /*fleets*/) {}
    /// For an answer without a list: an empty panel, which leaves the alarm as it is.
    virtual void showBlank() {}
};

} // namespace vantrel
