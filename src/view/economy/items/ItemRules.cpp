/*
 * Decides which items a screen offers and computes the figures shown beside them. getTargetItems
 * turns a context into an ordered list of item types and collects the items of each from the sale
 * and held lists of ServerState. isInCategory sorts single items by their type number, while
 * purchaseBound and promoteRate work from prices. The functions keep nothing between calls and
 * only read the state they are given.
 */
#include "view/economy/items/ItemRules.h"

#include <algorithm>

#include "model/state/ServerState.h"
#include "util/MathUtil.h"
#include "view/kit/StoreItemType.h"

namespace vantrel {
namespace {

using namespace StoreItemType;

constexpr std::int64_t boundWithoutPrice = 1000;

// The order inside each list is the order in which the items are offered. Once the repair slots
// are at their maximum, BOOST_REPAIR no longer offers another slot.
std::vector<int> typesFor(UsingItemContext context, bool reachMaxRepairSlot) {
    using enum UsingItemContext;
    switch (context) {
    case ADD_RES: return {metal, deuterium, crystal, bulkMetal, bulkDeuterium, bulkCrystal};
    case ADD_METAL_RES: return {metal, bulkMetal};
    case ADD_CRY_RES: return {crystal, bulkCrystal};
    case ADD_DEU_RES: return {deuterium, bulkDeuterium};
    case BOOST_MOON_CREATE: return {moonBoost};
    case INSTANT_BUILDING_CONSTRUCT:
    case INSTANT_RESEARCH:
    case INSTANT_SHIPS_CONSTRUCT:
    case INSTANT_DEFENSES_CONSTRUCT:
    case INSTANT_REPAIR: return {speedUp};
    case INSTANT_WARP_GATE_CD: return {warpGateCharge};
    case ADD_PLANET_FIELD: return {planetFields};
    case PLANET_BUFF: return {moonBoost, fleetSlots, storageBoost};
    case BOOST_CIVIL_FLEET: return {fuelBoost, cargoBoost};
    case BOOST_BATTLE_FLEET: return {spyBoost};
    case MOVE_PLANET_SPECIFIED: return {planetShifter};
    case ACS_SLOT:
    case SHIP_PLANNER: return {planning};
    case OFFICER_BAR: return {engineer, technocrat, admiral, commander, geologist};
    case OFFICER_COMMANDER: return {commander};
    case BOOST_REPAIR:
        return reachMaxRepairSlot ? std::vector{repairBoost} : std::vector{repairBoost, repairSlot};
    case EXP_ITEM: return {crewExperience};
    case BP_PACK: return {blueprintPack};
    case GOLDEN_KEY: return {goldenKey};
    case SILVER_KEY: return {silverKey};
    }
    // A context without a case offers no items.
    return {};
}

std::vector<StoreItem> itemsOfType(const ServerState& state, int type) {
    std::vector<StoreItem> items;
    for (const StoreItem& onSale : state.sellingItem) {
        // Only the copy is set to 0. An item on sale counts as not held until the held list says
        // otherwise.
        if (onSale.type == type)
            items.emplace_back(onSale).num = 0;
    }
    for (const StoreItem& held : state.holdItem) {
        if (held.type != type)
            continue;
        // An item both on sale and held appears once, with the details from the sale and the count
        // from the held list: on sale and held 3 times, it is one entry with num 3. The count is
        // replaced, not added.
        if (const auto listed = std::ranges::find(items, held.id, &StoreItem::id); listed != items.end())
            listed->num = held.num;
        else
            items.push_back(held);
    }
    return items;
}

} // namespace

bool isInCategory(const StoreItem& item, StoreCategory category) {
    // Both ends are included. The ranges depend on the numeric order of the type constants, so a
    // new type numbered between two ends joins that category by itself.
    const auto within = [&item](int first, int last) { return item.type >= first && item.type <= last; };
    switch (category) {
    case StoreCategory::recommended: return item.recommend;
    case StoreCategory::speedUp: return item.type == speedUp;
    case StoreCategory::resources: return within(metal, bulkCrystal);
    case StoreCategory::functions: return within(planetFields, supplyDrop) || within(planning, repairSlot);
    case StoreCategory::officers: return within(engineer, geologist) || item.type == crewExperience;
    case StoreCategory::all: break;
    }
    return true;
}

std::vector<StoreItem> getTargetItems(const ServerState& state, UsingItemContext context) {
    std::vector<StoreItem> offered;
    for (const int type : typesFor(context, state.reachMaxRepairSlot))
        std::ranges::move(itemsOfType(state, type), std::back_inserter(offered));
    return offered;
}

std::int64_t purchaseBound(double darkMatter, std::optional<std::int64_t> price) {
    // No price and a price of 0 are treated alike, which also keeps 0 out of the division below.
    if (price.value_or(0) == 0)
        return boundWithoutPrice;
    // With 2500 dark matter and a price of 400, 6.25 gives 6. With 300 it would be 0, and is
    // raised to 1.
    return std::max<std::int64_t>(MathUtil::getNumIntPart(darkMatter / static_cast<double>(*price)), 1);
}

std::optional<std::string> promoteRate(const StoreItem& item) {
    const auto now = item.current_price;
    const auto before = item.original_price;
    // A discount needs both prices, with the current one at least 0 and below the original. The
    // original is therefore above 0 when it divides.
    if (!now || !before || *now < 0 || *now >= *before)
        return std::nullopt;
    const double percentPaid = static_cast<double>(*now) * 100 / static_cast<double>(*before);
    // Paying 150 instead of 200 is 75 percent, shown as "25%". A current price of 0 gives "100%".
    return std::to_string(100 - MathUtil::toInt(percentPaid)) + "%";
}

} // namespace vantrel
