#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

/// The pictures, sounds and texts that were asked for and neither exist nor have a fallback.
class MissingAssets {
public:
    void note(std::string_view name) {
        if (names_.size() < limit && std::find(names_.begin(), names_.end(), name) == names_.end())
            names_.emplace_back(name);
    }
    const std::vector<std::string>& names() const { return names_; }

private:
    /// Some names come from the server, so the list must not grow without end.
    static constexpr std::size_t limit = 500;

    std::vector<std::string> names_;
};

} // namespace vantrel
