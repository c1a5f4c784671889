#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// Carries out the operation that the request names.
Json perform(Call& call, std::string_view script);

} // namespace vantrel::server
