/*
 * Validates UTF-8 so that broken text can be repaired, and cuts text between characters.
 * `repaired` checks every character in full, whereas `truncated` looks only at continuation bytes
 * and so relies on valid input.
 */
#include "util/Utf8.h"

namespace vantrel::utf8 {
namespace {

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The length of the character that `text` begins with, or 0 when it is not a valid one.
std::size_t characterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return 1;
    const std::size_t length = lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
    if (length == 0 || length > text.size())
        return 0;

    // Strips the length marker from the lead byte: two bytes leave the mask 0x1F, three 0x0F and
    // four 0x07.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!isContinuation(byte))
            return 0;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Rejects characters written longer than needed: C0 80 decodes to 0, below the 0x80 that two
    // bytes require.
    return code >= smallestOfLength[length] && code <= 0x10FFFF && !surrogate ? length : 0;
}

} // namespace

std::string repaired(std::string_view text) {
    std::string result;
    std::size_t valid = 0;
    while (valid < text.size()) {
        if (const std::size_t length = characterLength(text.substr(valid))) {
            valid += length;
        } else {
            result.append(text.substr(0, valid)).append("\uFFFD");
            // Only the one bad byte is dropped, since the next may begin a valid character.
            text.remove_prefix(valid + 1);
            valid = 0;
        }
    }
    return result.append(text);
}

std::string_view truncated(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    // Looks at the first byte to be cut off; if it continues a character, that character goes
    // entirely.
    while (maxBytes > 0 && isContinuation(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}

} // namespace vantrel::utf8
