#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/net/RequestParams.h"
#include "model/state/CommonRecords.h"
#include "platform/Clock.h"
#include "platform/Timers.h"

namespace vantrel {

class Game;
enum class ChatKind;
enum class RelationState;
enum class UsingItemContext;
struct FlagshipSaveRequest;
struct FleetRoute;
struct FortressInboundRoute;
struct MissionRequest;
struct MovePlanetTarget;
struct NewBookmarkRequest;
struct TitleAssignment;
struct TournamentTarget;
struct VisionEntry;

/// The client's side of the game protocol: the login session, one sender for each operation of the
/// server, and the handlers that turn its answers into game state and tell the screens. Each area
/// has a source file of its own. A handler is given null for an answer that was not JSON.
class User {
public:
    enum class BuildMode { none, upgrade, degrade };

    explicit User(Game& game) : game(game) {}

    Id id = 0; ///< The player's.
    std::string sess_id;
    int log_status = 0; ///< 1 between the login and the logout.
    int instant_id = 0; ///< The unit whose price for finishing at once was asked last.
    BuildMode last_build_mode = BuildMode::none;
    int lastAction = 0;      ///< 1 when the base screen should open the task screen again.
    int enterPlanetFlag = 0; ///< 1 until the refresh that switches planets has been shown.
    std::string fbToken;     ///< Of a social-network connection that is under way.
    /// From the login's answer until that of the planet refresh that it asks for.
    bool isEnteringGame = false;
    /// From a login that renews an ended session until an answer that is no error.
    bool isRenewingSession = false;

    // The session and the account.
    /// The two fields that every request of a session carries.
    RequestParams cookie() const { return {{"bsl_id", id}, {"sess_id", sess_id}}; }
    void getServerList();
    /// Adopts and caches the servers offered in the device's language. Without any, nothing changes.
    void takeServerList(const Json& answer);
    void checkUser(const std::string& serverName, const std::string& email,
                   const std::string& passwordDigest);
    void login();
    void logout();
    /// Shows what the player should see of an error. Gives -1 for no answer, 0 for an error, else 1.
    int handlerResponseError(const Json& answer, bool showNotice = true);
    void registerAccount(const std::string& password, const std::string& email);
    void updatePlayerName(const std::string& name);
    void updatePlayerLang(const std::string& langCode);

    // The planet. All but the rename, the move and the abandoning are answered by the whole planet.
    void getBuildings();
    void enterPlanet(Id planetId);
    void abandonPlanet(Id planetId);
    /// To a random place.
    void movePlanet(Id planetId);
    void movePlanet(Id planetId, const MovePlanetTarget& target);
    void updatePlanetName(const std::string& name);
    void loadBuildingResponse(const Json& answer);

    // Buildings, shipyard and research. `minutes` is a step of the price table; 0 finishes at once.
    void getNeededDarkMatter(int unitId);
    void upgradeBuilding(int buildingId, int slot = 0);
    void degradeBuilding(int buildingId);
    void cancelBuild(int buildingId, int slot);
    void instantBuilding(int minutes = 0);
    /// Repeats the last upgrade or degrade, paid with dark matter.
    void instantBuilding2(int buildingId);
    void changeRadarStatus(int status);
    void buildFleet(int unitId, std::int64_t count);
    void destroyDefense(int unitId, std::int64_t count);
    void cancelShipPlan();
    void instantBuildFleet(int minutes = 0);
    void instantBuildDefense(int minutes = 0);
    void upgradeResearch(int techId);
    void cancelResearch(int techId);
    void instantResearch(int minutes = 0);
    void instantResearch2(int techId);
    void getDamageShips(int page = 1);
    void repairShip(Id rowId);

    // Tasks and news.
    void taskConfirm(int taskId);
    void newsConfirm(Id newsId);

