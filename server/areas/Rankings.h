#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// A player of the rankings who lives beyond the player's universe, and answers mail as the residents
/// do; null for any other id.
const char* distantPlayerName(int id);

/// The rankings of players (`who` 1, or 3 for the stretch around the player) and of alliances (`who` 2)
/// in the category `type`, with the running tournament.
Json showRankings(Call& call);
/// The tournaments that the player `uid` played to their end, in no particular order.
Json listTournamentResults(Call& call);
/// Signs the player up for the coming tournament (`match` 1) or takes the sign-up back (0).
Json signUpForTournament(Call& call);
/// Takes the player out of the tournament under way.
Json quitTournament(Call& call);

} // namespace vantrel::server
