/*
 * Keeps the account in use and the server list, wipes the player's state, and answers questions
 * about unread mail and stored settings. The settings sit in optionals that stay empty until a
 * getter first asks `game.accountCache`; the setters write both the copy in memory and the cache.
 * ClearData empties some of these optionals, so their next getter reads the cache anew.
 */
#include "model/state/PlayerData.h"

#include "model/Game.h"
#include "model/state/MailTypes.h"
#include "model/storage/Setting.h"
#include "platform/Platform.h"

namespace vantrel {

// `game` in these initialisers is the parameter, not the member: SERVERS is declared earlier, so
// it is built before the member reference is bound.
PlayerData::PlayerData(Game& game)
    : SERVERS{{"s1-world", game.platform.config.get("VANTREL_BUILT_IN_SERVER_URL")}}, game(game) {}

// Matches the whole name exactly; among duplicates the first entry wins.
std::optional<std::string> PlayerData::GET_URL_BY_NAME(std::string_view serverName) const {
    for (const ServerEntry& server : SERVERS) {
        if (server.name == serverName)
            return server.url;
    }
    return std::nullopt;
}

void PlayerData::useAccount(const LoginInfo& account) {
    current_user_name = account.username;
    current_password = account.password;
    current_fb_token = account.fbToken;
    current_server_name = account.server;
}

void PlayerData::ClearData() {
    buildings.clear();
    buildQueue.clear();
    fleets.clear();
    fleetsBuildQueue.clear();
    researches.clear();
    researchBuildQueue.clear();
    routes.clear();
    messages.clear();
    repairQueue.clear();
    crewFactory.clear();
    daily_task_info.clear();
    event_name.clear();
    pirate = {};
    boxInfo = {};
    flagships = {};

    // Empty means not known yet, which 0 or false could not express.
    current_task_info.reset();
    my_main_planet.reset();
    abandonPlanetCostDM.reset();
    transRandomPlanetCostDM.reset();
    preMatchState.reset();
    lastChatRequestChannelID.reset();
    blockedPlayerList.reset();
    isEnableTutorialHint.reset();

    isSettingMailStatus = isNewMailExist = hasShipInRepair = hasPromotion = radarAlarm = false;
    reg_status = fb_reg_status = changeNameTime = event_type = 0;
    joinAllianceRequest = alignAllianceRequest = 0;
    shield_left_time = 0;
}

// A read mail, or one of another type, raises neither flag. One unread SYSTEM mail beside a read
// USER mail gives system true, user false and a result of true.
bool PlayerData::checkLocalNewMail() {
    isNewSystemMailExist = isNewUserMailExist = false;
    for (const MailRecord& mail : messages) {
        isNewSystemMailExist |= mail.unread && getMailType(mail.type) == MailType::SYSTEM;
        isNewUserMailExist |= mail.unread && getMailType(mail.type) == MailType::USER;
    }
    isNewMailExist = isNewSystemMailExist || isNewUserMailExist;
    return isNewMailExist;
}

bool PlayerData::getTutorialHintStatus() {
    // Tests whether a value was loaded, not whether it is true, so a stored false is kept as well.
    if (!isEnableTutorialHint)
        isEnableTutorialHint = game.accountCache.getTutorialHintStatus();
    return *isEnableTutorialHint;
}

SaveResult PlayerData::setTutorialHintStatus(bool enabled) {
    isEnableTutorialHint = enabled;
    return game.accountCache.setTutorialHintStatus(enabled);
}

bool PlayerData::getMinimapSectorStatus() {
    if (!isEnableMinimapSector)
        isEnableMinimapSector = game.accountCache.getMinimapSectorStatus();
    return *isEnableMinimapSector;
}

SaveResult PlayerData::setMinimapSectorStatus(bool enabled) {
    isEnableMinimapSector = enabled;
    return game.accountCache.setMinimapSectorStatus(enabled);
}

// The reference points into `blockedPlayerList`, so it must not be used after that is reset, as
// ClearData does.
const std::vector<ChatBlockEntry>& PlayerData::getChatBlockList() {
    if (!blockedPlayerList)
        blockedPlayerList = game.accountCache.getChatBlockList();
    return *blockedPlayerList;
}

} // namespace vantrel
