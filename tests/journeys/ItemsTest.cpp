/*
 * Plays through the store, the inventory, the item picker, item pictures, luck boxes and the
 * repair dock by tapping what is drawn and reading the texts back. The steps come from Journey;
 * the fixture adds ways to read a row as one string and to replace server answers. Results are
 * checked on the screen, in the player data behind it, or in both. Balances are absolute figures,
 * so a test depends on the starting state of its scenario and on the order of its own purchases.
 * Some states are not reached by taps but written into the player data or handed to a view.
 */
#include <algorithm>

#include "journeys/Journey.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/ILuckBoxView.h"
#include "model/screens/IRepairShipView.h"
#include "model/screens/IUsingItemView.h"
#include "view/kit/ItemPicture.h"

namespace vantrel {
namespace {

constexpr std::string_view repairIcon = "res/ui/repair_btn.png";
constexpr std::string_view goldenOpen = "res/ui/golden_ok.png";
constexpr std::string_view prizesOk = "res/ui/box_ok.png";

// testing::Test is the first base, so it is built before Journey and destroyed after it, and the
// expectation in ~Journey still runs inside a living test.
class Items : public testing::Test, public Journey {
protected:
    // Each test gets a new fixture, so a purchase in one does not change the balance in another.
    // The scenario starts with 8400 dark matter, from which the amounts below are counted.
    Items() : Journey("veteran") {}

    Screens& screens() { return game().screens; }
    double darkMatter() { return playerData().planetInfo.darkmatter; }
    Seconds now() { return platform().clock.now(); }

    // Gives 0 both for an item that is not in the list and for one listed with a count of 0.
    std::int64_t held(std::string_view name) {
        const auto item = std::ranges::find(playerData().holdItem, name, &StoreItem::name);
        return item != playerData().holdItem.end() ? item->num : 0;
    }

    /// The texts drawn from that name on, which begin with the rest of its row.
    std::vector<SeenObject> from(std::string_view name) {
        std::vector<SeenObject> seen = look().texts;
        // For an absent name the search returns the end, so everything is erased and the result is
        // empty. Then row() gives an empty string, and at(0) on the result throws.
        seen.erase(seen.begin(), std::ranges::find(seen, name, &SeenObject::content));
        return seen;
    }

    /// The first texts of that row after its name, joined by bars.
    std::string row(std::string_view name, std::size_t count) {
        const std::vector<SeenObject> seen = from(name);
        std::string joined;
        // Starts at 1 because element 0 is the name itself. Nothing marks where a row ends: too
        // large a count runs on into the next row, and one beyond the last text just stops. Texts
        // A, x, y with a count of 2 give "x|y".
        for (std::size_t i = 1; i <= count && i < seen.size(); ++i)
            joined += (i > 1 ? "|" : "") + seen[i].content;
        return joined;
    }

    void openPicker(UsingItemContext context) {
        screens().usingItemView->show(context);
        wait(100);
    }

    void openDock() {
        openBuilding(UnitID::SHIPYARD);
        press(lang().word_func_repair);
    }

