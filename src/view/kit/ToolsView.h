#pragma once

#include <string_view>

#include "model/screens/IToolsView.h"
#include "platform/Scene.h"

namespace vantrel {

class Kit;

enum class TooltipStyle {
    above,      ///< Its tail points down.
    below,      ///< Its tail points up.
    large,      ///< Room for a few lines: as wide as asked for, and as tall as they need.
    largeAbove, ///< As large, but standing on the point, the tip of its tail there: it grows upwards.
};

/// Feedback that comes and goes: toasts, the tooltip and the waiting cursor.
class ToolsView final : public IToolsView {
public:
    explicit ToolsView(Kit& kit) : kit(kit) {}

    void showToastMsg(const std::string& text, ToastOptions options = {}) override;
    void showItemToast(const std::vector<DropItem>& items, Millis delay) override;

    /// One at a time. Without a width it is sized to the text.
    void ShowTooltip(const Group& parent, Point at, std::string_view text, std::optional<double> width = {},
                     TooltipStyle style = TooltipStyle::above);
    void destroyTooltip() { bubble_group.remove(); }
    /// Any touch in that area of `parent` takes the tooltip away, and goes on to what was drawn there before.
    void dropTooltipOnTouch(const Group& parent, Rect area);

    void showWaitingCursor() override;
    void hideWaitingCursor() override { loading_layer.remove(); }

private:
    Group addToast(const ToastOptions& options);

    Kit& kit;
    Group loading_layer;
    Group bubble_group;
};

} // namespace vantrel
