#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel::utf8 {

/// The text with every byte that is not part of a valid character replaced by U+FFFD.
std::string repaired(std::string_view text);

/// The longest beginning of at most `maxBytes` that ends on a whole character.
std::string_view truncated(std::string_view text, std::size_t maxBytes);

} // namespace vantrel::utf8
