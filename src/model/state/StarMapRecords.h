#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/state/GalaxyRecords.h"
#include "util/Json.h"

namespace vantrel {

/// How the alliance that holds or contests a system stands to the player.
namespace OwnerRelation {
constexpr int none = 0;
constexpr int own = 1;
constexpr int allied = 2;
constexpr int enemy = 3;
} // namespace OwnerRelation

struct TitleInfo {
    int title_id = 0;
    std::string title_name;
};

struct SystemPlanetRecord : MapPlanet {
    std::string user_name;
    std::string ally_tag;
    bool ally_allow_join = false;
    Id owner_ally_id = 0;
    bool has_derbis = false;
    bool left_res = false; ///< Such a planet takes no mail.
    int match_group = 0;   ///< Its owner's tournament group; 0 for none.
    std::optional<TitleInfo> title_info;
};

/// A pirate base.
struct SystemNpcRecord {
    std::string name;
    int level = 0;
    Seconds attack_left_time = 0;
};

struct SystemMineRecord {
    int res_type = 0;
    int level = 0;
    double prod = 0; ///< An hour.
};

struct FortressTitle {
    int id = 0; ///< Above 200 it can go to any player, else to a member of the alliance.
    std::string title_name;
    std::string dscp;
    std::string user_name; ///< Empty while it is free.
};

struct Emperor {
    std::string name;
    std::string time;
};

/// The galaxy fortress as the star map shows it.
struct ArenaRecord {
    std::string name;
    std::string conqueror;
    int state = 0; ///< 1 during the war.
    Seconds end_ts = 0;
    std::optional<std::vector<FortressTitle>> titles;
    std::optional<std::vector<Emperor>> emperors;
};

/// Who holds a system, and what is happening to its outpost.
struct SystemControl {
    int galaxy = 0;
    int system = 0;
    int level = 0;
    Id owner_ally_id = 0; ///< 0 for nobody.
    std::string owner_ally_name;
    int owner_relation = OwnerRelation::none;
    int compete_relation = OwnerRelation::none;
    int outpost_type = 0; ///< 0 none, 4 outpost, 5 fortress.
    double hp = 0;
    std::optional<Seconds> occupy_start_ts; ///< Absent while nobody contests it.
    std::optional<Seconds> occupy_end_ts;
    Seconds peace_time_left = 0;
    Seconds abandon_time_left = 0;
    Seconds abandon_start_ts = 0;
    Seconds abandon_end_ts = 0;
    std::optional<std::int64_t> npc_num;
    std::optional<Seconds> npc_refresh_ts;
};

/// One cell of the star map. Its items are keyed by slot.
struct SolarSystemRecord : SystemControl {
    bool barrier = false;
    Id id_ally = 0;
    std::string owner; ///< The player who holds the outpost.
    std::map<int, SystemPlanetRecord> planets;
    std::map<int, SystemNpcRecord> npcs;
    std::map<int, SystemMineRecord> mines;
    std::optional<ArenaRecord> arena;
    Json npc_fleet = Json::object(); ///< As the server sent it.
};

/// One tile of the territory map.
struct TerritoryInfo : SystemControl {
    int resID = 0;
    double prod = 0; ///< An hour.
    Id competeAllianceID = 0;
    std::string compete_alliance_name;
    std::optional<std::string> ally; ///< "N/A" while nobody holds it, else absent.
    std::string hexBgSrc;            ///< Chosen by the map.
    std::optional<int> activity;     ///< How busy it has been; the answer may leave it out.
};

struct AllianceTerritories {
    Id id = 0;
    int num = 0;
    std::string name;
};

/// How many systems of one answer each alliance holds, by alliance id.
using AllianceTerritoryCount = std::map<Id, AllianceTerritories>;

/// The star map's roaming pirate.
struct PirateInfo {
    std::string name;
    int level = 0;
    Seconds left_time = 0;
    int danger = 0;  ///< 1 dangerous, 2 weak.
    int max = 0;     ///< The highest level the player may ask for.
    int cost_mv = 1; ///< Fleet moves that the fight costs.
    /// Absent while there is no pirate to fight.
    std::optional<std::vector<DropItem>> dropItemlist;
};

/// A fleet of another player bound for the galaxy fortress.
struct FortressInboundRoute {
    Id fleet_id = 0;
    int start_galaxy = 0;
    int start_system = 0;
    int start_planet = 0;
    Seconds arrive_ts = 0;
    Seconds flight_time = 0;
    bool is_my_fleet = true; ///< Only a fleet that the server says is not the player's gets a line.
    bool is_alliance_fleet = false;
};

/// A system that the tournament sets as a target.
struct TournamentTarget {
    int galaxy = 0;
    int system = 0;
    int planet = 0;
    int group = 0; ///< 1 for the player's own tournament group.
};

struct WarAlliance {
    std::string name;
    double point = 0;
    int state = 0; ///< 1 holds the fortress.
    bool is_my_alliance = false;
};

/// A fleet of the player's alliance bound for the fortress.
struct WarFleet {
    std::string name;
    Seconds arrival_ts = 0;
    UnitCounts detail;
};

struct FortressWarInfo {
    int state = 0; ///< 1 during the war.
    Seconds end_ts = 0;
    std::vector<WarAlliance> war_alliances;
    std::vector<WarFleet> ally_fleets;
};

struct FortressManageInfo {
    std::vector<FortressTitle> titles;
    Seconds end_ts = 0;
    int state = 0;
};

struct TitleAssignment {
    Id uid = 0;
    int titleId = 0;
};

struct FoundPlayer {
    std::string username;
    Id userid = 0;
};

} // namespace vantrel
