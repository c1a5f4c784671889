#pragma once

#include "view/kit/Styles.h"

/// What the parts of the building panel line up with. Heights are the phone's.
namespace vantrel::buildingLayout {

inline constexpr double portraitX = 142;
inline constexpr double columnLeft = 282, columnWidth = 488;
inline constexpr double columnRight = columnLeft + columnWidth;
inline constexpr double columnX = columnLeft + columnWidth / 2;
inline constexpr double textLeft = columnLeft + 14, textWidth = columnWidth - 28;
/// The line of what the building does at its present level.
inline constexpr double figureY = 150;
inline constexpr Size figureSize{columnWidth, 44};
inline constexpr std::string_view figureBacking = "res/ui/shipoverview_row_bg.png";

inline constexpr TextStyle captionStyle{font::helvetica, 17, COLOR_LIGHT_CYAN, anchor::left};
inline constexpr TextStyle valueStyle = type::medium(18, COLOR_LIGHT_BLUE, anchor::right);

} // namespace vantrel::buildingLayout
