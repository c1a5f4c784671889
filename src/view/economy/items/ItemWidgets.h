#pragma once

#include <functional>
#include <string>
#include <vector>

#include "view/kit/AdjustBar.h"
#include "view/kit/ItemPicture.h"
#include "view/kit/RowTable.h"

namespace vantrel {

struct Lang;
struct StoreItem;

inline constexpr std::string_view darkMatterIcon = "res/ui/darkmatter_icon.png";
inline constexpr std::string_view priceTag = "res/ui/price_tag.png";
inline constexpr ButtonStyle purchaseButton{
    .picture = "res/ui/store_view_purchase.png", .size = {120, 42}, .soundType = SoundName::purchaseSound};

/// The player's dark matter as an icon at `at` with the amount after it.
class DarkMatterCount {
public:
    DarkMatterCount() = default;
    DarkMatterCount(const Game& game, const Group& parent, Point at);

    void refresh(const Game& game) const;

    Group layer;

private:
    Text amount;
};

/// A list of item rows, as the picker and the store show them, of which only those near the window
/// exist: a player may hold thousands of items.
class ItemList {
public:
    /// A row's own plane begins at its panel's left edge, halfway up.
    static constexpr double textX = 92;

    /// Writes what the caller's rows show over the panel and the item's picture, which opens the
    /// item's page. Buttons hand a drag that starts on them to `list`.
    using DrawRow =
        std::function<void(const Group& row, const StoreItem& item, int index, const ScrollView& list)>;

    /// Downloads the pictures that the items lack, and draws the rows in view again as they arrive.
    ItemList(Kit& kit, const Group& parent, Rect area, double rowHeight, std::vector<StoreItem> items,
             DrawRow drawRow);

    const TableView view;
};

/// The bar that asks how many of an item, from 1, to buy or use; its title says the verb and the item in
/// the language's order.
AdjustBarOptions askItemAmount(const Lang& lang, const std::string& verb, const StoreItem& item,
                               std::int64_t most, NumberCallback onOk);

} // namespace vantrel
