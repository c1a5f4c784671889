#pragma once

#include "view/kit/Button.h"

/// What the pages of the start screen's dialog have in common.
namespace vantrel::startLayout {

inline constexpr Point titleAt{400, 83};
inline constexpr TextStyle titleStyle = type::dialogTitle;
inline constexpr double titleWidth = 330;
inline constexpr ButtonStyle rowButton{"res/ui/mail_item_bg.png", {267, 38}, type::medium(20), {}, 240};
inline constexpr ButtonStyle leftArrow{"res/ui/left_indicator.png", {47, 50}};
inline constexpr ButtonStyle rightArrow{"res/ui/right_indicator.png", {47, 50}};
inline constexpr Point dotsAt{400, 322};
inline constexpr double footY = 378;

/// Rows count from 0.
constexpr double rowY(std::size_t row) {
    return 156 + 56 * static_cast<double>(row);
}

} // namespace vantrel::startLayout
