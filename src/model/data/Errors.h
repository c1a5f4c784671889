#pragma once

#include <string>
#include <string_view>

namespace vantrel {

struct Lang;

/// What to tell the player of a server error: our own text for the code, else the server's message.
std::string errorText(const Lang& lang, int code, std::string_view err_msg);

} // namespace vantrel
