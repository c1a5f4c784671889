#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/screens/NoticeStyle.h"
#include "model/state/ServerState.h"
#include "model/state/ViewStack.h"
#include "model/storage/AccountCache.h"
#include "model/storage/Cache.h"
#include "platform/Timers.h"

namespace vantrel {

class Game;
struct LoginInfo;
struct Notice;

/// An order in the shipyard's or a research queue.
struct QueuedOrder {
    /// Units ordered, or the level being researched.
    std::int64_t amount = 0;
    int element = 0;
    /// From 1, which is the order in progress.
    int position = 1;
    /// Units still to build, at least 1. Only `itemInFleetBuildQueue` tells it.
    std::int64_t unitsLeft = 0;
};

/// The values are the ids of `buffInfo`.
enum class MissionBuff { fuel = 2, storage = 3, spy = 15 };

/// The game as the client knows it: what the server last said, counted on second by second by the
/// main timer, and the account in use. Answers write it and tell the screens through it; every screen
/// reads it. The pointers that its look-ups give last only until the next answer.
class PlayerData : public ServerState {
public:
    static constexpr int NOT_WANT_JOIN_TOURNAMENT = 0;
    static constexpr int WANT_JOIN_TOURNAMENT = 1;

    explicit PlayerData(Game& game);

    /// Starts as the built-in entry, and is never empty.
    std::vector<ServerEntry> SERVERS;
    bool fectch_server_list_yet = false;
    std::optional<std::string> GET_URL_BY_NAME(std::string_view serverName) const;

    /// The account in use. An empty name asks the server for a new guest.
    std::string current_user_name;
    std::string current_password;
    std::string current_fb_token;
    std::string current_server_name;
    void useAccount(const LoginInfo& account);

    /// At logout. What it leaves is replaced by the next login's first refresh.
    void ClearData();

    // Buildings.
    BuildingRecord* getBuildInfo(int typeId);
    const BuildingRecord* getBuildInfo(int typeId) const;
    /// The ids of the queued buildings, each once, in the queue's order.
    std::vector<int> itemInBuildQueue() const;
    /// From 0, or -1.
    int posInBuildQueue(int buildingId) const;
    /// Placed on the base, though perhaps not finished.
    bool isBuildingExist(int typeId) const;
    bool isTeleportAvailable() const;
    /// Whether resource boosts act on that kind of building.
    static bool isBuildingBuffed(int buildingId);
    /// Whether the planet's output would not run the radar even with the mines off.
    bool isDetectRadarLowEnergy() const;

    // Ships, defences and research.
    UnitRecord* getItemInfo(int typeId);
    const UnitRecord* getItemInfo(int typeId) const;
    const UnitRecord* getResearchInfo(int typeId) const;
    /// The unit's first order in any queue.
    std::optional<QueuedOrder> infoInItemBuildQueue(int typeId) const;
    /// The order in progress. Ships and defences share a queue.
    std::optional<QueuedOrder> itemInFleetBuildQueue() const;
    std::optional<QueuedOrder> itemInResearchBuildQueue() const;
    std::optional<QueuedOrder> itemInAllianceResearchQueue() const;
    /// From 0, or -1.
    int posInResearchQueue(int techId) const;
    /// "" for anything but a ship or a defence.
    std::string getShipImgSrc(int unitId) const;

    // Buffs and flights.
    bool hasBuff(int buffId) const;
    bool isMissionBuffed(MissionBuff kind) const { return hasBuff(static_cast<int>(kind)); }
    bool isMoonCreateBuffed() const;
    bool isAttackMissionExist() const;
    bool isTransportMissionExist() const;
    bool isDeployMissionExist() const;
    bool isSpyMissionExist() const;
    bool isColonizeMissionExist() const;
    bool isRecycleMissionExist() const;
    bool isExploreMissionExist() const;
    bool hasFleetFlyingThisPlanet() const;

    // Places.
    const GalaxyPlanet* getPlanetInfo(int position) const;
    const GalaxyPlanet* getPlanetInfoById(Id planetId) const;
    const GalaxyNpc* getNPCInfo(int npcId) const;
    bool isMyPlanet(Id planetId) const { return findOwnPlanet(planetId) != nullptr; }
    /// The name of the player's planet there, never of its moon; else "Unknown".
    std::string planetCoordToName(int galaxy, int system, int position) const;
    bool isInCriticalTerritory(int galaxy, int system) const;

