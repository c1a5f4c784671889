/*
 * Checks the bars, icons and dialogs around the planet against the player's data and the server's
 * answers. The tests change playerData or the HTTP responder, let time pass with wait() and read
 * the result off the stage through look(). Requests are refused and accepted in turn to see what
 * the client keeps after a failure, and logInAgain shows what outlives a session. Where just the
 * call of a screen matters, a counting view is attached in place of the real one.
 */
#include <algorithm>
#include <map>
#include <set>

#include "journeys/Journey.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IAllianceView.h"
#include "model/screens/ICrewView.h"
#include "model/screens/IFlagshipView.h"
#include "model/screens/IOperationBar.h"
#include "model/screens/IOperationView.h"
#include "model/screens/IRankView.h"
#include "model/screens/ISettingView.h"
#include "model/screens/IStarView.h"
#include "view/kit/ChatPoll.h"

namespace vantrel {
namespace {

constexpr std::string_view newsIcon = "res/ui/news_icon.png";

struct Hud : Journey, testing::Test {
    Hud() : Journey("veteran") {}

    long countImages(std::string_view path) {
        return std::ranges::count(look().images, path, &SeenObject::content);
    }

    // Texts may lie over one another. The last match wins, as look() lists what is drawn on top
    // later; the result is empty where no text lies at the point.
    std::string textAt(Point point) {
        std::string topmost;
        for (const SeenObject& text : look().texts)
            if (text.bounds.contains(point))
                topmost = text.content;
        return topmost;
    }

    // The HTTP exchange itself succeeds with status 200 and the error stands in the body, so this
    // is a refusal by the server and not a lost connection. It lasts until acceptRequests takes
    // the responder away.
    void refuseRequests() {
        platform().http.setResponder([](const HttpRequest&) {
            return HttpResponse{.status = 200,
                                .body = R"({"status":"error","err_code":9999,"err_msg":"Refused"})"};
        });
    }
    void acceptRequests() { platform().http.setResponder({}); }

    // The typed text is added to the name already in the field: " II" sends "Aurelia II", and an
    // empty string sends the name unchanged. The planet's dialog must be open, since its button is
    // pressed first.
    void rename(const std::string& name) {
        pressImage("res/ui/settingview_rename_button.png");
        // The field opens with the planet's name in it.
        EXPECT_EQ(look().fields.at(0).content, playerData().planetInfo.name);
        type(name);
        press(lang().word_ok);
    }