    // Items.
    void getStoreItem();
    void buyItem(int itemId, std::int64_t count = 1);
    void useItemInStore(int itemId, std::int64_t count = 1);
    /// 1 is the silver box, 2 the golden one.
    void openLuckBox(int box);
    void buyItemOutStore(int itemId, std::int64_t count = 1);
    /// `targetId` is the building or the crew that the item is for.
    void useItemOutStore(int itemId, std::int64_t count, UsingItemContext purpose, bool buyWithDarkMatter,
                         std::optional<Id> targetId = {});

    // Flagships and crews.
    /// `onFailure` runs when the save is refused or no answer comes, before the screen is told.
    void saveFlagshipData(const FlagshipSaveRequest& request, std::function<void()> onFailure = {});
    void AssembleFlagship(int flagshipType);
    void DeployFlagship(int flagshipType);
    void UpgradeFlagship(Id flagshipId);
    void RecruitCrew(int crewType);
    void UpgradeCrew(Id crewId);

    // Fleets.
    void do_fleetMission_step1(const MissionRequest& mission);
    void do_fleetMission_step3(const MissionRequest& mission);
    void do_teleportMisson(const MissionRequest& mission);
    void sendSandBoxFleet(const MissionRequest& mission);
    void callFleetBack(Id fleetId);
    void getFleetRouteInfo();
    void getDetectFleetList();

    // Joint attacks and the alliance depot.
    void getAcsInvitations();
    void createACS(Id fleetId);
    void getAcsInfoAsCreator(Id fleetId);
    void getAcsInfoAsNormalPlayer(Id fleetId);
    void acsInvite(Id fleetId, const std::string& playerName);
    void sendDeployFleetBack(Id fleetId);
    void changeAllianceDeployStatus(bool allowed);

    // The maps.
    void getGalaxy(int galaxy = 1, int system = 1);
    void do_sensorScan(int galaxy = 1, int system = 1, int position = 1);
    void getSolarSystems(int galaxy = 1, int system = 1);
    /// The rank of the player who holds that planet, without a waiting cursor or error notices. `onRank`
    /// runs once, when an answer came or the network gave up, with the rank if there was one.
    void getPlanetRank(int galaxy, int system, int position,
                       std::function<void(const std::optional<std::string>& rank)> onRank);
    void getPirate(int level);
    void getTerritories(int galaxyLeft, int galaxyRight, int systemLeft, int systemRight);
    void abandonSystem(int galaxy, int system);
    void getVisionInfo();
    void newGalaxyBookmark(const NewBookmarkRequest& mark);
    void deleteGalaxyBookmark(Id bookmarkId);

    // The galaxy fortress, by default where the last refresh put it.
    void getFortressData(std::optional<SystemCoord> at = {});
    void refreshFortressData(std::optional<SystemCoord> at = {});
    void getFortressManageData(std::optional<SystemCoord> at = {});
    /// Which fleets fly to the fortress. Answered without notices, and only a good answer is handed on.
    void getFortressInboundRoutes(std::function<void(std::vector<FortressInboundRoute>)> onAnswer);
    /// The tournament's targets, answered without notices; nothing is handed on for a missing answer.
    void getTournamentTargets(std::function<void(std::vector<TournamentTarget>)> onAnswer);
    void assignTitle(const TitleAssignment& choice);
    void searchPlayerNameInAlliance(const std::string& text);

    // The alliance.
    void updateAllyInfo();
    void createAlly(const std::string& name, const std::string& tag, const std::string& slogan);
    void searchAlly(const std::string& text = {});
    /// Refused with a notice while the player is in an alliance or has applied to one.
    void sendAllyApply(Id allianceId);
    void cancelAllyApply();
    void quitAlly();
    void dismissAlly();
    void handleAllyRequest(bool accept, Id applicantId);
    void kickPlayer(Id memberId);
    void promoteMemeber(Id memberId);
    void demoteMemeber(Id memberId);
    void transferAlliance(Id memberId);
    void upgradeAllianceName(const std::string& name);
    void upgradeSlogan(const std::string& text);
    void upgradeAllyText(const std::string& text);
    void sendAllyMail(const std::optional<std::string>& subject, const std::string& text);
    void upgradeAllianceResearch(int techId);
    void cancelAllianceResearch(int techId);
    void claimAllianceDailyRes();

