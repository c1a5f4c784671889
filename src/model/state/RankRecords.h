#pragma once

#include <optional>
#include <string>

#include "model/state/Id.h"
#include "platform/Clock.h"

namespace vantrel {

// Ranks and points are texts because they are shown as the server words them.

struct PlayerRank {
    Id id = 0;
    std::string rank;
    std::string name;
    std::string points;
    double points_value = 0;
    std::optional<std::string> allyname;
    std::optional<Id> allyid;
    std::string battle_log; ///< Wins, losses and draws.
    std::string fight_points;
    double glory = 0; ///< Above 0 a lord, below 0 a bandit.
};

struct AllianceRank {
    Id id = 0;
    std::string rank;
    std::string name;
    std::string tag;
    std::string points;
    std::string owner;
    int members = 0;
};

/// A player's result in one tournament.
struct AchievementEntry {
    Seconds TS = 0;
    std::string battle_log;
    std::string match_group_id;
    std::string match_points;
    int match_rank_in_group = 0;
};

} // namespace vantrel
