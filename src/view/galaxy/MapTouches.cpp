/*
 * Wraps touch listeners so that focus, the legend and the caller's listener act in one order, and
 * builds taps on that.
 */
#include "view/galaxy/MapTouches.h"

namespace vantrel {

void MapTouches::listen(const Node& node, std::function<void(const TouchEvent&)> listener) const {
    // The legend is captured as it is now, so it has to be set before listeners are added.
    node.onTouch([node, legend = legend, listener = std::move(listener)](const TouchEvent& event) {
        if (event.phase == TouchPhase::began)
            node.takeFocus(event);
        if (node.hasFocus(event)) {
            legend.setVisible(!event.isOver());
            listener(event);
        }
        return true;
    });
}

void MapTouches::onTap(const Node& node, Action action) const {
    listen(node, [node, action = std::move(action)](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended && node.bounds().contains(event.point))
            action();
    });
}

} // namespace vantrel
