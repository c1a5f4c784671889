/*
 * Decides which orders an outpost offers, how each order's button looks, and what happens when one
 * is given. A map first asks outpostOrders for the commands, gets picture and label for each
 * through lookOf and labelOf, and passes the chosen one to actOnOutpost. That one either asks
 * before abandoning or turns the command into a fleet mission and hands the target over.
 */
#include "view/kit/BigMapOrders.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "view/kit/Kit.h"
#include "view/kit/Missions.h"

namespace vantrel {
namespace {

using enum Command;

// Each Command needs a row here, because lookOf uses the search result without testing it. The
// order of the rows is free, as they are found by command and not by index.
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

/// The fleet mission of an outpost's order, or 0 for one that sends no fleet.
int missionOf(Command command) {
    using namespace UnitID::mission;
    switch (command) {
    case attack:
    // Occupying is flown as an attack; the two commands differ only in their label.
    case occupy: return ATTACK;
    case acs: return ACS;
    case spy: return SPY;
    case allianceDeploy: return ALLIANCE_DEPLOY;
    case buildFort: return BUILD;
    case explore: return EXPLORE;
    default: return 0;
    }
}

} // namespace

const CommandLook& lookOf(Command command) {
    return *std::ranges::find(commandLooks, command, &CommandLook::command);
}

std::string labelOf(const Lang& lang, Command command) {
    const CommandLook& look = lookOf(command);
    // A null label selects the literal, as for `ipm`, which reads "IPM" in each language.
    return look.label ? lang.*look.label : std::string(look.literal);
}

bool isLeader(const PlayerData& playerData) {
    return playerData.alliance_iamowner == AllianceRole::owner;
}

std::vector<Command> outpostOrders(const SystemControl& outpost, bool leader, bool nebula,
                                   ContestOrders contest) {
    if (nebula)
        return {explore, tips};
    const bool contested = outpost.occupy_start_ts.has_value();
    const bool plain = outpost.outpost_type == UnitID::OUTPOST_TYPE;
    // While contested, the contestant's standing decides the first orders, not the owner's. If an
    // enemy contests an outpost of the player's alliance, the player is offered {attack, spy}
    // under ContestOrders::attack, and {occupy, spy} for a plain one under asUncontested.
    const int relation = contested ? outpost.compete_relation : outpost.owner_relation;
    std::vector<Command> orders;
    if (relation == OwnerRelation::own) {
        orders = {allianceDeploy, spy};
        // Abandoning needs a leader, a plain outpost and an `abandon_time_left` of exactly 0.
        if (leader && plain && outpost.abandon_time_left == 0)
            orders.push_back(abandon);
    } else if (relation == OwnerRelation::allied) {
        orders = {spy};
    } else if (contested && contest == ContestOrders::attack) {
        orders = {attack, spy};
    } else if (outpost.outpost_type == UnitID::FORTRESS_TYPE) {
        orders = {attack, acs, spy};
    } else {
        orders = {occupy, spy};
    }
    // This looks at the owner even during a contest, so a leader can still be offered the fort
    // while another alliance contests the outpost. It is added last and so stands at the bottom.
    const bool unheldOrOurs = outpost.owner_ally_id == 0 || outpost.owner_relation == OwnerRelation::own;
    if (unheldOrOurs && leader && plain)
        orders.push_back(buildFort);
    return orders;
}

void actOnOutpost(Kit& kit, Command command, SystemCoord outpost, int type, MissionTypes types) {
    // Handled before the missions, since missionOf gives 0 for it and the order would end there.
    if (command == abandon) {
        return kit.noticeView.ask(kit.game.lang.sentence_abandon_confirm, [&kit, outpost] {
            kit.game.user.abandonSystem(outpost.galaxy, outpost.system);
        });
    }
    const int mission = missionOf(command);
    // A command without a mission leaves before the shipyard is checked, so `tips` does not
    // trigger that check.
    if (mission == 0 || !checkNeeds(kit, {MissionNeed::shipyard}))
        return;
    // An exploration sets out for the nebula's own place.
    const bool ofPlainOutpost =
        types == MissionTypes::plainToBuildAndExplore && (command == buildFort || command == explore);
    // Orders other than an exploration aim at position 0 of the system.
    const int position = command == explore ? UnitID::EXPLORE_PLANET_ID : 0;
    handOver(kit, {outpost.galaxy, outpost.system, position}, mission,
             ofPlainOutpost ? UnitID::OUTPOST_TYPE : type, false, false);
}

} // namespace vantrel
