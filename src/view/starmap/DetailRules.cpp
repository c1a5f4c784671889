#include "view/starmap/DetailRules.h"

#include <algorithm>
#include <cstdlib>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/state/PlayerData.h"

namespace vantrel {
namespace {

using enum Command;

constexpr int peace = 2;

constexpr CommandLook commandLooks[] = {
    {enter, &Lang::word_enter, {}, "res/ui/star_view_panel_enter_btn.png"},
    {switchPlanet, &Lang::word_switch_planet, {}, "res/ui/star_view_panel_enter_btn.png"},
    {deploy, &Lang::word_deploy, {}, "res/ui/star_view_panel_deploy_btn.png"},
    {transport, &Lang::word_transport, {}, "res/ui/star_view_panel_trans_btn.png"},
    {recycle, &Lang::word_recycle, {}, "res/ui/star_view_panel_recycle_btn.png"},
    {attack, &Lang::word_attack, {}, "res/ui/star_view_panel_attack_btn.png", true},
    {spy, &Lang::word_spy, {}, "res/ui/star_view_panel_spy_btn.png"},
    {scan, &Lang::word_scan, {}, "res/ui/star_view_panel_scan_btn.png"},
    {ipm, nullptr, "IPM", "res/ui/star_view_panel_ipm_btn.png"},
    {colonize, &Lang::word_colonize, {}, "res/ui/star_view_panel_colony_btn.png"},
    {move, &Lang::word_move, {}, "res/ui/star_view_panel_move_btn.png"},
    {occupy, &Lang::word_occupy, {}, "res/ui/star_view_panel_attack_btn.png", true},
    {acs, &Lang::word_acs, {}, "res/ui/star_view_panel_acs_btn.png", true},
    {allianceDeploy, &Lang::word_deploy, {}, "res/ui/star_view_panel_deploy_btn.png"},
    {buildFort, &Lang::word_build_fort, {}, "res/ui/star_view_panel_fort_btn.png"},
    {abandon, &Lang::word_abandon_territory, {}, "res/ui/star_view_abandon.png"},
    {explore, &Lang::word_explore, {}, "res/ui/explore_icon.png"},
    {tips, &Lang::word_tips, {}, "res/ui/explore_tips_icon.png"},
    {status, &Lang::word_status, {}, "res/ui/star_view_panel_status_btn.png"},
    {manage, &Lang::word_manage, {}, "res/ui/pressed_star_view_panel_attack_btn.png"},
    {titles, &Lang::word_titles, {}, "res/ui/pressed_star_view_panel_troops_btn.png"},
    {history, &Lang::word_history, {}, "res/ui/star_view_crown_btn.png"},
};

bool isLeader(const PlayerData& playerData) {
    return playerData.alliance_iamowner == AllianceRole::owner;
}

} // namespace

const CommandLook& lookOf(Command command) {
    return *std::ranges::find(commandLooks, command, &CommandLook::command);
}

std::string labelOf(const Lang& lang, Command command) {
    const CommandLook& look = lookOf(command);
    return look.label ? lang.*look.label : std::string(look.literal);
}

PlanetRelation relationOf(const PlayerData& playerData, const SystemPlanetRecord& planet) {
    using enum PlanetRelation;
    const bool mine = planet.id && playerData.isMyPlanet(*planet.id);
    if (mine && *planet.id == playerData.current_planet_id)
        return ownCurrent;
    if (mine)
        return ownOther;
    if (planet.in_ally == true)
        return allianceMember;
    if (planet.ally_relation == peace)
        return peacePartner;
    if (!planet.id)
        return freeSlot;
    return planet.in_ally == false ? otherPlayer : none;
}

std::vector<Command> planetCommands(const PlayerData& playerData, const SystemPlanetRecord& planet) {
    std::vector<Command> commands;
    switch (relationOf(playerData, planet)) {
    case PlanetRelation::ownCurrent: commands = {enter}; break;
    case PlanetRelation::ownOther: commands = {switchPlanet, deploy, transport}; break;
    case PlanetRelation::allianceMember: commands = {transport, spy}; break;
    case PlanetRelation::peacePartner:
    case PlanetRelation::otherPlayer: commands = {attack, spy}; break;
    case PlanetRelation::freeSlot: return {colonize, move};
    case PlanetRelation::none: return {};
    }
    if (planet.has_derbis)
        commands.push_back(recycle);
    if (commands.front() == attack)
        commands.push_back(playerData.planetInfo.planet_type == UnitID::MOON_TYPE ? scan : ipm);
    return commands;
}

bool inFortressArea(const PlayerData& playerData, int galaxy, int system) {
    if (!playerData.arenaRange)
        return false;
    const SystemCoord fortress = playerData.fortressPos;
    return std::abs(galaxy - fortress.galaxy) + std::abs(system - fortress.system) < *playerData.arenaRange;
}

std::vector<Command> outpostCommands(const PlayerData& playerData, const SolarSystemRecord& system,
                                     bool nebula) {
    if (nebula)
        return {explore, tips};
    const bool plain = system.outpost_type == UnitID::OUTPOST_TYPE;
    const bool mayAbandon = isLeader(playerData) && plain && system.abandon_time_left == 0;
    const auto ownSide = [&] {
        std::vector<Command> commands{allianceDeploy, spy};
        if (mayAbandon)
            commands.push_back(abandon);
        return commands;
    };
    std::vector<Command> commands;
    const int relation = system.occupy_start_ts ? system.compete_relation : system.owner_relation;
    if (relation == OwnerRelation::own)
        commands = ownSide();
    else if (relation == OwnerRelation::allied)
        commands = {spy};
    else if (system.occupy_start_ts)
        commands = {attack, spy};
    else if (system.outpost_type == UnitID::FORTRESS_TYPE)
        commands = {attack, acs, spy};
    else
        commands = {occupy, spy};

    const bool unheldOrOurs = system.owner_ally_id == 0 || system.owner_relation == OwnerRelation::own;
    if (unheldOrOurs && isLeader(playerData) && plain)
        commands.push_back(buildFort);
    return commands;
}

bool isConqueror(const PlayerData& playerData, const ArenaRecord& arena) {
    const AllianceRecord* own = playerData.ownAlliance();
    return own && !arena.conqueror.empty() && own->name == arena.conqueror;
}

bool lacksAlliance(const PlayerData& playerData) {
    return playerData.alliance_status == AllianceStatus::APPLY_WAIT || !playerData.alliance_info ||
           playerData.alliance_info->name.empty();
}

std::vector<Command> fortressCommands(const PlayerData& playerData, const ArenaRecord& arena) {
    std::vector<Command> commands;
    if (arena.state == 1) {
        commands.push_back(attack);
        if (playerData.alliance_info && playerData.alliance_info->name != arena.conqueror)
            commands.push_back(acs);
        commands.insert(commands.end(), {spy, status});
    } else {
        commands = {isConqueror(playerData, arena) ? manage : titles, history};
    }
    commands.push_back(tips);
    return commands;
}

} // namespace vantrel
