/*
 * Builds a row of tab heads with a page each and switches between them. The heads' actions share
 * one `State`, while the view holds it weakly, so copies of the handle act on the same tabs and
 * find nothing once the heads are gone. A touch and `makeTabActive` both pass through `makeActive`
 * to `activate`, which restyles the heads, shows the page and then runs the callback.
 */
#include "view/kit/TabView.h"

#include "view/kit/Kit.h"

namespace vantrel {
namespace {

constexpr ButtonStyle head{
    .label = type::light(18), .soundType = SoundName::switchTabSound, .isShowVisualEffect = false};
/// Keeps a label clear of the head's slanted ends.
constexpr double labelMargin = 26;

} // namespace

struct TabView::State {
    struct Tab {
        TabDescriptor descriptor;
        Button button;
        Group page;
    };

    // Turns an index that counts from 1 into a tab, or null when out of range, as for the initial
    // `current` of 0.
    const Tab* find(int index) const {
        return index >= 1 && index <= std::ssize(tabs) ? &tabs[index - 1] : nullptr;
    }

    void activate(int index) {
        current = index;
        for (const Tab& tab : tabs) {
            const bool active = &tab == find(index);
            tab.button.replaceImg(active ? tab.descriptor.activeImgSrc : tab.descriptor.imgSrc)
                .setLabelColor(active ? COLOR_LIGHT_CYAN : COLOR_LIGHT_BLUE);
            tab.page.setVisible(active);
        }
        // Last, so that the callback finds its page already visible.
        if (const Tab* tab = find(index); tab && callback)
            callback(index, tab->page);
    }

    void makeActive(int index) {
        if (index != current)
            activate(index);
    }

    Callback callback;
    std::vector<Tab> tabs;
    int current = 0;
};

TabView::TabView(Kit& kit, const Group& parent, std::vector<TabDescriptor> tabs, Callback callback)
    : layer(parent.addGroup()) {
    if (!layer)
        return;
    const auto made = std::make_shared<State>(State{std::move(callback)});
    state = made;
    for (TabDescriptor& tab : tabs) {
        ButtonStyle style = head.sized(tab.size);
        style.labelWidth = tab.size.width - labelMargin;
        // Taken before the tab is added, so the first head gets 1.
        const int index = static_cast<int>(made->tabs.size()) + 1;
        const Button button(kit, layer, style, tab.imgSrc, tab.at,
                            [made, index] { made->makeActive(index); });
        button.setLabel(tab.labelValue);
        // The descriptor is moved only now, as the button above still reads it.
        made->tabs.push_back({std::move(tab), button, layer.addGroup()});
    }
    // With no tabs this finds none, and the callback does not run.
    made->activate(1);
}

std::vector<TabDescriptor> TabView::row(const std::vector<std::string>& labels, Point centre, Size each) {
    std::vector<TabDescriptor> tabs;
    const auto count = std::ssize(labels);
    for (int i = 0; i < count; ++i) {
        // A single label counts as the first and gets the left picture.
        const std::string name = i == 0           ? "tab_three_left"
                                 : i == count - 1 ? "tab_three_right"
                                                  : "tab_three_middle";
        // Three heads of width 100 lie at -100, 0 and 100 from the centre; two lie at -50 and 50.
        const Point at = centre + Point{(i - (count - 1) / 2.0) * each.width, 0};
        tabs.push_back({labels[i], "res/ui/" + name + ".png", "res/ui/pressed_" + name + ".png", at, each});
    }
    return tabs;
}

void TabView::makeTabActive(int index) const {
    if (const auto alive = state.lock(); alive && layer)
        alive->makeActive(index);
}

void TabView::refresh() const {
    // Goes straight to `activate`, since `makeActive` would ignore the current tab.
    if (const auto alive = state.lock(); alive && layer)
        alive->activate(alive->current);
}

int TabView::currentVisibleIndex() const {
    const auto alive = state.lock();
    return alive && layer ? alive->current : 0;
}

Group TabView::view(int index) const {
    const auto alive = state.lock();
    return alive && alive->find(index) ? alive->find(index)->page : Group();
}

Button TabView::tabButton(int index) const {
    const auto alive = state.lock();
    return alive && alive->find(index) ? alive->find(index)->button : Button();
}

} // namespace vantrel
