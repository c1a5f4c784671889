#pragma once

#include <string>
#include <string_view>

namespace vantrel {

/// Case mapping of UTF-8 text in any script, whatever the locale.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

} // namespace vantrel
