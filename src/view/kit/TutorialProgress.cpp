/*
 * Compares the player's levels and queues with what the current tutorial task asks for. Nothing is
 * stored: each answer is worked out anew from `PlayerData`, so it follows the game state without
 * updates.
 */
#include "view/kit/TutorialProgress.h"

#include "model/data/UnitID.h"
#include "model/state/PlayerData.h"
#include "view/kit/HintView.h"
#include "view/kit/Missions.h"

namespace vantrel {
namespace {

using namespace UnitID;

// During `task`, the building or research `id` should reach `level`.
struct WantedLevel {
    int task;
    int id;
    int level;
};

// A task may have several entries, one for each id.
constexpr WantedLevel wantedLevels[] = {
    {3, METAL_MINE, 2},    {4, SOLAR_PLANT, 2},      {HintView::TUTORIAL_DEFENSE_ID, ROBOTICS_FACTORY, 2},
    {11, RESEARCH_LAB, 2}, {11, ENERGY_TECH, 1},     {11, COMBUSTION_DRIVE, 1},
    {13, RESEARCH_LAB, 3}, {13, EXPEDITION_TECH, 1}, {14, EXPEDITION_TECH, 2},
};

int wantedLevel(int task, int id) {
    for (const WantedLevel& wanted : wantedLevels)
        if (wanted.task == task && wanted.id == id)
            return wanted.level;
    // No level lies below 0, so an id that the task does not name is never wanted.
    return 0;
}

} // namespace

int TutorialProgress::task() const {
    return playerData.current_task_info ? playerData.current_task_info->id : 0;
}

bool TutorialProgress::isOpen(int taskId) const {
    const auto& info = playerData.current_task_info;
    return info && info->id == taskId && info->task_status != 1;
}

bool TutorialProgress::wantsUpgrade(const BuildingRecord& building) const {
    // In task 3 a metal mine at level 1 is wanted, since 1 < 2; at level 2 it no longer is.
    return building.level < wantedLevel(task(), building.type_id);
}

bool TutorialProgress::wantsOrder(int unitId) const {
    const bool asked = (unitId == ROCKET_LAUNCHER && isOpen(HintView::TUTORIAL_DEFENSE_ID)) ||
                       (unitId == LIGHT_FIGHTER && isOpen(fighterTask));
    return asked && !playerData.infoInItemBuildQueue(unitId);
}

bool TutorialProgress::wantsResearch(int techId) const {
    // The drive waits for the first level of energy technology, so the player is led to one
    // research at a time.
    if (techId == COMBUSTION_DRIVE && researchLevel(playerData, ENERGY_TECH) < 1)
        return false;
    return researchLevel(playerData, techId) < wantedLevel(task(), techId) && !isResearching(techId);
}

int TutorialProgress::wantedUnit() const {
    if (wantsOrder(ROCKET_LAUNCHER))
        return ROCKET_LAUNCHER;
    // `wantsOrder` does not look at research, so that is checked here.
    return wantsOrder(LIGHT_FIGHTER) && canFlyFighters() ? LIGHT_FIGHTER : 0;
}

bool TutorialProgress::lacksResearch(int techId) const {
    return researchLevel(playerData, techId) < 1 && !isResearching(techId);
}

bool TutorialProgress::wantsFighterResearch() const {
    // Goes by the task's id alone, whatever its `task_status`.
    return task() == fighterTask && !canFlyFighters() && !isResearching(ENERGY_TECH) &&
           !isResearching(COMBUSTION_DRIVE);
}

bool TutorialProgress::isResearching(int techId) const {
    // Any place in the queue counts, not just the first; a negative position means that it is not
    // queued.
    return playerData.posInResearchQueue(techId) >= 0;
}

bool TutorialProgress::canFlyFighters() const {
    return researchLevel(playerData, ENERGY_TECH) >= 1 && researchLevel(playerData, COMBUSTION_DRIVE) >= 1;
}

} // namespace vantrel
