#pragma once

#include <vector>

namespace vantrel {

struct AchievementEntry;

/// A player's tournament records.
class IAchievementView {
public:
    virtual ~IAchievementView() = default;

    virtual void show(const std::vector<AchievementEntry>& /*records*/) {}
    virtual bool isShowing() const { return false; }
};

} // namespace vantrel
