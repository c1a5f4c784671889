/*
 * Sends the orders for flagships and crews and stores the blocks that come back in
 * game.playerData. The answers of saving, assembling, deploying and upgrading flagships all pass
 * through parseFlagShipInfo, those about crews through parseCrewsInfo. The handlers hide the
 * waiting cursor themselves and tell the views, while the two parsers draw nothing, because
 * takeItemBlock calls them too for the blocks inside an item answer.
 */
#include "model/Game.h"
#include "model/net/User.h"
#include "model/net/User/Fields.h"
#include "model/net/User/ItemParsers.h"
#include "model/state/PlayerData.h"

namespace vantrel {

// These answers are blocks like those of the planet refresh, and get no envelope check.

void User::saveFlagshipData(const FlagshipSaveRequest& request, std::function<void()> onFailure) {
    RequestParams fields{{"id", request.id}, {"captain", orNull(request.captain)}};
    // The form counts slots from 1: slots[0] goes out as "slot1", slots[2] as "slot3".
    for (std::size_t slot = 0; slot < request.slots.size(); ++slot)
        fields.set("slot" + std::to_string(slot + 1), request.slots[slot]);
    // Holds its own copy of onFailure, as the answer's handler does, so neither depends on this
    // call's parameter. An empty onFailure must be skipped, since calling an empty std::function
    // throws.
    const auto giveUp = [this, onFailure] {
        if (onFailure)
            onFailure();
        game.playerData.notifyFlagshipView();
    };
    postWaiting(
        "game.php?page=flagship&cmd=save", std::move(fields),
        [this, onFailure](const Json& answer) { saveFlagshipResponse(answer, onFailure); }, giveUp);
}

// The parser has to stay first in the condition, because it is called for its effect too.
// onFailure runs before the view is told, so what it changes is in place when the view hears of
// it.
void User::saveFlagshipResponse(const Json& answer, const std::function<void()>& onFailure) {
    game.playerData.hideWaitingCursor();
    // A block that was refused, or is no block at all, leaves the flagships as they were.
    if ((!parseFlagShipInfo(answer) || !isOk(answer)) && onFailure)
        onFailure();
    game.playerData.notifyFlagshipView();
}

void User::AssembleFlagship(int flagshipType) {
    postWaiting("game.php?page=flagship&cmd=assemble", {{"type", flagshipType}}, &User::loadFlagshipResponse);
}

void User::DeployFlagship(int flagshipType) {
    postWaiting("game.php?page=flagship&cmd=deploy", {{"type", flagshipType}}, &User::loadFlagshipResponse);
}

void User::UpgradeFlagship(Id flagshipId) {
    postWaiting("game.php?page=flagship&cmd=upgrade", {{"id", flagshipId}}, &User::loadFlagshipResponse);
}

void User::loadFlagshipResponse(const Json& answer) {
    game.playerData.hideWaitingCursor();
    if (parseFlagShipInfo(answer))
        game.playerData.notifyFlagshipView();
}

// True means that the lists were replaced, not that the order succeeded; a caller that needs
// success asks isOk as well.
bool User::parseFlagShipInfo(const Json& block) {
    if (!block.isTable() || refused(block))
        return false;
    PlayerData& data = game.playerData;
    // Emptied before the status is looked at, so a block that is neither refused nor ok leaves no
    // flagships.
    data.flagships = {};
    if (isOk(block)) {
        const Json& result = block["result"];
        data.flagships = {listOf(result["available"], flagshipRecord),
                          listOf(result["factory"], flagshipRecord)};
        parseTaskInfo(block["taskInfo"]);
        // A block without fs_fleet_size keeps the earlier size.
        take(block["fs_fleet_size"], data.planetInfo.fs_fleetsize);
    }
    return true;
}

void User::RecruitCrew(int crewType) {
    postWaiting("game.php?page=crew&cmd=recruit", {{"type_id", crewType}}, &User::loadCrewResponse);
}

void User::UpgradeCrew(Id crewId) {
    postWaiting("game.php?page=crew&cmd=upgrade", {{"crew_id", crewId}}, &User::loadCrewResponse);
}

void User::loadCrewResponse(const Json& answer) {
    game.playerData.hideWaitingCursor();
    if (parseCrewsInfo(answer))
        game.playerData.notifyCrewView();
}

// Keeps the contract of parseFlagShipInfo: false leaves crewFactory untouched, true means it was
// cleared and, for an ok block, filled again.
bool User::parseCrewsInfo(const Json& block) {
    if (!block.isTable() || refused(block))
        return false;
    game.playerData.crewFactory.clear();
    if (isOk(block)) {
        // Keyed by the number under which the server lists each crew, which openLuckBoxResponse
        // uses to find the crew of a shard.
        game.playerData.crewFactory = mapOf(block["result"]["factory"], crewRecord);
        parseTaskInfo(block["taskInfo"]);
    }
    return true;
}

} // namespace vantrel
