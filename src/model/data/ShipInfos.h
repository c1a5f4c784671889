#pragma once

#include "model/data/Units.h"

namespace vantrel {

/// The facts of every ship, defence and missile, by unit id, for a server that sends none.
std::map<int, ShipInfo> builtInShipInfos();

} // namespace vantrel
