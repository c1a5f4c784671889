#pragma once

#include <utility>

#include "areas/Call.h"

namespace vantrel::server {

/// The coolest and the warmest of a planet at this position of its system.
std::pair<int, int> temperatures(int position);

/// The current planet's own figures.
Json planetInfo(const Call& call);
Json planetList(const Player& player);
Json planetPrices();

Json renamePlanet(Call& call);
Json abandonPlanet(Call& call);
Json movePlanetAnywhere(Call& call);

/// Moves the planet in the field `id`, with its moon, for `price` dark matter.
Json movePlanet(Call& call, const Coords& to, Count price);

} // namespace vantrel::server
