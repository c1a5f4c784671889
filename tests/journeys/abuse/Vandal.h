#pragma once

#include <string>

#include "platform/Random.h"

namespace vantrel {

/// A JSON text with a few of its values dropped, of another type, out of all range or malicious.
/// What is not JSON comes back as it is.
std::string vandalise(const std::string& text, Random& random);

} // namespace vantrel
