/*
 * Checks what answers about items, purchases, prize boxes and flagships change in the player data
 * and on the screens. An answer may bring several blocks at once, and the tests look both at the
 * blocks that are present and at what is kept when one is missing. Some tests also count toasts
 * and follow-up requests, so the state set up before a request, such as the tutorial's, is part of
 * what they check.
 */
#include "model/answers/AnswerTest.h"
#include "model/screens/ISettingView.h"
#include "model/screens/IStoreView.h"
#include "model/screens/IUsingItemView.h"

namespace vantrel {
namespace {

using ItemAnswers = AnswerTest;

TEST_F(ItemAnswers, UsingAnItemReplacesTheListsAndWhatItChanged) {
    // With the tutorial over, using an item sends no further request, so the count below is 1. The
    // later part sets next_id to 4, and the same action then also asks for the buildings.
    data.current_task_info = {.next_id = TaskInfo::tutorialOver};
    data.hasGeoOfficer = true;
    data.fleets = {{.type_id = 202}};
    exchange([&] { user.useItemInStore(30); }, ok(R"({"extraInfo":{
        "activeItem":[{"type":"19","end_time":"1500"},{"type":22,"available_times":2}],"holdItem":[],
        "shipInfo":{"status":"ok"},"fleetInfo":{"FlyingFleetList":[{"id":1}]},"boxInfo":{"gold_key_num":"2"}}})"));

    // The officers follow from the types in the active list: 19 gives the engineer and 22 the
    // commander. The geologist set beforehand is not in the new list and is switched off.
    EXPECT_TRUE(data.hasEngOfficer && data.hasCmdOfficer);
    EXPECT_FALSE(data.hasGeoOfficer || data.hasTechOfficer || data.hasAdmOfficer);
    EXPECT_THAT(*data.activeItem,
                ElementsAre(Field(&StoreItem::end_time, 1500), Field(&StoreItem::end_time, std::nullopt)));
    EXPECT_TRUE(data.fleets.empty()) << "there is no shipyard";
    EXPECT_EQ(data.routes.size(), 1u);
    EXPECT_EQ(data.boxInfo.gold_key_num, 2);
    EXPECT_THAT(tools.toasts, ElementsAre("Use Item Succeed"));
    EXPECT_EQ(requests.size(), 1u);

