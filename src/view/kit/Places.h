#pragma once

#include <string>

namespace vantrel {

/// "[1:24:7]"
std::string coordsText(int galaxy, int system, int position, char separator = ':');

/// The picture of a planet at that position of its system. There is one for any number.
std::string planetPicture(int position);

} // namespace vantrel
