#pragma once

#include "view/kit/Button.h"

/// The few pieces that the heads-up display's bars and dialogs have in common.
namespace vantrel::hud {

inline constexpr Size mailButtonSize{69, 45};
inline constexpr Size badgeSize{29, 29};
inline constexpr std::string_view mailPicture = "res/ui/mail_op_btn.png";
inline constexpr std::string_view alertBadgePicture = "res/ui/opertion_bar_mail_noti_bg.png";

/// Light enough to be read on blue.
inline constexpr Color softRed{255, 110, 100};

/// A row of the overview and of the event list, and the distance from one to the next.
inline constexpr Size rowSize{509.2, 87.1};
inline constexpr double rowPitch = 97.1;
inline constexpr ScrollOptions listOptions{.padding = 4};

/// A group whose origin is the top-left corner of a row that is centred in `slot` of a list.
Group addRowGroup(const Group& slot, double listWidth);

/// A titled window in the middle of a layer, in content coordinates.
struct Window {
    /// What lies below the title band and inside the rim.
    Rect body;
    Point closeAt;
};

Window drawWindow(const Group& layer, Size size, std::string_view title, double titleSize = 22);

} // namespace vantrel::hud
