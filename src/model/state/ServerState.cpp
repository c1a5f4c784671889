/*
 * Lets callers address resources, capacities and planets by id instead of by field, so that code
 * can loop over them. Reading an unknown id gives 0 and writing one does nothing, without any
 * error.
 */
#include "model/state/ServerState.h"

#include <algorithm>
#include <utility>

namespace vantrel {

double ResourceCost::operator[](int resourceId) const {
    switch (resourceId) {
    case 901: return metal;
    case 902: return crystal;
    case 903: return deuterium;
    default: return 0;
    }
}

void ResourceCost::set(int resourceId, double amount) {
    switch (resourceId) {
    case 901: metal = amount; break;
    case 902: crystal = amount; break;
    case 903: deuterium = amount; break;
    }
}

// Slots without a case go to ResourceCost: 902 gives the crystal in stock, 7 gives 0. An unknown
// next capacity also reads as 0.
double PlanetInfo::operator[](int slot) const {
    switch (slot) {
    case 911: return energy;
    case 921: return darkmatter;
    case 22: return metal_max;
    case 23: return crystal_max;
    case 24: return deuterium_max;
    case 1022: return metal_next_max.value_or(0);
    case 1023: return crystal_next_max.value_or(0);
    case 1024: return deuterium_next_max.value_or(0);
    default: return ResourceCost{metal, crystal, deuterium}[slot];
    }
}

// Capacities can be read by slot but not written here; setting slot 22 changes nothing.
void PlanetInfo::set(int resourceId, double amount) {
    switch (resourceId) {
    case 901: metal = amount; break;
    case 902: crystal = amount; break;
    case 903: deuterium = amount; break;
    case 911: energy = amount; break;
    case 921: darkmatter = amount; break;
    }
}

const OwnPlanet* ServerState::findOwnPlanet(Id id) const {
    const auto found = std::ranges::find(my_planets, id, &OwnPlanet::id);
    return found == my_planets.end() ? nullptr : &*found;
}

OwnPlanet* ServerState::findOwnPlanet(Id id) {
    // `as_const` picks the const overload; without it this method would call itself forever.
    return const_cast<OwnPlanet*>(std::as_const(*this).findOwnPlanet(id));
}

// False as long as no main planet is known.
bool ServerState::isOnMainPlanet() const {
    return my_main_planet && my_main_planet->id == current_planet_id;
}

} // namespace vantrel
