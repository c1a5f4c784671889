#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>

#include "model/state/Id.h"
#include "platform/Clock.h"

namespace vantrel {

/// Unit or resource id to amount, by ascending id.
using UnitCounts = std::map<int, std::int64_t>;

struct SystemCoord {
    int galaxy = 0;
    int system = 0;

    auto operator<=>(const SystemCoord&) const = default;
};

struct ResourceCost {
    double metal = 0;
    double crystal = 0;
    double deuterium = 0;

    /// By resource id, 901 to 903. Any other id gives 0.
    double operator[](int resourceId) const;
    /// Any other id changes nothing.
    void set(int resourceId, double amount);
    bool operator==(const ResourceCost&) const = default;
};

struct RequireEntry {
    int id = 0;    ///< The unit required.
    int own = 0;   ///< Level held.
    int count = 0; ///< Level needed.

    bool isOpen() const { return count > own; }
};

/// A prize or a piece of loot. `img` is the server's word and must be checked before it joins a path.
struct DropItem {
    std::string img;
    std::int64_t num = 0;
    std::string name;
};

} // namespace vantrel
