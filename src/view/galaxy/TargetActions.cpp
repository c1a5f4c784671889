/*
 * Decides which icons a target offers and takes a pressed icon through the checks to a message,
 * the mail view, the server or the fleet wizard. act settles what needs no mission and asks about
 * a shield that would be lost; handleMission runs the remaining checks in a fixed order and ends
 * in openWizard. A forbidden icon is still offered and can be pressed, and its reason is then
 * told. current_planet_id has to be set before icons are asked for, because the choice for the
 * player's own planets depends on it.
 */
#include "view/galaxy/TargetActions.h"

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IFleetView.h"
#include "model/screens/IGalaxyView.h"
#include "model/screens/IMailView.h"
#include "model/state/PlayerData.h"
#include "view/kit/Missions.h"

namespace vantrel {
namespace {

using enum IconKind;
namespace mission = UnitID::mission;

constexpr int piratePosition = 9, pollutedPosition = 10;
constexpr int explorationDailyTask = 2001, dailyExplorationLimit = 1000;

// The default stands for the attack icon alone. Mail and tips are settled in act, and enter, scan
// and move in handleMission, before a mission is looked up. A new icon that sends a fleet needs
// its own case, or it would attack.
int missionOf(IconKind kind) {
    switch (kind) {
    case colony_icon: return mission::COLONIZE;
    case explore_icon: return mission::EXPLORE;
    case spy_icon: return mission::SPY;
    case deploy_icon: return mission::DEPLOY;
    case alliance_deploy_icon: return mission::ALLIANCE_DEPLOY;
    case transport_icon: return mission::TRANSPORT;
    case recycle_icon: return mission::RECYCLE;
    case nuclear_icon: return mission::IPM;
    default: return mission::ATTACK;
    }
}

/// Neither protection nor a cool-down covers a moon, which the wizard lets the player choose.
ActionIcon attackOn(const GalaxyPlanet& record) {
    if (record.has_moon)
        return {attack_icon};
    // Protection is tested before the cool-down, so a target with both gives the text about
    // protection.
    if (record.isNoob)
        return {attack_icon, &Lang::sentence_target_tooweak};
    return {attack_icon, record.attack_left_time > 0 ? &Lang::sentence_attack_unavailable : nullptr};
}

} // namespace

std::vector<ActionIcon> TargetActions::iconsFor(const Target& target) const {
    switch (target.istaken) {
    case Occupant::nobody: return {{colony_icon}, {move_planet_icon}};
    case Occupant::npc: return {{spy_icon}, attackOn(target.record)};
    case Occupant::nebula:
        if (playerData.enableNewExplore)
            return {{explore_icon}, {exploreTipsIcon}};
        return {{explore_icon}};
    case Occupant::player: break;
    }
    std::vector<ActionIcon> icons = playerIcons(target);
    // Debris adds recycling to whatever the planet offers already, the player's own planets
    // included.
    if (target.record.derbis)
        icons.push_back({recycle_icon});
    return icons;
}

std::vector<ActionIcon> TargetActions::playerIcons(const Target& target) const {
    if (target.isOwn) {
        // On the planet where the player is, deploying and transporting make sense only if a moon
        // gives the fleet a second place to go.
        if (target.record.id != current_planet_id || target.record.has_moon)
            return {{deploy_icon}, {transport_icon}, {enter_icon}};
        return {{enter_icon}};
    }
    // The scan is offered from a planet too, but with the reason why it needs a moon.
    const bool onPlanet = playerData.planetInfo.planet_type == UnitID::PLANET_TYPE;
    const ActionIcon scan{scan_icon, onPlanet ? &Lang::sentence_must_scan_on_moon : nullptr};
    if (target.isRival())
        return {{mail_icon}, {spy_icon}, scan, attackOn(target.record), {nuclear_icon}};
    return {{mail_icon}, {spy_icon}, scan, {transport_icon}, {alliance_deploy_icon}};
}

void TargetActions::act(const ActionIcon& icon, const Target& target) {
    // Peace and the player's shield matter only in attacks on players; NPC targets go straight on
    // to handleMission. The shield question is left out for a forbidden attack, so nobody is asked
    // to give up a shield and then refused.
    const bool attacksPlayer = icon.kind == attack_icon && target.istaken == Occupant::player;
    if (icon.kind == exploreTipsIcon)
        showExporeTips();
    else if (icon.kind == mail_icon)
        game.screens.mailView->composeMail({.toName = target.record.username, .toId = target.record.userid});
    else if (attacksPlayer && target.record.ally_relation == Target::atPeace)
        kit.noticeView.tell(lang.sentence_no_attack_amity_alliance);
    else if (attacksPlayer && !icon.forbidden_reason && playerData.shield_left_time > 0)
        kit.noticeView.ask(lang.sentence_would_lose_shield,
                           [this, icon, target] { handleMission(icon, target); });
    else
        handleMission(icon, target);
}

// The order matters. Entering comes first because no later check applies to it. The forbidden
// reason comes before the scan, which may carry one. The scan comes before the shipyard check
// because it sends no fleet, while moving a planet does need the shipyard.
void TargetActions::handleMission(const ActionIcon& icon, const Target& target) {
    if (icon.kind == enter_icon)
        enter(target);
    else if (icon.forbidden_reason)
        kit.noticeView.tell(lang.*icon.forbidden_reason);
    else if (icon.kind == scan_icon)
        kit.noticeView.ask(lang.sentence_do_scan, [this, target] { scan_icon_callback(target); });
    else if (!hasShipyard(playerData))
        kit.noticeView.tell(lang.sentence_build_shipyard_first);
    else if (icon.kind == move_planet_icon)
        offerMove(target);
    else if (const std::string* reason = obstacle(missionOf(icon.kind)))
        kit.noticeView.tell(*reason);
    else
        openWizard(missionOf(icon.kind), target);
}

void TargetActions::enter(const Target& target) {
    // A record without an id is taken for the current planet, so the map just closes.
    const Id id = target.record.id.value_or(current_planet_id);
    if (id == current_planet_id)
        return game.screens.galaxyView->closeSystem();
    // Set before the request goes out, so that isSwitchingPlanet already answers true when the
    // reply arrives.
    lastAction = true;
    kit.toolsView.showWaitingCursor();
    user.enterPlanet(id);
}

void TargetActions::scan_icon_callback(const Target& target) {
    kit.toolsView.showWaitingCursor();
    user.do_sensorScan(target.system.galaxy, target.system.system, target.record.pos);
}

void TargetActions::offerMove(const Target& target) {
    const MovePlanetTarget to{target.system.galaxy, target.system.system, target.record.pos};
    // The planet to move is read from the player data when the callback runs, not from the one
    // remembered at the map's opening.
    offerPlanetMove(kit, to, [this, to] { user.movePlanet(playerData.current_planet_id, to); });
}

// The first obstacle found is the one told: a player with neither colony ship nor the right to
// colonize hears about the ship. Missions not tested here give null. The result points into the
// language texts, so the caller must not free it.
const std::string* TargetActions::obstacle(int missionId) const {
    if (missionId == mission::SPY && !hasShip(playerData, UnitID::SPY_PROBE))
        return &lang.sentence_build_probe_first;
    if (missionId == mission::RECYCLE && !hasShip(playerData, UnitID::RECYCLER_SHIP))
        return &lang.sentence_atleast_onerecycle;
    if (missionId == mission::COLONIZE && !hasShip(playerData, UnitID::COLONY_SHIP))
        return &lang.sentence_build_colony_first;
    if (missionId == mission::COLONIZE && !mayColonize(playerData))
        return &lang.sentence_need_upgrade_expedition;
    if (missionId == mission::EXPLORE) {
        if (!mayExplore(playerData))
            return &lang.sentence_need_exped_to_mission;
        const auto today = playerData.daily_task_info.find(explorationDailyTask);
        // A day without an entry for the task counts as no explorations. Progress of 999 still
        // passes, 1000 does not.
        if (today != playerData.daily_task_info.end() && today->second.progress >= dailyExplorationLimit)
            return &lang.sentence_max_exploration;
    }
    return nullptr;
}

void TargetActions::openWizard(int missionId, const Target& target) {
    const GalaxyPlanet& record = target.record;
    const GalaxyNpc* npc = nullptr;
    // The NPC is found by position, not by occupant. At position 10 its refresh time goes with any
    // mission, at position 9 only with an attack; otherwise the wizard gets none.
    if (record.pos == pollutedPosition)
        npc = playerData.getNPCInfo(GalaxyNpc::pollutedField);
    else if (record.pos == piratePosition && missionId == mission::ATTACK)
        npc = playerData.getNPCInfo(GalaxyNpc::pirates);

    // Recycling aims at the debris, not at the planet, so it replaces the record's type.
    game.screens.fleetView->setMissionInfo({
        .mission = missionId,
        .galaxy = target.system.galaxy,
        .system = target.system.system,
        .planet = record.pos,
        .type = missionId == mission::RECYCLE ? UnitID::DEBRIS_TYPE : record.type,
        .hasMoon = record.has_moon,
        .last_refresh_time = npc ? npc->last_refresh_time : std::nullopt,
    });
    game.screens.fleetView->show();
}

} // namespace vantrel
