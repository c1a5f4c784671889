/*
 * Resolves what happens when a fleet's leg ends or a raid reaches the player. finishLeg moves a
 * fleet from outbound through an optional stay to the way home, and on arrival calls arrive, which
 * picks the function for the mission. That function returns false when the target no longer fits,
 * and the fleet then gets a note and travels on. Results go straight into the shared Player:
 * planets, sites, wrecks, items and mail. sufferRaid runs similar battle steps with the player as
 * defender.
 */
#include "rules/Missions.h"

#include <algorithm>

#include "rules/Alliances.h"
#include "rules/Catalogue.h"
#include "rules/Combat.h"
#include "rules/Frontier.h"
#include "rules/Post.h"
#include "rules/Units.h"
#include "rules/Universe.h"

namespace vantrel::server {
namespace {

constexpr Time attackCoolDown = 2 * minute;
constexpr Time wreckLifetime = 2 * day;
constexpr double lootShare = 0.5;
constexpr double debrisPerMoonPercent = 100'000;
constexpr Stock colonyKit = {2000, 1500, 500};
constexpr int outlawDrops[] = {item::smallSpeedUp, item::metal, item::crystal, item::silverKey};

Side sideOf(const Player& player, const Coords& at, const Counts& units) {
    return {player.id, player.name, at, units, player.research};
}

double freeRoom(const Player& player, const Fleet& fleet) {
    return cargoRoom(player, fleet.ships) - fleet.cargo.sum();
}

void land(Planet& planet, const Fleet& fleet) {
    add(planet.units, fleet.ships);
    add(planet.units, {{unit::missile, fleet.missiles}});
    planet.stock += fleet.cargo;
}

/// Half of the ships lost are towed to the dock.
void salvage(Player& player, int planetId, const Counts& lost) {
    // Rounds up, so even a single lost ship leaves a wreck: 1 lost gives 1, 5 lost give 3.
    for (const auto& [id, count] : shipsAmong(lost))
        player.wrecks.push_back({player.newId(), planetId, id, (count + 1) / 2, player.now + wreckLifetime});
}

/// Partners share the losses of a joint attack in proportion to their ships.
Counts ownLosses(const Fleet& fleet, const Battle& battle, const Outcome& outcome) {
    Counts lost;
    // Whole-number division rounds the share down: if 10 of 100 cruisers fall, a fleet that
    // brought 33 of them loses 3.
    for (const auto& [id, count] : outcome.attackerLosses)
        add(lost, {{id, count * countOf(fleet.ships, id) / battle.attacker.units.at(id)}});
    return lost;
}

/// One kind of the items of pirates there, as many as their level; none where there are none.
Counts victoryDrops(Player& player, const Coords& at) {
    if (const auto level = pirateBaseLevel(player, at))
        return {{outlawDrops[player.roll(std::ssize(outlawDrops))], *level}};
    return {};
}

void attack(Player& player, Fleet& fleet, const Holding& holding) {
    Battle battle{sideOf(player, findId(player.planets, fleet.homeId)->at, fleet.ships), holding.side,
                  fleet.toMoon};
    battle.attacker.flagship = fleet.flagship;
    // A partner that has not joined by now is added with factor 0 and lends no strength.
    for (const Partner& partner : fleet.partners)
        add(battle.attacker.units, shipsOf(partner), hasJoined(player, partner) ? 1 : 0);

    const Outcome outcome = fight(battle);
    // Must come before the subtraction, because the share is worked out from the ships the fleet
    // brought into the battle.
    const Counts lost = ownLosses(fleet, battle, outcome);
    add(fleet.ships, lost, -1);
    salvage(player, fleet.homeId, lost);
    if (outcome.attackerWon()) {
        // Half the stock, cut to the room left in the holds once the losses are off. After a
        // defeat, loot and drops stay empty.
        battle.loot = (holding.stock * lootShare).atMost(freeRoom(player, fleet));
        battle.drops = victoryDrops(player, fleet.target);
    }
    fleet.cargo += battle.loot;
    add(player.items, battle.drops);
    Site& site = changeSite(player, fleet.target);
    site.debris += outcome.debris;
    site.attackableAt = player.now + attackCoolDown;
    // The mail stores the battle as it stands now, so loot and drops have to be filled in first.
    postBattleReport(player, battle);
    alliance::recordBattle(player, battle, outcome);
    if (outcome.attackerWon() && player.bigMap && frontier::occupy(player, fleet.target))
        post(player, MailType::fleet, "occupying",
             {fleet.target.text(), std::to_string(frontier::occupationTime / minute)});
}

void spy(Player& player, Fleet& fleet, const Holding& holding) {
    // 2 ships at level 8 against level 11 give 1 + 2 + 8 - 11 = 0. 5 ships at level 8 against
    // level 7 give 7, which the clamp below cuts to fullSpyDepth, 4.
    Count depth = 1 + total(fleet.ships) + countOf(player.research, unit::espionage) -
                  countOf(holding.side.research, unit::espionage);
    if (Effect* boost = findId(player.effects, item::spying)) {
        depth = fullSpyDepth;
        if (--boost->uses <= 0)
            remove(player.effects, boost);
    }
    postSpyReport(player, holding, static_cast<int>(std::clamp<Count>(depth, 0, fullSpyDepth)));
}

// Spends one pool of blast on the defences, kind by kind, and passes over ships. A blast of 1000
// against 5 units of armour 300 destroys 3 and leaves 100 for the next kind.
void fireMissiles(Player& player, Fleet& fleet, const Holding& holding) {
    double blast = craft(unit::missile).attack * fleet.missiles;
    Count destroyed = 0;
    for (const auto& [id, count] : holding.side.units) {
        if (craft(id).isShip())
            continue;
        const Count hit = std::min(count, static_cast<Count>(blast / craft(id).armour));
        blast -= hit * craft(id).armour;
        destroyed += hit;
    }
    post(player, MailType::fleet, "missiles",
         {fleet.target.text(), std::to_string(fleet.missiles), std::to_string(destroyed)});
    // Otherwise land would put the spent missiles back on the home planet when the fleet returns.
    fleet.missiles = 0;
}

bool actOnStranger(Player& player, Fleet& fleet, void (*act)(Player&, Fleet&, const Holding&)) {
    const std::optional<Holding> holding = holdingAt(player, fleet.target, fleet.toMoon);
    if (holding)
        act(player, fleet, *holding);
    return holding.has_value();
}

// The target may be the player's own body or a resident's. Only an own body's stock grows; for a
// resident the cargo just leaves the fleet.
bool deliver(Player& player, Fleet& fleet) {
    Planet* own = ownBodyAt(player, fleet.target, fleet.toMoon);
    if (!own && !residentAt(player, fleet.target))
        return false;
    if (own)
        own->stock += fleet.cargo;
    postCargoNote(player, "delivered", fleet.target, fleet.cargo);
    fleet.cargo = {};
    return true;
}

bool deploy(Player& player, Fleet& fleet) {
    Planet* own = ownBodyAt(player, fleet.target, fleet.toMoon);
    if (!own)
        return false;
    land(*own, fleet);
    postCargoNote(player, "deployed", fleet.target, fleet.cargo);
    // The ships are the planet's now. Emptying the fleet makes finishLeg report it as gone, so
    // they do not fly home too.
    fleet.ships.clear();
    return true;
}

bool colonize(Player& player, Fleet& fleet) {
    if (!isFree(player, fleet.target) || !mayColonize(player))
        return false;
    Planet& colony = foundPlanet(player, fleet.target, false);
    colony.stock = colonyKit + fleet.cargo;
    if (player.bigMap)
        colony.extraFields =
            frontier::fieldsPerTerritoryLevel * frontier::territoryAt(player, fleet.target).level;
    fleet.cargo = {};
    add(fleet.ships, {{unit::colonyShip, -1}});
    post(player, MailType::fleet, "colony", {fleet.target.text()});
    return true;
}

bool recycle(Player& player, Fleet& fleet) {
    // A reference into the site, so the field that battles there add to shrinks by what is taken.
    // An empty field still counts as success.
    Stock& debris = changeSite(player, fleet.target).debris;
    const Stock taken = debris.atMost(freeRoom(player, fleet));
    debris -= taken;
    fleet.cargo += taken;
    postCargoNote(player, "recycled", fleet.target, taken);
    return true;
}

/// In a nebula of the star map, each level of it adds to the chance of an item among the wrecks.
void searchNebula(Player& player, const Fleet& fleet) {
    const int level = frontier::territoryAt(player, fleet.target).level;
    if (player.roll(100) >= level * frontier::dropPercentPerLevel)
        return;
    add(player.items, {{outlawDrops[player.roll(std::ssize(outlawDrops))], 1}});
    post(player, MailType::fleet, "nebulaFind", {fleet.target.text()});
}

bool reinforce(Player& player, Fleet& fleet) {
    post(player, MailType::fleet, "reinforced", {fleet.target.text()});
    return true;
}

bool buildFort(Player& player, Fleet& fleet) {
    if (!frontier::raiseFort(player, fleet.target))
        return false;
    post(player, MailType::fleet, "fortRaised", {fleet.target.text()});
    return true;
}

// Runs when the stay ends, not on arrival. One roll in three finds 5 to 24 dark matter; otherwise
// goods grow with the stay. A stay of 600 and a roll of 10 give 610 times the base, {183000,
// 122000, 61000}, before the cut to the free room.
void explore(Player& player, Fleet& fleet) {
    if (player.bigMap)
        searchNebula(player, fleet);
    if (player.roll(3) == 0) {
        const Count found = 5 + player.roll(20);
        player.darkMatter += found;
        post(player, MailType::fleet, "darkMatter", {fleet.target.text(), std::to_string(found)});
    } else {
        const Stock found =
            (Stock{300, 200, 100} * (fleet.stay + player.roll(20))).atMost(freeRoom(player, fleet));
        fleet.cargo += found;
        postCargoNote(player, "explored", fleet.target, found);
    }
}

/// False when the target has changed under way, so that nothing can be done there.
bool arrive(Player& player, Fleet& fleet) {
    switch (fleet.mission) {
    case Mission::attack:
    case Mission::jointAttack:
        if (player.bigMap && frontier::defendsFortress(player, fleet.target))
            return reinforce(player, fleet);
        return actOnStranger(player, fleet, attack);
    case Mission::build: return buildFort(player, fleet);
    case Mission::spy: return actOnStranger(player, fleet, spy);
    case Mission::missiles: return actOnStranger(player, fleet, fireMissiles);
    case Mission::transport: return deliver(player, fleet);
    case Mission::deploy: return deploy(player, fleet);
    case Mission::colonize: return colonize(player, fleet);
    case Mission::recycle: return recycle(player, fleet);
    default: return true;
    }
}

/// A large debris field over a planet may clump into a moon.
void rollForMoon(Player& player, const Coords& at, const Stock& debris) {
    // Only the debris part is capped, at 20 percent from 2,000,000 on; the item bonus comes on
    // top. Debris of 750,000 and a bonus of 0.1 make 17.5, which the cast below turns into 17
    // winning rolls in 100.
    const double chance =
        std::min(20.0, debris.sum() / debrisPerMoonPercent) + 100 * bonus(player, item::moonChance);
    if (ownBodyAt(player, at, true) || player.roll(100) >= static_cast<Count>(chance))
        return;
    foundPlanet(player, at, true);
    post(player, MailType::notice, "moon", {at.text()});
}

} // namespace

std::span<const int> pirateDrops() {
    return outlawDrops;
}

void recordDeed(Player& player, int deed) {
    ++player.deeds[deed];
    ++player.deedsToday[deed];
}

double cargoRoom(const Player& player, const Counts& ships) {
    return sumOf(ships, &Craft::cargo) * (1 + bonus(player, item::cargo));
}

// Moons do not count, but the home planet does. Expeditions at level 7 allow 1 + 7 / 2 = 4
// planets, so a player with 3 may found one more.
bool mayColonize(const Player& player) {
    const auto planets = std::count_if(player.planets.begin(), player.planets.end(),
                                       [](const Planet& body) { return !body.moon; });
    return planets < 1 + countOf(player.research, unit::expeditions) / 2;
}

// A joinsAt of 0 stands for no joining time, so such a partner never counts.
bool hasJoined(const Player& player, const Partner& partner) {
    return partner.joinsAt != 0 && partner.joinsAt <= player.now;
}

Counts shipsOf(const Partner& partner) {
    const Resident* resident = findId(residents(), partner.id);
    return resident ? warfleet(resident->strength) : Counts{};
}

Planet& foundPlanet(Player& player, const Coords& at, bool moon) {
    const std::string name = player.bigMap ? frontier::bodyName(at, moon) : bodyName(at, moon);
    return player.planets.emplace_back(Planet{player.newId(), name, at, moon});
}

Outcome fightAtOnce(Player& player, Planet& planet, Battle& battle) {
    Outcome outcome = fight(battle);
    add(planet.units, outcome.attackerLosses, -1);
    if (outcome.attackerWon())
        battle.drops = victoryDrops(player, battle.defender.at);
    add(player.items, battle.drops);
    changeSite(player, battle.defender.at).attackableAt = player.now + attackCoolDown;
    return outcome;
}

bool finishLeg(Player& player, Fleet& fleet) {
    if (fleet.leg == Leg::returning) {
        land(*findId(player.planets, fleet.homeId), fleet);
        return false;
    }
    if (fleet.leg == Leg::staying) {
        if (fleet.mission == Mission::explore)
            explore(player, fleet);
    } else if (arrive(player, fleet)) {
        // Only a successful arrival counts as a deed, and joint attacks are tallied with plain
        // ones.
        recordDeed(player, deed::of(fleet.mission == Mission::jointAttack ? Mission::attack : fleet.mission));
    } else {
        post(player, MailType::fleet, "turnedBack", {fleet.target.text()});
    }
    fleet.leg = fleet.leg == Leg::outbound && fleet.stay > 0 ? Leg::staying : Leg::returning;
    // Counted on from the old end, not from the present time, so a leg handled late does not delay
    // the later ones.
    fleet.legEnd += fleet.leg == Leg::staying ? fleet.stay : fleet.flight;
    return !fleet.ships.empty();
}

void sufferRaid(Player& player, const Raid& raid) {
    Planet& planet = *findId(player.planets, raid.planetId);
    std::optional<Holding> raider = holdingAt(player, raid.from, false);
    // Without a raider at the place of origin, or under a protector, only the note is posted.
    if (!raider || inEffect(player, item::protector)) {
        post(player, MailType::notice, "repelled", {planet.at.text()});
        return;
    }
    // Keeps the raider's name and research but replaces the garrison with the ships sent.
    raider->side.units = raid.ships;
    Battle battle{raider->side, sideOf(player, planet.at, planet.units), planet.moon};
    const Outcome outcome = fight(battle);
    if (outcome.attackerWon())
        battle.loot = (planet.stock * lootShare).atMost(sumOf(raid.ships, &Craft::cargo));
    planet.stock -= battle.loot;
    add(planet.units, outcome.defenderLosses, -1);
    salvage(player, planet.id, outcome.defenderLosses);
    changeSite(player, planet.at).debris += outcome.debris;
    postBattleReport(player, battle);
    alliance::recordBattle(player, battle, outcome);
    // Judges this battle's debris alone, not the whole field. The coordinates come from the battle
    // because foundPlanet may append to player.planets, where `planet` lives.
    rollForMoon(player, battle.defender.at, outcome.debris);
}

} // namespace vantrel::server
