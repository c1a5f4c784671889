#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace vantrel {

/// A screen to return to, with what opens it again.
struct ViewStackEntry {
    enum class Kind { buildingView, itemView, infoView };

    Kind kind = Kind::buildingView;
    int buildingId = 0; ///< Of a building panel or a production screen.
    int unitId = 0;     ///< Of a production screen or a requirement tree.
    int tab = 0;
    int posIndex = 0;
};

/// The way back through building panels, production screens and requirement trees, which open one
/// another.
class ViewStack {
public:
    void push(const ViewStackEntry& entry) { entries.push_back(entry); }
    std::optional<ViewStackEntry> pop() {
        if (entries.empty())
            return std::nullopt;
        const ViewStackEntry top = entries.back();
        entries.pop_back();
        return top;
    }
    std::size_t size() const { return entries.size(); }

private:
    std::vector<ViewStackEntry> entries;
};

} // namespace vantrel
