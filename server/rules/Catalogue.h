#pragma once

#include <span>

#include "state/State.h"

namespace vantrel::server {

/// What an item does. The client groups its pickers and store categories by these numbers.
enum class ItemType {
    speedUp = 1,
    metal = 2,
    deuterium = 3,
    crystal = 4,
    bulkMetal = 5,
    bulkDeuterium = 6,
    bulkCrystal = 7,
    fields = 8,
    shifter = 9,
    gateCharge = 10,
    fuel = 11,
    cargo = 12,
    moonChance = 13,
    protector = 14,
    spying = 15,
    fleetSlots = 16,
    storage = 17,
    supplies = 18,
    engineer = 19,
    technocrat = 20,
    admiral = 21,
    commander = 22,
    geologist = 23,
    planning = 24,
    repairSpeed = 25,
    repairSlot = 26,
    crewTraining = 33,
    goldenKey = 34,
    silverKey = 35,
    blueprints = 36,
    collectible = 40,
    title = 41,
};

namespace item {
enum : int {
    navigator = 105,
    shifter = 100000,
    blueprint = 100301,
    pilotShard = 100621,
    gunnerShard = 100622,
    metal = 3000001,
    crystal,
    deuterium,
    bulkMetal,
    bulkCrystal,
    bulkDeuterium,
    smallSpeedUp = 3000101,
    mediumSpeedUp,
    largeSpeedUp,
    quantumSpeedUp,
    fields = 3000201,
    gateCharge,
    fuel,
    cargo,
    moonChance,
    protector,
    spying,
    fleetSlots,
    storage,
    supplies,
    jointSlot,
    planner,
    repairSpeed,
    repairSlot,
    guardianLicense,
    engineer = 3000301,
    technocrat,
    admiral,
    commander,
    geologist,
    crewTraining,
    blueprintPack = 3000801,
    goldenKey,
    silverKey,
};
} // namespace item

struct Item {
    int id;
    ItemType type;
    const char* text;    ///< Its name is the text "item.<text>", its description "item.<text>.about".
    const char* picture; ///< Without ".png".
    Count amount;        ///< Minutes, resources, fields, uses or percent, by type.
    Time lasts = 0;      ///< Above 0 for an item that becomes an effect.
    Count price = 0;     ///< 0 for one that is not on sale.
    Count listPrice = 0; ///< Above 0 while it is offered at a discount.
    bool recommended = false;

    std::string pictureFile() const { return std::string(picture) + ".png"; }
};

std::span<const Item> catalogue();

/// Throws for an unknown id, so check ids from outside with `findId` first.
const Item& itemOf(int id);

bool inEffect(const Player& player, int itemId);

/// The seconds until the item's effect ends, or 0.
Time effectTimeLeft(const Player& player, int itemId);
/// The item's amount while it is in effect, else 0.
Count effectAmount(const Player& player, int itemId);
/// The item's percentage as a fraction while it is in effect, else 0.
double bonus(const Player& player, int itemId);

/// Starts the item's effect, or prolongs it.
void activate(Player& player, int itemId, Count count = 1);

} // namespace vantrel::server
