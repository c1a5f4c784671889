#pragma once

/// The `type` of an item, which groups items by what they do. The server may send others.
namespace vantrel::StoreItemType {

inline constexpr int speedUp = 1;
inline constexpr int metal = 2, deuterium = 3, crystal = 4;
inline constexpr int bulkMetal = 5, bulkDeuterium = 6, bulkCrystal = 7;
inline constexpr int planetFields = 8;
inline constexpr int planetShifter = 9;
inline constexpr int warpGateCharge = 10;
inline constexpr int fuelBoost = 11, cargoBoost = 12;
inline constexpr int moonBoost = 13;
inline constexpr int spyBoost = 15;
inline constexpr int fleetSlots = 16, storageBoost = 17;
inline constexpr int supplyDrop = 18;
inline constexpr int engineer = 19, technocrat = 20, admiral = 21, commander = 22, geologist = 23;
/// The joint-attack slot and the ship planner.
inline constexpr int planning = 24;
inline constexpr int repairBoost = 25, repairSlot = 26;
inline constexpr int crewExperience = 33;
inline constexpr int goldenKey = 34, silverKey = 35;
inline constexpr int blueprintPack = 36;

} // namespace vantrel::StoreItemType
