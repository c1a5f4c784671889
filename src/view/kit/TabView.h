#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/kit/Button.h"

namespace vantrel {

struct TabDescriptor {
    std::string labelValue;
    std::string imgSrc;
    std::string activeImgSrc;
    Point at;
    Size size;
};

/// A row of tab heads, each with a page of which one shows at a time. Tabs count from 1. This is a
/// handle, like `Button`; `Kit::tabView` makes one.
class TabView {
public:
    /// Hears which tab became active, with its page to fill. For tab 1 it runs during construction.
    using Callback = std::function<void(int index, const Group& page)>;

    TabView() = default;
    TabView(Kit& kit, const Group& parent, std::vector<TabDescriptor> tabs, Callback callback);

    /// Heads of the standard look side by side, centred on `centre`.
    static std::vector<TabDescriptor> row(const std::vector<std::string>& labels, Point centre, Size each);

    explicit operator bool() const { return layer.exists(); }
    /// Nothing happens for the tab that is active already.
    void makeTabActive(int index) const;
    /// Runs the callback again for the active tab.
    void refresh() const;
    /// 0 when the tab view is gone.
    int currentVisibleIndex() const;
    Group view(int index) const;
    Button tabButton(int index) const;
    void destroy() const { layer.remove(); }

private:
    struct State;

    Group layer;
    /// Owned by the heads' actions.
    std::weak_ptr<State> state;
};

} // namespace vantrel
