/*
 * Sends the orders for buildings, ships, defences, research and repairs, and reads the matching
 * blocks of the answer. Nearly all orders are answered through loadBuildingResponse, so a refusal
 * arrives inside a block, where orderDeclined turns it into a notice before any data is read. The
 * notice helpers choose the way out that the player is offered. Where data is read, the queue is
 * parsed first, because the unit records take their times from it. Ship repairs have answers of
 * their own, which go straight to the repair screen.
 */
#include <algorithm>

#include "model/Game.h"
#include "model/data/Errors.h"
#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/net/User/Fields.h"
#include "model/net/User/UnitParsers.h"
#include "model/screens/IRepairShipView.h"
#include "model/screens/IStoreView.h"
#include "model/screens/IUsingItemView.h"
#include "model/screens/Notice.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"

namespace vantrel {

namespace {

constexpr char buildings[] = "game.php?page=buildings";
constexpr char shipyard[] = "game.php?page=buildings&mode=fleet";
constexpr char defences[] = "game.php?page=buildings&mode=defense";
constexpr char research[] = "game.php?page=buildings&mode=research";

// The refusals for which the client can offer a way out.
constexpr int lacksDarkMatter = 5;
constexpr int lacksResources = 7;
constexpr int buildQueueFull = 62;
constexpr int shipQueueFull = 63;

/// Finishing at once is asked for by leaving the field out.
Json speedUpStep(int minutes) {
    // An empty Json stands for the field left out: 0 minutes sends no time, 30 sends a time of 30.
    return minutes == 0 ? Json() : Json(minutes);
}

// The unit's id travels inside the field's name and the count is its value: unit 202 gives
// fmenge[202].
std::string amountField(int unitId) {
    return "fmenge[" + std::to_string(unitId) + "]";
}

Notice offer(Game& game, std::string text, Action onYes) {
    return {game.lang.word_sorry, std::move(text), NoticeStyle::STYLE_YESNO, std::move(onYes)};
}

Notice offerItems(Game& game, std::string text, UsingItemContext context) {
    // The context is copied but the game is held by reference, because the action runs long after
    // this function has returned. The game must outlive the notice.
    return offer(game, std::move(text), [&game, context] { game.screens.usingItemView->show(context); });
}

Notice shipyardRefusal(Game& game, int code, const std::string& message) {
    // Both shortages lead to the store here, while upgradeRefusal below tells them apart.
    if (code == lacksDarkMatter || code == lacksResources)
        return offer(game, errorText(game.lang, code, message), [&game] { game.playerData.showStore(); });
    if (code == shipQueueFull)
        return offerItems(game, message, UsingItemContext::SHIP_PLANNER);
    return {game.lang.word_sorry, message};
}

/// Of a building or a research.
Notice upgradeRefusal(Game& game, int code, const std::string& message, const Json& block) {
    if (code == lacksDarkMatter)
        return offer(game, message, [&game] { game.screens.storeView->getStoreItem(); });
    // Other codes, such as a full queue for research, get a plain notice with no choice to make.
    if (code != lacksResources)
        return {game.lang.word_sorry, errorText(game.lang, code, message)};

    // Items that add resources are the basic offer. It is enough by itself when the block names no
    // price.
    Notice notice = offerItems(game, message, UsingItemContext::ADD_RES);
    const auto price = block["require_dm"].text();
    const auto unit = block["id"].toInt();
    // Both values are needed, one for the text and one for the order. With a price of 250 and the
    // id 31 the notice quotes 250 and carries an instant order for unit 31.
    if (price && unit) {
        notice.text = fillIn(game.lang.sentence_buy_res_or_instant, *price);
        notice.style = NoticeStyle::STYLE_INSTANT;
        notice.content = InstantOrder{*unit};
    }
    return notice;
}

// Used for the player's own research and for the alliance's, with the lists to fill passed in.
// Without a table of researches both the list and its queue stay as they are.
void takeResearch(const Json& result, Seconds now, std::vector<UnitRecord>& list,
                  std::vector<ResearchQueueEntry>& queue) {
    if (const Json& researches = result["ResearchList"]; researches.isTable()) {
        queue = listOf(result["Queue"], researchQueueEntry);
        list = unitRecords(researches, queue, now);
    }
}

RepairQueueEntry repairQueueEntry(const Json& json) {
    return {json["id"].integerOr(0), json["end_ts"].integerOr(0)};
}

} // namespace

// True tells the caller to leave the block unread. The kind matters because the same error code
// can lead to different offers.
bool User::orderDeclined(const Json& block, OrderKind kind) {
    if (hasStatus(block, "dm_msg")) {
        // An unreadable price shows nothing, yet the order still counts as declined.
        if (const auto price = darkMatterPrice(block["dm"]))
            game.playerData.showNeededDM(*price, static_cast<int>(kind));
        return true;
    }
    if (!hasStatus(block, "error"))
        return false;

    const int code = block["err_code"].intOr(0);
    const std::string message = block["err_msg"].textOr();
    if (kind == OrderKind::shipyard)
        game.playerData.showNotice(shipyardRefusal(game, code, message));
    else if (kind == OrderKind::building && code == buildQueueFull)
        game.playerData.showNotice(offerItems(game, message, UsingItemContext::OFFICER_COMMANDER));
    else
        game.playerData.showNotice(upgradeRefusal(game, code, message, block));
    return true;
}

void User::upgradeBuilding(int buildingId, int slot) {
    // Remembered when the order is sent, before the answer is known, because instantBuilding2 may
    // have to repeat the same order after a refusal.
    last_build_mode = BuildMode::upgrade;
    post(buildings, {{"cmd", "insert"}, {"building", buildingId}, {"index", slot}},
         &User::loadBuildingResponse);
}

void User::degradeBuilding(int buildingId) {
    last_build_mode = BuildMode::degrade;
    post(buildings, {{"cmd", "destroy"}, {"building", buildingId}}, &User::loadBuildingResponse);
}

void User::cancelBuild(int buildingId, int slot) {
    post(buildings, {{"cmd", "cancel"}, {"building", buildingId}, {"index", slot}},
         &User::loadBuildingResponse);
}

// The building is taken from instant_id, which must be set before the call. The shipyard, defence
// and research versions below rely on it too.
void User::instantBuilding(int minutes) {
    post(buildings, {{"cmd", "instant"}, {"building", instant_id}, {"time", speedUpStep(minutes)}},
         &User::loadBuildingResponse);
}

// Repeats the last upgrade or downgrade with the instant mark set. Until one of them has been
// ordered there is nothing to repeat.
void User::instantBuilding2(int buildingId) {
    if (last_build_mode == BuildMode::none) {
        game.playerData.hideWaitingCursor(); // The caller's, which no answer would lift.
        return;
    }
    const char* command = last_build_mode == BuildMode::upgrade ? "insert" : "destroy";
    post(buildings, {{"cmd", command}, {"building", buildingId}, {"instant", 1}},
         &User::loadBuildingResponse);
}

void User::changeRadarStatus(int status) {
    // Any other value is dropped before the waiting cursor is asked for, since no answer would
    // follow.
    if (status == 0 || status == 1)
        postWaiting("game.php?page=switchRadar", {{"status", status}}, &User::loadchangeRadarStatusResponse);
}

void User::loadchangeRadarStatusResponse(const Json& answer) {
    // On success the cursor stays until the refresh has brought the radar's new state.
    if (isOk(answer))
        getBuildings();
    else
        accept(answer);
}

void User::buildFleet(int unitId, std::int64_t count) {
    post(shipyard, {{amountField(unitId), count}}, &User::loadBuildingResponse);
}

void User::destroyDefense(int unitId, std::int64_t count) {
    postWaiting(defences, {{"action", "destroy"}, {amountField(unitId), count}}, &User::loadBuildingResponse);
}

void User::cancelShipPlan() {
    post(shipyard, {{"action", "delete"}}, &User::loadBuildingResponse);
}

void User::instantBuildFleet(int minutes) {
    post(shipyard, {{"action", "instant"}, {"element", instant_id}, {"time", speedUpStep(minutes)}},
         &User::loadBuildingResponse);
}

void User::instantBuildDefense(int minutes) {
    post(defences, {{"action", "instant"}, {"element", instant_id}, {"time", speedUpStep(minutes)}},
         &User::loadBuildingResponse);
}

// Has to run after the buildings are stored, as hasBuilding reads them. On a planet without a
// shipyard the lists are emptied, or the ships of the planet shown before would remain.
void User::updateShips(const Json& shipInfo) {
    if (hasBuilding(UnitID::SHIPYARD)) {
        parseShipyardInfo(shipInfo);
    } else {
        game.playerData.fleetsBuildQueue.clear();
        game.playerData.fleets.clear();
    }
}

void User::parseShipyardInfo(const Json& block) {
    const Json& result = block["result"];
    // The refusal is checked first so that its notice appears even when no fleet list came. In
    // both cases the ships and their queue stay as they are.
    if (orderDeclined(block, OrderKind::shipyard) || !result["FleetList"].isTable())
        return;
    PlayerData& data = game.playerData;
    // Filled before the units, whose records are built from it.
    data.fleetsBuildQueue = listOf(result["BuildList"]["Queue"], shipyardQueueEntry);
    data.fleets = unitRecords(result["FleetList"], data.fleetsBuildQueue, game.platform.clock.now());
    data.notifyProductionView(UnitID::SHIPYARD);
}

void User::upgradeResearch(int techId) {
    post(research, {{"cmd", "insert"}, {"tech", techId}}, &User::loadBuildingResponse);
}

void User::cancelResearch(int techId) {
    post(research, {{"cmd", "cancel"}, {"tech", techId}}, &User::loadBuildingResponse);
}

void User::instantResearch(int minutes) {
    post(research, {{"cmd", "instant"}, {"tech", instant_id}, {"time", speedUpStep(minutes)}},
         &User::loadBuildingResponse);
}

void User::instantResearch2(int techId) {
    post(research, {{"cmd", "insert"}, {"instant", 1}, {"tech", techId}}, &User::loadBuildingResponse);
}

void User::parseResearchInfo(const Json& block) {
    if (orderDeclined(block, OrderKind::research))
        return;
    // The view is notified even if the block held no research table, in which case it finds the
    // old list.
    PlayerData& data = game.playerData;
    takeResearch(block["result"], game.platform.clock.now(), data.researches, data.researchBuildQueue);
    data.notifyProductionView(UnitID::RESEARCH_LAB);
}

void User::parseAllianceTech(const Json& block) {
    PlayerData& data = game.playerData;
    // Tests with refused and not orderDeclined, so the offers made for the player's own orders do
    // not arise here.
    if (!refused(block))
        takeResearch(block["result"], game.platform.clock.now(), data.alliance_researches,
                     data.alliance_researchQueue);
}

void User::getDamageShips(int page) {
    postWaiting("game.php?page=repair&action=getInfo", {{"group", page}}, &User::loadDamageShipsResponse);
}

void User::loadDamageShipsResponse(const Json& answer) {
    if (accept(answer) && answer["result"].present())
        game.screens.repairShipView->fillContent(repairPage(answer["result"]));
}

void User::repairShip(Id rowId) {
    postWaiting("game.php?page=repair&action=repair", {{"id", rowId}}, &User::loadRepairResponse);
}

void User::loadRepairResponse(const Json& answer) {
    // Just the end time is taken from the answer; the repair screen knows which row was started.
    if (accept(answer) && answer["result"].present())
        game.screens.repairShipView->repairStarted(repairGroup(answer["result"]).end_ts);
}

void User::parseRepairInstant(const Json& repairInfo) {
    auto& queue = game.playerData.repairQueue;
    // Replaced on each building answer, before the screen is considered, so the queue is current
    // even when no row is selected.
    queue = listOf(repairInfo, repairQueueEntry);

    // A repair that an item has finished shows only in that its row has left the queue.
    const auto& view = game.screens.repairShipView;
    // The row that the player last acted on. With none, or with no repair block in the answer,
    // there is nothing to redraw.
    const auto row = view->optID();
    if (!row || !repairInfo.present())
        return;
    // If the row is still queued, an item has at most changed its end time, which is passed on. If
    // it is gone while the screen still shows it repairing, an empty time is passed instead.
    const auto entry = std::ranges::find(queue, *row, &RepairQueueEntry::id);
    if (repairInfo.isArray() && entry != queue.end())
        view->updateRow(entry->end_ts);
    else if (view->isOptRowRepairing())
        view->updateRow(std::nullopt);
}

} // namespace vantrel
