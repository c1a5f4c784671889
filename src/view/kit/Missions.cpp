/*
 * Answers what the current planet can send on a mission, and opens the fleet wizard or a notice
 * accordingly. The small queries read PlayerData and change nothing; the functions that take a Kit
 * use them before they act. A refused step ends in a notice, while a granted one first puts its
 * target into the wizard and then opens it. The tutorial half matches a mission with its task in
 * one table and shows or hides an arrow by the result.
 */
#include "view/kit/Missions.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/screens/IFleetView.h"
#include "model/screens/IUsingItemView.h"
#include "model/state/PlayerData.h"
#include "util/MathUtil.h"
#include "view/kit/Captions.h"
#include "view/kit/Kit.h"
#include "view/kit/Places.h"
#include "view/kit/StoreItemType.h"
#include "view/kit/TutorialProgress.h"

namespace vantrel {
namespace {

using namespace UnitID::mission;

// Ties a mission to the tutorial task that asks for it and to the PlayerData query that tells
// whether such a fleet is already out.
struct MissionTask {
    int mission;
    int task;
    bool (PlayerData::*isUnderWay)() const;
};

// A mission without a row here never gets a tutorial arrow, because tutorialWants answers false
// for it.
constexpr MissionTask missionTasks[] = {
    {SPY, 12, &PlayerData::isSpyMissionExist},
    {EXPLORE, 13, &PlayerData::isExploreMissionExist},
    {TRANSPORT, 15, &PlayerData::isTransportMissionExist},
    {DEPLOY, 16, &PlayerData::isDeployMissionExist},
    {ATTACK, 17, &PlayerData::isAttackMissionExist},
    {RECYCLE, 18, &PlayerData::isRecycleMissionExist},
};

} // namespace

// False both when the planet has no record of the building and when the record still stands at
// level 0.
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
    // The projection counts the entries whose isMoon is false, so moons take up no place.
    const auto planets = std::ranges::count(playerData.my_planets, false, &OwnPlanet::isMoon);
    // Integer division makes only each second level count: level 3 gives 1 + 3 / 2 = 2, so a
    // player with one planet may settle another and one with two may not. Level 0 is refused by
    // mayExplore whatever the count.
    return mayExplore(playerData) && planets < 1 + researchLevel(playerData, UnitID::EXPEDITION_TECH) / 2;
}

// Adds up all matching entries, since the item may be spread over several: entries of 2 and 3 give
// 5.
double planetShiftersHeld(const PlayerData& playerData) {
    double held = 0;
    for (const StoreItem& item : playerData.holdItem)
        if (item.type == StoreItemType::planetShifter)
            held += static_cast<double>(item.num);
    return held;
}

void handOver(Kit& kit, const MissionPlace& place, int mission, int type, bool hasMoon, bool start) {
    const auto& wizard = kit.game.screens.fleetView;
    // The target has to be set before the wizard opens by either way.
    wizard->setMissionInfo({.mission = mission,
                            .galaxy = place.galaxy,
                            .system = place.system,
                            .planet = place.position,
                            .type = type,
                            .hasMoon = hasMoon});
    if (start)
        wizard->start();
    else
        wizard->show();
}

// The order of the list decides which notice the player sees, since the first missing need ends
// the check. An empty list passes.
bool checkNeeds(Kit& kit, std::initializer_list<MissionNeed> needs) {
    const PlayerData& playerData = kit.game.playerData;
    const Lang& lang = kit.game.lang;
    for (const MissionNeed need : needs) {
        const std::string* missing = nullptr;
        switch (need) {
        case MissionNeed::shipyard:
            missing = hasShipyard(playerData) ? nullptr : &lang.sentence_build_shipyard_first;
            break;
        case MissionNeed::probe:
            missing = hasShip(playerData, UnitID::SPY_PROBE) ? nullptr : &lang.sentence_build_probe_first;
            break;
        case MissionNeed::recycler:
            missing =
                hasShip(playerData, UnitID::RECYCLER_SHIP) ? nullptr : &lang.sentence_build_recycle_first;
            break;
        case MissionNeed::colonyShip:
            missing = hasShip(playerData, UnitID::COLONY_SHIP) ? nullptr : &lang.sentence_build_colony_first;
            break;
        // Tests mayColonize rather than mayExplore, so this need also fails when the research is
        // there but its planets are all taken.
        case MissionNeed::expedition:
            missing = mayColonize(playerData) ? nullptr : &lang.sentence_need_upgrade_expedition;
            break;
        }
        if (missing) {
            kit.noticeView.tell(*missing);
            return false;
        }
    }
    return true;
}

void offerPlanetMove(Kit& kit, const MovePlanetTarget& to, Action onYes) {
    const Lang& lang = kit.game.lang;
    const double held = planetShiftersHeld(kit.game.playerData);
    // Without an item, onYes is dropped: the yes of this other notice leads to the item view
    // instead.
    if (held < 1) {
        return kit.noticeView.show(
            lang.word_sorry, fillIn(lang.sentence_item_needed_named, lang.unit(UnitID::PLANET_SHIFTER).name),
            NoticeStyle::STYLE_YESNO,
            [&kit] { kit.game.screens.usingItemView->show(UsingItemContext::MOVE_PLANET_SPECIFIED); });
    }
    kit.noticeView.ask(kit.joinedWords(fillIn(lang.sentence_left_times_to_move_planet_specified_coords,
                                              MathUtil::getNumIntPart(held)),
                                       lang.sentence_planet_preserved) +
                           lang.word_full_stop + " \n" +
                           labelled(lang, lang.phrase_target_planet,
                                    coordsText(to.targetGalaxy, to.targetSystem, to.targetPlanet)),
                       std::move(onYes));
}

void joinAttack(Kit& kit, const AcsInvitation& invitation) {
    if (!hasShipyard(kit.game.playerData))
        return kit.noticeView.tell(kit.game.lang.sentence_build_shipyard_first);
    // The invitation's id goes along with the coordinates, so that the wizard knows which joint
    // attack is meant.
    kit.game.screens.fleetView->setMissionInfo({.mission = UnitID::mission::ACS,
                                                .galaxy = invitation.galaxy,
                                                .system = invitation.system,
                                                .planet = invitation.planet,
                                                .type = invitation.planet_type,
                                                .acsID = invitation.id});
    kit.game.screens.fleetView->show();
}

bool tutorialWants(const PlayerData& playerData, int mission) {
    const MissionTask* row = std::ranges::find(missionTasks, mission, &MissionTask::mission);
    // The test against the end must stay first, as the others read through row. Exploring needs
    // its research besides, so that the arrow doesn't point at something the player can't start
    // yet.
    return row != std::end(missionTasks) && TutorialProgress(playerData).isOpen(row->task) &&
           !(playerData.*row->isUnderWay)() && (mission != EXPLORE || mayExplore(playerData));
}

// Meant to be called again whenever the state may have changed: the same key then takes away the
// arrow that an earlier call showed.
void pointAtMission(Kit& kit, const Group& parent, HintKey key, const ArrowTarget& target, int mission) {
    if (tutorialWants(kit.game.playerData, mission))
        kit.hintView.show(parent, key, target);
    else
        kit.hintView.hide(key);
}

} // namespace vantrel
