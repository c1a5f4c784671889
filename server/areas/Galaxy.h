#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// What the player calls the thing at a position: a planet's or moon's name, the pirates, the nebula.
std::string placeName(const Call& call, const Coords& at, bool moon);

Json showSystem(Call& call);
Json scanPlanet(Call& call);

} // namespace vantrel::server
