#pragma once

#include <cstdint>

namespace vantrel {

/// The number under which the server keeps something that play creates: a player, an alliance, a planet,
/// a fleet, a mail. These can outgrow an int, which serves for the fixed kinds: units, items, tasks.
using Id = std::int64_t;

} // namespace vantrel
