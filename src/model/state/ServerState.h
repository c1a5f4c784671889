#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/state/AllianceRecords.h"
#include "model/state/FleetRecords.h"
#include "model/state/GalaxyRecords.h"
#include "model/state/ItemRecords.h"
#include "model/state/MailRecords.h"
#include "model/state/PlanetRecords.h"
#include "model/state/RankRecords.h"
#include "model/state/StarMapRecords.h"
#include "model/state/TaskRecords.h"
#include "model/state/UnitRecords.h"

namespace vantrel {

/// What the server last said about the player and the current planet. Every answer replaces the
/// lists that it covers, so nothing may keep a pointer into them.
struct ServerState {
    // The current planet.
    PlanetInfo planetInfo;
    Id current_planet_id = 0;
    std::optional<OwnPlanet> my_main_planet; ///< The first planet seen after the login.
    std::vector<OwnPlanet> my_planets;       ///< Planets and moons, by ascending id.
    std::vector<BuildingRecord> buildings;
    std::vector<BuildQueueEntry> buildQueue;
    Seconds shield_left_time = 0;
    ShieldCoolDowns shield_cd_times;

    // The account, its prices in dark matter, and what the server has switched on.
    int reg_status = 0; ///< 1 once signed up.
    int fb_reg_status = 0;
    int changeNameTime = 0; ///< Renames so far; only the first is free.
    std::optional<std::int64_t> abandonPlanetCostDM;
    std::optional<std::int64_t> transRandomPlanetCostDM;
    std::int64_t allianceNameCost = 100;
    Seconds utc_day_left = 0;
    bool enableNewExplore = false;
    bool enableHonor = false;
    bool big_map_mode = false;
    bool flagship_mode = false;
    bool luck_flag = false;
    bool rate4us = false;
    std::int64_t rate_bonus = 10;

    // The marks of the heads-up display.
    bool radarAlarm = false;
    bool hasPromotion = false;
    int alignAllianceRequest = 0;
    int joinAllianceRequest = 0;
    int acsInvitation = 0;
    int allyNewLog = 0;

    // Ships and defences, which share a list and a queue; research; repairs.
    std::vector<UnitRecord> fleets;
    std::vector<ShipyardQueueEntry> fleetsBuildQueue;
    std::vector<UnitRecord> researches;
    std::vector<ResearchQueueEntry> researchBuildQueue;
    std::vector<UnitRecord> alliance_researches;
    std::vector<ResearchQueueEntry> alliance_researchQueue;
    std::vector<RepairQueueEntry> repairQueue;
    int repairSign = 0; ///< Above 0 while damaged ships wait.
    bool reachMaxRepairSlot = false;

    // Fleets in flight, joint attacks and the alliance depot.
    std::vector<FleetRoute> routes;
    MissionPreview missionInfo;
    int acsSign = 0; ///< 1 while joint attacks are on offer.
    std::vector<AcsInvitation> acsInvitations;
    std::vector<AllianceDeploy> allianceDeploys;
    int used_slots = 0;
    int total_slots = 0;
    std::optional<bool> enableAllianceDeploy; ///< Absent until the depot has told it.

    // Tasks, news and events.
    std::optional<TaskInfo> current_task_info;
    std::map<int, DailyTaskInfo> daily_task_info; ///< By mission id.
    NewsInfo current_news_info;
    std::vector<GameEvent> gameEvents; ///< The one that ends first comes first.

    // Mail and chat.
    std::vector<MailRecord> messages;
    int sys_mail_total = 0;
    int user_mail_total = 0;
    int marked_mail_total = 0;
    int per_page_mail = 0;
    bool isSettingMailStatus = false; ///< A change of a mail's read state is unanswered.
    std::optional<Id> lastChatRequestChannelID;

    // Items, officers, flagships and crews.
    std::vector<StoreItem> sellingItem;
    std::vector<StoreItem> holdItem;
    std::optional<std::vector<StoreItem>> activeItem; ///< Absent until the first item block.
    std::vector<BuffEntry> buffInfo;
    bool hasAdmOfficer = false;
    bool hasCmdOfficer = false;
    bool hasEngOfficer = false;
    bool hasGeoOfficer = false;
    bool hasTechOfficer = false;
    Flagships flagships;
    std::map<int, CrewRecord> crewFactory; ///< By crew type.
    LuckBoxInfo boxInfo;
    std::vector<LuckPrize> luckBoxContent; ///< Of the last opening.

    // The alliance.
    AllianceStatus alliance_status = AllianceStatus::UNKNOWN;
    bool isNoAlliance = true;
    bool isWaitingApply = false;
    std::optional<AllianceRecord> alliance_info; ///< The player's, or the one applied to.
    /// The player's own alliance: `alliance_info` holds the one applied to while an application waits.
    const AllianceRecord* ownAlliance() const {
        return !isNoAlliance && alliance_info ? &*alliance_info : nullptr;
    }
    AllianceRole alliance_iamowner = AllianceRole::member;
    double alliance_cost = 999; ///< Of each resource, for founding one.
    std::vector<AllianceMember> alliance_members;
    std::vector<AllianceRequest> alliance_requests;
    std::vector<AllianceListEntry> alliance_list;
    std::optional<AllianceRes> allianceRes;
    bool enableAllianceIntelligence = false;

    // Rankings and the tournament.
    std::optional<std::vector<PlayerRank>> ranks;
    std::vector<AllianceRank> ally_ranks;
    int rank_type = 0;
    std::string event_name;
    int event_type = 0;
    std::optional<int> preMatchState; ///< 1 when the player wants to join. Absent outside the sign-up.
    /// The player's group in the tournament, against which the star map marks rivals. No answer tells
    /// it yet, so no mark is drawn.
    std::optional<int> tournamentGroup;

    // The classic map's system.
    std::vector<GalaxyPlanet> planets;
    std::vector<GalaxyNpc> npcs;

    // The big maps.
    static constexpr SystemCoord usualFortressPos{50, 50};
    SystemCoord fortressPos = usualFortressPos;
    std::optional<int> arenaRange;
    std::vector<SystemCoord> criticalTerritory;
    std::string specail_event_img; ///< Unchecked.
    PirateInfo pirate;
    bool territoryShowResourceIcon = true;
    bool territoryShowWarfare = true;
    std::vector<VisionEntry> visionInfo;
    std::vector<SystemCoord> myTerritories;
    std::vector<SystemCoord> allianceTerritories;
    std::vector<ServerBookmark> bookmarkInfo;

    /// Null when the player has no such planet or moon.
    OwnPlanet* findOwnPlanet(Id id);
    const OwnPlanet* findOwnPlanet(Id id) const;
    bool isOnMainPlanet() const;
};

} // namespace vantrel
