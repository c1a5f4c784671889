#pragma once

#include <optional>
#include <string>

#include "model/state/CommonRecords.h"

namespace vantrel {

struct Debris {
    double metal = 0;
    double crystal = 0;
};

/// What both maps know of a planet that has an owner.
struct MapPlanet {
    std::optional<Id> id;
    std::string name;
    std::optional<std::string> username;
    Id userid = 0;
    Id ally_id = 0;
    std::optional<std::string> ally_name;
    std::optional<bool> in_ally;      ///< Its owner is in the player's alliance.
    std::optional<int> ally_relation; ///< 1 war, 2 peace.
    bool has_moon = false;
    bool isNoob = false; ///< Its owner is under beginner protection.
    std::optional<Debris> derbis;
    Seconds attack_left_time = 0;   ///< Until it may be attacked.
    int target_flag = 0;            ///< 1 to 6 choose the colour of its name.
    std::optional<int> battle_flag; ///< 1 glorious, -1 shameful, else neutral.
};

/// A taken position of the classic map's system.
struct GalaxyPlanet : MapPlanet {
    bool istaken = true;
    int pos = 0;
    bool join_ally = false; ///< Its owner is in some alliance.
    std::string position;   ///< "galaxy:system:planet"
    int type = 1;
    bool honor_flag = false;
    bool is_stronger_group = false;
    double honor = 0; ///< Below 0 for a bandit.
};

struct GalaxyNpc {
    static constexpr int pollutedField = 253;
    static constexpr int pirates = 254;

    int id = 0;
    Seconds attack_left_time = 0;
    std::optional<int> npc_level;
    std::optional<Seconds> last_refresh_time;
};

struct ServerBookmark {
    Id id = 0;
    std::string name;
    int g = 0;
    int s = 0;
    int p = 0;
    int type = 0; ///< Its label: 1 green, 2 yellow, 3 red. 0 cannot be deleted.
};

struct NewBookmarkRequest {
    std::string name;
    int galaxy = 0;
    int system = 0;
    int planet = 0;
    int type = 1;
};

} // namespace vantrel
