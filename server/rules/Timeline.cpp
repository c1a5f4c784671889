/*
 * Moves one player's state forward in steps, each ending at the next due moment or at the target
 * time. Within a step, work adds up what was produced and sets player.now; then the effects,
 * wrecks, fleets, raids and alliance matters due by that time are settled. Settling can set new
 * moments, so the next one is looked up again for every step.
 */
#include "rules/Timeline.h"

#include <algorithm>

#include "rules/Alliances.h"
#include "rules/Economy.h"
#include "rules/Missions.h"

namespace vantrel::server {
namespace {

/// The next moment, no later than `limit`, at which something happens that changes what follows.
Time nextEvent(const Player& player, Time limit) {
    Time next = limit;
    const auto consider = [&next](Time moment) {
        if (moment != 0)
            next = std::min(next, moment);
    };
    for (const Planet& planet : player.planets) {
        for (const Order& order : planet.construction)
            consider(player.now + order.left);
    }
    for (const Fleet& fleet : player.fleets)
        consider(fleet.legEnd);
    for (const Raid& raid : player.raids)
        consider(raid.arrival);
    for (const Wreck& wreck : player.wrecks)
        consider(wreck.repairedAt);
    for (const Effect& effect : player.effects)
        consider(effect.until);
    consider(alliance::nextEvent(player));
    // An overdue moment gives a step of zero seconds, not a step backwards.
    return std::max(next, player.now);
}

void work(Player& player, Time until) {
    const Time seconds = until - player.now;
    for (Planet& planet : player.planets) {
        runMines(player, planet, seconds);
        runConstruction(planet, seconds);
        runShipyard(planet, seconds);
    }
    runLaboratory(player, seconds);
    alliance::work(player, seconds);
    // Compares day numbers, so player.now must still hold the old time here: even a two-second
    // step across midnight clears the deeds.
    if (until / day != player.now / day)
        player.deedsToday.clear();
    player.now = until;
}

void clearDock(Player& player) {
    std::erase_if(player.wrecks, [&player](const Wreck& wreck) {
        if (wreck.repairedAt == 0)
            return wreck.expiresAt < player.now;
        if (wreck.repairedAt > player.now)
            return false;
        add(findId(player.planets, wreck.planetId)->units, {{wreck.ship, wreck.count}});
        return true;
    });
}

void moveFleets(Player& player) {
    // Searched afresh after each leg, since a fleet can have several legs behind it by now.
    // finishLeg has to return false or move legEnd past player.now in the end, or this loop never
    // stops.
    while (Fleet* due =
               findIf(player.fleets, [&player](const Fleet& fleet) { return fleet.legEnd <= player.now; })) {
        if (!finishLeg(player, *due))
            remove(player.fleets, due);
    }
    while (Raid* due =
               findIf(player.raids, [&player](const Raid& raid) { return raid.arrival <= player.now; })) {
        sufferRaid(player, *due);
        remove(player.raids, due);
    }
}

} // namespace

void advance(Player& player, Time now) {
    // A clock that was set back undoes nothing.
    player.now = std::min(player.now, now);
    do {
        work(player, nextEvent(player, now));
        std::erase_if(player.effects, [&player](const Effect& effect) {
            return effect.until != 0 && effect.until <= player.now;
        });
        clearDock(player);
        moveFleets(player);
        alliance::settle(player);
    } while (player.now < now);
}

} // namespace vantrel::server
