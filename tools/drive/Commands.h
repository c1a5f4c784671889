#pragma once

#include <string_view>

#include "util/Json.h"

namespace vantrel {

class Driver;

/// Runs one line of the driver's command language, and gives its answer.
Json runCommand(Driver& driver, std::string_view line);

} // namespace vantrel
