/*
 * Reports the player's tasks and pays out the finished ones. Reading and claiming rest on the same
 * two sources: the tutorial's current task and the fixed table of daily missions, whose progress
 * and claims both live in the player's deeds of the day. A claim finds its kind by the id alone,
 * is checked against the same progress that the report shows, and is answered with a refreshed
 * planet.
 */
#include "areas/Tasks.h"

#include "areas/Refresh.h"
#include "rules/Missions.h"
#include "rules/Tutorial.h"
#include "rules/Units.h"

namespace vantrel::server {
namespace {

constexpr int goalDone = 255;
constexpr int goalOpen = -1;
constexpr Count dailyTarget = 10;

/// A claim is noted among the day's deeds, under the mission's id.
struct DailyMission {
    // Serves as a key in `deedsToday` too, so it must differ from the keys that `deed::of` gives
    // and from the ids of tutorial tasks, which `confirmTask` looks up second.
    int id;
    Mission counts;
    Counts rewards;
};

const DailyMission dailyMissions[] = {
    {2000,
     Mission::attack,
     {{unit::metal, 40'000}, {unit::crystal, 25'000}, {unit::darkMatter, 30}, {unit::cruiser, 2}}},
    {2001, Mission::explore, {{unit::deuterium, 15'000}, {unit::darkMatter, 30}, {unit::largeCargo, 2}}},
};

// Capped at the target, so callers may test for equality: 14 deeds of 10 count as 10.
Count progress(const Player& player, const DailyMission& mission) {
    return std::min(dailyTarget, countOf(player.deedsToday, deed::of(mission.counts)));
}

// Goals of the kinds given and done have a wording of their own per task; the others fill a shared
// sentence with the unit's name and the amount.
std::string describe(const Call& call, const Task& task, const Goal& goal) {
    if (goal.kind == Goal::given || goal.kind == Goal::done)
        return call.text("task." + std::to_string(task.id) + ".goal");
    return call.text(goal.kind == Goal::level ? "goal.level" : "goal.built",
                     {call.text("unit." + std::to_string(goal.id)), std::to_string(goal.amount)});
}

Object taskRecord(const Call& call) {
    const Task* task = currentTask(call.player);
    if (!task)
        return {{"id", tutorialOver}, {"next_id", tutorialOver}, {"task_status", 1}};
    Object todos;
    int number = 0;
    // Goals are numbered from 1 in the order of the task's list.
    for (const Goal& goal : task->goals)
        todos.set(++number, Object{{"status", isMet(call.player, goal) ? goalDone : goalOpen},
                                   {"desc", describe(call, *task, goal)}});
    const std::string key = "task." + std::to_string(task->id);
    // Even the last task names a next one: the client would otherwise take the tutorial for finished.
    return {{"id", task->id},
            {"next_id", task->id + 1},
            {"title", call.text(key)},
            {"desc", call.text(key + ".brief")},
            {"conclusion", call.text(key + ".praise")},
            {"task_status", flag(isDone(call.player, *task))},
            {"todos", todos},
            {"rewards", task->rewards}};
}

} // namespace

Json taskBlock(const Call& call) {
    Object daily;
    for (const DailyMission& mission : dailyMissions) {
        const Count done = progress(call.player, mission);
        Object record{{"finished", flag(done == dailyTarget)},
                      {"confirmed", countOf(call.player.deedsToday, mission.id)},
                      {"todo", Object().set(mission.id, dailyTarget)},
                      {"rewards", mission.rewards}};
        daily.set(mission.id, record.set(mission.id, done));
    }
    return success(taskRecord(call)).set("daily_tasks", daily);
}

Json confirmTask(Call& call) {
    Player& player = call.player;
    const int id = call.fields.number("taskid");
    if (const DailyMission* mission = findId(dailyMissions, id)) {
        require(progress(player, *mission) == dailyTarget && !player.deedsToday.contains(id), Error::other,
                "taskOpen");
        // Noted before the reward is granted; the check above then refuses a second claim on the
        // same day.
        player.deedsToday[id] = 1;
        grant(player, mission->rewards);
    } else {
        // Only the current tutorial task can be claimed, so tasks are completed in their order.
        const Task* task = currentTask(player);
        require(task && task->id == id && isDone(player, *task), Error::other, "taskOpen");
        completeTask(player, *task);
    }
    return planetRefresh(call);
}

} // namespace vantrel::server
