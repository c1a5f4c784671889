#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

struct Lang;

/// "Page: 2/5"
std::string shareText(const std::string& label, std::int64_t part, std::int64_t whole);

/// A unit that this client does not know goes by its id.
std::string unitName(const Lang& lang, int unitId);

} // namespace vantrel
