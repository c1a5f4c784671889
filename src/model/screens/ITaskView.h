#pragma once

namespace vantrel {

/// The tutorial task and the daily missions.
class ITaskView {
public:
    virtual ~ITaskView() = default;

    /// Closes the open dialog, then opens page `mode`: 1 is the first, 0 none.
    virtual void show(int /*mode*/ = 0) {}
    virtual void showDailyTask() {}
};

} // namespace vantrel
