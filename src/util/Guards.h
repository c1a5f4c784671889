#pragma once

#include <string>
#include <string_view>

namespace vantrel {

/// Whether a name from the server may be joined to a folder: it has an extension, is not hidden, and
/// holds no separator, colon or control byte.
bool isPlainFileName(std::string_view name);

/// Whether a link from the server may be appended to its base URL: it has no scheme, leading slash,
/// "..", backslash, "#", blank or control byte.
bool isRelativeEndpoint(std::string_view link);

/// Whether a link from the server is one to the battle report page with its own parameter, the
/// report's number, and nothing else. Anything else could post the player's session to another page.
bool isBattleReportLink(std::string_view link);

/// The text with the values of passwords, session ids, tokens and signatures masked, wherever it
/// holds them as the fields of a query or a form.
std::string maskSecrets(std::string_view text);

} // namespace vantrel