    data.current_task_info->next_id = 4;
    exchange([&] { user.useItemInStore(30); }, ok(R"({"extraInfo":{"luckInfo":{"901":{"num":5}}}})"));
    EXPECT_EQ(tools.toasts.size(), 1u) << "prizes have a toast of their own";
    EXPECT_EQ(countRequests("page=buildings"), 1) << "the tutorial may have moved on";
}

TEST_F(ItemAnswers, AListThatIsLeftOutStaysButForWhatHasRunOut) {
    data.sellingItem = data.holdItem = {{.id = 30}};
    // The answer has no active list, so the officers are worked out from this one. Type 19 has 5
    // seconds left and counts, type 22 has 0 and has run out, and type 23 has no time at all and
    // still counts.
    data.activeItem = {{.type = 19, .left_time = 5}, {.type = 22, .left_time = 0}, {.type = 23}};
    exchange([&] { user.useItemOutStore(30, 1, UsingItemContext::ADD_RES, false); },
             ok(R"({"extraInfo":{"holdItem":[]}})"));

    // The empty list for held items was sent and replaces the old one; the selling list was left
    // out and stays.
    EXPECT_TRUE(data.holdItem.empty());
    EXPECT_EQ(data.sellingItem.size(), 1u);
    EXPECT_TRUE(data.hasEngOfficer && data.hasGeoOfficer && !data.hasCmdOfficer);
}

TEST_F(ItemAnswers, APurchaseIsPaidAndRecorded) {
    exchange([&] { user.buyItem(30); },
             ok(R"({"current_dm":"70","extraInfo":{"holdItem":[{"id":"30","num":"2"}]}})"));
    // The new balance is taken from current_dm, which stands beside extraInfo and not inside it.
    EXPECT_EQ(data.planetInfo.darkmatter, 70);
    EXPECT_THAT(data.holdItem, ElementsAre(Field(&StoreItem::num, 2)));
    EXPECT_TRUE(game.accountCache.isUserPaidItemToday());
}

TEST_F(ItemAnswers, TheListGoesToThePickerBeforeTheStore) {
    struct : IUsingItemView {
        // Both screens start out waiting, and each stops once it is filled. The first answer
        // therefore serves the picker alone, and the store gets the second one.
        bool waits = true;
        bool isNeedToShow() const override { return waits; }
        void FillWithContent() override { waits = false; }
    } picker;
    struct : IStoreView {
        bool waits = true;
        bool isNeedToShow() const override { return waits; }
        void show() override { waits = false; }
    } store;
    game.screens.usingItemView.attach(picker);
    game.screens.storeView.attach(store);

    const std::string items =
        ok(R"({"itemInfo":{"darkmatter":"9","sellingItem":[{"id":30,"recommend":"1"}]}})");
    exchange([&] { user.getStoreItem(); }, items);
    EXPECT_TRUE(!picker.waits && store.waits);
    EXPECT_TRUE(data.sellingItem.at(0).recommend);
    EXPECT_EQ(data.planetInfo.darkmatter, 9);
    exchange([&] { user.getStoreItem(); }, items);
    EXPECT_FALSE(store.waits);
}

TEST_F(ItemAnswers, AnExpiredSessionIsRenewedThoughTheAnswerHasNoResult) {
    struct : ISettingView {
        int logouts = 0;
        void logoutButtonCallback() override { ++logouts; }
    } settings;
    game.screens.settingView.attach(settings);
    const std::string expired = R"({"status":"error","err_code":111})";
    // Two different requests get the same error code, 111, without a result, and each must lead to
    // one logout call.
    exchange([&] { user.getStoreItem(); }, expired);
    exchange([&] { user.getFleetRouteInfo(); }, expired);
    EXPECT_EQ(settings.logouts, 2);
}

TEST_F(ItemAnswers, ALuckBoxCountsShardsAndNeverRepeatsItsPrizes) {
    data.crewFactory[621].own = 1;
    // Prize 100621 counts towards crew 621: 1 owned + 2 = 3. Prize 100999 matches no known crew,
    // so it appears among the prizes but adds nobody to the crew list.
    exchange([&] { user.openLuckBox(1); },
             ok(R"({"extraInfo":{"luckInfo":{"100621":{"num":"2"},"100999":{"num":1}}}})"));
    EXPECT_EQ(data.luckBoxContent.size(), 2u);
    EXPECT_EQ(data.crewFactory.size(), 1u);
    EXPECT_EQ(data.crewFactory[621].own, 3);

    // An answer without prizes empties the list; otherwise the two prizes of the box before would
    // be shown again.
    exchange([&] { user.openLuckBox(1); }, ok(R"({"extraInfo":[]})"));
    EXPECT_TRUE(data.luckBoxContent.empty());
}

TEST_F(ItemAnswers, FlagshipSlotsCountFromOneAndARefusalKeepsTheShips) {
    // The fleet size stands outside the result. The first ship has no class, which then counts as
    // 1.
    exchange([&] { user.AssembleFlagship(301); },
             R"({"status":"ok","fs_fleet_size":"500","result":{"factory":[
        {"id":"3","crew":["7",0],"prop":{"2":{"current":1.5}}},{"class":"2","crew":{"1":8}}]}})");
    // The refusal brings no ships, so those from the answer before must still be there when they
    // are checked below.
    exchange([&] { user.UpgradeFlagship(3); }, R"({"status":"error","err_code":111,"err_msg":"No."})");

    EXPECT_EQ(notices.lastText(), "No.");
    const auto& ships = data.flagships.factory;
    EXPECT_THAT(ships,
                ElementsAre(Field(&FlagshipRecord::shipClass, 1), Field(&FlagshipRecord::shipClass, 2)));
    // A crew sent as a list is numbered from 1, so ["7",0] becomes slot 1 with 7 and slot 2 with
    // 0. A crew sent as an object already has its slot numbers as keys and is not shifted.
    EXPECT_EQ(ships.at(0).crew, (std::map<int, Id>{{1, 7}, {2, 0}}));
    EXPECT_EQ(ships.at(1).crew, (std::map<int, Id>{{1, 8}}));
    EXPECT_EQ(ships.at(0).prop.at(2).current, "1.5");
    EXPECT_EQ(data.planetInfo.fs_fleetsize, 500);
}

} // namespace
} // namespace vantrel
