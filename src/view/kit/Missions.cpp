#include "view/kit/Missions.h"

#include <algorithm>

#include "model/data/UnitID.h"
#include "model/state/PlayerData.h"
#include "view/kit/Kit.h"
#include "view/kit/StoreItemType.h"
#include "view/kit/TutorialProgress.h"

namespace vantrel {
namespace {

using namespace UnitID::mission;

struct MissionTask {
    int mission;
    int task;
    bool (PlayerData::*isUnderWay)() const;
};

constexpr MissionTask missionTasks[] = {
    {SPY, 12, &PlayerData::isSpyMissionExist},
    {EXPLORE, 13, &PlayerData::isExploreMissionExist},
    {TRANSPORT, 15, &PlayerData::isTransportMissionExist},
    {DEPLOY, 16, &PlayerData::isDeployMissionExist},
    {ATTACK, 17, &PlayerData::isAttackMissionExist},
    {RECYCLE, 18, &PlayerData::isRecycleMissionExist},
};

} // namespace

bool hasShipyard(const PlayerData& playerData) {
    const BuildingRecord* shipyard = playerData.getBuildInfo(UnitID::SHIPYARD);
    return shipyard && shipyard->level > 0;
}

bool hasShip(const PlayerData& playerData, int shipId) {
    const UnitRecord* ship = playerData.getItemInfo(shipId);
    return ship && ship->available > 0;
}

int researchLevel(const PlayerData& playerData, int techId) {
    const UnitRecord* research = playerData.getResearchInfo(techId);
    return research ? research->level : 0;
}

bool mayExplore(const PlayerData& playerData) {
    return researchLevel(playerData, UnitID::EXPEDITION_TECH) > 0;
}

bool mayColonize(const PlayerData& playerData) {
    const auto planets = std::ranges::count(playerData.my_planets, false, &OwnPlanet::isMoon);
    return mayExplore(playerData) && planets < 1 + researchLevel(playerData, UnitID::EXPEDITION_TECH) / 2;
}

double planetShiftersHeld(const PlayerData& playerData) {
    double held = 0;
    for (const StoreItem& item : playerData.holdItem)
        if (item.type == StoreItemType::planetShifter)
            held += static_cast<double>(item.num);
    return held;
}

bool tutorialWants(const PlayerData& playerData, int mission) {
    const MissionTask* row = std::ranges::find(missionTasks, mission, &MissionTask::mission);
    return row != std::end(missionTasks) && TutorialProgress(playerData).isOpen(row->task) &&
           !(playerData.*row->isUnderWay)() && (mission != EXPLORE || mayExplore(playerData));
}

void pointAtMission(Kit& kit, const Group& parent, HintKey key, const ArrowTarget& target, int mission) {
    if (tutorialWants(kit.game.playerData, mission))
        kit.hintView.show(parent, key, target);
    else
        kit.hintView.hide(key);
}

} // namespace vantrel
