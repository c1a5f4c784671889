/*
 * Fetches, buys and uses items and spreads what comes back over the player's data. The answer to
 * using an item can touch nearly everything, so its extraInfo runs through takeItemBlock, which
 * calls the parsers for buildings, ships, fleets, research, crews, flagships and boxes. A purchase
 * changes less and goes through takePurchase. Several requests exist twice, for the store and for
 * other screens, and differ mainly in the handler that decides which views are refreshed.
 */
#include <algorithm>

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/net/User/Fields.h"
#include "model/net/User/ItemParsers.h"
#include "model/screens/IFleetRouteView.h"
#include "model/screens/IFleetView.h"
#include "model/screens/IOperationView.h"
#include "model/screens/IPlanetView.h"
#include "model/screens/IProductionView.h"
#include "model/screens/IRepairShipView.h"
#include "model/screens/IStoreView.h"
#include "model/screens/IToolsView.h"
#include "model/screens/IUsingItemView.h"
#include "model/state/PlayerData.h"

namespace vantrel {

namespace {

constexpr char buyEndpoint[] = "game.php?page=items&mod=4";
constexpr char useEndpoint[] = "game.php?page=items&mod=2";
constexpr char itemUsed[] = "Use Item Succeed";
constexpr Millis prizeToastTime = 3000;

constexpr int silverBoxItem = 3000803;
constexpr int goldBoxItem = 3000802;
/// A crew's shards have the id of its type plus this.
constexpr int shardBase = 100000;

constexpr int useMode = 2;
constexpr int buyAndUseMode = 5;

/// The server's number for the queue that an item speeds up.
std::optional<int> speedUpTarget(UsingItemContext purpose) {
    // Ships and defenses share one queue and so one number. A purpose without a number is no
    // speed-up, and useItemOutStore then sends no target.
    switch (purpose) {
    case UsingItemContext::INSTANT_RESEARCH: return 1;
    case UsingItemContext::INSTANT_BUILDING_CONSTRUCT: return 2;
    case UsingItemContext::INSTANT_SHIPS_CONSTRUCT:
    case UsingItemContext::INSTANT_DEFENSES_CONSTRUCT: return 3;
    case UsingItemContext::INSTANT_REPAIR: return 4;
    default: return {};
    }
}

// Each list is replaced only if the block brings it, so a partial block keeps the others.
// Afterwards activeItem holds a value in every case, which takeItemBlock relies on.
void takeItemLists(const Json& block, ServerState& state) {
    takeList(block["buff"], state.buffInfo, buffEntry);
    takeList(block["holdItem"], state.holdItem, storeItem);
    takeList(block["sellingItem"], state.sellingItem, storeItem);
    auto& active = state.activeItem ? *state.activeItem : state.activeItem.emplace();
    // What has run out must go even so: the main timer asks for the lists for as long as it is there.
    if (!takeList(block["activeItem"], active, storeItem))
        std::erase_if(active, [](const StoreItem& item) { return item.left_time.value_or(1) <= 0; });
}

// Sets each flag both ways, so an officer whose item is gone from the list is switched off again.
void appointOfficers(const std::vector<StoreItem>& active, ServerState& state) {
    const auto has = [&](int type) {
        return std::ranges::find(active, type, &StoreItem::type) != active.end();
    };
    state.hasEngOfficer = has(19);
    state.hasTechOfficer = has(20);
    state.hasAdmOfficer = has(21);
    state.hasCmdOfficer = has(22);
    state.hasGeoOfficer = has(23);
}

void refreshPlanetOverview(Screens& screens) {
    if (screens.operationView->isNeedToShowPlanetOverview())
        screens.operationView->showPlanetOverview();
}

/// A purchase brings the held items anew but not those on sale, whose own counts would lag behind.
void recountItemsOnSale(ServerState& state) {
    // If 7 are held and the sale entry still says 5, the entry becomes 7. An item that is not
    // held, or is held without a number, keeps the count it had.
    for (StoreItem& onSale : state.sellingItem) {
        const auto held = std::ranges::find(state.holdItem, onSale.id, &StoreItem::id);
        if (held != state.holdItem.end() && held->hasNum) {
            onSale.num = held->num;
            onSale.hasNum = true;
        }
    }
}

} // namespace

void User::takeItemBlock(const Json& block) {
    if (block.empty())
        return;
    PlayerData& data = game.playerData;
    takeItemLists(block, data);
    // Buildings are read before hasBuilding is asked about the lab below.
    parseBuildInfo(block["buildInfo"]);
    if (block["shipInfo"].present())
        updateShips(block["shipInfo"]);
    // Needs no test for presence, nor do the crew, flagship and box blocks below: their parsers
    // ignore a block that is no table.
    parseFleetInfo(block["fleetInfo"]);
    if (block["researchInfo"].present() && hasBuilding(UnitID::RESEARCH_LAB))
        parseResearchInfo(block["researchInfo"]);
    parseCrewsInfo(block["crewInfo"]);
    parseFlagShipInfo(block["flagshipList"]);
    parseLuckBoxInfo(block["boxInfo"]);
    // activeItem can be dereferenced because takeItemLists has just filled or created it. Moved
    // above that call, this would read the old officers or an empty optional.
    appointOfficers(*data.activeItem, data);
}

// Adds the notice to the planet screens, which goes out even for an empty block; takeItemBlock
// alone only updates the data.
void User::parseStoreItemInfo(const Json& block) {
    takeItemBlock(block);
    notifyPlanetScreens();
}

void User::parseLuckBoxInfo(const Json& block) {
    if (block.isTable())
        game.playerData.boxInfo = luckBoxInfo(block);
}

void User::getStoreItem() {
    postWaiting("game.php?page=buildings&module=512", {}, &User::loadGetStoreItemResponse);
}

void User::loadGetStoreItemResponse(const Json& answer) {
    if (!accept(answer) || !answer["result"].present())
        return;
    if (const Json& items = answer["result"]["itemInfo"]; !items.empty()) {
        takeDarkMatter(items["darkmatter"]);
        takeItemLists(items, game.playerData);
    }
    Screens& screens = game.screens;
    // Just one of the three is served. The dialog for using an item comes before the store, and
    // the overview and officer bar are redrawn only if neither is waiting for the items.
    if (screens.usingItemView->isNeedToShow()) {
        screens.usingItemView->FillWithContent();
    } else if (screens.storeView->isNeedToShow()) {
        screens.storeView->show();
    } else {
        refreshPlanetOverview(screens);
        screens.operationView->drawOfficerBar();
    }
}

void User::takePurchase(const Json& result) {
    showSuccess(game.lang.phrase_operation_succeed);
    takeDarkMatter(result["current_dm"]);
    // Sale counts are corrected only when new held items came, since they are copied from that
    // list.
    if (takeList(result["extraInfo"]["holdItem"], game.playerData.holdItem, storeItem))
        recountItemsOnSale(game.playerData);
    parseLuckBoxInfo(result["extraInfo"]["boxInfo"]);
    // Asked first so that the day is recorded once, however many purchases follow.
    if (!game.accountCache.isUserPaidItemToday())
        game.accountCache.recordUserPaidItemToday();
}

void User::buyItem(int itemId, std::int64_t count) {
    postWaiting(buyEndpoint, {{"num", count}, {"type", itemId}}, &User::loadBuyItemResponse);
}

void User::loadBuyItemResponse(const Json& answer) {
    if (!accept(answer))
        return;
    takePurchase(answer["result"]);
    game.screens.storeView->refreshAfterPurchase();
    // The count is passed as text, with "0" when the answer has none.
    game.screens.storeView->refreshSellingTabItemNum(answer["result"]["num"].textOr("0"));
}

// Sends the same request as buyItem; only the handler differs, which closes the item dialog and
// leaves the store view alone.
void User::buyItemOutStore(int itemId, std::int64_t count) {
    postWaiting(buyEndpoint, {{"num", count}, {"type", itemId}}, &User::loadBuyItemOutStoreResponse);
}

void User::loadBuyItemOutStoreResponse(const Json& answer) {
    if (!accept(answer))
        return;
    game.screens.usingItemView->close();
    takePurchase(answer["result"]);
    // The view is told false after a purchase and true by openLuckBoxResponse, which has new
    // prizes to show.
    if (isSet(answer["result"]["extraInfo"]["luckBoxFlag"]))
        game.playerData.notifyLuckBoxView(false);
}

void User::useItemInStore(int itemId, std::int64_t count) {
    postWaiting(useEndpoint, {{"num", count}, {"type", itemId}}, &User::loadUseItemInStoreResponse);
}

// Prizes are shown in a toast for 3000 ms in place of the plain success message. The buildings are
// asked for again unless the current task is known to lead to the end of the tutorial, so having
// no task also causes the request.
void User::loadUseItemInStoreResponse(const Json& answer) {
    if (!accept(answer))
        return;
    const Json& extraInfo = answer["result"]["extraInfo"];
    if (const auto prizes = listOf(extraInfo["luckInfo"], dropItem); !prizes.empty())
        game.screens.toolsView->showItemToast(prizes, prizeToastTime);
    else
        showSuccess(itemUsed);
    parseStoreItemInfo(extraInfo);
    game.screens.storeView->refreshInventory();
    game.screens.operationView->drawOfficerBar();
    // Using an item can complete a tutorial task.
    if (const auto& task = game.playerData.current_task_info;
        !task || task->next_id != TaskInfo::tutorialOver)
        getBuildings();
}

// Box 2 is the gold one; any other number opens the silver one.
void User::openLuckBox(int box) {
    postWaiting(useEndpoint, {{"num", 1}, {"type", box == 2 ? goldBoxItem : silverBoxItem}},
                &User::openLuckBoxResponse);
}

void User::openLuckBoxResponse(const Json& answer) {
    if (!accept(answer))
        return;
    PlayerData& data = game.playerData;
    const Json& extraInfo = answer["result"]["extraInfo"];
    // The same prizes are read twice: as a list for the view, and below as a map, because the crew
    // count needs their keys.
    data.luckBoxContent = listOf(extraInfo["luckInfo"], dropItem);
    // The key is the prize's id. With 100007 the difference to shardBase is 7, so the crew of type
    // 7 gains the prize's number of shards. A key whose difference is not in crewFactory changes
    // no crew.
    for (const auto& [prizeId, prize] : mapOf(extraInfo["luckInfo"], dropItem)) {
        if (const auto crew = data.crewFactory.find(prizeId - shardBase); crew != data.crewFactory.end())
            crew->second.own += prize.num;
    }
    parseLuckBoxInfo(extraInfo["boxInfo"]);
    data.notifyLuckBoxView(true);
}

void User::useItemOutStore(int itemId, std::int64_t count, UsingItemContext purpose, bool buyWithDarkMatter,
                           std::optional<Id> targetId) {
    RequestParams fields{
        {"type", itemId}, {"num", count}, {"mod", buyWithDarkMatter ? buyAndUseMode : useMode}};
    Handler handler = &User::loadUseItemOutStoreResponse;
    // A speed-up changes a queue, so its answer goes to the handler for buildings. This comes
    // before the branches below because a building or repair speed-up needs both the target and
    // its own extra field.
    if (const auto target = speedUpTarget(purpose)) {
        fields.set("target", *target);
        handler = &User::loadBuildingResponse;
    }
    if (purpose == UsingItemContext::INSTANT_BUILDING_CONSTRUCT) {
        fields.set("build_id", orNull(targetId));
    } else if (purpose == UsingItemContext::EXP_ITEM) {
        fields.set("crew_id", orNull(targetId));
    } else if (purpose == UsingItemContext::INSTANT_REPAIR) {
        const auto row = game.screens.repairShipView->optID();
        // With no row chosen in the repair view nothing is sent, which is why this stands before
        // postWaiting.
        if (!row)
            return;
        fields.set("queue", *row);
    } else if (purpose == UsingItemContext::ACS_SLOT) {
        // The handler is changed only together with acsID, as it reopens the page of that ACS.
        if (const auto acs = game.screens.fleetRouteView->currentACSID()) {
            fields.set("acsID", *acs);
            handler = &User::loadACSSlotResponse;
        }
    }
    postWaiting("game.php?page=items", std::move(fields), handler);
}

// The dialog is closed and the data stored before the views refresh, since the item may have
// changed what any of them shows. planetView is left alone while the fleet view is on its next
// page.
void User::loadUseItemOutStoreResponse(const Json& answer) {
    if (!accept(answer))
        return;
    Screens& screens = game.screens;
    screens.usingItemView->close();
    parseStoreItemInfo(answer["result"]["extraInfo"]);
    refreshPlanetOverview(screens);
    game.playerData.notifyCrewView();
    game.playerData.notifyFlagshipView();
    screens.operationView->refreshPlanetInfoView();
    screens.fleetView->refreshAfterUserItem();
    if (!screens.fleetView->isNextPageShowing())
        screens.planetView->refresh();
    // Redrawn for the building it already shows.
    screens.productionView->refresh(screens.productionView->buildingID());
    screens.operationView->drawOfficerBar();
    showSuccess(itemUsed);
}

// Refreshes less than the general handler: beyond the notices of parseStoreItemInfo, only the ACS
// page is opened anew, to show the slots after the change.
void User::loadACSSlotResponse(const Json& answer) {
    if (!accept(answer))
        return;
    game.screens.usingItemView->close();
    parseStoreItemInfo(answer["result"]["extraInfo"]);
    game.screens.fleetRouteView->reopenAcsPage();
}

} // namespace vantrel