    // Mail.
    bool isNewSystemMailExist = false;
    bool isNewUserMailExist = false;
    bool isNewMailExist = false;
    /// Sets the three from `messages`, and gives the last.
    bool checkLocalNewMail();

    // Read from the account cache on first use. A switch that cannot be stored still holds for the run.
    bool getTutorialHintStatus();
    SaveResult setTutorialHintStatus(bool enabled);
    bool getMinimapSectorStatus();
    SaveResult setMinimapSectorStatus(bool enabled);
    const std::vector<ChatBlockEntry>& getChatBlockList();
    /// Reset it after changing the stored list.
    std::optional<std::vector<ChatBlockEntry>> blockedPlayerList;

    // How answers refresh the screens without knowing which are open.
    void notifyWorldView();
    void notifyOperationView();
    void notifyGalaxyView();
    void notifyBuildingView();
    void notifyProductionView(int buildingId);
    void notifyPlanetView();
    void notifyPlanetNameChanged();
    void notifyFlagshipView();
    void notifyCrewView();
    void notifyLuckBoxView(bool showPrizes);
    void notifyFleetRouteView();
    void notifyChatView(const std::vector<ChatMessage>& latest);
    void notifiyAllianceView();

    void showNotice(std::string title, std::string text, NoticeStyle style = NoticeStyle::STYLE_YES,
                    Action callback = {});
    void showNotice(const Notice& notice);
    void showWaitingCursor();
    void hideWaitingCursor();

    ViewStack viewStack;
    void addIntoViewStack(const ViewStackEntry& entry) { viewStack.push(entry); }
    /// Opens the screen that was left last, if any.
    void popFromViewStack();

    // The main timer.
    /// The seconds spent suspended. Count-downs subtract it in the one tick in which it is not 0.
    Seconds pause_delta = 0;
    /// `isRepairRunning` as of the last tick.
    bool hasShipInRepair = false;
    bool isRepairRunning() const;
    void startMainTimer();
    void stopMainTimer() { main_timer.cancel(); }
    void addTimerCallback(Action callback) { timer_callbacks.push_back(std::move(callback)); }
    /// Runs the overdue tick now, before any answer can bring times that already allow for the absence.
    void catchUp(Seconds timeAway);

    // Its callbacks. Where a time runs out they ask the server what became of it.
    void traceTeleportTime();
    void traceBuildQueueByTimer();
    void traceActiveItemLeftTime();
    void traceFleetRouteTime();
    void traceDeployFleetTime();
    void traceRepairQueue();
    /// Adds one second of the mines' output.
    void localCompute();

    // Finishing orders with dark matter.
    /// The kind of the order last priced: 1 for a building, else the shipyard's or the lab's id.
    int instant_kind = 0;
    void showNeededDM(const DarkMatterPrice& price, int kind);
    /// True when the player has that much dark matter. Otherwise offers the store.
    bool checkDarkMatter(std::int64_t price);
    /// Speeds the order last priced up by one of the quoted steps; 0 finishes it.
    void instantBuildAnything(int minutes = 0);
    /// Finishes a building or research order that was refused for lack of resources.
    void instantFinishByDM(int unitId);
    void showStore();

private:
    void timer();
    void countDown(Seconds& time) const { time -= 1 + pause_delta; }
    void countDownIfRunning(Seconds& time) const;
    void countOrderDown(Seconds& left_time);
    void traceProduction(const std::optional<QueuedOrder>& order, int buildingId);
    void traceAllianceResearch();
    void redrawTarget(const FleetRoute& route);
    void produce(BuildingRecord& mine);
    bool isMissionExist(int mission) const;

    Game& game;
    std::optional<bool> isEnableTutorialHint;
    std::optional<bool> isEnableMinimapSector;

    Timer main_timer;
    std::vector<Action> timer_callbacks;
    /// By route, the refreshes asked for since its time was last seen running.
    std::map<Id, int> routeRefreshFlag;
    /// The deployed fleets for which the depot has had its one refresh.
    std::set<Id> deployRefreshFlag;
    /// The ends, past on this device, of the items in effect and of the repairs, for which the server has
    /// been asked already. While the device's clock runs ahead of the server's, its answers bring the same
    /// ends back, and one question is enough for each.
    std::set<Seconds> itemEndsAsked;
    std::optional<Seconds> repairEndAsked;
    /// What each mine's last step added.
    ResourceCost res_per_sec;
};

} // namespace vantrel
