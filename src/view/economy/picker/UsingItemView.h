#pragma once

#include "model/screens/IUsingItemView.h"
#include "view/economy/items/ItemWidgets.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The item picker: a panel of the items that serve one purpose, held or on sale. A row uses a held
/// item or buys and uses one at once; where the item is spent elsewhere, as a key is, it only buys.
class UsingItemView final : public Screen, public IUsingItemView {
public:
    explicit UsingItemView(Kit& kit) : Screen(kit), adjustBar(kit) {}

    void show(UsingItemContext context, std::optional<Id> targetId) override;
    /// A panel that was closed after its request failed waits no longer.
    bool isNeedToShow() const override { return isWaitingForItems && layer; }
    void FillWithContent() override;
    bool isShowing() const override { return layer.exists(); }
    void close() override;
    void refreshDarkMatter() override { dmNumText.refresh(game); }

private:
    enum class Mode { mode_default, mode_buy };
    enum class Deal { buy, use, buyAndUse };

    static Mode checkMode(UsingItemContext context);
    Deal dealFor(const StoreItem& item) const;
    const std::string& verbOf(Deal deal) const;

    void drawDarkMatter(Rect listArea);
    void drawTexts(const Group& row, const StoreItem& item);
    /// Gives the button that takes one.
    Button drawButtons(const Group& row, const StoreItem& item, const ScrollView& list);
    double actionLabelSize(Deal deal) const;
    bool wantsTutorialArrow() const;

    void multiBtnCallback(const StoreItem& item);
    void oneBtnCallback(const StoreItem& item) { send(item, 1); }
    void send(const StoreItem& item, std::int64_t count);

    UsingItemContext itemType = UsingItemContext::ADD_RES;
    /// The building or the crew that the item is for.
    std::optional<Id> build_id;
    bool isWaitingForItems = false;
    Group layer;
    DarkMatterCount dmNumText;
    AdjustBar adjustBar;
};

} // namespace vantrel
