#include "util/Guards.h"

#include <algorithm>

#include "util/StringUtil.h"

namespace vantrel {

namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::size_t maxFileNameBytes = 200;
constexpr std::string_view mask = "***";
constexpr std::string_view battleReportPage = "report.php?id=";
constexpr std::size_t maxReportDigits = 18;
/// Every field whose name ends in one of these.
constexpr std::string_view secretFields[] = {"password", "pwd", "sess_id", "verifyKey", "token", "Token"};

bool hasControlByte(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

} // namespace

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > maxFileNameBytes || name.front() == '.')
        return false;
    if (hasControlByte(name) || name.find_first_of("/\\:") != npos)
        return false;
    const std::size_t dot = name.rfind('.');
    return dot != npos && dot + 1 < name.size() &&
           std::ranges::all_of(name.substr(dot + 1), StringUtil::isAlphanumeric);
}

bool isRelativeEndpoint(std::string_view link) {
    if (link.empty() || link.front() == '/' || hasControlByte(link))
        return false;
    if (link.find_first_of("\\# ") != npos || link.find("..") != npos)
        return false;
    // A colon is harmless in the query, where coordinates have them. A server decodes the path, so
    // dots must not climb in disguise either.
    const std::string_view path = link.substr(0, link.find('?'));
    return path.find(':') == npos && path.find("%2e") == npos && path.find("%2E") == npos;
}

bool isBattleReportLink(std::string_view link) {
    if (!link.starts_with(battleReportPage))
        return false;
    const std::string_view number = link.substr(battleReportPage.size());
    return !number.empty() && number.size() <= maxReportDigits &&
           std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

std::string maskSecrets(std::string_view text) {
    std::string masked;
    for (std::size_t equals; (equals = text.find('=')) != npos;) {
        const std::string_view name = text.substr(0, equals);
        masked += text.substr(0, equals + 1);
        text.remove_prefix(equals + 1);
        if (std::ranges::any_of(secretFields,
                                [name](std::string_view field) { return name.ends_with(field); })) {
            masked += mask;
            text.remove_prefix(std::min(text.find('&'), text.size()));
        }
    }
    return masked.append(text);
}

} // namespace vantrel
