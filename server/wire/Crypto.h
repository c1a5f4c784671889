#pragma once

#include <string>
#include <string_view>

namespace vantrel::server {

/// 32 lower-case hexadecimal digits.
std::string md5(std::string_view bytes);

/// 32 hexadecimal digits that nobody can guess, even while the game's own dice are seeded.
std::string randomToken();

/// What the state file holds in place of a password.
std::string hashPassword(std::string_view password, std::string_view salt);

/// Compares in constant time.
bool sameSecret(std::string_view a, std::string_view b);

} // namespace vantrel::server
