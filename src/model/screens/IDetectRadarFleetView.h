#pragma once

#include <vector>

namespace vantrel {

struct DetectedFleet;

/// The hostile fleets that the radar has found.
class IDetectRadarFleetView {
public:
    virtual ~IDetectRadarFleetView() = default;

    virtual void show(const std::vector<DetectedFleet>& /*fleets*/) {}
};

} // namespace vantrel
