#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/state/CommonRecords.h"
#include "model/state/StarMapRecords.h"

namespace vantrel {

class Kit;
class PlayerData;
struct Lang;

/// What the buttons of the big maps' detail panels do.
enum class Command {
    enter,
    switchPlanet,
    deploy,
    transport,
    recycle,
    attack,
    spy,
    scan,
    ipm,
    colonize,
    move,
    occupy,
    acs,
    allianceDeploy,
    buildFort,
    abandon,
    explore,
    tips,
    status,
    manage,
    titles,
    history,
};

/// How a button shows, on either map.
struct CommandLook {
    Command command;
    /// Null for the few labels that are the same in every language.
    std::string Lang::*label;
    std::string_view literal;
    std::string_view icon;
    bool red = false;
};
const CommandLook& lookOf(Command command);
std::string labelOf(const Lang& lang, Command command);

/// The player leads the alliance, as the orders of a held outpost need.
bool isLeader(const PlayerData& playerData);

/// How a map meets an outpost that an alliance not its friend is contesting. The star map attacks the
/// occupier, whatever the outpost; the territory map offers what the outpost would offer uncontested.
enum class ContestOrders { attack, asUncontested };

/// What an outpost offers, top to bottom, by who holds and who contests it; `nebula` for the outpost
/// of a nebula system, and `leader` while the player leads the alliance.
std::vector<Command> outpostOrders(const SystemControl& outpost, bool leader, bool nebula,
                                   ContestOrders contest);

/// The target type that an outpost's missions name. The star map names a plain outpost for a fort
/// to build and for an exploration, and the outpost's own type for the rest; the territory map names
/// the cell's own type for every mission.
enum class MissionTypes { plainToBuildAndExplore, recorded };

/// What an outpost's order does, on either map: a mission hands the outpost to the wizard once the
/// current planet has a shipyard, and Abandon asks first. `type` is the outpost's own; the Tips are
/// each map's own, and do nothing here.
void actOnOutpost(Kit& kit, Command command, SystemCoord outpost, int type, MissionTypes types);

} // namespace vantrel
