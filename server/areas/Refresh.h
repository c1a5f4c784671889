#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// The answer that reloads the whole current planet.
Json planetRefresh(Call& call);

/// Carries out an order and answers with the planet. A refusal takes the place of the order's own block.
Json refreshAfter(Call& call, const char* block, void (*order)(Call&));

/// The plain refresh, which may also switch planets.
Json refresh(Call& call);

/// Sets the alarm and badge counters that the refresh and every chat answer both carry.
void addAlerts(const Call& call, Object& answer);

} // namespace vantrel::server