    // Its logs and message board. Pages count from 1.
    void getBriefBattleLog(int page = 1);
    void getSharedBattleLog(int page = 1);
    void deleteSharedMail(Id entryId);
    void shareMailToAlly(Id mailId);
    void getAllianceMsgBoard(int page = 1);
    void sendAllianceBoardMsg(const std::optional<std::string>& subject, const std::string& text);
    void editAllianceBoardMsg(Id noteId, const std::optional<std::string>& subject, const std::string& text);
    void deleteBoardMsg(Id noteId);

    // Its relations.
    void getAllianceAllRelations();
    void searchAllianceWithRelation(const std::string& name = {});
    void acceptAlliancePeace(Id allianceId);
    void denyAlliancePeace(Id allianceId);
    void deleteAmityAlliance(Id allianceId);
    void deleteEnemyAlliance(Id allianceId);
    void requestPeaceInSearchList(Id allianceId);
    void cancelRequestPeaceInSearchList(Id allianceId);
    void markWarInSearchList(Id allianceId);
    void unMarkWarInSearchList(Id allianceId);

    // Rankings and the tournament.
    /// `who` is 1 for players and 2 for alliances.
    void getRanks(int who, int kind);
    void getAchievement(Id playerId);
    void exitTournament();
    void changePreTournamentState(int state);

    // Mail. Categories are those of `MailCategory`; pages count from 1.
    void sendMail(Id recipientId, const std::optional<std::string>& subject, const std::string& text);
    void fetchMoreMail(int category = 101, int systemPage = 1, int userPage = 1, int markedPage = 1);
    void markAllMailRead(int category = 101);
    void delMail(int category = 101);
    void delMailById(Id mailId);
    void setMailStatus(Id mailId, int status = 0);
    void markMail(Id mailId, int status = 0, const std::string& reportId = "0");
    /// `path` comes out of a mail, so nothing is sent unless it links to the battle report page.
    void loadBattleRoundsData(const std::string& path);
    void sendNormalTransRequest(const std::string& text);

    // Chat.
    void getChatMsg(std::int64_t lastId, ChatKind kind, Id channelId);
    void sendChatMsg(ChatKind kind, std::int64_t lastId, Id channelId, const std::string& text);
    /// `index` is the line's place in the room, from 1. The translation goes to `messageId`.
    void sendTransRequest(ChatKind kind, int index, std::int64_t messageId, const std::string& text);

private:
    /// The values are those of `PlayerData::instant_kind`.
    enum class OrderKind { building = 1, shipyard = 21, research = 31 };
    using Handler = void (User::*)(const Json& answer);

    /// Sends `fields` and the session's two. `onGiveUp` runs when the last attempt has failed.
    void post(const std::string& endpoint, RequestParams fields, RequestCallback onAnswer,
              std::function<void()> onGiveUp = {});
    void post(const std::string& endpoint, RequestParams fields, Handler handler);
    /// As `post`, behind the waiting cursor.
    void postWaiting(const std::string& endpoint, RequestParams fields, RequestCallback onAnswer,
                     std::function<void()> onGiveUp = {});
    void postWaiting(const std::string& endpoint, RequestParams fields, Handler handler);
    /// Checks the envelope. True when there is an answer to read.
    bool passes(const Json& answer);
    /// How most handlers begin: hides the waiting cursor, then as `passes`.
    bool accept(const Json& answer);
    /// Shows the server's text for a block whose status is "error". True when it did.
    bool refused(const Json& block);
    void showSorry(const std::string& text);
    /// Logs out and in again, once: a session that ends again at once is left to the player.
    void renewSession();
    void showSuccess(const std::string& text);
    void takeDarkMatter(const Json& amount);