    // Logs out and in within the same running game, so whatever the first session failed to clear
    // would show up in the second. The wait lets the answers to the login arrive.
    void logInAgain() {
        game().screens.settingView->logoutButtonCallback();
        game().user.login();
        wait(1000);
    }
};

// Takes the place of a screen and counts how often it is shown. The interface may have no other
// pure virtual function, since the struct is created as it is.
template <class Interface>
struct Counted : Interface {
    int shown = 0;
    void show() override { ++shown; }
};

TEST_F(Hud, StocksAndMarksFollowTheStateWithoutNewNodes) {
    PlayerData& player = playerData();
    player.planetInfo.metal = 15'320;
    player.planetInfo.deuterium = 27'100;
    player.planetInfo.crystal = 38'100;
    player.planetInfo.energy = -1;
    player.planetInfo.darkmatter = 1e6;
    wait(1000);
    std::vector<std::string> stocks;
    // Each x falls within one stock's text, from left to right in the order in which the values
    // are set above. Large amounts are shortened, 15'320 to "15 K" and a million to "1 M", while a
    // negative energy is written out.
    for (const int x : {216, 317, 414, 514, 601})
        stocks.push_back(textAt({x, 16}));
    EXPECT_EQ(stocks, (std::vector<std::string>{"15 K", "27 K", "38 K", "-1", "1 M"}));
    EXPECT_EQ(countImages("res/ui/opertion_bar_mail_noti_bg.png"), 2);
    EXPECT_TRUE(seesImage("res/ui/radar_tip_icon.png"));

    // Marks have to be hidden rather than removed, and texts rewritten rather than added: five
    // seconds of updates must leave the number of nodes as it was. The clock is noted too, as
    // proof that the updates ran at all.
    const std::size_t nodes = platform().stage.nodeCount();
    const std::string clock = textAt({160, 50});
    player.isNewMailExist = player.radarAlarm = player.hasPromotion = false;
    wait(5000);
    EXPECT_EQ(countImages("res/ui/opertion_bar_mail_noti_bg.png"), 1);
    EXPECT_FALSE(seesImage("res/ui/radar_tip_icon.png") || seesImage("res/ui/salesoff.png"));
    EXPECT_NE(textAt({160, 50}), clock);
    EXPECT_EQ(platform().stage.nodeCount(), nodes);
}

TEST_F(Hud, AColonyHasItsOwnTipsAndNoSideIcons) {
    enterPlanet("Forge");
    EXPECT_EQ(textAt({400, 50}), "Forge");
    EXPECT_FALSE(seesImage("res/ui/todo_icon.png"));

    const Point strip{80, 192};
    const std::string ship = lang().unit(playerData().itemInFleetBuildQueue().value().element).name + " (";
    // Each press turns the strip over: out, in and out again. The odd number of presses leaves it
    // out for the check of its countdown below.
    for (const bool out : {true, false, true}) {
        pressImage("res/ui/build_tip_icon.png");
        EXPECT_EQ(textAt(strip).starts_with(ship), out);
    }
    const std::string before = textAt(strip);
    wait(1000);
    EXPECT_NE(textAt(strip), before);

    enterPlanet("Aurelia");
    EXPECT_TRUE(seesImage("res/ui/todo_icon.png"));
    EXPECT_FALSE(seesImage("res/ui/build_tip_icon.png"));
}

// The side icons breathe in and out on a steady rhythm: however their pulse falls on the frames, they
// stay as long at their smallest and at their largest in every round.
TEST_F(Hud, SideIconsPulseEvenly) {
    // A width of 0 stands for an icon that is not on the stage, which the assertion below rules
    // out at the start.
    const auto width = [&] {
        const auto images = look().images;
        const auto icon = std::ranges::find(images, newsIcon, &SeenObject::content);
        return icon == images.end() ? 0.0 : icon->bounds.width;
    };
    constexpr Millis sample = 11;
    // For each width, the different lengths of time it was held. A set keeps equal lengths once,
    // so a steady rhythm leaves one entry per width and any uneven round adds a second.
    std::map<double, std::set<Millis>> holds;
    double shown = width();
    ASSERT_GT(shown, 0);
    // A negative value means that no change has been seen yet, so the first hold, whose beginning
    // is unknown, is not recorded. The last one is dropped as well, because the loop ends before
    // the width changes.
    Millis since = -1, held = 0;
    for (Millis time = 0; time < 8000; time += sample) {
        wait(sample);
        held += sample;
        const double now = width();
        // Widths can be compared exactly because the icon jumps between fixed sizes, three in all.
        // A size held over five samples is recorded as 55.
        if (now == shown)
            continue;
        // The first hold began before the samples did.
        if (since >= 0)
            holds[shown].insert(held);
        since = time;
        shown = now;
        held = 0;
    }
    ASSERT_EQ(holds.size(), 3u);
    for (const auto& [size, times] : holds)
        EXPECT_EQ(times.size(), 1u) << size << " held for " << testing::PrintToString(times);
}

TEST_F(Hud, ButtonsOpenTheirScreens) {
    Screens& screens = game().screens;
    // The counting view is attached before the press, so that the button finds it in the slot. The
    // game owns it, because the slot still refers to it after the lambda has returned.
    const auto expectOpened = [this]<class View>(ScreenSlot<View>& slot, const std::string& label) {
        auto& view = game().own<Counted<View>>();
        slot.attach(view);
        press(label);
        EXPECT_EQ(view.shown, 1) << label;
    };
    // In this mode the galaxy button leads to the star view.
    playerData().big_map_mode = true;
    expectOpened(screens.starView, lang().word_galaxy);
    expectOpened(screens.flagshipView, lang().word_flagship_short);
    expectOpened(screens.crewView, lang().word_crews);
    expectOpened(screens.allianceView, lang().word_alliance);
    expectOpened(screens.rankView, lang().word_rank);

    pressImage("res/store_item/navigator.png");
    EXPECT_TRUE(showsPart("A title granted by the Emperor"));
    pressImage(ui::backButton);
    pressImage("res/store_item/admiral.png");
    EXPECT_TRUE(shows("Technocrat"));
}

TEST_F(Hud, ItemsEnlargeThePlanetWhileANameIsBeingTyped) {
    pressImage("res/ui/title_bar_2.png");
    pressImage(ui::boostButton);
    EXPECT_TRUE(shows("Extra Storage"));
    pressImage(ui::closeButton);

    const std::string fields = textAt({560, 195});
    pressImage("res/ui/settingview_rename_button.png");
    // The new name is typed but not confirmed. The picker takes the field off the stage, and the
    // text must be back in it once the item has been used.
    type(" II");
    pressImage("res/ui/add_field_button.png");
    EXPECT_TRUE(look().fields.empty()) << "it would show through the picker";
    press(lang().word_use);
    wait(3000);
    // The number before the slash stays at 148 while the one behind it changes, so the text as a
    // whole differs from the one noted before.
    EXPECT_TRUE(textAt({560, 195}).starts_with("148/"));
    EXPECT_NE(textAt({560, 195}), fields);
    EXPECT_EQ(look().fields.at(0).content, "Aurelia II");
}

TEST_F(Hud, TheOverviewSumsUpThePlanetAndFollowsItemAnswers) {
    // The values are picked for the edges of the display: 1234.9 is cut to 1234 and not rounded
    // up, a reactor at position 0 counts as not built, an unknown icon gives way to the default
    // picture, and a description of 5000 letters ends in dots.
    playerData().getBuildInfo(UnitID::SOLAR_PLANT)->info_energy.current = 1234.9;
    playerData().getBuildInfo(UnitID::FUSION_REACTOR)->pos_index = 0;
    playerData().buffInfo = {{.icon_src = "../x.png", .rate = 2.5, .dscp = std::string(5000, 'm')}};

    pressImage("res/ui/title_bar_1.png");
    EXPECT_TRUE(shows("1234 / h"));
    EXPECT_TRUE(shows("No Fusion Reactor on this planet"));
    press(lang().word_buffs);
    EXPECT_TRUE(shows("Effect: 2.5 %"));
    EXPECT_TRUE(showsPart("m..."));
    EXPECT_TRUE(seesImage("res/store_item/unknown_default.png"));
    press(lang().word_active_items);
    pressImage("res/store_item/engineer.png");
    EXPECT_TRUE(showsPart("\n\n Time left: 6d"));
    pressImage(ui::backButton);

    // The answer to this request draws the open overview anew, which puts it back on its first
    // tab.
    game().user.getStoreItem();
    wait(100);
    EXPECT_TRUE(shows("1234 / h")) << "back on the first tab";
    playerData().buffInfo.clear();
    press(lang().word_buffs);
    press(lang().word_store);
    EXPECT_FALSE(sees(lang().phrase_product_overview));
    // Leaving for the store must also clear the wish to show the overview, or a later refresh
    // could bring it back.
    EXPECT_FALSE(game().screens.operationView->isNeedToShowPlanetOverview());
}

TEST_F(Hud, ThePlanetIsRenamedWithinItsLimits) {
    // The title's touch area begins between these two points: a tap at 310 does nothing, one at
    // 311 opens the dialog.
    tap({310, 50});
    EXPECT_FALSE(sees(lang().phrase_planet_info));
    tap({311, 50});
    EXPECT_TRUE(shows("[1:12:3]"));

    // The name is sent unchanged, which closes the field without a complaint.
    rename("");
    EXPECT_TRUE(look().fields.empty());
    EXPECT_FALSE(sees(lang().sentence_enter_planet_name_require));
    // The limit counts bytes, not characters: "Aurelia" has 7, the four stars 3 each and "xx" 2,
    // which makes 21 and is refused. "Aurelia of the Stars" below has exactly 20 and is accepted.
    rename("星星星星xx");
    EXPECT_TRUE(shows(lang().sentence_enter_planet_name_require)) << "21 bytes";
    wait(3100);
    EXPECT_FALSE(sees(lang().sentence_enter_planet_name_require));

    rename(" of the Stars");
    EXPECT_TRUE(look().fields.empty());
    // The new name must show in the title bar and in the dialog alike, and the list of own planets
    // has to carry it too.
    EXPECT_EQ(std::ranges::count(texts(), "Aurelia of the Stars"), 2);
    EXPECT_EQ(playerData().findOwnPlanet(playerData().current_planet_id)->name, "Aurelia of the Stars");
    press(lang().word_ok);
    EXPECT_FALSE(sees(lang().phrase_planet_info));
}

TEST_F(Hud, ARefusedNameCanBeCorrectedButIsNeverApplied) {
    refuseRequests();
    pressImage("res/ui/title_bar_2.png");
    rename(" II");
    EXPECT_TRUE(shows("Refused"));
    EXPECT_TRUE(look().fields.empty());
    press(lang().word_ok);
    // The field returns with the refused text, so the player can correct it without typing it all
    // again.
    game().screens.operationView->refreshPlanetInfoView();
    EXPECT_EQ(look().fields.at(0).content, "Aurelia II");

    acceptRequests();
    logInAgain();
    // The title is written again from the data after a new login; had the refused name slipped
    // into the data, it would show here.
    game().screens.operationView->refreshPlanetName();
    EXPECT_EQ(textAt({400, 50}), "Aurelia");
}

TEST_F(Hud, BannersAreFetchedOnceAndAFailedOneAgain) {
    std::vector<GameEvent>& events = playerData().gameEvents;
    const std::string secondBanner = events.at(1).logo_src;
    // Spoils the address of the second banner, so that its download fails. Its row keeps the plain
    // background, hence the count of one below.
    events[1].logo_src += ".gone";
    pressImage("res/ui/event_icon.png");
    EXPECT_TRUE(seesImage("gameevent1.jpg") && seesImage("gameevent3.jpg"));
    EXPECT_EQ(countImages("res/ui/gameevent_row_bg.jpg"), 1);

    press(events[0].title);
    EXPECT_TRUE(shows(events[0].desc));
    EXPECT_FALSE(sees(events[1].title));
    // The first close button leads from the event back to the list, the second one closes the
    // list.
    pressImage(ui::closeButton);
    EXPECT_TRUE(shows(events[1].title));
    pressImage(ui::closeButton);
    EXPECT_FALSE(sees(lang().phrase_game_event));

    events[1].logo_src = secondBanner;
    int downloads = 0;
    // Counts each request made while the list opens again. One is right: the banner that failed is
    // fetched anew, the two others are kept. The filter is removed straight after, since it refers
    // to a local counter.
    platform().http.setFilter([&](const HttpRequest&, HttpResponse&) { ++downloads; });
    pressImage("res/ui/event_icon.png");
    platform().http.setFilter({});
    EXPECT_TRUE(seesImage("gameevent2.jpg"));
    EXPECT_EQ(downloads, 1);
}

TEST_F(Hud, NewsStaysUntilTheServerHearsItWasRead) {
    const std::string first = playerData().current_news_info.title;
    pressImage(newsIcon);
    press(lang().phrase_read_later);
    EXPECT_FALSE(sees(first));

    refuseRequests();
    pressImage(newsIcon);
    press(lang().phrase_i_know);
    press(lang().word_ok);
    EXPECT_FALSE(seesImage(newsIcon));
    // The icon vanishes as soon as the news is acknowledged, but the server has refused to note
    // it. After this wait the icon is back, and the loop below meets the same first news again.
    wait(10'000);

    acceptRequests();
    // Two news items wait in turn: the second appears under the icon once the server has accepted
    // the first as read.
    for (const bool isFirst : {true, false}) {
        pressImage(newsIcon);
        EXPECT_EQ(sees(first), isFirst);
        press(lang().phrase_i_know);
        wait(1000);
    }
    wait(10'000);
    EXPECT_FALSE(seesImage(newsIcon));
}

TEST_F(Hud, RatingOpensTheStorePage) {
    pressImage("res/ui/gift_icon.png");
    press(lang().word_rate4us_go);
    EXPECT_TRUE(platform().lastOpenedUrl().ends_with("pages/store"));
    EXPECT_TRUE(shows(" X 10"));
}

TEST_F(Hud, ArrowsFollowTheTaskAndTheSwitch) {
    // One arrow at a time is the rule throughout: it moves between title bar, dialog and task
    // icon, and the waits give it time to do so.
    playerData().current_task_info = {.id = 9, .next_id = 10};
    wait(1000);
    EXPECT_EQ(countImages(ui::tutorialArrow), 1);
    pressImage("res/ui/title_bar_2.png");
    EXPECT_EQ(countImages(ui::tutorialArrow), 1) << "the dialog's, in place of the title bar's";
    press(lang().word_ok);
    wait(1000);
    EXPECT_EQ(countImages(ui::tutorialArrow), 1) << "the title bar's again";

    // With the task done, the arrow leaves the title bar for the task icon.
    playerData().current_task_info->task_status = 1;
    wait(1000);
    ASSERT_EQ(countImages(ui::tutorialArrow), 1);
    const std::vector<SeenObject> images = look().images;
    // Beside the task icon, as far along it as the names on the map leave room.
    EXPECT_NEAR(std::ranges::find(images, ui::tutorialArrow, &SeenObject::content)->bounds.centre().y, 68,
                25);

    playerData().setTutorialHintStatus(false);
    wait(1000);
    EXPECT_EQ(countImages(ui::tutorialArrow), 0);
}

TEST_F(Hud, ALogoutLeavesNothingBehind) {
    int polls = 0;
    // Counts the chat requests of one polling interval. The filter refers to the local counter, so
    // it is taken off again before the lambda returns.
    const auto pollsInAnInterval = [&] {
        polls = 0;
        platform().http.setFilter([&polls](const HttpRequest& request, HttpResponse&) {
            polls += request.url.find("chat_type") != std::string::npos;
        });
        wait(LOAD_CHAT_MSG_INTERVAL);
        platform().http.setFilter({});
        return polls;
    };
    const int usualPolls = pollsInAnInterval();
    EXPECT_GT(usualPolls, 0);
    pressImage("res/ui/title_bar_1.png");

    game().screens.settingView->logoutButtonCallback();
    // Showing the view after a logout must have no effect: without a session there is no bar, no
    // overview and no polling.
    game().screens.operationView->show();
    EXPECT_FALSE(seesImage("res/ui/foot_bar.png"));
    EXPECT_FALSE(game().screens.operationView->isNeedToShowPlanetOverview());
    EXPECT_EQ(pollsInAnInterval(), 0);

    logInAgain();
    // One of each proves that the second login has not built its bars on top of the first ones.
    // The polls must match the earlier count too; a chain left over from the first session would
    // raise it.
    for (const char* picture : {"res/ui/foot_bar.png", "res/ui/radar_tip_icon.png", "res/ui/salesoff.png"})
        EXPECT_EQ(countImages(picture), 1) << picture;
    EXPECT_EQ(pollsInAnInterval(), usualPolls);
}

TEST_F(Hud, TheBottomBarMovesWithTheScene) {
    struct StarMap : IStarView {
        Group group;
        Group layer() const override { return group; }
    };
    auto& map = game().own<StarMap>();
    // The bar puts its buttons into the layer of the map, so the map needs a real group on the
    // stage before the scene is switched.
    map.group = platform().stage.root().addGroup();
    game().screens.starView.attach(map);
    const auto& bar = game().screens.operationBar;

    // The same scene is asked for twice, and the second call must not add another set of buttons.
    bar->switchScene(SceneName::STARVIEW_SCENE);
    bar->switchScene(SceneName::STARVIEW_SCENE);
    EXPECT_EQ(countImages("res/ui/planet_op_btn.png"), 1);
    bar->switchScene(SceneName::TERRITORY_SCENE);
    EXPECT_EQ(bar->scene(), SceneName::TERRITORY_SCENE) << "although that map has no layer";
    // Back on the planet, the bar has to take its buttons out of the map's layer again and leave
    // it empty.
    bar->switchScene(SceneName::PLANET_SCENE);
    EXPECT_EQ(map.group.childCount(), 0);
}

TEST(HudOfANewcomer, HasSevenButtons) {
    Journey journey("newcomer");
    EXPECT_TRUE(journey.shows(journey.lang().word_fleets));
    EXPECT_FALSE(journey.sees(journey.lang().word_crews));
    EXPECT_TRUE(journey.seesImage("res/ui/alert_icon2.png"));
}

} // namespace
} // namespace vantrel
