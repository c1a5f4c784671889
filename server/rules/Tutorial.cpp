/*
 * Leads a player through a fixed list of tasks, each with goals to meet and rewards to collect.
 * player.task holds the number of the current one, and goals are checked against the player's
 * present state and deeds whenever they are asked about, so no progress is stored here.
 * completeTask pays through grant, adds extra help after three of the tasks and then moves the
 * number on. It does not ask isDone itself, so that is up to the caller.
 */
#include "rules/Tutorial.h"

#include "rules/Alliances.h"
#include "rules/Catalogue.h"
#include "rules/Missions.h"
#include "rules/Units.h"
#include "rules/Universe.h"

namespace vantrel::server {
namespace {

using namespace unit;
using enum Goal::Kind;

// These three must match ids in the table below, since completeTask gives its extra help by them.
constexpr int allianceTask = 10;
constexpr int spyTask = 12;
constexpr int attackTask = 17;

/// The numbers are fixed by the client, whose arrows lead through each task.
// clang-format off
const Task tasks[] = {
    {1,  {{given}},                                         {{metal, 500}, {crystal, 300}}},
    {2,  {{level, crystalMine}, {level, metalMine}},        {{metal, 500}, {crystal, 300}}},
    {3,  {{level, metalMine, 2}},                           {{metal, 600}, {crystal, 400}}},
    {4,  {{level, solarPlant, 2}},                          {{metal, 800}, {crystal, 500}}},
    {5,  {{level, deuteriumMine}},                          {{deuterium, 1000}, {item::metal, 1}}},
    {6,  {{done, deed::itemUsed}},                          {{crystal, 1500}, {darkMatter, 20}, {item::smallSpeedUp, 3}}},
    {7,  {{level, robotics, 2}, {level, shipyard}, {built, rocketLauncher}}, {{metal, 2000}, {crystal, 1500}}},
    {8,  {{level, crystalMine, 2}, {level, solarPlant, 3}}, {{metal, 2000}, {crystal, 2000}}},
    {9,  {{done, deed::planetRenamed}},                     {{darkMatter, 30}}},
    {10, {{given}},                                         {{metal, 4000}, {crystal, 3000}, {deuterium, 1500}}},
    {11, {{level, lab, 2}, {level, energy}, {level, combustionDrive}, {built, lightFighter}}, {{deuterium, 1000}, {spyProbe, 3}}},
    {12, {{done, deed::of(Mission::spy)}},                  {{metal, 3000}, {crystal, 4000}, {deuterium, 2000}, {smallCargo, 2}}},
    {13, {{level, expeditions}, {done, deed::of(Mission::explore)}},     {{crystal, 3000}, {deuterium, 2000}, {colonyShip, 1}}},
    {14, {{level, expeditions, 2}, {done, deed::of(Mission::colonize)}}, {{metal, 5000}, {darkMatter, 50}, {smallCargo, 2}}},
    {15, {{done, deed::of(Mission::transport)}},            {{metal, 4000}, {crystal, 3000}, {deuterium, 1000}}},
    {16, {{done, deed::of(Mission::deploy)}},               {{deuterium, 2000}, {lightFighter, 12}, {cruiser, 2}}},
    {17, {{done, deed::of(Mission::attack)}},               {{metal, 6000}, {deuterium, 1000}, {recycler, 1}}},
    {18, {{done, deed::of(Mission::recycle)}},              {{metal, 20000}, {crystal, 15000}, {deuterium, 8000}, {darkMatter, 200}}},
};
// clang-format on

Count progress(const Player& player, const Goal& goal) {
    if (goal.kind == done)
        return countOf(player.deeds, goal.id);
    // One lookup serves levels and units because the ids of technologies, buildings and crafts do
    // not overlap. The best single place counts, not the sum: 2 fighters on one planet and 3 in a
    // fleet make 3.
    Count best = countOf(player.research, goal.id);
    for (const Planet& planet : player.planets)
        best = std::max(best, countOf(goal.kind == level ? planet.levels : planet.units, goal.id));
    for (const Fleet& fleet : player.fleets)
        best = std::max(best, countOf(fleet.ships, goal.id));
    return best;
}

} // namespace

const Task* currentTask(const Player& player) {
    return findId(tasks, player.task);
}

bool isMet(const Player& player, const Goal& goal) {
    // A given goal is met at once, and its id of 0 is not looked up.
    return goal.kind == given || progress(player, goal) >= goal.amount;
}

bool isDone(const Player& player, const Task& task) {
    // Looks for an unmet goal, so a task without goals would count as done.
    return !findIf(task.goals, [&player](const Goal& goal) { return !isMet(player, goal); });
}

void completeTask(Player& player, const Task& task) {
    grant(player, task.rewards);
    if (task.id == allianceTask && !player.inAlliance)
        alliance::join(player, alliance::starwardens);
    // From here on, each task's fleet is still flying home when the next one has to leave.
    if (task.id == spyTask)
        player.research[computers] = std::max<Count>(countOf(player.research, computers), 2);
    // The next task needs a debris field, wherever the player has fought.
    if (task.id == attackTask)
        changeSite(player, player.home().at).debris += {6000, 3000, 0};
    // Task ids must run without a gap: after 18 no task 19 is found, so the number becomes
    // tutorialOver, for which currentTask returns null.
    player.task = findId(tasks, task.id + 1) ? task.id + 1 : tutorialOver;
}

void grant(Player& player, const Counts& rewards) {
    // Resource ids follow each other from metal on, so crystal, 902, gives index 1 into resources.
    // An id that is neither a resource, dark matter nor a craft is booked as an item.
    for (const auto& [id, amount] : rewards) {
        if (id >= metal && id <= deuterium)
            player.home().stock.*resources[id - metal] += amount;
        else if (id == darkMatter)
            player.darkMatter += amount;
        else
            add(findId(crafts(), id) ? player.home().units : player.items, {{id, amount}});
    }
}

} // namespace vantrel::server
