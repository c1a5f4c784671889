/*
 * Turns the raw text of a request into decoded, well-formed values. Fields splits the query and
 * then the form into pairs, and decode undoes the escapes of each name and value before validUtf8
 * replaces whatever is malformed. firstCharacter is the UTF-8 reader beneath both that repair and
 * isPlainText. The signature check works on the text still encoded, since decoding would change
 * the bytes to be hashed.
 */
#include "wire/Request.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <utility>

#include "wire/Crypto.h"

namespace vantrel::server {
namespace {

constexpr std::string_view signatureField = "&verifyKey=";

struct Character {
    std::size_t length; ///< In bytes; 0 for a byte that begins no well-formed UTF-8 character.
    char32_t code;
};

// Needs a text that is not empty. For E2 82 AC the lead byte has three leading ones, the mask 0x0F
// leaves 2, and the two bytes after it make that 0x82 and then 0x20AC.
Character firstCharacter(std::string_view text) {
    constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::countl_one(lead);
    if (length == 0)
        return {1, lead};
    if (length == 1 || length > 4 || length > text.size())
        return {0, 0};
    char32_t code = lead & (0x7F >> length);
    for (const char c : text.substr(1, length - 1)) {
        if ((c & 0xC0) != 0x80)
            return {0, 0};
        code = code << 6 | (c & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Also refuses an encoding longer than needed: C0 80 would give 0, below the 0x80 where two
    // bytes begin.
    return code >= shortest[length] && code <= 0x10FFFF && !surrogate ? Character{length, code}
                                                                      : Character{0, 0};
}

std::string validUtf8(std::string_view text) {
    std::string valid;
    while (!text.empty()) {
        const std::size_t length = firstCharacter(text).length;
        // Only one bad byte is replaced at a time: E2 82 41 becomes two replacement characters and
        // an A.
        valid += length > 0 ? text.substr(0, length) : "\uFFFD";
        text.remove_prefix(length > 0 ? length : 1);
    }
    return valid;
}

/// Characters that show nothing of their own and change how the text around them shows: the marks and
/// overrides of writing direction, the separators of lines and paragraphs, and the invisible spaces.
bool isHidden(char32_t code) {
    constexpr std::pair<char32_t, char32_t> ranges[] = {{0x061C, 0x061C}, {0x200B, 0x200B}, {0x200E, 0x200F},
                                                        {0x2028, 0x202E}, {0x2060, 0x2060}, {0x2066, 0x2069},
                                                        {0xFEFF, 0xFEFF}};
    return std::ranges::any_of(
        ranges, [code](const auto& range) { return code >= range.first && code <= range.second; });
}

std::string decode(std::string_view encoded) {
    std::string bytes;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char* digits = encoded.data() + i + 1;
        unsigned byte = 0;
        // An escape that is cut short or not hexadecimal, such as "%4G", stays as it is written.
        if (encoded[i] == '%' && i + 2 < encoded.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            bytes += static_cast<char>(byte);
            i += 2;
        } else {
            bytes += encoded[i] == '+' ? ' ' : encoded[i];
        }
    }
    // Checked only once all is decoded, since one character may span several escapes, as in
    // "%C3%A9".
    return validUtf8(bytes);
}

} // namespace

bool isPlainText(std::string_view text, bool lines) {
    while (!text.empty()) {
        const Character character = firstCharacter(text);
        const char32_t code = character.code;
        const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
        if (character.length == 0 || isHidden(code) ||
            (control && !(lines && (code == '\n' || code == '\r' || code == '\t'))))
            return false;
        text.remove_prefix(character.length);
    }
    return true;
}

bool Request::isSignedWith(std::string_view key) const {
    const std::size_t formEnd = body.rfind(signatureField);
    if (formEnd == std::string::npos)
        return false;
    // For the body "a=1&verifyKey=X", "&a=1" is hashed between target and key. All that follows
    // the last field name counts as the signature, so it must end the body.
    const std::string form = formEnd == 0 ? "" : "&" + body.substr(0, formEnd);
    return sameSecret(body.substr(formEnd + signatureField.size()),
                      md5(origin + target + form + std::string(key)));
}

Fields::Fields(const Request& request) {
    if (const std::size_t mark = request.target.find('?'); mark != std::string::npos)
        read(std::string_view(request.target).substr(mark + 1));
    // Read second, so a form field replaces a query field of the same name.
    read(request.body);
}

void Fields::read(std::string_view encoded) {
    while (!encoded.empty()) {
        const std::string_view pair = encoded.substr(0, encoded.find('&'));
        // Split before decoding, so that "%26" or "%3D" can stand inside a value. A pair without
        // "=" is dropped.
        if (const std::size_t equals = pair.find('='); equals != std::string_view::npos)
            values[decode(pair.substr(0, equals))] = decode(pair.substr(equals + 1));
        encoded.remove_prefix(std::min(pair.size() + 1, encoded.size()));
    }
}

std::string Fields::text(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

int Fields::number(std::string_view name) const {
    const std::string digits = text(name);
    int value = 0;
    // Leaves the 0 in place when no number leads the text or it does not fit an int.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

} // namespace vantrel::server
