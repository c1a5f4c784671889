#pragma once

#include <optional>
#include <string_view>

#include "view/kit/Kit.h"

namespace vantrel {

/// The frame of a dialog, which stands in the middle of the screen. Places are content coordinates.
struct DialogStyle {
    std::string_view frame = picture::dialogFrame;
    Size size;
    double titleY = 0;
    TextStyle title = type::dialogTitle;
    double titleWidth = 380;
    /// With it, a button on the title's line removes the dialog.
    std::optional<double> closeX;
    ButtonStyle closeButton = button::smallClose;
};

/// A modal layer with that frame and title, for the caller to fill. Removing it closes the dialog.
Group addDialog(Kit& kit, const Group& parent, const DialogStyle& style, std::string_view title);

} // namespace vantrel
