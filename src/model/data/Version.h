#pragma once

#include <string_view>

namespace vantrel {

/// Sent with every request; the server turns away clients that are too old.
inline constexpr int g_client_vesion = 123;
inline constexpr std::string_view g_client_display_version = "1.2.3";

} // namespace vantrel
