/*
 * Advances the planet by one second: mines add their output to the stock, and what the other
 * buildings still lack shrinks by the same amounts. `res_per_sec` carries each mine's latest
 * amount from produce to the other buildings in localCompute's loop.
 */
#include <algorithm>

#include "model/data/UnitID.h"
#include "model/state/PlayerData.h"

namespace vantrel {

namespace {

bool isMine(const BuildingRecord& building) {
    return building.type_id >= UnitID::METAL_MINE && building.type_id <= UnitID::DEUTERIUM_MINE;
}

/// The units that this second brings. A slow mine yields one every `timer` + 1 ticks.
double step(ProdInfo& output) {
    if (output.prod_per_sec > 0)
        return static_cast<double>(output.prod_per_sec) * output.factor;
    // With `timer` 3 and `tick_count` 0, three calls give 0 and the fourth gives `factor`.
    if (output.tick_count == output.timer) {
        output.tick_count = 0;
        return output.factor;
    }
    ++output.tick_count;
    return 0;
}

} // namespace

void PlayerData::localCompute() {
    if (buildings.empty())
        return;
    for (BuildingRecord& building : buildings) {
        if (isMine(building)) {
            produce(building);
            continue;
        }
        // With 500 metal uncovered and a step of 20, 480 remain; a negative step raises the
        // shortage.
        ResourceCost& uncovered = building.cost_overflow;
        for (int resource : {UnitID::METAL, UnitID::CRY, UnitID::DEU})
            uncovered.set(resource, std::max(uncovered[resource] - res_per_sec[resource], 0.0));
    }
    notifyOperationView();
}

void PlayerData::produce(BuildingRecord& mine) {
    // Mines, resources and storages are numbered in the same order.
    const int resource = UnitID::METAL + (mine.type_id - UnitID::METAL_MINE);
    const int storage = UnitID::METAL_STORAGE + (mine.type_id - UnitID::METAL_MINE);
    if (mine.level <= 0 || !mine.prod_info)
        return;
    // A full storage stops only positive output, so a negative factor can still drain it.
    // Returning before `step` also leaves the tick count as it is.
    if (mine.prod_info->factor > 0 && planetInfo[resource] >= planetInfo[storage])
        return;
    const double amount = step(*mine.prod_info);
    res_per_sec.set(resource, amount);
    if (amount != 0)
        planetInfo.set(resource, std::max(planetInfo[resource] + amount, 0.0));
}

} // namespace vantrel
