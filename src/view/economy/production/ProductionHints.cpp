/*
 * Decides from the tutorial's progress which tab of a production screen an arrow should lead to,
 * and which building an empty slot should get. The functions hold no state: they read playerData
 * afresh and leave the drawing to the caller. Opening a screen and switching tabs have separate
 * rules, because a switch must also tell when an arrow has reached its goal.
 */
#include "view/economy/production/ProductionHints.h"

#include "model/data/UnitID.h"
#include "model/state/PlayerData.h"
#include "view/kit/TutorialProgress.h"

namespace vantrel {
namespace {

using namespace UnitID;
using enum HintKey;

constexpr int defenseTask = HintView::TUTORIAL_DEFENSE_ID;
constexpr int fighterTask = TutorialProgress::fighterTask;

constexpr TabHint defenseTab{TUTORIAL_7_DEFENSE_TAB_HINT, 3};
constexpr TabHint warshipTab{TUTORIAL_BATTLE_SHIP_TAB_HINT, 2};
constexpr TabHint basicTechTab{TUTORIAL_BATTLE_TECH_TAB_HINT, 1};
constexpr TabHint advanceTechTab{TUTORIAL_ADVANCE_TECH_TAB_HINT, 2};
constexpr TabHint battleTechTab{TUTORIAL_BATTLE_TECH_TAB_HINT, 3};
constexpr TabHint facilitiesTab{TUTORIAL_BASIC_BUILDING_TAB_HINT, 2};

// Turns a condition into a hint or none, so that the rules below read as single expressions.
std::optional<TabHint> when(bool condition, TabHint hint) {
    return condition ? std::optional(hint) : std::nullopt;
}

bool lacksEither(const PlayerData& playerData, int building, int other) {
    return !playerData.isBuildingExist(building) || !playerData.isBuildingExist(other);
}

bool wantsDefenseFacilities(const PlayerData& playerData) {
    return TutorialProgress(playerData).task() == defenseTask &&
           lacksEither(playerData, ROBOTICS_FACTORY, DEFENSE_CENTER);
}

// Outside the defence task the hint is for the warship tab. It is given even with no unit wanted
// if that tab is active, so that a switch can report the arrow as done.
std::optional<TabHint> shipyardHint(const TutorialProgress& tutorial, int activeTab) {
    const TabHint hint = tutorial.task() == defenseTask ? defenseTab : warshipTab;
    return when(tutorial.wantedUnit() != 0 || activeTab == hint.tab, hint);
}

// The order matters: the first research that is lacking decides alone. Without ENERGY_TECH the
// later ones are not looked at, and outside the fighter task the result is then none.
std::optional<TabHint> labHint(const TutorialProgress& tutorial) {
    if (tutorial.lacksResearch(ENERGY_TECH))
        return when(tutorial.task() == fighterTask, basicTechTab);
    if (tutorial.lacksResearch(COMBUSTION_DRIVE))
        return when(tutorial.task() == fighterTask, battleTechTab);
    return when(tutorial.wantsResearch(EXPEDITION_TECH), advanceTechTab);
}

} // namespace

std::optional<TabHint> tabHintAtOpening(const PlayerData& playerData, int buildingId, int activeTab) {
    const TutorialProgress tutorial(playerData);
    std::optional<TabHint> hint;
    if (buildingId == SHIPYARD)
        hint = shipyardHint(tutorial, activeTab);
    else if (buildingId == RESEARCH_LAB && tutorial.wantsResearch(COMBUSTION_DRIVE))
        hint = battleTechTab;
    else if (buildingId == RESEARCH_LAB)
        hint = when(tutorial.wantsResearch(EXPEDITION_TECH), advanceTechTab);
    else
        hint = when(wantsDefenseFacilities(playerData) ||
                        (tutorial.task() == fighterTask && lacksEither(playerData, SHIPYARD, RESEARCH_LAB)),
                    facilitiesTab);
    // On the tab already, no arrow is needed: a hint for tab 2 with tab 2 active becomes none.
    return hint && hint->tab != activeTab ? hint : std::nullopt;
}

// Unlike at opening, a hint for the active tab is passed on, as it tells the caller to remove the
// arrow.
std::optional<TabHint> tabHintAtSwitch(const PlayerData& playerData, int buildingId, int activeTab) {
    const TutorialProgress tutorial(playerData);
    if (buildingId == SHIPYARD)
        return shipyardHint(tutorial, activeTab);
    if (buildingId == RESEARCH_LAB)
        return labHint(tutorial);
    // On the facilities tab the hint is returned whatever the task, so an arrow that led there
    // goes.
    return when(activeTab == facilitiesTab.tab || wantsDefenseFacilities(playerData), facilitiesTab);
}

// One task can ask for several buildings in turn. In the defence task the shipyard waits for the
// robotics factory, and in the fighter task the lab waits for the shipyard.
bool tutorialWantsNew(const PlayerData& playerData, int buildingId) {
    const int task = TutorialProgress(playerData).task();
    switch (buildingId) {
    case METAL_MINE:
    case CRYSTAL_MINE: return task == 2;
    case SOLAR_PLANT: return task == 4;
    case DEUTERIUM_MINE: return task == 5;
    case ROBOTICS_FACTORY: return task == defenseTask;
    case SHIPYARD:
        return (task == defenseTask && playerData.isBuildingExist(ROBOTICS_FACTORY)) || task == fighterTask;
    case RESEARCH_LAB: return task == fighterTask && playerData.isBuildingExist(SHIPYARD);
    default: return false;
    }
}

} // namespace vantrel
