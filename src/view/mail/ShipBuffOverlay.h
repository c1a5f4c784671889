#pragma once

#include "model/state/Reports.h"
#include "view/kit/Kit.h"

namespace vantrel {

/// Opens the dialog that lists, side by side, what each flagship of a battle gave its fleet.
void displayShipBuff(Kit& kit, const Group& parent, const ShipBuffInfo& buffs);

} // namespace vantrel
