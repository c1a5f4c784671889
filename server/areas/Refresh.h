#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// The answer that reloads the whole current planet.
Json planetRefresh(Call& call);

/// Lets `act` carry out an order and answers with the planet; a refusal takes the place of `block`.
/// With the field `dm`, only quotes the price of hurrying the order that `running` finds.
Json answerOrder(Call& call, const char* block, Order& (*running)(Call&), void (*act)(Call&));

/// The plain refresh, which may also switch planets.
Json refresh(Call& call);

/// Sets the alarm and badge counters that the refresh and every chat answer both carry.
void addAlerts(const Call& call, Object& answer);

} // namespace vantrel::server
