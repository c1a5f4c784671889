#pragma once

#include "state/State.h"

namespace vantrel::server {

class Texts;

enum class Scenario { newcomer, veteran, frontier };

/// Gives a new guest, whose id, time and dice are set, a name and everything else to start with.
void equip(Player& player, Scenario scenario, const Texts& texts);

/// A realm without players, in whose channels the residents have already talked.
Realm newRealm(const Texts& texts);

} // namespace vantrel::server
