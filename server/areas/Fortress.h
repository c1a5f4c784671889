#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// The galaxy fortress as its system on the star map shows it.
Object arenaRecord(const Call& call);

/// The war over the fortress: who fights, and the alliance's fleets on their way.
Json showFortressWar(Call& call);
/// Its titles, for the leader of the alliance that holds it.
Json showFortressTitles(Call& call);
/// The fleets flying to the fortress, the player's own among them.
Json listFortressFleets(Call& call);

} // namespace vantrel::server