    // The session and the account.
    void loadServerListResponse(const Json& answer);
    void checkUserResponse(const Json& answer);
    void loginResponse(const Json& answer);
    /// For a login whose saved secret the keychain has not opened. `hasToldOfLock`: the player knows.
    void awaitKeychain(bool hasToldOfLock);
    void loadDMResponse(const Json& answer);
    void editPlanetNameResponse(const Json& answer);
    void registerResponse(const Json& answer, const std::string& password);
    void editPlayerNameResponse(const Json& answer);
    void updatePlayerLangResponse(const Json& answer);

    // The planet, production, tasks and news. A parser leaves the state alone when its block is missing.
    void loadAbandonPlanetResponse(const Json& answer);
    void loadMovePlanetResponse(const Json& answer);
    void loadchangeRadarStatusResponse(const Json& answer);
    void loadDamageShipsResponse(const Json& answer);
    void loadRepairResponse(const Json& answer);
    void loadNewsResponse(const Json& answer);
    void parseBuildInfo(const Json& block);
    void parseShipyardInfo(const Json& block);
    void parseResearchInfo(const Json& block);
    void parseAllianceTech(const Json& block);
    void parseRepairInstant(const Json& repairInfo);
    void parseTaskInfo(const Json& block);
    void parseNewsInfo(const Json& block);
    void parseEventInfo(const Json& block);
    void parseDescInfo(const Json& block);
    void parsePlanetsInfo(const Json& block);
    /// Shows the refusal, or the price in dark matter, that a block holds in place of its data.
    bool orderDeclined(const Json& block, OrderKind kind);
    bool hasBuilding(int buildingId) const;
    /// Parses the block when there is a shipyard, and empties the ship lists when there is none.
    void updateShips(const Json& shipInfo);
    void notifyPlanetScreens();

    // Items, flagships and crews.
    void loadGetStoreItemResponse(const Json& answer);
    void loadBuyItemResponse(const Json& answer);
    void loadBuyItemOutStoreResponse(const Json& answer);
    void loadUseItemInStoreResponse(const Json& answer);
    void loadUseItemOutStoreResponse(const Json& answer);
    void loadACSSlotResponse(const Json& answer);
    void openLuckBoxResponse(const Json& answer);
    void saveFlagshipResponse(const Json& answer, const std::function<void()>& onFailure);
    void loadFlagshipResponse(const Json& answer);
    void loadCrewResponse(const Json& answer);
    void parseStoreItemInfo(const Json& block);
    void parseLuckBoxInfo(const Json& block);
    bool parseFlagShipInfo(const Json& block);
    bool parseCrewsInfo(const Json& block);
    /// `parseStoreItemInfo` without the redraw, which the planet refresh does once at its end.
    void takeItemBlock(const Json& block);
    void takePurchase(const Json& result);

    // Fleets, joint attacks and the depot.
    void loadFleet1Response(const Json& answer);
    void loadFleet3Response(const Json& answer);
    void loadTeleportResponse(const Json& answer);
    void loadSandboxFleetResponse(const Json& answer);
    void loadFleetRoutesResponse(const Json& answer);
    void loadFleetRouteInfoResponse(const Json& answer);
    void getDetectFleetListResponse(const Json& answer);
    void loadGetAcsInvitations(const Json& answer);
    void loadCreatorAcsResponse(const Json& answer);
    void loadGetAcsInfoAsNormalPlayerResponse(const Json& answer);
    void sendDeployFleetBackResponse(const Json& answer);
    void changeAllianceDeployStatusResponse(const Json& answer);
    void parseFleetInfo(const Json& block);
    void postRecall(Id fleetId, Handler handler);
    void takeRecall(const Json& fleetBlock);
    void addOwnVision(const Json& dispatch, const FleetRoute& route);

