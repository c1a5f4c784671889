/*
 * Decides whether the tutorial's arrow belongs on a building or a free slot, from the current task
 * and what the player has built. Both functions only read state, so the map can ask them once for
 * its look and again while drawing.
 */
#include "view/base/BaseHints.h"

#include "model/data/UnitID.h"
#include "model/state/PlayerData.h"
#include "view/kit/TutorialProgress.h"

namespace vantrel {

using namespace UnitID;

bool tutorialPointsAt(const PlayerData& playerData, const BuildingRecord& building) {
    const TutorialProgress tutorial(playerData);
    switch (building.type_id) {
    case SHIPYARD: return tutorial.wantedUnit() != 0;
    case RESEARCH_LAB:
        return (building.level <= 2 && tutorial.wantsFighterResearch()) ||
               tutorial.wantsResearch(EXPEDITION_TECH);
    default: return tutorial.wantsUpgrade(building);
    }
}

bool tutorialPointsAtPlatform(const PlayerData& playerData, bool forResources, bool preferred) {
    const int task = TutorialProgress(playerData).task();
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
        // The first test ensures that the factory's record is read only when the factory exists; a
        // missing shipyard then counts from factory level 2 on.
        return lacks(ROBOTICS_FACTORY) ||
               (lacks(SHIPYARD) && playerData.getBuildInfo(ROBOTICS_FACTORY)->level > 1);
    case 11: return lacks(RESEARCH_LAB);
    default: return false;
    }
}

} // namespace vantrel
