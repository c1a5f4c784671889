/*
 * Checks which items the picker offers for a purpose, and how prices turn into a discount and a
 * purchase limit. The picker test merges items on sale with items held, and the price test works
 * on plain numbers.
 */
#include <gmock/gmock.h>

#include "model/state/ServerState.h"
#include "view/economy/items/ItemRules.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::Pair;

std::vector<std::pair<int, std::int64_t>> offered(const ServerState& state, UsingItemContext context) {
    std::vector<std::pair<int, std::int64_t>> idsAndCounts;
    for (const StoreItem& item : getTargetItems(state, context))
        idsAndCounts.emplace_back(item.id, item.num);
    return idsAndCounts;
}

TEST(ItemRules, ThePickerOffersTypeByTypeWhatIsOnSaleThenWhatIsOnlyHeld) {
    ServerState state;
    state.sellingItem = {{.id = 1, .type = 26}, {.id = 2, .type = 25, .num = 9}, {.id = 3, .type = 25}};
    // Item 2 shows 0 because the count offered is the number held, not the 9 in the sale entry.
    // Item 3 is in both lists and appears once, with 5. Type 1 does not belong to this purpose.
    state.holdItem = {{.id = 4, .type = 25, .num = 1}, {.id = 3, .type = 25, .num = 5}, {.id = 5, .type = 1}};
    EXPECT_THAT(offered(state, UsingItemContext::BOOST_REPAIR),
                ElementsAre(Pair(2, 0), Pair(3, 5), Pair(4, 1), Pair(1, 0)));

    state.reachMaxRepairSlot = true;
    // One of the four offers goes, which leaves as many as there are of type 25.
    EXPECT_EQ(offered(state, UsingItemContext::BOOST_REPAIR).size(), 3u);
}

TEST(ItemRules, PricesGiveTheDiscountAndTheMostToBuy) {
    const auto rate = [](std::optional<std::int64_t> now, std::optional<std::int64_t> before) {
        return promoteRate({.current_price = now, .original_price = before}).value_or("none");
    };
    EXPECT_EQ(rate(80, 100), "20%");
    // One third of the price is 66.7% off, rounded to 67%.
    EXPECT_EQ(rate(1, 3), "67%");
    EXPECT_EQ(rate(5, 5), "none");
    EXPECT_EQ(rate(5, {}), "none");
    // With an original price of 0 there is nothing to divide by, so no rate is given.
    EXPECT_EQ(rate(-1, 0), "none");

    EXPECT_EQ(purchaseBound(99, 20), 4);
    // 19 / 20 is 0 in whole numbers, but the bound does not go below 1. A price of 0 or none gives
    // 1000 instead of a division.
    EXPECT_EQ(purchaseBound(19, 20), 1);
    EXPECT_EQ(purchaseBound(19, 0), 1000);
    EXPECT_EQ(purchaseBound(19, {}), 1000);
}

} // namespace
} // namespace vantrel
