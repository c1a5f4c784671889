#pragma once

#include <string_view>

/// The language codes, as the settings file and the server spell them.
namespace vantrel::LangType {

inline constexpr std::string_view enUS = "en";
inline constexpr std::string_view zhCN = "cn";
inline constexpr std::string_view zhTW = "tw";
inline constexpr std::string_view deDE = "de";
inline constexpr std::string_view ruRU = "ru";
inline constexpr std::string_view frFR = "fr";

inline constexpr std::string_view all[] = {enUS, zhCN, zhTW, deDE, ruRU, frFR};

constexpr bool isKnown(std::string_view code) {
    for (std::string_view known : all) {
        if (known == code)
            return true;
    }
    return false;
}

} // namespace vantrel::LangType
