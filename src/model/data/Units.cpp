/*
 * Builds the fixed lists of units with their pictures and answers lookups by id from them. The
 * lists are const and filled once in the constructor; the alliance tree is also laid out on a
 * grid, and its two branches are copied from it. The ship facts and planet data can change, and
 * `LOAD_UNITS_FILE` resets them. Names are not stored in the lists but read from `lang` at each
 * lookup, so they follow a change of its content.
 */
#include "model/data/Units.h"

#include <algorithm>

#include "model/data/Buildings.h"
#include "model/data/Lang.h"
#include "model/data/ShipInfos.h"
#include "util/DevUtil.h"

namespace vantrel {

using namespace UnitID;

namespace {

constexpr int attackTask = 2000;
constexpr int explorationTask = 2001;

// The grid of the alliance research tree, which the picture of its lines follows.
constexpr Point firstNode{110, 90};
// A node in column c and row r lies at (110 + 260c, 90 + 90r), so column 2, row 1 gives (630,
// 180).
constexpr Size nodeGap{260, 90};

UnitEntry ship(int id, const std::string& picture) {
    return {id, "res/ship/" + picture + ".png"};
}

UnitEntry tech(int id, const std::string& picture) {
    return {id, "res/research/" + picture + ".png"};
}

UnitEntry node(int id, const std::string& picture, int column, int row, std::vector<int> requireTech) {
    UnitEntry entry = tech(id, picture);
    entry.nodePos = firstNode + Point{column * nodeGap.width, row * nodeGap.height};
    entry.requireTech = std::move(requireTech);
    // Scrolls to one column before the node: column 4 gives 3 * 260 = 780. `std::max` keeps column
    // 0 from giving -260, so columns 0 and 1 both stay at 0.
    entry.scrollViewPos = std::max(column - 1, 0) * nodeGap.width;
    return entry;
}

/// With the pictures they have on the base.
UnitList buildings(std::initializer_list<int> ids) {
    using namespace Buildings;
    UnitList list;
    for (int id : ids) {
        // The first table wins, so a building listed in both gets the same picture in the planet's
        // and the moon's list.
        const Detail* detail = std::ranges::find(buildingsDetail, id, &Detail::id);
        if (detail == std::end(buildingsDetail))
            detail = std::ranges::find(buildingsDetailOnMoon, id, &Detail::id);
        // Every id given to this helper must be in one of the two tables, because `detail` is read
        // without a further test. The tables name pictures without the extension.
        list.push_back({id, std::string(detail->imageSrc) + ".png"});
    }
    return list;
}

// Copies the entries, so a node keeps the place and scroll offset it has in the whole tree. Each
// id must exist in `tree`. A copied `requireTech` can name a node outside the branch:
// ALLIANCE_ARMOR_TECH in the defensive branch needs FLEET_SPEED_TECH, which is in the offensive
// one.
UnitList branch(const UnitList& tree, std::initializer_list<int> ids) {
    UnitList list;
    for (int id : ids)
        list.push_back(*std::ranges::find(tree, id, &UnitEntry::id));
    return list;
}

} // namespace

// Members are initialised in the order in which the class declares them, so `exploreTech` has to
// stay declared before the two branches cut from it. The order inside a list matters too, since
// `g_find_item_info` reports it as the position. `lang` and `devUtil` are kept as references and
// must outlive this object.
Units::Units(const Lang& lang, const DevUtil& devUtil)
    : civilShip({
          ship(SMALL_CARGO, "small_cargo"),
          ship(LARGE_CARGO, "large_cargo"),
          ship(SPY_PROBE, "spy_probe"),
          ship(COLONY_SHIP, "colony_ship"),
          ship(RECYCLER_SHIP, "recycler_ship"),
          ship(SOLAR_SATELLITE, "solar_satellite"),
      }),
      battleShip({
          ship(LIGHT_FIGHTER, "light_fighter"),
          ship(HEAVY_FIGHTER, "heavy_fighter"),
          ship(CRUISER, "cruiser"),
          ship(BATTLESHIP, "battleship"),
          ship(DREADNOUGHT, "dreadnought"),
          ship(BOMBER, "bomber"),
          ship(DESTROYER, "destroyer"),
          ship(GUARDIAN, "guardian"),
          ship(DEATH_STAR, "death_star"),
      }),
      defenseUnit({
          ship(ROCKET_LAUNCHER, "rocket_launcher"),
          ship(LIGHT_LASER, "light_laser"),
          ship(HEAVY_LASER, "heavy_laser"),
          ship(ION_CANNON, "ion_cannon"),
          ship(GAUSS_CANNON, "gauss_cannon"),
          ship(PLASMA_TURRET, "plasma_turret"),
          ship(SMALL_SHIELD, "small_shield"),
          ship(LARGE_SHIELD, "large_shield"),
          ship(INTERCEPTOR, "interceptor"),
          ship(NUCLEAR_MISSILE, "nuclear_missile"),
      }),
      basicTech({
          tech(ENERGY_TECH, "energy_tech"),
          tech(LASER_TECH, "laser_tech"),
          tech(ION_TECH, "ion_tech"),
          tech(PLASMA_TECH, "plasma_tech"),
          tech(HYPERSPACE_TECH, "hyperspace_tech"),
      }),
      advanceTech({
          tech(EXPEDITION_TECH, "expedition_tech"),
          tech(ESPIONAGE_TECH, "espionage_tech"),
          tech(COMPUTER_TECH, "computer_tech"),
          tech(FLEET_REPAIR_TECH, "fleet_repair_tech"),
          tech(NUCLEAR_TECH, "nuclear_tech"),
          tech(GRAVITON_TECH, "graviton_tech"),
      }),
      battleTech({
          tech(COMBUSTION_DRIVE, "combustion_drive"),
          tech(IMPULSE_DRIVE, "impulse_drive"),
          tech(HYPERSPACE_DRIVE, "hyperspace_drive"),
          tech(WEAPONS_TECH, "weapons_tech"),
          tech(SHIELD_TECH, "shield_tech"),
          tech(ARMOUR_TECH, "armour_tech"),
      }),
      resourceBuilding(buildings({METAL_MINE, DEUTERIUM_MINE, SOLAR_PLANT, FUSION_REACTOR, METAL_STORAGE,
                                  CRYSTAL_STORAGE, DEUTERIUM_STORAGE})),
      basicBuilding(buildings({ROBOTICS_FACTORY, SHIPYARD, RESEARCH_LAB, DEFENSE_CENTER, HEADQUARTER,
                               DETECT_RADAR, ALLIANCE_BASE, ALLIANCE_DEPOT, NANITE_FACTORY})),
      crystalMine(buildings({CRYSTAL_MINE})),
      basicBuildingOnMoon(buildings({MOON_BASE, ROBOTICS_FACTORY, SHIPYARD, ARRAY_RADAR})),
      transGate(buildings({WARP_GATE})),
      exploreTech({
          node(ALLIANCE_STORE_TECH, "alliance_store_tech", 0, 1, {}),
          node(METAL_COLLECT_TECH, "metal_collect_tech", 1, 0, {ALLIANCE_STORE_TECH}),
          node(CRYSTAL_COLLECT_TECH, "crystal_collect_tech", 1, 1, {ALLIANCE_STORE_TECH}),
          node(DEUTERIUM_COLLECT_TECH, "deuterium_collect_tech", 1, 2, {ALLIANCE_STORE_TECH}),
          node(METAL_VAULT_TECH, "metal_vault_tech", 2, 0, {METAL_COLLECT_TECH}),
          node(CRYSTAL_VAULT_TECH, "crystal_vault_tech", 2, 1, {CRYSTAL_COLLECT_TECH}),
          node(DEUTERIUM_VAULT_TECH, "deuterium_vault_tech", 2, 2, {DEUTERIUM_COLLECT_TECH}),
          node(FLEET_SPEED_TECH, "fleet_speed_tech", 3, 1, {CRYSTAL_VAULT_TECH}),
          node(ALLIANCE_WEAPON_TECH, "alliance_weapon_tech", 4, 0, {FLEET_SPEED_TECH}),
          node(ALLIANCE_ARMOR_TECH, "alliance_armor_tech", 4, 1, {FLEET_SPEED_TECH}),
          node(ALLIANCE_SHIELD_TECH, "alliance_shield_tech", 4, 2, {FLEET_SPEED_TECH}),
          node(ACS_CAP, "acs_cap", 5, 0, {ALLIANCE_WEAPON_TECH}),
          node(FORTRESS_HP, "fortress_hp", 5, 1, {ALLIANCE_ARMOR_TECH}),
          node(FORTRESS_CAP, "fortress_cap", 5, 2, {ALLIANCE_SHIELD_TECH}),
          node(FORTRESS_TERRITORY_CAP, "fortress_territory_cap", 6, 1, {FORTRESS_HP}),
      }),
      attackTech(branch(exploreTech, {FLEET_SPEED_TECH, ALLIANCE_WEAPON_TECH, ACS_CAP})),
      defenseTech(branch(exploreTech, {ALLIANCE_ARMOR_TECH, ALLIANCE_SHIELD_TECH, FORTRESS_HP, FORTRESS_CAP,
                                       FORTRESS_TERRITORY_CAP})),
      lang(lang),
      devUtil(devUtil) {
    LOAD_UNITS_FILE();
}

// Assigns whole values, so entries put in since the last call are dropped, not merged.
// `LangController` calls this at every language switch.
void Units::LOAD_UNITS_FILE() {
    SHIPINFOS = builtInShipInfos();
    PLANET_DATA = {};
}

std::optional<FoundItem> Units::g_find_item_info(int id) const {
    devUtil.LOG("g_find_item_info ", id);
    // The order decides when an id is in two lists: ROBOTICS_FACTORY and SHIPYARD are found in
    // `basicBuilding`, not in the moon's list. `attackTech` and `defenseTech` are left out because
    // `exploreTech` holds all their ids. The pairs hold references, so no list is copied.
    const std::pair<const UnitList&, int> tabs[] = {
        {civilShip, 1},   {battleShip, 2},          {defenseUnit, 3},      {basicTech, 1},
        {advanceTech, 2}, {battleTech, 3},          {resourceBuilding, 0}, {basicBuilding, 0},
        {crystalMine, 0}, {basicBuildingOnMoon, 0}, {transGate, 0},        {exploreTech, 0},
    };
    for (const auto& [list, tab] : tabs) {
        // CRUISER is third in `battleShip`, which gives tab 2 and position 2.
        const auto entry = std::ranges::find(list, id, &UnitEntry::id);
        if (entry != list.end())
            return FoundItem{id, lang.unit(id).name, entry->imageSrc, tab,
                             static_cast<int>(entry - list.begin())};
    }
    // Reached for ids that are in none of the lists, such as resources and officers.
    return std::nullopt;
}

std::string Units::DAILY_MISSION_NAMES(int task) const {
    return task == attackTask ? lang.phrase_war_lord : task == explorationTask ? lang.phrase_explorer : "";
}

std::string Units::DAILY_MISSION_TODOS(int task) const {
    if (task == attackTask)
        return lang.sentence_10times_attack;
    return task == explorationTask ? lang.sentence_10times_exploration : "";
}

} // namespace vantrel
