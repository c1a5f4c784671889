#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/screens/IUsingItemView.h"
#include "model/state/ItemRecords.h"

namespace vantrel {

struct ServerState;

enum class StoreCategory { recommended, all, speedUp, resources, functions, officers };

bool isInCategory(const StoreItem& item, StoreCategory category);

/// The items that serve a context, type by type: those on sale, then those that are only held.
/// Each carries the count held.
std::vector<StoreItem> getTargetItems(const ServerState& state, UsingItemContext context);

/// How many an amount bar offers at that price. Never below 1: it is the server that refuses.
std::int64_t purchaseBound(double darkMatter, std::optional<std::int64_t> price);

/// The discount as "20%", or nothing.
std::optional<std::string> promoteRate(const StoreItem& item);

} // namespace vantrel
