#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/state/CommonRecords.h"

namespace vantrel {

/// An item on sale, held or in effect.
struct StoreItem {
    int id = 0;
    int type = 0; ///< Its kind; 19 to 23 are the officers.
    std::string name;
    std::string dscp;
    std::string icon_src; ///< Relative to the game server; unchecked.
    std::optional<std::int64_t> current_price;
    std::optional<std::int64_t> original_price;
    std::int64_t num = 0; ///< Held.
    Seconds cd = 0;       ///< Until it can be used again.
    bool recommend = false;
    std::optional<Seconds> end_time; ///< Of an item in effect, like the next two.
    std::optional<Seconds> left_time;
    std::optional<std::int64_t> available_times;
    bool hasNum = true; ///< False when the server left `num` out.
};

struct BuffEntry {
    int id = 0; ///< 2 fuel, 3 storage, 13 moon creation, 15 spying, 16 two more fleet slots.
    std::string icon_src;
    std::optional<double> rate; ///< Percent.
    std::string dscp;
};

/// One of the prizes that a luck box may hold.
struct LuckBoxChance {
    DropItem prize;
    std::string p; ///< In percent, as the server wrote it.
};

struct LuckBoxInfo {
    bool isKnown = false; ///< Whether the server has spoken of the boxes.
    int silver_avail_count = 0;
    int silver_max = 0;
    Seconds silver_time_left = 0;
    int silver_key_num = 0;
    std::vector<LuckBoxChance> silver_desc;
    int gold_avail_count = 0;
    int gold_max = 0;
    Seconds gold_time_left = 0;
    int gold_key_num = 0;
    std::vector<LuckBoxChance> gold_desc;
};

using LuckPrize = DropItem;

struct FlagshipSkill {
    std::optional<std::string> current;
    std::optional<std::string> next;
    std::string desc;
};

struct FlagshipRecord {
    Id id = 0;       ///< 0 until assembled.
    int type_id = 0; ///< 301 to 309.
    std::string name;
    int level = 0;
    std::optional<int> maxLevel; ///< None for a flagship without a limit.
    int shipClass = 1;
    std::int64_t own = 0; ///< Blueprints held.
    std::int64_t need = 0;
    bool buyable = false;
    int status = 0;   ///< 1 while on a mission.
    Id planet_id = 0; ///< Where it is docked; 0 for nowhere.
    std::string coords;
    int open_slot = 0;
    std::map<int, Id> crew; ///< Slot, from 1, to crew id; 0 for an empty slot.
    std::int64_t fleet_size = 0;
    std::map<int, FlagshipSkill> prop; ///< By skill number, from 1.
    Id captain = 0;
};

struct Flagships {
    std::vector<FlagshipRecord> available; ///< Those that can join a fleet.
    std::vector<FlagshipRecord> factory;   ///< Every type, assembled or not.
};

struct CrewRecord {
    int type_id = 0;
    Id crew_id = 0; ///< 0 until recruited.
    std::string name;
    int rank = 0;
    int level = 0;
    int max_level = 0;
    std::int64_t xp = 0;
    std::int64_t max_xp = 0;
    std::int64_t fleet_size = 0;
    int skill_ship = 0;
    std::string skill_type; ///< "word_" before it makes a text key.
    double skill_val = 0;   ///< Percent.
    std::int64_t own = 0;   ///< Shards held.
    std::int64_t need = 0;
    Id flagship = 0; ///< The flagship it serves on; 0 for none.
    int role = 0;    ///< 1 for a captain.
    bool isAssigned = false;
};

/// A flagship's crew as the player has placed it.
struct FlagshipSaveRequest {
    Id id = 0;
    std::vector<Id> slots; ///< Crew ids in the screen's order; 0 for an empty slot.
    std::optional<Id> captain;
};

} // namespace vantrel
