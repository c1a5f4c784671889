/*
 * Holds the fixed table of items and keeps track of which of them are working for a player.
 * Lookups by id go through the table, while the state of a running item lives in the player's
 * effects list. Activation writes to that list, and the queries below read it, taking the strength
 * of an effect from the table rather than from the player. An item's lasts value decides how it
 * runs: above 0 it works until a moment on the player's clock, at 0 it is counted in uses.
 */
#include "rules/Catalogue.h"

#include <stdexcept>

namespace vantrel::server {
namespace {

using enum ItemType;
// Lifetimes are added straight to the player's clock, so this must stay in the same unit as day
// and hour.
constexpr Time week = 7 * day;

// clang-format off
constexpr Item itemTable[] = {
    // id                  type           text            picture             amount  lasts     price list recommended
    {item::smallSpeedUp,   speedUp,       "speedUp",      "speedup_small",    5,      0,        4},
    {item::mediumSpeedUp,  speedUp,       "speedUp",      "speedup_medium",   30,     0,        16,   20,  true},
    {item::largeSpeedUp,   speedUp,       "speedUp",      "speedup_large",    120,    0,        60},
    {item::quantumSpeedUp, speedUp,       "speedUp",      "speedup_quantum",  480,    0,        200},
    {item::metal,          metal,         "metal",        "metal_small",      10000,  0,        10},
    {item::crystal,        crystal,       "crystal",      "crystal_small",    10000,  0,        15},
    {item::deuterium,      deuterium,     "deuterium",    "deuterium_small",  10000,  0,        20},
    {item::bulkMetal,      bulkMetal,     "metal",        "metal_large",      250000, 0,        150,  200, true},
    {item::bulkCrystal,    bulkCrystal,   "crystal",      "crystal_large",    250000, 0,        280},
    {item::bulkDeuterium,  bulkDeuterium, "deuterium",    "deuterium_large",  250000, 0,        380},
    {item::fields,         fields,        "fields",       "planet_field",     10,     0,        120},
    {item::shifter,        shifter,       "shifter",      "planet_shifter",   1,      0,        300},
    {item::gateCharge,     gateCharge,    "gateCharge",   "warp_cooldown",    1,      0,        40},
    {item::fuel,           fuel,          "fuel",         "fuel_boost",       30,     day,      30},
    {item::cargo,          cargo,         "cargo",        "cargo_boost",      25,     day,      30},
    {item::moonChance,     moonChance,    "moonChance",   "moon_boost",       20,     day,      90},
    {item::protector,      protector,     "protector",    "planet_protector", 0,      8 * hour, 80,   100, true},
    {item::spying,         spying,        "spying",       "spy_boost",        5,      0,        25},
    {item::fleetSlots,     fleetSlots,    "fleetSlots",   "fleet_slots",      2,      day,      50},
    {item::storage,        storage,       "storage",      "storage_boost",    50,     day,      45},
    {item::supplies,       supplies,      "supplies",     "supply_drop",      3,      0,        35,   0,   true},
    {item::jointSlot,      planning,      "jointSlot",    "acs_slot",         1,      0,        20},
    {item::planner,        planning,      "planner",      "ship_planner",     3,      week,     60},
    {item::repairSpeed,    repairSpeed,   "repairSpeed",  "repair_boost",     50,     day,      40},
    {item::repairSlot,     repairSlot,    "repairSlot",   "repair_slot",      1,      0,        150},
    {item::engineer,       engineer,      "engineer",     "engineer",         20,     week,     100},
    {item::technocrat,     technocrat,    "technocrat",   "technocrat",       25,     week,     100},
    {item::admiral,        admiral,       "admiral",      "admiral",          25,     week,     100},
    {item::commander,      commander,     "commander",    "commander",        2,      week,     90,   120, true},
    {item::geologist,      geologist,     "geologist",    "geologist",        10,     week,     100,  0,   true},
    {item::goldenKey,      goldenKey,     "goldenKey",    "golden_key",       1,      0,        100,  0,   true},
    {item::silverKey,      silverKey,     "silverKey",    "silver_key",       1,      0,        25},
    {item::blueprintPack,  blueprints,    "blueprints",   "pk_bp_pack",       3,      0,        180,  0,   true},
    {item::guardianLicense, collectible,  "license",      "guardian_license", 1,      0,        30,   0,   true},
    {item::crewTraining,   crewTraining,  "crewTraining", "crew_exp",         1},
    {item::blueprint,      collectible,   "blueprint",    "bp_301",           1},
    {item::pilotShard,     collectible,   "shard",        "sd_621",           1},
    {item::gunnerShard,    collectible,   "shard",        "sd_622",           1},
    {item::navigator,      title,         "navigator",    "navigator",        10,     week},
};
// clang-format on

} // namespace

// The span views static storage, so it stays valid for the whole run and callers need no copy.
std::span<const Item> catalogue() {
    return itemTable;
}

// Never returns a placeholder: an unknown id throws. The reference points into the static table
// and may be kept.
const Item& itemOf(int id) {
    if (const Item* found = findId(itemTable, id))
        return *found;
    throw std::out_of_range("no item has the id " + std::to_string(id));
}

// Presence in the list is the whole test. Neither until nor uses is looked at, so a spent entry
// counts until it is removed from the list.
bool inEffect(const Player& player, int itemId) {
    return findId(player.effects, itemId) != nullptr;
}

// Gives 0 when the item has no entry; otherwise the player's own clock measures the time to until.
Time effectTimeLeft(const Player& player, int itemId) {
    const Effect* effect = findId(player.effects, itemId);
    return effect ? player.timeUntil(effect->until) : 0;
}

Count effectAmount(const Player& player, int itemId) {
    // The table is asked only for an item in effect, so an unknown id without an entry gives 0
    // instead of throwing. The amount is that of a single item, however many were activated.
    return inEffect(player, itemId) ? itemOf(itemId).amount : 0;
}

// Reads the amount as a percentage: fuel, with 30, gives 0.3 while in effect and 0 otherwise. That
// suits only items whose amount is a percentage, not a count such as fleetSlots.
double bonus(const Player& player, int itemId) {
    // The floating-point divisor matters, since a whole-number division would turn 30 into 0.
    return effectAmount(player, itemId) / 100.0;
}

// Repeated activation lengthens an effect or adds uses, but never makes it stronger. Neither price
// nor stock is touched here.
void activate(Player& player, int itemId, Count count) {
    // Looked up first, so that an unknown id throws before the player is changed.
    const Item& used = itemOf(itemId);
    Effect* effect = findId(player.effects, itemId);
    // A timed item starts from the present, giving the addition below a base; one counted in uses
    // keeps 0 as its until.
    if (!effect)
        effect = &player.effects.emplace_back(Effect{itemId, used.lasts > 0 ? player.now : 0});
    // Two fuel items activated afresh run until now plus 2 days, and a third moves that to 3 days.
    // Two spying items, with lasts 0 and amount 5, add 10 uses instead.
    if (used.lasts > 0)
        effect->until += used.lasts * count;
    else
        effect->uses += used.amount * count;
}

} // namespace vantrel::server
