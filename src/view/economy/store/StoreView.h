#pragma once

#include <map>
#include <vector>

#include "model/screens/IStoreView.h"
#include "view/economy/items/ItemRules.h"
#include "view/economy/items/ItemWidgets.h"
#include "view/economy/store/StoreRow.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The item store: one tab sells items for dark matter, the other uses those held, and a column of
/// categories narrows either. A tab is drawn on its first visit and then stays as it is, scrolled
/// where the player left it, while answers change only its figures.
class StoreView final : public Screen, public IStoreView {
public:
    explicit StoreView(Kit& kit) : Screen(kit), adjustBar(kit) {}

    void getStoreItem() override;
    bool isNeedToShow() const override { return isWaitingForItems; }
    void show() override;
    void refreshSellingTabItemNum(const std::string& count) override;
    void refreshAfterPurchase() override;
    void refreshInventory() override;
    void reset() override { isWaitingForItems = false; }

private:
    enum Tab { selling = 1, inventory };

    void closeButtonCallback();
    void tabCallback(Tab tab, const Group& page);
    void showTabHint(Tab tab);
    ArrowTarget tabArrowTarget() const;

    void drawTab(Tab tab, const Group& page);
    void drawRows(Tab tab, const Group& page, StoreCategory category);
    /// The rows are drawn as they come into view.
    void drawRow(Tab tab, const Group& row, const ScrollView& list, const StoreItem& item,
                 StoreCategory category, bool isLast);
    void drawCategories(Tab tab, const Group& page, StoreCategory current);
    void drawDarkMatter(Tab tab, const Group& page);
    void chooseCategory(Tab tab, const Group& page, StoreCategory category);

    void operationBtnCallback(Tab tab, const StoreItem& item, StoreCategory category);
    void askToBuy(const StoreItem& item, StoreCategory category);
    void askToUse(const StoreItem& item);

    bool isWaitingForItems = false;
    Group layer;
    /// The framed area of the column and the list.
    Rect body;
    TabView tabview;
    AdjustBar adjustBar;
    /// Shared by both tabs.
    StoreCategory lastTimeMyItemCategory = StoreCategory::recommended;
    /// The item chosen for use last, to whose row a list scrolls.
    std::optional<int> rec_item_id;
    int lastBoughtId = 0;
    std::map<Tab, DarkMatterCount> dmNum;
    /// How many of an item on sale the player holds, as the last answer said, and its text in the row
    /// while the row is drawn.
    struct Owned {
        void set(const std::string& figure);

        std::string count;
        OwnedCount shown;
    };
    /// Of the selling tab's rows, by item id.
    std::map<int, Owned> ownedCounts;
    /// Which the arrow to the inventory tab must leave in view: those of the selling rows drawn.
    std::vector<Button> sellingButtons;
};

} // namespace vantrel
