#pragma once

#include "model/state/FleetRecords.h"

namespace vantrel {

class Json;

/// An entry of the list of fleets in flight.
FleetRoute fleetRoute(const Json& json);
/// The fleet that has just been sent.
FleetRoute dispatchedRoute(const Json& json);
MissionPreview missionPreview(const Json& json);
AcsInvitation acsInvitation(const Json& json);
AcsStatus acsStatus(const Json& json);
AllianceDeploy allianceDeploy(const Json& json);
DetectedFleet detectedFleet(const Json& json);
/// Without its troops and the end of its leg.
VisionEntry visionEntry(const Json& json);

} // namespace vantrel
