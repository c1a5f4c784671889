/*
 * Answers questions about the player's state by searching its lists from front to back. Most
 * lookups go through `indexOf` or `find`, so the first match wins, and a miss comes back as -1,
 * null, an empty optional or false. Returned pointers lead into the lists themselves, so they must
 * not be kept across a change to the list. Nothing is modified here, but the non-const overloads
 * hand out records that a caller may write to.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "model/Game.h"
#include "model/data/Units.h"
#include "model/state/PlayerData.h"
#include "util/MathUtil.h"

namespace vantrel {

namespace {

constexpr int moonCreationBuff = 13;

/// From 0, or -1.
template <class Record, class Key>
int indexOf(const std::vector<Record>& list, Key key, Id value) {
    // `key` is a pointer to a member, which serves as the projection. The value is an `Id`, so
    // that int fields and 64-bit ids can share this one search.
    const auto found = std::ranges::find(list, value, key);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class Record, class Key>
const Record* find(const std::vector<Record>& list, Key key, Id value) {
    const int index = indexOf(list, key, value);
    return index < 0 ? nullptr : &list[index];
}

// An index of -1 is allowed, so the result of `indexOf` can be passed straight in.
std::optional<QueuedOrder> researchAt(const std::vector<ResearchQueueEntry>& queue, int index) {
    if (index < 0 || index >= std::ssize(queue))
        return std::nullopt;
    // The index counts from 0 but the order's position from 1: the head of the queue, index 0, is
    // reported as 1.
    return QueuedOrder{queue[index].level, queue[index].element, index + 1};
}

} // namespace

const BuildingRecord* PlayerData::getBuildInfo(int typeId) const {
    return find(buildings, &BuildingRecord::type_id, typeId);
}

BuildingRecord* PlayerData::getBuildInfo(int typeId) {
    // `as_const` selects the const overload; without it this would call itself forever. Casting
    // const away is sound because this overload runs only on a non-const object.
    return const_cast<BuildingRecord*>(std::as_const(*this).getBuildInfo(typeId));
}

std::vector<int> PlayerData::itemInBuildQueue() const {
    std::vector<int> ids;
    for (const BuildQueueEntry& entry : buildQueue) {
        // A building queued more than once is listed once, where it first appears: 1, 3, 1 gives
        // 1, 3.
        if (std::ranges::find(ids, entry.element) == ids.end())
            ids.push_back(entry.element);
    }
    return ids;
}

int PlayerData::posInBuildQueue(int buildingId) const {
    return indexOf(buildQueue, &BuildQueueEntry::element, buildingId);
}

bool PlayerData::isBuildingExist(int typeId) const {
    const BuildingRecord* building = getBuildInfo(typeId);
    // A record alone does not mean that the building stands; it must also have a slot, and slots
    // count from 1.
    return building && building->pos_index > 0;
}

bool PlayerData::isTeleportAvailable() const {
    const BuildingRecord* gate = getBuildInfo(UnitID::WARP_GATE);
    // `left_time` also carries the time of a running order, so a gate being upgraded is
    // unavailable just like one cooling down.
    return gate && gate->level > 0 && gate->left_time == 0;
}

bool PlayerData::isBuildingBuffed(int buildingId) {
    using namespace UnitID;
    return (buildingId >= METAL_MINE && buildingId <= DEUTERIUM_MINE) ||
           (buildingId >= METAL_STORAGE && buildingId <= DEUTERIUM_STORAGE);
}

bool PlayerData::isDetectRadarLowEnergy() const {
    using namespace UnitID;
    if (!isBuildingExist(DETECT_RADAR))
        return false;
    const auto use = [this](int id) {
        // The sign only tells energy made from energy used, so the size is taken. The existence
        // check comes first because it also guarantees that the pointer is not null.
        return isBuildingExist(id) ? std::abs(getBuildInfo(id)->info_energy.current) : 0;
    };
    // `planetInfo.energy` is already net of use, so adding back what the mines and the radar draw
    // gives what is there for them to share. With energy at -100, mines using 70 and the radar 40,
    // that is 10, less than the radar's 40, so it is low. With energy at -50 it is 60, which is
    // enough.
    const double output =
        planetInfo.energy + use(METAL_MINE) + use(CRYSTAL_MINE) + use(DEUTERIUM_MINE) + use(DETECT_RADAR);
    return output < use(DETECT_RADAR);
}

const UnitRecord* PlayerData::getItemInfo(int typeId) const {
    // The order matters only if an id is in more than one list: ships come before the player's
    // researches, and those before the alliance's.
    for (const auto* list : {&fleets, &researches, &alliance_researches}) {
        if (const UnitRecord* unit = find(*list, &UnitRecord::type_id, typeId))
            return unit;
    }
    return nullptr;
}

UnitRecord* PlayerData::getItemInfo(int typeId) {
    return const_cast<UnitRecord*>(std::as_const(*this).getItemInfo(typeId));
}

const UnitRecord* PlayerData::getResearchInfo(int typeId) const {
    return find(researches, &UnitRecord::type_id, typeId);
}

std::optional<QueuedOrder> PlayerData::infoInItemBuildQueue(int typeId) const {
    // For a shipyard order the first value is the number of units; for a research, below, it is
    // the level.
    if (const int index = indexOf(fleetsBuildQueue, &ShipyardQueueEntry::element, typeId); index >= 0)
        return QueuedOrder{fleetsBuildQueue[index].count, typeId, index + 1};
    for (const auto* queue : {&researchBuildQueue, &alliance_researchQueue}) {
        if (const auto order = researchAt(*queue, indexOf(*queue, &ResearchQueueEntry::element, typeId)))
            return order;
    }
    return std::nullopt;
}

std::optional<QueuedOrder> PlayerData::itemInFleetBuildQueue() const {
    if (fleetsBuildQueue.empty())
        return std::nullopt;
    const ShipyardQueueEntry& order = fleetsBuildQueue.front();
    // The units left are worked out from time, rounded up: 90 seconds at 30 a unit leave 3.
    // Without a unit time the division is skipped and 1 is used, and an order still in the queue
    // never reports fewer than 1.
    const std::int64_t left =
        order.unit_time > 0 ? MathUtil::getNumIntPart(std::ceil(order.resttime / order.unit_time)) : 1;
    return QueuedOrder{order.count, order.element, 1, std::max<std::int64_t>(left, 1)};
}

std::optional<QueuedOrder> PlayerData::itemInResearchBuildQueue() const {
    return researchAt(researchBuildQueue, 0);
}

std::optional<QueuedOrder> PlayerData::itemInAllianceResearchQueue() const {
    return researchAt(alliance_researchQueue, 0);
}

int PlayerData::posInResearchQueue(int techId) const {
    // Counts from 0, unlike the position inside a `QueuedOrder`.
    return indexOf(researchBuildQueue, &ResearchQueueEntry::element, techId);
}

std::string PlayerData::getShipImgSrc(int unitId) const {
    const auto unit = game.units.g_find_item_info(unitId);
    // Buildings and researches, whose ids are not above `MAX_TECH_ID`, give an empty string, as
    // does an unknown id.
    return unit && unitId > MAX_TECH_ID ? unit->imageSrc : "";
}

bool PlayerData::hasBuff(int buffId) const {
    return find(buffInfo, &BuffEntry::id, buffId) != nullptr;
}

bool PlayerData::isMoonCreateBuffed() const {
    return hasBuff(moonCreationBuff);
}

bool PlayerData::isMissionExist(int mission) const {
    // The flight's state is not looked at, so a fleet on its way home still counts.
    return find(routes, &FleetRoute::mission, mission) != nullptr;
}

bool PlayerData::isAttackMissionExist() const {
    return isMissionExist(UnitID::mission::ATTACK);
}

bool PlayerData::isTransportMissionExist() const {
    return isMissionExist(UnitID::mission::TRANSPORT);
}

bool PlayerData::isDeployMissionExist() const {
    return isMissionExist(UnitID::mission::DEPLOY);
}

bool PlayerData::isSpyMissionExist() const {
    return isMissionExist(UnitID::mission::SPY);
}

bool PlayerData::isColonizeMissionExist() const {
    return isMissionExist(UnitID::mission::COLONIZE);
}

bool PlayerData::isRecycleMissionExist() const {
    return isMissionExist(UnitID::mission::RECYCLE);
}

bool PlayerData::isExploreMissionExist() const {
    return isMissionExist(UnitID::mission::EXPLORE);
}

bool PlayerData::hasFleetFlyingThisPlanet() const {
    const auto isHere = [this](int galaxy, int system, int planet) {
        return galaxy == planetInfo.galaxy && system == planetInfo.system && planet == planetInfo.planet;
    };
    // Either end is enough, so fleets arriving count as well as those sent from here. Only
    // coordinates are compared, so a planet and a moon at the same position are not told apart.
    return std::ranges::any_of(routes, [&](const FleetRoute& route) {
        return isHere(route.startGalaxy, route.startSystem, route.startPlanet) ||
               isHere(route.endGalaxy, route.endSystem, route.endPlanet);
    });
}

const GalaxyPlanet* PlayerData::getPlanetInfo(int position) const {
    return find(planets, &GalaxyPlanet::pos, position);
}

const GalaxyPlanet* PlayerData::getPlanetInfoById(Id planetId) const {
    // The id is optional in these records; a planet without one matches no id, not even 0.
    return find(planets, &GalaxyPlanet::id, planetId);
}

const GalaxyNpc* PlayerData::getNPCInfo(int npcId) const {
    return find(npcs, &GalaxyNpc::id, npcId);
}

std::string PlayerData::planetCoordToName(int galaxy, int system, int position) const {
    for (const OwnPlanet& own : my_planets) {
        // Moons are skipped because one can share its planet's coordinates and would otherwise
        // give its own name.
        if (!own.isMoon() && own.galaxy == galaxy && own.system == system && own.planet == position)
            return own.name;
    }
    return "Unknown";
}

bool PlayerData::isInCriticalTerritory(int galaxy, int system) const {
    return std::ranges::count(criticalTerritory, SystemCoord{galaxy, system}) > 0;
}

} // namespace vantrel
