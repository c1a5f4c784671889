#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// The allies, the enemies and the requests that wait for an answer.
Json listRelations(Call& call);
/// Other alliances by name, each with how the player's alliance stands with it.
Json searchRelations(Call& call);
/// Requests, accepts or ends an alliance, or marks an enemy, by the field `status`.
Json changeRelation(Call& call);

} // namespace vantrel::server
