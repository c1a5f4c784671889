#pragma once

#include "view/kit/Styles.h"

/// What the parts of the building panel line up with. Heights are the phone's.
namespace vantrel::buildingLayout {

inline constexpr double portraitX = 142;
inline constexpr double columnLeft = 282, columnWidth = 488;
inline constexpr double columnRight = columnLeft + columnWidth;
inline constexpr double columnX = columnLeft + columnWidth / 2;
/// The line of what the building does at its present level.
inline constexpr double figureY = 150;

inline constexpr TextStyle captionStyle = type::body(17, COLOR_LIGHT_CYAN, anchor::left);
inline constexpr TextStyle valueStyle = type::medium(18, COLOR_LIGHT_BLUE, anchor::right);

} // namespace vantrel::buildingLayout
