/*
 * Builds the lists of fleets, raids and invitations for the client, and handles recalls and joint
 * attacks. A fleet goes through the legs outbound, staying and returning, and legEnd is the moment
 * the present leg ends; remaining times are derived from these two, and a recall simply rewrites
 * them. A joint attack has no record of its own but lives on the fleet, as its id, slots and
 * partners. It must be founded or accepted before partners or slots mean anything. Guests are
 * allied fleets in the depot and share the recall request with the player's own fleets.
 */
#include "areas/Fleets.h"

#include "areas/Galaxy.h"
#include "rules/Alliances.h"
#include "rules/Economy.h"
#include "rules/Missions.h"
#include "rules/Universe.h"

namespace vantrel::server {
namespace {

// The player's own fleet takes one of these, which leaves room for two partners.
constexpr Count firstJointSlots = 3;
constexpr Time partnerDelay = 5;
// A depot of level 3 gives 6 slots; without a depot there are none.
constexpr Count depotSlotsPerLevel = 2;

// Adds the legs still to come to what is left of the present one, with the way back as long as the
// way out. Outbound with 100 seconds left, a stay of 600 and a flight of 300 gives 1000; the same
// fleet with 100 seconds of its stay left gives 400.
Time timeUntilHome(const Fleet& fleet, Time now) {
    const Time later = fleet.leg == Leg::outbound  ? fleet.stay + fleet.flight
                       : fleet.leg == Leg::staying ? fleet.flight
                                                   : 0;
    return fleet.legEnd - now + later;
}

// Unknown fleets and those already on their way home get the same error, so callers can count on a
// fleet that is outbound or staying.
Fleet& namedFleet(const Call& call) {
    Fleet* fleet = findId(call.player.fleets, call.fields.number("fleetID"));
    require(fleet && fleet->leg != Leg::returning, Error::missionExpired);
    return *fleet;
}

/// Members of the alliance follow within moments; anybody else is invited and never comes.
void invite(const Player& player, Fleet& fleet, const std::string& name) {
    const Resident* resident = findIf(residents(), [&name](const Resident& one) { return one.name == name; });
    require(fleet.leadsJoint, Error::forbidden);
    require(resident, Error::noSuchPlayer);
    // Comes before the slot check, so inviting the same player twice does nothing, even when the
    // attack is full.
    if (findId(fleet.partners, resident->id))
        return;
    // The 1 is the leader's own fleet: with 3 slots and 2 partners the test is 3 < 3, and the
    // invitation is refused.
    require(1 + std::ssize(fleet.partners) < fleet.jointSlots, Error::other, "jointFull");
    const bool follows = standingOf(player, *resident) == Standing::own;
    // The second value is the moment the partner joins, with 0 for one who will not. Such a
    // partner still takes up a slot.
    fleet.partners.push_back({resident->id, follows ? player.now + partnerDelay : 0});
}

// Ships are withheld until the partner has joined; before that the name is listed with an empty
// fleet.
Object member(const std::string& name, bool joined, const Counts& ships) {
    return {{"username", name}, {"status", flag(joined)}, {"FleetList", joined ? ships : Counts{}}};
}

const char* residentName(int id) {
    const Resident* resident = findId(residents(), id);
    return resident ? resident->name : "";
}

} // namespace

Object fleetRecord(const Call& call, const Fleet& fleet) {
    const Player& player = call.player;
    // Relies on the home planet still being among the player's planets for as long as the fleet
    // exists.
    const Planet& home = *findId(player.planets, fleet.homeId);
    return flightPath(home.at, fleet.target)
        .set("id", fleet.id)
        .set("state", fleet.leg)
        .set("mission", fleet.mission)
        .set("FleetList", fleet.ships)
        .set("acsID", fleet.jointId)
        .set("isCreator", flag(fleet.leadsJoint))
        .set("fromName", home.name)
        .set("targetName", placeName(call, fleet.target, fleet.toMoon))
        .set("reachtime", fleet.leg == Leg::outbound ? fleet.legEnd - player.now : 0)
        .set("backtime", timeUntilHome(fleet, player.now));
}

Json fleetBlock(const Call& call) {
    List list;
    for (const Fleet& fleet : call.player.fleets)
        list.add(fleetRecord(call, fleet));
    return Object{{"FlyingFleetList", list}};
}

std::vector<Raid> detectedRaids(const Player& player) {
    // The radar must be both switched on and built. One such planet is enough to reveal the raids
    // on all of the player's planets.
    const auto watches = [](const Planet& planet) {
        return planet.radarOn && planet.levels.contains(unit::detectRadar);
    };
    return findIf(player.planets, watches) ? player.raids : std::vector<Raid>{};
}

// Overwrites any joint attack the fleet already has, so callers must first see that jointId is 0.
void leadJointAttack(Player& player, Fleet& fleet) {
    fleet.jointId = player.newId();
    fleet.leadsJoint = true;
    fleet.jointSlots = firstJointSlots;
}

void acceptInvitation(Player& player, Fleet& fleet, int invitationId) {
    const Invitation* invitation = findId(player.invitations, invitationId);
    // An invitation is good only for a fleet flying to the same target; otherwise nothing changes
    // and the invitation stays open.
    require(invitation && invitation->target == fleet.target, Error::missionExpired);
    fleet.jointId = invitation->id;
    fleet.jointSlots = firstJointSlots;
    // The leader becomes the one partner and counts as joined from now. leadsJoint is not set
    // here, and invite() refuses fleets without it.
    fleet.partners = {{invitation->leaderId, player.now}};
    // Must stay last, because the pointer leads into the very list that this shortens.
    remove(player.invitations, invitation);
}

void addJointSlots(Call& call, Count slots) {
    const int id = call.fields.number("acsID");
    // Ordinary fleets have jointId 0, so without the test for 0 an acsID of 0 would match the
    // first of them and widen that one.
    Fleet* fleet =
        findIf(call.player.fleets, [id](const Fleet& one) { return id != 0 && one.jointId == id; });
    require(fleet, Error::other, "useElsewhere");
    fleet->jointSlots += slots;
}

/// A member's fleet in the alliance depot goes home at the player's word.
void sendGuestHome(Player& player, Guest& guest) {
    // The way back takes as long as was flown so far: with 200 of 300 seconds left, the guest is
    // home in 100. One that is staying needs the full flight.
    const Time flown = guest.leg == Leg::outbound ? guest.flight - (guest.legEnd - player.now) : guest.flight;
    guest.leg = Leg::returning;
    guest.legEnd = player.now + std::max<Time>(1, flown);
}

Object guestRecord(const Call& call, const Guest& guest) {
    const Player& player = call.player;
    const Planet& planet = *findId(player.planets, guest.planetId);
    return flightPath(alliance::homeOf(player, guest.memberId), planet.at)
        .set("id", guest.id)
        .set("targetName", planet.name)
        .set("fromUser", alliance::memberName(player, guest.memberId))
        .set("state", guest.leg)
        .set("reachtime", guest.leg == Leg::outbound ? player.timeUntil(guest.legEnd) : 0)
        // While it comes and stays, until the stay ends; on its way back, until it is home.
        .set("backtime", player.timeUntil(guest.legEnd) + (guest.leg == Leg::outbound ? guest.stay : 0))
        .set("FleetList", guest.ships);
}

Json recallFleet(Call& call) {
    // Guests and own fleets both arrive in fleetID, so their ids must not overlap. A guest already
    // returning falls through to the search among the player's fleets.
    if (Guest* guest = findId(call.player.alliance.guests, call.fields.number("fleetID"));
        guest && guest->leg != Leg::returning) {
        sendGuestHome(call.player, *guest);
        return success(fleetBlock(call));
    }
    Fleet& fleet = namedFleet(call);
    require(fleet.mission != Mission::missiles, Error::badMission);
    const Time now = call.player.now;
    const Time flown = fleet.leg == Leg::outbound ? fleet.flight - (fleet.legEnd - now) : fleet.flight;
    fleet.leg = Leg::returning;
    // At least one second, so a fleet recalled at the moment of launch still has a leg that ends
    // after now.
    fleet.legEnd = now + std::max<Time>(1, flown);
    return success(fleetBlock(call));
}

Json listRaids(Call& call) {
    List list;
    for (const Raid& raid : detectedRaids(call.player)) {
        const Planet& planet = *findId(call.player.planets, raid.planetId);
        list.add(flightPath(raid.from, planet.at)
                     .set("endType", std::to_string(bodyType(planet.moon)))
                     .set("endTime", raid.arrival)
                     .set("reachtime", raid.arrival - call.player.now)
                     .set("FleetList", raid.ships));
    }
    return success(list);
}

Json listInvitations(Call& call) {
    const Player& player = call.player;
    List invitations;
    for (const Invitation& invitation : player.invitations) {
        invitations.add(place(invitation.target)
                            .set("id", invitation.id)
                            .set("creator", residentName(invitation.leaderId))
                            .set("user_id", invitation.leaderId)
                            .set("planet_type", bodyType(invitation.toMoon)));
    }
    List deployed;
    // Guests and the player's own allianceDeploy fleets draw on the same slots, so both are
    // counted.
    int used = 0;
    for (const Guest& guest : player.alliance.guests) {
        deployed.add(guestRecord(call, guest));
        ++used;
    }
    for (const Fleet& fleet : player.fleets) {
        if (fleet.mission == Mission::allianceDeploy) {
            deployed.add(fleetRecord(call, fleet).set("fromUser", player.name));
            ++used;
        }
    }
    return success(
        Object{{"attack", invitations},
               {"defend", deployed},
               {"used_slots", used},
               {"total_slots", depotSlotsPerLevel * countOf(call.planet().levels, unit::allianceDepot)},
               {"allydepot_status", flag(player.depotOpen)}});
}

Json showJointAttack(Call& call) {
    Player& player = call.player;
    Fleet& fleet = namedFleet(call);
    require(fleet.mission == Mission::attack || fleet.mission == Mission::jointAttack, Error::badMission);
    // Merely looking at a plain attack makes it a joint one. This has to precede the invitation,
    // since invite() accepts only a fleet that leads.
    if (fleet.jointId == 0)
        leadJointAttack(player, fleet);
    if (call.fields.has("username"))
        invite(player, fleet, call.fields.text("username"));

    // The player comes first and always counts as joined, which is the 1 added to the partners in
    // used_slots.
    List members{member(player.name, true, fleet.ships)};
    for (const Partner& partner : fleet.partners)
        members.add(member(residentName(partner.id), hasJoined(player, partner), shipsOf(partner)));
    return success(Object{{"fleetID", fleet.id},
                          {"acsID", fleet.jointId},
                          {"used_slots", 1 + fleet.partners.size()},
                          {"total_slots", fleet.jointSlots},
                          {"invitedUsers", members}});
}

} // namespace vantrel::server
