#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vantrel {

/// Developer mode and its log.
class DevUtil {
public:
    /// Logs to standard error.
    explicit DevUtil(bool isDevMode);

    const bool isDevMode;
    std::function<void(const std::string& line)> output;

    /// In developer mode, prints texts and numbers as one line with its secrets masked.
    template <class... Parts>
    void LOG(const Parts&... parts) const {
        if (!isDevMode)
            return;
        std::string line;
        (append(line, parts), ...);
        print(line);
    }

private:
    static void append(std::string& line, std::string_view text) { line += text; }
    static void append(std::string& line, double number);
    void print(std::string_view line) const;
};

} // namespace vantrel
