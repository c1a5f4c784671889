#pragma once

#include "areas/Call.h"
#include "rules/Units.h"

namespace vantrel::server {

/// The members that the records of buildings, technologies and crafts share.
Object offer(const Call& call, const Stock& cost, Time seconds, const Requirements& needs);

/// Takes the order's cost from the planet. With the field `instant`, dark matter makes up for whatever is
/// lacking and for the time, so that the order comes back with no work left.
Order payFor(Call& call, Order order);

/// The order for the unit that a field names; refuses when there is none.
Order& orderNamed(const Call& call, std::vector<Order>& queue, const char* field);

/// The answer that only names the price of hurrying an order: one number, or for a long one a table.
Json quote(const char* block, const Order& order);

/// Takes the minutes in the field `time` off the order, or all of them, for dark matter.
void hurry(Call& call, Order& order);

/// Hands over whatever was just made due.
void settle(Player& player);

/// Takes the order out of its queue and refunds what it has not yet delivered.
void cancel(Call& call, std::vector<Order>& queue, const Order& order);

} // namespace vantrel::server
