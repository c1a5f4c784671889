#pragma once

#include "areas/Call.h"

namespace vantrel::server {

Object fleetRecord(const Call& call, const Fleet& fleet);
Json fleetBlock(const Call& call);

inline constexpr int flagshipType = 303;
inline constexpr int hostileFlagshipType = 307;

/// The hostile fleets under way, as long as any of the player's radars is on.
std::vector<Raid> detectedRaids(const Player& player);

void leadJointAttack(Player& player, Fleet& fleet);
void acceptInvitation(Player& player, Fleet& fleet, int invitationId);
/// Widens the joint attack in the field `acsID`.
void addJointSlots(Call& call, Count slots);

Json recallFleet(Call& call);
Json listRaids(Call& call);
Json listInvitations(Call& call);
/// Shows a fleet's joint attack, founding it first if need be, and invites the player in `username`.
Json showJointAttack(Call& call);

} // namespace vantrel::server
