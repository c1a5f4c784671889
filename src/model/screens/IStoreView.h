#pragma once

#include <string>

namespace vantrel {

/// The item store.
class IStoreView {
public:
    virtual ~IStoreView() = default;

    /// Asks for the items; the store opens when they arrive.
    virtual void getStoreItem() {}
    /// True while it waits for them.
    virtual bool isNeedToShow() const { return false; }
    virtual void show() {}
    /// The held count of the item that the selling tab shows.
    virtual void refreshSellingTabItemNum(const std::string& /*text*/) {}
    /// After a purchase: shows the dark matter left, and forgets the inventory tab until it is next chosen.
    virtual void refreshAfterPurchase() {}
    /// After an item was used: draws the inventory tab again at once.
    virtual void refreshInventory() {}
};

} // namespace vantrel