    // The maps and the fortress.
    void loadGalaxyResponse(const Json& answer);
    void loadSensorScanResponse(const Json& answer);
    void loadGetSolarSystemResponse(const Json& answer);
    void loadGetPirateResponse(const Json& answer);
    void loadGetTerritoriesResponse(const Json& answer);
    /// The territories of an answer that holds them, for the territory map.
    void loadTerritories(const Json& result);
    void loadAbandonSystem(const Json& answer);
    void loadVisionInfoResult(const Json& answer);
    void loadNewGalaxyBookmarkResponse(const Json& answer);
    void loadDeleteGalaxyBookmark(const Json& answer);
    void loadFortressData(const Json& answer);
    void refreshFortressDataResponse(const Json& answer);
    void loadFortressManageData(const Json& answer);
    void loadAssignTitleResponse(const Json& answer);
    void allianceSearchPlayerNamesResponse(const Json& answer);
    void parseVisionInfo(const Json& block);
    void parseMyTerritoryInfo(const Json& block);
    void parseGalaxyBookmark(const Json& block);
    /// When the entry's current leg ends. Nothing for an entry that should be left out.
    std::optional<Seconds> getVisionDirectionEndTS(const VisionEntry& entry);
    void redrawVisionPaths();
    void addVision(VisionEntry entry);

    // The alliance.
    void loadAllianceResponse(const Json& answer);
    void sendAllyMailResponse(const Json& answer);
    void claimAllianceResResponse(const Json& answer);
    void loadBriefBattleLog(const Json& answer);
    void loadSharedBattleLog(const Json& answer);
    void loadDeleteSharedMail(const Json& answer);
    void handleShareMailToAlly(const Json& answer);
    void loadGetAllianceMsgBoard(const Json& answer);
    void editAllianceBoardMsgResponse(const Json& answer);
    void loadDeleteBoardMsg(const Json& answer);
    void loadAllianceAllRelations(const Json& answer);
    void loadSearchAllianceWithRelation(const Json& answer);
    void parseAllianceInfo(const Json& block);
    void handleAllianceInfo(const Json& result);
    void takeAlliancePages(const Json& info);
    std::string ownAllianceName() const;
    /// An alliance request behind the waiting cursor, answered by `loadAllianceResponse`.
    void postAlliance(const std::string& query, RequestParams fields = {});
    void changeListedRelation(Id allianceId, int code, RelationState outcome, const std::string& toast);
    void changeSearchedRelation(Id allianceId, int code, RelationState outcome, const std::string& toast);

    // Rankings, mail and chat.
    void loadRankResponse(const Json& answer);
    void loadAchievementResponse(const Json& answer);
    void loadExitTournamentResponse(const Json& answer);
    void loadChangePreTournamentStateResponse(const Json& answer);
    void fetchMailResponse(const Json& answer, int systemPage, int userPage, int markedPage);
    void sendMailResponse(const Json& answer);
    void handleMailResponse(const Json& answer);
    void loadSetMailStatusResponse(const Json& answer);
    void loadBattleRoundDataResponse(const Json& answer);
    void getTransResponse(const Json& answer, ChatKind kind, std::int64_t messageId);
    void getNormalTransResponse(const Json& answer);
    void loadChatResponse(const Json& answer, ChatKind kind, Id channelId);
    void parseMailInfo(const Json& block);
    /// Sends what the player wrote in the mail composer, which gets it back when the sending fails.
    void postDraft(const std::string& endpoint, RequestParams fields, Handler handler);

    Game& game;
    /// How often each leg of a movement was found not to contain the present moment.
    std::map<std::string, int> stuckedVisionCache;
    /// The world channel asked for last. Messages of any other have come too late.
    Id worldChannel = 0;
    /// Runs while a login waits for the keychain to open its saved password.
    Timer loginRetry;
    /// The player has been told that the keychain is locked, and the login waits for it to open.
    bool isAwaitingKeychain = false;
    /// The account that the last login made could not be saved, and the player has not heard yet.
    bool mustWarnOfUnsavedAccount = false;
};

} // namespace vantrel
