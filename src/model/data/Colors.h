/*
 * Names the shared colours as compile-time constants, each given as red, green and blue from 0 to
 * 255.
 */
#pragma once

#include "platform/Geometry.h"

namespace vantrel {

inline constexpr Color COLOR_RED{243, 3, 14};
inline constexpr Color COLOR_WHITE{255, 255, 255};
inline constexpr Color COLOR_GREEN{11, 173, 36};
inline constexpr Color COLOR_ORANGE{248, 119, 33};
inline constexpr Color COLOR_YELLOW{255, 211, 92};
inline constexpr Color COLOR_CYAN{63, 159, 214};
inline constexpr Color COLOR_LIGHT_BLUE{91, 199, 237};
inline constexpr Color COLOR_LIGHT_CYAN{191, 242, 255};

} // namespace vantrel
