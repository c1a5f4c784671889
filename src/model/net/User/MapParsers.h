#pragma once

#include "model/state/StarMapRecords.h"

namespace vantrel {

class Json;

GalaxyPlanet galaxyPlanet(int position, const Json& json);
GalaxyNpc galaxyNpc(int id, const Json& json);
ServerBookmark serverBookmark(Id id, const Json& json);
SolarSystemRecord solarSystemRecord(const Json& json);
/// `ownAlliance` is the player's alliance, or 0.
TerritoryInfo territoryInfo(const Json& json, Id ownAlliance);
PirateInfo pirateInfo(const Json& json);
FortressTitle fortressTitle(const Json& json);
FortressInboundRoute fortressInboundRoute(const Json& json);
TournamentTarget tournamentTarget(const Json& json);
/// Always lists the player's alliance, under `ownAllianceName` when the server did not.
FortressWarInfo fortressWarInfo(const Json& json, const std::string& ownAllianceName);

} // namespace vantrel
