#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/state/StarMapRecords.h"

namespace vantrel {

class PlayerData;
struct Lang;

/// What the buttons of the star map's detail panels do.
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

/// How a planet slot stands to the player, which decides what its panel offers.
enum class PlanetRelation { ownCurrent, ownOther, allianceMember, peacePartner, freeSlot, otherPlayer, none };
PlanetRelation relationOf(const PlayerData& playerData, const SystemPlanetRecord& planet);
/// Top to bottom.
std::vector<Command> planetCommands(const PlayerData& playerData, const SystemPlanetRecord& planet);

/// Inside the fortress's range a colony or a move asks once more.
bool inFortressArea(const PlayerData& playerData, int galaxy, int system);

/// Top to bottom; `nebula` for the outpost of a nebula system.
std::vector<Command> outpostCommands(const PlayerData& playerData, const SolarSystemRecord& system,
                                     bool nebula);

/// The player's alliance holds the fortress.
bool isConqueror(const PlayerData& playerData, const ArenaRecord& arena);
/// A fortress mission or its war status needs an alliance that is not still applying.
bool lacksAlliance(const PlayerData& playerData);
/// Top to bottom.
std::vector<Command> fortressCommands(const PlayerData& playerData, const ArenaRecord& arena);

} // namespace vantrel