    /// Puts `body` in the place of the answers to requests with that in their address.
    void answer(std::string urlPart, std::string body) {
        // The lambda copies both strings, because it is called for later requests, when the
        // parameters are gone. It has to be set before the screen that sends the request is
        // opened.
        platform().http.setFilter([=](const HttpRequest& request, HttpResponse& response) {
            if (request.url.find(urlPart) != std::string::npos)
                response.body = body;
        });
    }
};

TEST_F(Items, WhatIsBoughtInTheStoreIsUsedFromTheInventory) {
    press(lang().word_store);
    pressInRow("250K Metal", lang().word_purchase);
    pressImage("res/ui/plus_button.png");
    press(lang().word_ok);
    // The plus button made the amount 2, and 8400 - 2 * 150 = 8100.
    EXPECT_TRUE(shows("X 8100"));
    // The price stands twice, once as its own shadow.
    EXPECT_TRUE(row("250K Metal", 6).ends_with("25%|150|150|Owned:|2")) << row("250K Metal", 6);
    press(lang().word_store_res);
    EXPECT_TRUE(row("250K Metal", 6).ends_with("Owned:|2")) << "a redrawn row keeps the new count";

    press(lang().word_inventory);
    EXPECT_FALSE(sees("Speed-up 5 min")) << "the category carries over";
    // Read before the use as the base for comparison: two items of 250K add 500,000. The margin of
    // 1000 takes up what the stock changes by itself while the presses wait.
    const double metal = playerData().planetInfo.metal;
    pressInRow("250K Metal", lang().word_use);
    press(lang().word_max);
    press(lang().word_ok);
    EXPECT_NEAR(playerData().planetInfo.metal, metal + 500'000, 1000);
    // Using both takes the row out of the inventory, while the store goes on listing the item with
    // a count of 0.
    EXPECT_FALSE(sees("250K Metal"));

    press(lang().word_selling);
    EXPECT_TRUE(row("250K Metal", 6).ends_with("Owned:|0"));
}

TEST_F(Items, TheInventoryReturnsToTheItemUsedAndShowsItsCoolDown) {
    press(lang().word_store);
    press(lang().word_inventory);
    drag({400, 420}, {400, -300});
    pressInRow("Planetary Shield", lang().word_use);
    press(lang().word_ok);
    // Index 0 is the name itself. The drag had moved the list by 720, so a list that went back to
    // its start after the use would not have this row near the top.
    EXPECT_LT(from("Planetary Shield").at(0).bounds.y, 130);
    EXPECT_TRUE(row("Planetary Shield", 1).starts_with(lang().word_cd + ": "));
}

TEST_F(Items, ARecordWithoutFiguresShowsQuestionMarks) {
    // The record has a name and a description but no figures. The line break in the description
    // has to come out as a space.
    answer("module=512", R"({"status":"ok","result":{"itemInfo":{"holdItem":[],"sellingItem":[
        {"id":1,"name":"Odd","dscp":"two\nlines","recommend":1,"icon_src":"../.."}],"holdItem":[{"id":1,"num":4}]}}})");
    press(lang().word_store);
    EXPECT_EQ(row("Odd", 5), "two lines|??|??|Owned:|??");
    EXPECT_TRUE(seesImage(tempItemIconSrc));
    press(lang().word_purchase);
    // There is no price by which the balance could limit the amount, and Max ends at 1000.
    press(lang().word_max);
    EXPECT_TRUE(shows("1000"));
    press(lang().word_inventory);
    EXPECT_FALSE(sees(lang().word_max));
    press(lang().word_store_officer);
    EXPECT_TRUE(shows(lang().sentence_no_item_in_tab));
}

