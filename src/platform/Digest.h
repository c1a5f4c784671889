#pragma once

#include <string>
#include <string_view>

namespace vantrel {

enum class Digest { md5, sha1, sha256, sha512 };

/// The digest of the bytes as lower-case hexadecimal text.
std::string hexDigest(Digest kind, std::string_view bytes);

} // namespace vantrel
