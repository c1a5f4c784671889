#pragma once

#include "journeys/Journey.h"
#include "model/screens/IFleetView.h"

namespace vantrel {

/// Hands a mission to the wizard as a map would.
void openWizard(Journey& player, const MissionTarget& target);
bool wizardIsOpen(Journey& player);
/// On the open count bar: types a number and confirms it.
void setBar(Journey& player, std::int64_t value);
/// On the ship page: scrolls to a type of ship and opens its count bar.
void tapShip(Journey& player, int shipId);
void chooseShips(Journey& player, const UnitCounts& ships);
/// On the mission page: opens the cargo bar of a resource.
void tapCargo(Journey& player, int resourceId);
/// From the base, by the mark of the fleets in flight.
void openRoutes(Journey& player);

} // namespace vantrel
