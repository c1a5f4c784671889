#include "view/base/BaseHints.h"

#include "model/data/UnitID.h"
#include "model/state/PlayerData.h"
#include "view/kit/HintView.h"

namespace vantrel {
namespace {

using namespace UnitID;

int researchLevel(const PlayerData& playerData, int id) {
    const UnitRecord* research = playerData.getResearchInfo(id);
    return research ? research->level : 0;
}

bool isResearching(const PlayerData& playerData, int id) {
    return playerData.posInResearchQueue(id) >= 0;
}

bool canFlyFighters(const PlayerData& playerData) {
    return researchLevel(playerData, ENERGY_TECH) >= 1 && researchLevel(playerData, COMBUSTION_DRIVE) >= 1;
}

bool pointsAtShipyard(const PlayerData& playerData, const TaskInfo& task) {
    if (task.task_status == 1)
        return false;
    if (task.id == HintView::TUTORIAL_DEFENSE_ID)
        return !playerData.infoInItemBuildQueue(ROCKET_LAUNCHER);
    return task.id == 11 && !playerData.infoInItemBuildQueue(LIGHT_FIGHTER) && canFlyFighters(playerData);
}

bool pointsAtLab(const PlayerData& playerData, const TaskInfo& task, int level) {
    if (task.id == 11) {
        return level <= 2 && !isResearching(playerData, ENERGY_TECH) &&
               !isResearching(playerData, COMBUSTION_DRIVE) && !canFlyFighters(playerData);
    }
    const int wanted = task.id == 13 ? 1 : task.id == 14 ? 2 : 0;
    return !isResearching(playerData, EXPEDITION_TECH) && researchLevel(playerData, EXPEDITION_TECH) < wanted;
}

} // namespace

bool tutorialPointsAt(const PlayerData& playerData, const BuildingRecord& building) {
    if (!playerData.current_task_info)
        return false;
    const TaskInfo& task = *playerData.current_task_info;
    switch (building.type_id) {
    case METAL_MINE: return task.id == 3 && building.level < 2;
    case SOLAR_PLANT: return task.id == 4 && building.level < 2;
    case ROBOTICS_FACTORY: return task.id == 7 && building.level < 2;
    case SHIPYARD: return pointsAtShipyard(playerData, task);
    case RESEARCH_LAB: return pointsAtLab(playerData, task, building.level);
    default: return false;
    }
}

bool tutorialPointsAtPlatform(const PlayerData& playerData, bool forResources, bool preferred) {
    const int task = playerData.current_task_info ? playerData.current_task_info->id : 0;
    if (task == 2 && forResources)
        return true;
    if (!preferred)
        return false;

    const auto lacks = [&playerData](int id) { return !playerData.isBuildingExist(id); };
    switch (task) {
    case 2: return !lacks(CRYSTAL_MINE) && lacks(METAL_MINE);
    case 4: return lacks(SOLAR_PLANT);
    case 5: return lacks(DEUTERIUM_MINE);
    case 7:
        return lacks(ROBOTICS_FACTORY) ||
               (lacks(SHIPYARD) && playerData.getBuildInfo(ROBOTICS_FACTORY)->level > 1);
    case 11: return lacks(RESEARCH_LAB);
    default: return false;
    }
}

} // namespace vantrel
