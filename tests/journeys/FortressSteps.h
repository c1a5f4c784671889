#pragma once

#include "journeys/Journey.h"

namespace vantrel {

/// On the fortress's titles page: taps the grant button in the row of that title, scrolling the list
/// until the row shows. The row is found by the title's icon, so it works in every language.
void grantTitle(Journey& player, int titleId);

} // namespace vantrel