TEST_F(Items, ThePickerUsesWhatIsHeldAndBuysWhatIsNot) {
    openPicker(UsingItemContext::ADD_RES);
    pressInRow("10K Metal", "X 1");
    // One item is held, so Max stays at 1 and nothing is bought: the balance keeps its 8400.
    press(lang().word_max);
    press(lang().word_ok);
    EXPECT_EQ(held("10K Metal"), 0);
    EXPECT_EQ(darkMatter(), 8400);
    EXPECT_FALSE(screens().usingItemView->isShowing());

    const double deuterium = playerData().planetInfo.deuterium;
    openPicker(UsingItemContext::ADD_DEU_RES);
    // Buying and using are one step here, for 20: 8400 - 20 = 8380.
    pressInRow("10K Deuterium", lang().phrase_buy_and_use);
    EXPECT_EQ(darkMatter(), 8380);
    EXPECT_NEAR(playerData().planetInfo.deuterium, deuterium + 10'000, 500);
}

TEST_F(Items, TheCatalogueHasSomethingForEveryPurpose) {
    // Walks the enumerators by number, which needs values without gaps from 0 to SILVER_KEY. One
    // added after SILVER_KEY is not visited unless the bound moves too.
    for (int context = 0; context <= static_cast<int>(UsingItemContext::SILVER_KEY); ++context) {
        openPicker(static_cast<UsingItemContext>(context));
        EXPECT_TRUE(shows("X 1")) << "context " << context;
    }
}

TEST_F(Items, TheStoreOpensOverThePickerWhoseCountFollows) {
    openPicker(UsingItemContext::OFFICER_BAR);
    // The balance shown in the picker is itself the button that opens the store. The purchase
    // costs 16, so the picker has to show 8400 - 16 = 8384 once the store is closed.
    press("X 8400");
    pressInRow("Speed-up 30 min", lang().word_purchase);
    press(lang().word_ok);
    press(lang().word_close);
    EXPECT_TRUE(shows(lang().phrase_using_item));
    EXPECT_TRUE(shows("X 8384"));
}

TEST_F(Items, APickerClosedAfterAFailureDoesNotTakeTheStoresAnswer) {
    // Picker and store ask with the same module=512 request. The filter is removed only after the
    // failed picker is closed, so the good answer comes when the store is the one asking.
    answer("module=512", "not JSON");
    openPicker(UsingItemContext::ADD_RES);
    pressImage(ui::closeButton);
    platform().http.setFilter({});
    press(lang().word_store);
    EXPECT_TRUE(shows(lang().phrase_space_store));
}

TEST_F(Items, APictureIsDownloadedOnceAndFoundUnderItsSavedName) {
    const Picture saved("res/store_item/speedup_quantum.png", Folder::temporary);
    press(lang().word_store);
    press(lang().word_store_accel);
    EXPECT_TRUE(seesImage(saved.path));
    EXPECT_FALSE(seesImage(tempItemIconSrc));
    // The folder in the given path does not matter for the result: the file name is looked up in
    // res/store_item.
    EXPECT_EQ(itemPicture(game(), "pictures/speedup_quantum.png"), saved);

    const Picture shard("res/store_item/sd_new.png", Folder::temporary);
    // The renamed file stands for a picture saved earlier under another name, and the lookup has
    // to find it by that name. The beginning "sd_" alone does not lead to the officers: sd_621.png
    // does, sd_new.png does not.
    ASSERT_TRUE(platform().files.rename(Folder::temporary, saved.path, shard.path));
    EXPECT_EQ(itemPicture(game(), "pictures/sd_new.png"), shard);
    EXPECT_EQ(itemPicture(game(), "sd_621.png"), Picture("res/officer/621.png"));
    EXPECT_EQ(itemPicture(game(), "../ui/mask.png"), Picture(tempItemIconSrc));
}

TEST_F(Items, ADownloadThatIsNoPictureIsFetchedAgain) {
    const std::string picture = "res/store_item/speedup_quantum.png";
    bool spoilt = true;
    // Captures by reference, so that changing spoilt below changes the answers without a new
    // filter. Only addresses ending in .png are touched, and the item list arrives intact.
    platform().http.setFilter([&](const HttpRequest& request, HttpResponse& answer) {
        if (spoilt && request.url.ends_with(".png"))
            answer.body = "<html>Log in to this network</html>";
    });
    press(lang().word_store);
    press(lang().word_store_accel);
    EXPECT_TRUE(seesImage(tempItemIconSrc));

    spoilt = false;
    // A tap in the top-left corner closes the store. Opening it again gives the picture a second
    // chance, which it would not get if the HTML had been kept as its file.
    tap({55, 26});
    press(lang().word_store);
    press(lang().word_store_accel);
    EXPECT_TRUE(seesImage(picture));
    // The filter refers to a local that ends with this body, while the fixture lives a little
    // longer. The checks above are EXPECTs, so a failed one still gets here.
    platform().http.setFilter({});
}

TEST_F(Items, ALuckBoxOpensFreeThenWithAKeyThenOffersOne) {
    // The button that asks for a rating wears the same picture, further down.
    const std::vector<SeenObject> seen = look().images;
    const auto gift = std::ranges::find(seen, "res/ui/gift_icon.png", &SeenObject::content);
    ASSERT_NE(gift, seen.end());
    tap(gift->bounds.centre());
    EXPECT_EQ(row("Free today: 1/1", 2), "Open|2");
    // The two openings leave 1 and then 0 golden keys, so the press after the loop finds none and
    // leads to a purchase.
    for (const int keysLeft : {1, 0}) {
        pressImage(goldenOpen);
        EXPECT_TRUE(shows(lang().word_congratulation + "!"));
        EXPECT_TRUE(shows(playerData().luckBoxContent.at(0).name));
        pressImage(prizesOk);
        EXPECT_EQ(playerData().boxInfo.gold_key_num, keysLeft);
        EXPECT_TRUE(showsPart(lang().word_cd));
    }
    pressImage(goldenOpen);
    press(lang().word_ok);
    press(lang().word_purchase);
    // The toast is drawn last, so the badge is second from the end. With fewer than two texts the
    // negative index becomes a huge unsigned one, and at() throws.
    EXPECT_EQ(texts().at(std::ssize(texts()) - 2), "1") << "the badge, under the toast";
    EXPECT_EQ(playerData().boxInfo.gold_key_num, 1);
}

TEST_F(Items, ASpentSilverBoxWaitsForTheNextDayAndTheChancesTellTheirNames) {
    playerData().boxInfo.silver_avail_count = playerData().boxInfo.gold_avail_count = 0;
    // 125 seconds read as 2m5s, since 125 = 2 * 60 + 5. The value is set before the view is shown.
    playerData().utc_day_left = 125;
    screens().luckBoxView->show();
    EXPECT_TRUE(shows("Ready in: 2m5s"));
    EXPECT_TRUE(shows("Free today: 0/1"));

    pressImage(ui::overviewButton);
    pressImage("res/store_item/metal_large.png");
    EXPECT_TRUE(shows("250K Metal"));
    tap({560, 380});
    EXPECT_FALSE(sees("250K Metal"));
}

TEST_F(Items, ShipsAreRepairedOverTwoPagesAndAnItemFinishesTheWork) {
    openDock();
    pressImage("res/ui/mail_view_next.png");
    EXPECT_TRUE(shows("Page: 2/2"));
    pressImage(repairIcon);
    press(lang().word_ok);
    EXPECT_TRUE(shows(lang().word_repairing));
    EXPECT_TRUE(shows("Slots: 1/2"));

    pressImage(ui::boostButton);
    pressInRow("Speed-up 30 min", lang().word_use);
    // Gives the shortened count-down a second to reach its end before the row is read.
    wait(1000);
    EXPECT_EQ(row("Destroyer", 2), "0|" + lang().word_completed);
    EXPECT_TRUE(shows("Slots: 0/2"));

    pressImage("res/ui/mail_view_prev.png");
    EXPECT_TRUE(shows("Page: 1/2"));
    press(lang().word_back);
    EXPECT_FALSE(screens().repairShipView->optID());
}

TEST_F(Items, ARefusedRepairGoesOnWaiting) {
    openDock();
    // The first two repairs take both slots; the third is confirmed in the same way but refused
    // with a notice.
    for (int repairs = 0; repairs < 3; ++repairs) {
        pressImage(repairIcon);
        press(lang().word_ok);
    }
    EXPECT_TRUE(shows(lang().word_sorry)) << "the dock has two slots";
    press(lang().word_ok);
    // Fetches the state again and lets two seconds pass, in which a refused repair taken for a
    // running one could show up as completed.
    game().user.getBuildings();
    wait(2000);
    EXPECT_FALSE(sees(lang().word_completed));
    EXPECT_TRUE(shows("Slots: 2/2"));
}

TEST_F(Items, TheDockCountsItsRowsOn) {
    using namespace UnitID;
    constexpr int repairing = RepairGroup::repairing;
    // Fills the view directly, one row for each case. The cruisers need 70 s for 7 ships, 10 s
    // each: after 35 s there are 35 s left, or 3.5 ships, shown as 4. The bombers have no total
    // time to divide by and keep their 9. The death star expires after 5 s, and status 7 is shown
    // as "Unknown".
    screens().repairShipView->fillContent(
        {.current_page = 0,
         .max_page = 0,
         .current_slot = 2,
         .max_slot = 2,
         .list = {{.id = 1,
                   .ship_type = CRUISER,
                   .status = repairing,
                   .end_ts = now() + 70,
                   .total_time = 70,
                   .ship_num = 7},
                  {.id = 2, .ship_type = BOMBER, .status = repairing, .end_ts = now() + 900, .ship_num = 9},
                  {.id = 3, .ship_type = DEATH_STAR, .invalid_ts = now() + 5, .ship_num = 1},
                  {.id = 4, .ship_type = DESTROYER, .status = 7, .ship_num = 2}}});
    const auto name = [this](int id) { return lang().unit(id).name; };
    // Pages count from 0 in the data and from 1 on the screen, so 0 and 0 read 1/1.
    EXPECT_TRUE(shows("Page: 1/1"));
    wait(35'000);
    EXPECT_EQ(row(name(CRUISER), 1), "4");
    EXPECT_EQ(row(name(BOMBER), 1), "9") << "a repair without a total time";
    EXPECT_EQ(row(name(DEATH_STAR), 2), "1|" + lang().word_expired);
    EXPECT_FALSE(seesImage(repairIcon));
    EXPECT_TRUE(shows("Unknown"));
    EXPECT_TRUE(shows("Slots: 2/2"));
    // Now 75 s have passed, more than the cruisers' 70, and their slot is given back. The bombers,
    // with 900 s, still hold theirs.
    wait(40'000);
    EXPECT_EQ(row(name(CRUISER), 2), "0|" + lang().word_completed);
    EXPECT_TRUE(shows("Slots: 1/2"));
}

} // namespace
} // namespace vantrel
