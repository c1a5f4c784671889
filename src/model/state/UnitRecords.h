#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/state/CommonRecords.h"

namespace vantrel {

/// An item that an order consumes beside its resources.
struct CostItem {
    int id = 0;
    std::int64_t num = 0; ///< Held.
    std::int64_t need = 0;
    std::string img; ///< Unchecked.
};

/// One effect of an alliance technology, with its values as the server words them.
struct TechBuff {
    std::string dscp;
    std::optional<std::string> current;
    std::optional<std::string> next;
};

/// A ship, a defence, a research or an alliance technology.
struct UnitRecord {
    int type_id = 0;
    int level = 0;
    int maxLevel = 0;
    std::int64_t max = 0;       ///< The most that can be ordered now.
    std::int64_t available = 0; ///< On the planet.
    ResourceCost cost;
    ResourceCost cost_overflow;
    std::optional<CostItem> costItem;
    std::vector<RequireEntry> require_list;
    bool enable = false;       ///< Requirements met.
    bool couldBuild = false;   ///< Affordable now.
    bool AlreadyBuild = false; ///< Cannot be ordered again.
    Seconds build_time = 0;    ///< Of one unit, or of the next level.
    Seconds left_time = 0;     ///< Of its queued order.
    std::int64_t build_num = 0;
    Seconds time_stamp = 0; ///< When `left_time` was taken from the queue.
    std::vector<TechBuff> buff;
};

struct ShipyardQueueEntry {
    int element = 0;        ///< The unit's id.
    std::int64_t count = 0; ///< Units ordered.
    double unit_time = 0;   ///< Seconds for one unit; may be 0.
    Seconds resttime = 0;   ///< For the whole order.
};

struct ResearchQueueEntry {
    int element = 0;
    int level = 0; ///< The level being researched.
    Seconds resttime = 0;
};

/// Minutes saved to their price in dark matter. 0 minutes finishes the order at once.
using SpeedUpPriceTable = std::map<int, std::int64_t>;
/// The server quotes either the one price of finishing at once or a choice of speed-ups.
using DarkMatterPrice = std::variant<std::int64_t, SpeedUpPriceTable>;

/// Damaged ships of one kind.
struct RepairGroup {
    static constexpr int waiting = 0;
    static constexpr int repairing = 1;

    Id id = 0;
    int ship_type = 0;
    int status = waiting;
    Seconds invalid_ts = 0; ///< When waiting ships are lost.
    Seconds end_ts = 0;     ///< When the repair is done.
    Seconds total_time = 0;
    std::int64_t ship_num = 0;
    std::optional<std::int64_t> left_num;
    double metal = 0;
    double cry = 0;
    double deu = 0;
};

struct RepairPage {
    int current_page = 1;
    int max_page = 1;
    int current_slot = 0;
    int max_slot = 0;
    std::vector<RepairGroup> list;
};

struct RepairQueueEntry {
    Id id = 0;
    Seconds end_ts = 0;
};

} // namespace vantrel
