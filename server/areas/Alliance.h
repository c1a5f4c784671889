#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// The player's alliance, the one applied to, or none, as every alliance answer and the planet refresh
/// describe it.
Json allianceBlock(const Call& call);

/// The player's alliance as it now stands, after whatever changed it, under that `code`.
Json allianceAnswer(const Call& call, const char* code);

Json showAlliance(Call& call);
/// Founding, searching, applying and quitting, by the field `mode`.
Json alliancePage(Call& call);
Json cancelApplication(Call& call);
/// What the owner and the senators do, by the field `edit`.
Json manageAlliance(Call& call);
/// Takes the player's daily share of the storage into the main planet.
Json claimStorage(Call& call);
Json sendCircular(Call& call);

Json switchDepot(Call& call);

} // namespace vantrel::server
