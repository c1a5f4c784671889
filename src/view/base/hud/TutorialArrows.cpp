/*
 * Works out which foot button the current task calls for and keeps the tutorial's arrows in step
 * with it. `footButtonForTask` depends on the player's state alone. `refresh` joins its answer
 * with the other open tasks, tells the chat bar whether to make room, and hands each arrow to
 * `point`, which hides, keeps or moves it. `build` has to run first, as it makes the layer the
 * arrows are shown in.
 */
#include "view/base/hud/TutorialArrows.h"

#include "model/data/UnitID.h"
#include "model/screens/IChatBar.h"
#include "model/state/PlayerData.h"
#include "view/base/hud/SideColumn.h"
#include "view/base/hud/TitleBars.h"
#include "view/kit/Kit.h"
#include "view/kit/Missions.h"
#include "view/kit/TutorialProgress.h"

namespace vantrel {
namespace {

using enum FootIndex;

constexpr int allianceTask = 10, flagshipTask = 17, crewTask = 18;
constexpr int recruitGoal = 1012, assignGoal = 1013;

/// A task that is done by sending a fleet. Its arrow rests while such a fleet is under way.
struct FleetTask {
    int id;
    // Differs for the last two rows only: attacking is task 17, or 19 in flagship mode, and
    // recycling 18 or 20. In that mode 17 and 18 are the flagship and crew tasks.
    int idInFlagshipMode;
    bool (PlayerData::*isUnderWay)() const;
    FootIndex button;
    // The expedition research needed before the arrow appears: at level 1, task 14 still gives no
    // button.
    int expeditionLevel = 0;
};

constexpr FleetTask fleetTasks[] = {
    {12, 12, &PlayerData::isSpyMissionExist, GALAXY_IDX},
    {13, 13, &PlayerData::isExploreMissionExist, GALAXY_IDX, 1},
    {14, 14, &PlayerData::isColonizeMissionExist, GALAXY_IDX, 2},
    {15, 15, &PlayerData::isTransportMissionExist, PLANET_IDX},
    {16, 16, &PlayerData::isDeployMissionExist, PLANET_IDX},
    {17, 19, &PlayerData::isAttackMissionExist, GALAXY_IDX},
    {18, 20, &PlayerData::isRecycleMissionExist, GALAXY_IDX},
};

// Recruiting comes before assigning, so the ship button is named only once goal 1012 is done and
// 1013 is open. A goal that the task lacks matches neither status.
std::optional<FootIndex> footButtonForCrewTask(const TaskInfo& task) {
    const auto goalIs = [&task](int goal, int status) {
        const auto todo = task.todos.find(goal);
        return todo != task.todos.end() && todo->second.status == status;
    };
    if (goalIs(recruitGoal, TaskTodo::open))
        return CREW_IDX;
    if (goalIs(recruitGoal, TaskTodo::done) && goalIs(assignGoal, TaskTodo::open))
        return SHIP_IDX;
    return {};
}

} // namespace

std::optional<FootIndex> footButtonForTask(const PlayerData& player) {
    const auto& task = player.current_task_info;
    // Stands before the status check, as this task is judged by its goals alone.
    if (task && player.flagship_mode && task->id == crewTask)
        return footButtonForCrewTask(*task);
    // With status 1 `refresh` points at the mission icon instead.
    if (!task || task->task_status == 1)
        return {};
    if (player.flagship_mode && task->id == flagshipTask)
        return SHIP_IDX;

    const int expeditionLevel = researchLevel(player, UnitID::EXPEDITION_TECH);
    for (const FleetTask& row : fleetTasks) {
        if (task->id == (player.flagship_mode ? row.idInFlagshipMode : row.id) &&
            !(player.*row.isUnderWay)() && expeditionLevel >= row.expeditionLevel)
            return row.button;
    }
    return {};
}

void TutorialArrows::refresh(const TitleBars& titleBars, const FootBar& footBar,
                             const SideColumn& sideColumn) {
    using enum HintKey;
    const PlayerData& player = kit.game.playerData;
    const TutorialProgress progress(player);
    const std::optional<FootIndex> button = footButtonForTask(player);

    const bool toStore = progress.isOpen(TutorialProgress::useItemTask);
    const bool toAlliance = progress.isOpen(allianceTask);
    // Only the three arrows above the foot bar count here, and only while hints are on.
    kit.game.screens.chatBar->makeRoomForArrow((toStore || toAlliance || button) &&
                                               kit.game.playerData.getTutorialHintStatus());
    point(TUTORIAL_6_USE_ITEM_OPERATIONVIEW_HINT, toStore, footBar.buttonArea(STORE_IDX), Side::above);
    point(TUTORIAL_10_ALLIANCE_HINT, toAlliance, footBar.buttonArea(ALLIANCE_IDX), Side::above);
    point(TUTORIAL_9_PLANET_NAME_HINT, progress.isOpen(TutorialProgress::renameTask),
          titleBars.planetNameArea(), Side::below);
    // The fallback index merely completes the call: without a button the arrow is not wanted, and
    // `point` hides it whatever the area.
    point(TUTORIAL_OPERATION_BOTTOM_HINT, button.has_value(), footBar.buttonArea(button.value_or(SHIP_IDX)),
          Side::above);
    point(TUTORIAL_TASK_ICON_HINT, player.current_task_info && player.current_task_info->task_status == 1,
          sideColumn.iconArea(SideButton::mission), Side::left);
}

void TutorialArrows::point(HintKey key, bool wanted, std::optional<Rect> target, Side side) {
    if (!wanted || !target || !kit.game.playerData.getTutorialHintStatus())
        return kit.hintView.hide(key);
    if (kit.hintView.isShown(key) && targets[key] == *target)
        return;
    // Remembered only when the arrow was really shown; otherwise the next refresh tries again.
    if (kit.hintView.show(layer, key, {.box = *target, .side = side}))
        targets[key] = *target;
}

} // namespace vantrel
