#pragma once

#include <optional>
#include <string>

#include "platform/Scene.h"

namespace vantrel {

class Kit;
struct StoreItem;

/// How many of an item on sale the player holds, right-aligned after its label.
class OwnedCount {
public:
    OwnedCount() = default;
    OwnedCount(const Kit& kit, const Group& row);

    void set(const std::string& count) const;

private:
    Text ownDscpText;
    Text ownNumValueText;
};

/// What the store writes into the rows of an `ItemList`.
namespace StoreRow {

/// The present price, else the list price.
std::optional<std::int64_t> price(const StoreItem& item);
/// The record's count, or question marks when it has none.
std::string num(const StoreItem& item);

/// Name, description or cool-down, price, and the count held, which a purchase changes.
OwnedCount drawOnSale(Kit& kit, const Group& row, const StoreItem& item, const std::string& owned);
/// Name, description or cool-down, and count. They leave `room` free before the row's button.
void drawHeld(Kit& kit, const Group& row, const StoreItem& item, double room);

} // namespace StoreRow
} // namespace vantrel
