#include "wire/Request.h"

#include <bit>
#include <charconv>

#include "wire/Crypto.h"

namespace vantrel::server {
namespace {

constexpr std::string_view signatureField = "&verifyKey=";

/// The bytes of the well-formed UTF-8 character that `text` begins with, or 0.
std::size_t characterLength(std::string_view text) {
    constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::countl_one(lead);
    if (length == 0)
        return 1;
    if (length == 1 || length > 4 || length > text.size())
        return 0;
    char32_t code = lead & (0x7F >> length);
    for (const char c : text.substr(1, length - 1)) {
        if ((c & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (c & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= shortest[length] && code <= 0x10FFFF && !surrogate ? length : 0;
}

std::string validUtf8(std::string_view text) {
    std::string valid;
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        valid += length > 0 ? text.substr(0, length) : "\uFFFD";
        text.remove_prefix(length > 0 ? length : 1);
    }
    return valid;
}

std::string decode(std::string_view encoded) {
    std::string bytes;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char* digits = encoded.data() + i + 1;
        unsigned byte = 0;
        if (encoded[i] == '%' && i + 2 < encoded.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            bytes += static_cast<char>(byte);
            i += 2;
        } else {
            bytes += encoded[i] == '+' ? ' ' : encoded[i];
        }
    }
    return validUtf8(bytes);
}

} // namespace

bool Request::isSignedWith(std::string_view key) const {
    const std::size_t formEnd = body.rfind(signatureField);
    if (formEnd == std::string::npos)
        return false;
    const std::string form = formEnd == 0 ? "" : "&" + body.substr(0, formEnd);
    return sameSecret(body.substr(formEnd + signatureField.size()),
                      md5(origin + target + form + std::string(key)));
}

Fields::Fields(const Request& request) {
    if (const std::size_t mark = request.target.find('?'); mark != std::string::npos)
        read(std::string_view(request.target).substr(mark + 1));
    read(request.body);
}

void Fields::read(std::string_view encoded) {
    while (!encoded.empty()) {
        const std::string_view pair = encoded.substr(0, encoded.find('&'));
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
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

} // namespace vantrel::server
