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
    virtual void reloadLang() {}
};

} // namespace vantrel
