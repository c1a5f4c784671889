#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// The items on sale, held and in effect.
Object itemBlock(const Call& call);

/// An item won: the members `img`, `num` and `name`.
Object prizeRecord(const Call& call, int itemId, Count count);

Json listItems(Call& call);
Json buyItem(Call& call);
Json useItem(Call& call);
Json buyAndUseItem(Call& call);

} // namespace vantrel::server
