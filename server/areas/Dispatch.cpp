/*
 * Turns a fleet order into a flight in two steps that share makePlan. previewFlight checks the
 * order and answers with its figures and a token; sendFleet builds the plan again from its own
 * request, compares the token, loads cargo and stay, and then takes everything from the planet and
 * stores the fleet. A failed check throws, so the checks must stay ahead of the changes to the
 * planet. teleport stands apart: it moves ships between two gates at once and creates no fleet.
 */
#include "areas/Dispatch.h"

#include <algorithm>
#include <cmath>

#include "areas/Fleets.h"
#include "rules/Catalogue.h"
#include "rules/Economy.h"
#include "rules/Flagships.h"
#include "rules/Frontier.h"
#include "rules/Missions.h"
#include "rules/Universe.h"
#include "wire/Crypto.h"

namespace vantrel::server {
namespace {

constexpr int fullSpeed = 10;
constexpr int longestStay = 8;
/// An "hour" of stay is shortened like every other time here.
constexpr Time stayPerHour = 15;
constexpr Time gateCoolDown = 10 * minute;

/// A fleet that has passed every check, with what its flight takes.
struct Plan {
    Fleet fleet;
    double distance = 0;
    double speed = 0;
    double fuel = 0;
    double room = 0;

    /// Ties the last step to the fleet that the first step was shown.
    std::string token() const {
        // Cargo and stay are not part of the token, because load reads them only in the last step.
        return md5(
            Json(List{fleet.mission, fleet.homeId, fleet.target.text(), fleet.toMoon, fleet.ships}).text());
    }
};

bool isAttack(Mission mission) {
    return mission == Mission::attack || mission == Mission::jointAttack;
}

bool stays(Mission mission) {
    return mission == Mission::explore || mission == Mission::allianceDeploy;
}

Count chosen(const Call& call, int id) {
    const Count count = call.fields.number("ship" + std::to_string(id));
    // Refuses instead of trimming: with 5 on the planet, 0 to 5 pass, while 6 or -1 fails.
    require(count >= 0 && count <= countOf(call.planet().units, id), Error::badShips);
    return count;
}

// Checks run from ownership through control of the territory to the resident and the cooling time.
// Spying and coming to the fortress's defence return early and skip what follows.
void checkHostile(const Call& call, const Fleet& fleet) {
    Player& player = call.player;
    // Looks for the planet even when the moon is the target, so the moon of an own planet is
    // refused too.
    require(!ownBodyAt(player, fleet.target, false), Error::ownPlanet);
    require(holdingAt(player, fleet.target, fleet.toMoon).has_value(), Error::badTarget);
    // The fleet must hold a single type, the probe, in whatever number.
    if (fleet.mission == Mission::spy)
        return require(fleet.ships.size() == 1 && fleet.ships.contains(unit::spyProbe), Error::badMission);
    // Off the star map control stays empty, and the checks of this block are skipped.
    if (const auto control = player.bigMap ? frontier::controlOf(player, fleet.target) : std::nullopt) {
        // An attack on the fortress that the alliance holds comes to its defence.
        if (*control == Standing::own && frontier::isFortress(fleet.target) &&
            fleet.mission != Mission::missiles)
            return;
        require(*control != Standing::own && *control != Standing::peace, Error::peacefulTarget);
    }
    if (const Resident* resident = residentAt(player, fleet.target)) {
        const Standing standing = standingOf(player, *resident);
        require(standing != Standing::own && standing != Standing::peace, Error::peacefulTarget);
        require(resident->strength > 0, Error::targetTooWeak);
    }
    // The cooling time binds only a plain attack on a planet; joint attacks, missiles and attacks
    // on moons pass.
    require(fleet.mission != Mission::attack || fleet.toMoon ||
                siteAt(player, fleet.target).attackableAt <= player.now,
            Error::targetCoolingDown);
}

/// On the star map an outpost or the fortress is a target of its own type, at its own positions. The
/// crossing pirate must still be the one that the player saw.
void checkPlace(const Call& call, const Fleet& fleet) {
    const Player& player = call.player;
    if (!player.bigMap)
        return;
    const int type = call.fields.number("type");
    const int position = fleet.target.position;
    const bool outpost = position == frontier::outpostPosition || position == frontier::nebulaPosition;
    // Position and type must agree in both directions: an outpost position with an ordinary type
    // fails, and so does an outpost type at another position.
    require(outpost == (type == frontier::outpostType || type == frontier::fortType), Error::badTarget);
    if (fleet.target == frontier::roamingPirate && call.fields.has("targlv"))
        require(call.fields.number("targlv") == player.pirateLevel, Error::missionExpired);
}

/// A fort rises on a plain outpost that nobody holds or the alliance holds, at its leader's order.
void checkFort(const Call& call, const Fleet& fleet) {
    const Player& player = call.player;
    require(player.bigMap && frontier::controlOf(player, fleet.target).has_value() &&
                !frontier::isFortress(fleet.target),
            Error::badTarget);
    const frontier::Territory territory = frontier::territoryAt(player, fleet.target);
    require(
        !territory.fort && !territory.occupier && (!territory.holder || territory.holder == &ownAlliance()),
        Error::badTarget);
    require(player.leadsAlliance && belongsToOwnAlliance(player), Error::forbidden, "notLeader");
}

void checkTarget(const Call& call, const Fleet& fleet) {
    Player& player = call.player;
    const Planet* own = ownBodyAt(player, fleet.target, fleet.toMoon);
    const Resident* resident = residentAt(player, fleet.target);
    // The body that the fleet starts from does not count as a destination.
    const bool toOwn = own && own->id != fleet.homeId;
    const bool toAlly = resident && standingOf(player, *resident) == Standing::own;
    switch (fleet.mission) {
    case Mission::attack:
    case Mission::jointAttack:
    case Mission::spy:
    case Mission::missiles: return checkHostile(call, fleet);
    case Mission::transport: return require(toOwn || toAlly, Error::badTarget);
    case Mission::deploy: return require(toOwn, Error::badTarget);
    case Mission::allianceDeploy:
        return require(
            toAlly || (player.bigMap && frontier::controlOf(player, fleet.target) == Standing::own),
            Error::notAnAlly);
    case Mission::build: return checkFort(call, fleet);
    case Mission::colonize:
        require(fleet.ships.contains(unit::colonyShip), Error::badMission);
        require(mayColonize(player), Error::needsExpeditions);
        return require(isFree(player, fleet.target), Error::badTarget);
    case Mission::recycle:
        require(fleet.ships.contains(unit::recycler), Error::badMission);
        return require(siteAt(player, fleet.target).debris.sum() > 0, Error::badTarget);
    case Mission::explore:
        require(player.research.contains(unit::expeditions), Error::needsExpeditions);
        if (player.bigMap)
            return require(
                frontier::isNebula(fleet.target) && fleet.target.position == frontier::nebulaPosition,
                Error::badTarget);
        return require(isSystem(player, fleet.target) && fleet.target.position == nebulaPosition,
                       Error::badTarget);
    // The mission is cast from a request field without a check, so this is where numbers that
    // match no case are turned down.
    default: throw Refusal{Error::badMission};
    }
}

void checkSize(const Call& call, const Fleet& fleet) {
    const Player& player = call.player;
    // With computers at level 6 and an effect amount of 1 there are 1 + 3 + 1 = 5 slots: a fifth
    // fleet may leave, a sixth may not.
    const Count slots =
        1 + countOf(player.research, unit::computers) / 2 + effectAmount(player, item::fleetSlots);
    require(std::ssize(player.fleets) < slots, Error::fleetSlotsFull);
    const Flagship* leader = fleet.flagship ? findId(player.flagships, fleet.flagshipId) : nullptr;
    require(!fleet.flagship || (leader && canLead(player, *leader, player.currentPlanetId)),
            Error::badMission);
    // An empty limit means none applies. Missions other than attacks and allianceDeploy may exceed
    // it.
    if (const auto limit = fleetSizeLimit(call, leader);
        limit && (isAttack(fleet.mission) || fleet.mission == Mission::allianceDeploy))
        require(total(fleet.ships) <= *limit, Error::other, "fleetSize");
}

// The widest difference alone decides: from galaxy 1 to 3 it is 30,000, whatever the systems.
// Systems 10 and 15 are 2,500 apart, positions 3 and 8 are 700 apart, and two bodies at one
// position are 100 apart.
double distanceBetween(const Coords& a, const Coords& b) {
    // The crossing pirate is always a few systems away.
    if (b == frontier::roamingPirate)
        return distanceBetween(a, {a.galaxy, a.system + 6, 1});
    if (a.galaxy != b.galaxy)
        return 15'000 * std::abs(a.galaxy - b.galaxy);
    if (a.system != b.system)
        return 2000 + 100 * std::abs(a.system - b.system);
    return a.position == b.position ? 100 : 500 + 40 * std::abs(a.position - b.position);
}

// The slowest type sets the pace, and the levels of all three drives add up whichever ships fly. A
// slowest speed of 5,000 with 10 levels in total and no bonuses gives 5,000 * 1.2 = 6,000.
double topSpeed(const Player& player, const Counts& ships) {
    double slowest = craft(ships.begin()->first).speed;
    for (const auto& [id, count] : ships)
        slowest = std::min(slowest, craft(id).speed);
    const Count drives = countOf(player.research, unit::combustionDrive) +
                         countOf(player.research, unit::impulseDrive) +
                         countOf(player.research, unit::hyperspaceDrive);
    return std::round(slowest *
                      (1 + 0.02 * drives + bonus(player, item::admiral) + bonus(player, item::navigator)));
}

// Both steps run this against the state of their own moment, so a preview reserves nothing and
// sending can still be refused.
Plan makePlan(const Call& call) {
    const Player& player = call.player;
    Fleet fleet{.mission = static_cast<Mission>(call.fields.number("mission")),
                .homeId = player.currentPlanetId,
                .target = call.coords(),
                .toMoon = call.fields.number("type") == bodyType(true),
                .ships = chosenShips(call),
                .flagship = call.fields.number("flagship") != 0,
                .flagshipId = call.fields.number("flagship")};
    checkPlace(call, fleet);
    checkTarget(call, fleet);
    checkSize(call, fleet);
    // 30 ships on a planet with 12 missiles carry 12.
    if (fleet.mission == Mission::missiles) {
        // The wizard chooses only ships, so each of them carries one of the planet's missiles.
        fleet.missiles = std::min(total(fleet.ships), countOf(call.planet().units, unit::missile));
        require(fleet.missiles > 0, Error::other, "noMissiles");
    }
    // Values outside 1 to 10 are pulled to the nearer end. The factor 1.0 keeps the division from
    // being done in integers, so 5 gives 0.5.
    const double throttle = std::clamp(call.fields.number("speed"), 1, fullSpeed) * 1.0 / fullSpeed;
    const double distance = distanceBetween(call.planet().at, fleet.target);
    const double speed = topSpeed(player, fleet.ships);
    // Slower flight saves fuel, but never as much as half: a fuel sum of 100 over a distance of
    // 2,600 takes 13 at full throttle and 9.75 at 0.5, which is rounded up to 10 below.
    const double fuel = sumOf(fleet.ships, &Craft::fuel) * distance / 20'000 * (0.5 + throttle / 2);
    // The throttle divides the whole time: distance 2,500 at speed 10,000 gives 6 + 35 * 0.5 =
    // 23.5, so 24 seconds at full throttle and 47 at half.
    fleet.flight = std::lround((6 + 35 * std::sqrt(distance / speed)) / throttle);
    // Worked out before the return statement moves the fleet away, since it needs the ships.
    const double room = std::floor(cargoRoom(player, fleet.ships));
    return {std::move(fleet), distance, speed, std::ceil(fuel * (1 - bonus(player, item::fuel))), room};
}

// Fills in only the plan and takes nothing from the planet yet; sendFleet does that once all of
// this has passed.
void load(const Call& call, Plan& plan) {
    Fleet& fleet = plan.fleet;
    // Negative amounts become 0, so one resource cannot offset another in the sum.
    const auto amount = [&call](const char* field) { return std::max(0.0, 1.0 * call.fields.number(field)); };
    if (fleet.mission == Mission::transport || fleet.mission == Mission::deploy)
        fleet.cargo = {amount("metal"), amount("crystal"), amount("deuterium")};
    require(fleet.mission != Mission::transport || fleet.cargo.sum() > 0, Error::noCargo);
    // Fuel shares the hold with the cargo: with room for 5,000 and 10 of fuel, at most 4,990 can
    // be loaded.
    require(fleet.cargo.sum() + plan.fuel <= plan.room, Error::noRoomForFuel, "noRoom");
    // Tested on its own first, so that a lack of fuel gets its own error. The next check adds the
    // fuel to the cargo, because both draw on the same deuterium.
    require(call.planet().stock.deuterium >= plan.fuel, Error::noFuel);
    require(call.planet().stock.covers(fleet.cargo + Stock{0, 0, plan.fuel}), Error::noResources);
    if (stays(fleet.mission)) {
        const int hours = call.fields.number("staytime");
        require(hours >= 1 && hours <= longestStay, Error::badStay);
        // The longest stay, 8, comes to 120 seconds.
        fleet.stay = hours * stayPerHour;
    }
}

/// What the star map needs to draw the new fleet's course at once.
void addCourse(Object& sent, const Player& player, const Fleet& fleet, const Coords& from) {
    // legEnd must already be set. Starting at 1000 with a flight of 24 and a stay of 120, the
    // fleet arrives at 1024 and is back at 1168.
    sent.set("arriveTimeTs", fleet.legEnd)
        .set("flightTime", fleet.flight)
        .set("path", List{List{from.galaxy, from.system}, List{fleet.target.galaxy, fleet.target.system}})
        .set("start_ts", player.now)
        .set("arrive_ts", fleet.legEnd)
        .set("back_ts", fleet.legEnd + fleet.stay + fleet.flight)
        .set("fleet_mess", Leg::outbound)
        .set("fs_state", flag(fleet.flagship));
}

} // namespace

Counts chosenShips(const Call& call) {
    Counts ships;
    for (const Craft& kind : crafts()) {
        if (kind.flies())
            add(ships, {{kind.id, chosen(call, kind.id)}});
    }
    // topSpeed reads the first entry without a check, so an empty choice has to stop here.
    require(!ships.empty(), Error::badShips);
    return ships;
}

// Without hasFlagship there is no limit. Otherwise the current planet's shipyard sets the base,
// and a leader, which may be null, adds to it.
std::optional<Count> fleetSizeLimit(const Call& call, const Flagship* leader) {
    if (!call.player.hasFlagship)
        return std::nullopt;
    return fleetSize(countOf(call.planet().levels, unit::shipyard)) +
           (leader ? fleetSizeOf(call.player, *leader) : 0);
}

Json previewFlight(Call& call) {
    const Plan plan = makePlan(call);
    Object preview{{"token", plan.token()},         {"maxspeed", plan.speed},    {"fleetroom", plan.room},
                   {"duration", plan.fleet.flight}, {"distance", plan.distance}, {"consumption", plan.fuel}};
    if (stays(plan.fleet.mission))
        preview.set("max_stay_time", longestStay);
    return success(preview);
}

Json sendFleet(Call& call) {
    Player& player = call.player;
    Plan plan = makePlan(call);
    Fleet& fleet = plan.fleet;
    // The token is computed anew from this request, so an order with a different mission, start,
    // target or choice of ships than the one previewed is refused.
    require(call.fields.text("token") == plan.token(), Error::missionExpired);
    load(call, plan);
    // Both calls come before the fleet is copied into the player's list, so that the copy includes
    // whatever they change in it.
    if (fleet.mission == Mission::jointAttack)
        acceptInvitation(player, fleet, call.fields.number("acsID"));
    else if (fleet.mission == Mission::attack && call.fields.number("gather") == 1)
        leadJointAttack(player, fleet);
    // Attacking a resident costs the player the protector effect; spying and missiles leave it in
    // place.
    if (isAttack(fleet.mission) && residentAt(player, fleet.target))
        std::erase_if(player.effects, [](const Effect& effect) { return effect.id == item::protector; });

    Planet& planet = call.planet();
    // load has made sure that the stock covers exactly this sum.
    planet.stock -= fleet.cargo + Stock{0, 0, plan.fuel};
    add(planet.units, fleet.ships, -1);
    add(planet.units, {{unit::missile, -fleet.missiles}});
    // The id and the arrival must be set before push_back, which stores a copy that later changes
    // to this fleet would not reach.
    fleet.id = player.newId();
    fleet.legEnd = player.now + fleet.flight;
    player.fleets.push_back(fleet);
    Object sent =
        fleetRecord(call, fleet).set("from", planet.at.text()).set("destination", fleet.target.text());
    if (player.bigMap)
        addCourse(sent, player, fleet, planet.at);
    // Set here as well, because addCourse runs only on the star map.
    if (fleet.flagship)
        sent.set("fs_id", fleet.flagshipId).set("fs_state", 1);
    return success(sent);
}

Json teleport(Call& call) {
    Planet& from = call.planet();
    Planet* to = ownBodyAt(call.player, call.coords(), true);
    // The target may still be null here; it is only compared, and the next check refuses it.
    require(from.levels.contains(unit::warpGate) && to != &from, Error::badGate);
    require(to && to->levels.contains(unit::warpGate), Error::noTargetGate);
    // Only the sending gate has to be ready and only it cools down afterwards.
    require(from.gateReadyAt <= call.player.now, Error::gateCoolingDown);
    const Counts ships = chosenShips(call);
    add(from.units, ships, -1);
    add(to->units, ships);
    // A higher level shortens the wait: 10 minutes at level 1, 2 minutes at level 5. The check on
    // the gate above ensures that at() finds an entry.
    const Time coolDown = gateCoolDown / from.levels.at(unit::warpGate);
    from.gateReadyAt = call.player.now + coolDown;
    return success(Object{{"left_time", coolDown}});
}

} // namespace vantrel::server
