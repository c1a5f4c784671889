#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// The galaxy fortress as its system on the star map shows it.
Object arenaRecord(const Call& call);

/// The war over the fortress: who fights, and the alliance's fleets on their way.
Json showFortressWar(Call& call);
/// Its titles, for the leader of the alliance that holds it.
Json showFortressTitles(Call& call);
/// Gives a free title of the fortress that the player's alliance holds; for its leader alone.
Json assignFortressTitle(Call& call);
/// Players whose names contain the search text, as a bare list.
Json searchPlayers(Call& call);
/// The fleets flying to the fortress, the player's own among them.
Json listFortressFleets(Call& call);

} // namespace vantrel::server
