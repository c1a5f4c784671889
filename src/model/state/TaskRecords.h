#pragma once

#include <map>
#include <optional>
#include <string>

#include "model/state/CommonRecords.h"

namespace vantrel {

struct TaskTodo {
    static constexpr int open = -1;
    static constexpr int done = 255;

    int status = open;
    std::string desc;
};

/// The tutorial's current task.
struct TaskInfo {
    static constexpr int tutorialOver = 255;

    int id = 0;
    int next_id = 0; ///< `tutorialOver` after the last task.
    std::string title;
    std::string desc;
    std::string conclusion;
    int task_status = 0; ///< 1 once the reward can be taken.
    std::map<int, TaskTodo> todos;
    UnitCounts rewards;
};

struct DailyTaskInfo {
    bool finished = false;
    bool confirmed = false; ///< The reward has been taken.
    std::int64_t todo = 0;  ///< The amount to reach.
    std::int64_t progress = 0;
    UnitCounts rewards;
};

struct NewsInfo {
    Id id = 0;
    std::string title;
    std::string text;
    bool unread = false; ///< False when there is no news.
};

struct GameEvent {
    /// Names the banner's file. Absent when the server's id is not a whole number.
    std::optional<std::int64_t> id = 0;
    std::string title;
    std::string desc;
    std::string logo_src; ///< The banner's full address, or empty.
    Seconds start_time = 0;
    Seconds end_time = 0;
    Seconds left_time = 0; ///< As of the answer; below 0 for an event that has ended.
};

} // namespace vantrel
