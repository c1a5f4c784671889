/*
 * Feeds JSON answers to the game model and checks what they leave in `data`, `game.units` and
 * `user`, and which notices, toasts and views they set off. A test passes blocks to `refresh`, or
 * wraps a player's order in `exchange` together with the answer it gets. State carries over
 * between the calls of one test, so the order of steps matters and later expectations often rest
 * on what an earlier answer set. Numbers appear both quoted and bare, and `[]` can stand where an
 * object is otherwise sent; the model has to read either form.
 */
#include "model/answers/AnswerTest.h"
#include "model/data/Units.h"
#include "model/screens/IGalaxyView.h"
#include "model/screens/IMainView.h"
#include "model/screens/IRepairShipView.h"
#include "model/screens/IUsingItemView.h"

namespace vantrel {
namespace {

struct PlanetAnswers : AnswerTest {
    // The result is a bare member without outer braces, so a caller can append more blocks as text
    // that begins with a comma.
    static std::string buildInfo(const std::string& members) {
        return R"("buildInfo":)" + ok("{" + members + "}");
    }
    // Holds building 21, without which the ships of an answer are dropped, and building 31. One
    // level is quoted and the other bare.
    const std::string withYardAndLab = buildInfo(R"("BuildInfoList":{"21":{"level":"1"},"31":{"level":2}})");
};

TEST_F(PlanetAnswers, ReadThePlanetItsBuildingsAndItsMoons) {
    // Element 4 is queued twice, once as "4" and once as 4. Both entries belong to the same
    // building and the later one wins, which gives 70 seconds and `destroy` below.
    refresh(buildInfo(R"(
        "PlanetInfo":{"id":"33","name":404,"metal":"1500.7","metal_max":1e5,"darkmatter":"50","temp_min":"cold"},
        "Queue":[{"element":"4","resttime":10},{"element":4,"resttime":"70","destroy":true}],
        "BuildInfoList":{
            "4":{"level":"3","pos_index":"5","enable":true,"costRessources":{"901":"60.9"},"costOverflow":[],
                 "requireList":[{"id":"14","own":1,"count":"2"}]},
            "21":{"level":0,"buff":[{"fleet_size":"100"},{"next_fleet_size":150}]},
            "43":{"level":1,"leftTime":"90"}},
        "Planets":[{"id":"12","planet":1,"planet_type":1},{"id":5,"planet":"2","planet_type":"1"},
                   {"id":7,"planet":2,"planet_type":"3"}])"));

    EXPECT_EQ(data.current_planet_id, 33);
    EXPECT_EQ(data.planetInfo.name, "404");
    EXPECT_EQ(data.planetInfo[901], 1500.7);
    EXPECT_EQ(data.planetInfo[22], 100000);
    ASSERT_EQ(data.buildings.size(), 3u);
    const BuildingRecord& plant = *data.getBuildInfo(4);
    // Building costs lose their fraction, so 60.9 becomes 60, while the planet's own stock above
    // keeps its 1500.7.
    EXPECT_EQ(plant.upgrade_cost, (ResourceCost{60, 0, 0}));
    EXPECT_EQ(plant.left_time, 70);
    EXPECT_TRUE(plant.destroy);
    // Own 1 of the required 2: a requirement counts as open while it is not met.
    EXPECT_TRUE(plant.require_list.at(0).isOpen());
    // The buff arrives as a list of one-member objects that are merged into one record; 150 comes
    // from the second of them.
    EXPECT_EQ(data.getBuildInfo(21)->buff.next_fleet_size, 150);
    // Building 43 is not in the queue, so its time comes from its own `leftTime`.
    EXPECT_EQ(data.getBuildInfo(43)->left_time, 90);
    // The list comes out as 5, 7, 12 although the answer starts with 12. Planet 7 has type 3 and
    // shares position 2 with planet 5, which makes it the moon of 5; it has no moon itself.
    EXPECT_THAT(data.my_planets,
                ElementsAre(Field(&OwnPlanet::moon, 7), Field(&OwnPlanet::moon, std::nullopt),
                            Field(&OwnPlanet::id, 12)));

    // An answer for another planet that names neither planets nor dark matter. The main planet
    // stays 33 while the current one becomes 34, and the 50 dark matter from the first answer must
    // survive.
    refresh(buildInfo(R"("PlanetInfo":{"id":34})"));
    EXPECT_EQ(data.my_main_planet->id, 33);
    EXPECT_FALSE(data.isOnMainPlanet());
    EXPECT_EQ(data.planetInfo.darkmatter, 50);
}

TEST_F(PlanetAnswers, WorkOutTheMinesOutput) {
    // Each row gives the planet's members and the production record expected for one mine. An
    // hourly rate up to 3600 is shown as seconds per unit, a higher one as units per second.
    const struct {
        int mine;
        std::string planet;
        // `prod` includes the basic income (1800 + 30 = 1830), but `percent` does not: 1800 of
        // 2000 is 90. It is not capped either, as 3600 of 2000 gives 180.
        double prod, percent;
        // The sign of the net rate: mine 3 produces 900 but the planet loses 450 an hour, hence
        // -1.
        int factor;
        // Whole seconds per unit, 3600 divided by the size of the net rate: 3600 / 450 = 8, and
        // 3600 / 1830 is cut to 1. There is no timer for a rate of 0, nor for 1e-300, whose
        // quotient would not fit an integer.
        std::optional<Seconds> timer;
        // Stays 0 until the rate exceeds one unit per second: 7200 / 3600 = 2.
        int perSecond;
    } cases[] = {
        {1, R"("metal_perhour":"1800","metal_basic_income":30)", 1830, 90, 1, 1, 0},
        {1, R"("metal_perhour":3600)", 3600, 180, 1, 1, 0},
        {2, R"("crystal_perhour":7200)", 7200, 0, 1, 0, 2},
        {2, R"("crystal_perhour":0)", 0, 0, 1, std::nullopt, 0},
        {3, R"("deuterium_mine_perhour":900,"deuterium_perhour":-450)", 900, 0, -1, 8, 0},
        {3, R"("deuterium_perhour":1e-300)", 0, 0, 1, std::nullopt, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.planet);
        // Only mine 1 gets an `infoEnergy` to measure against. Mines 2 and 3 are sent as `[]`,
        // still need a production record, and have a percentage of 0.
        refresh(
            buildInfo(R"("BuildInfoList":{"1":{"infoEnergy":{"901":"2000"}},"2":[],"3":[]},"PlanetInfo":{)" +
                      expected.planet + "}"));
        const ProdInfo info = data.getBuildInfo(expected.mine)->prod_info.value();
        EXPECT_EQ(info.prod, expected.prod);
        EXPECT_EQ(info.percent, expected.percent);
        EXPECT_EQ(info.factor, expected.factor);
        EXPECT_EQ(info.timer, expected.timer);
        EXPECT_EQ(info.prod_per_sec, expected.perSecond);
    }
}

TEST_F(PlanetAnswers, ResetOnlyTheValuesThatHaveADefault) {
    // Sets every value checked below to something other than its default, so that the second
    // answer shows which ones fall back and which ones stay.
    refresh(buildInfo(R"("reg_status":"1","shield_left_time":60,"allies_apply_num":2,"acs_invitation":"3",
                         "rate_bonus":25,"beingAttack":"1","bigMapMode":true,"arenaPos":{"galaxy":"4","system":5},
                         "Prices":{"items2":{"51":"200"}},"pass":[[1,"2"]],"fb_reg_status":"1")") +
            R"(,"acs":0,"crewList":)" + ok(R"({"factory":{"3":{"crew_id":"9"}}})") + R"(,"mailInfo":)" +
            ok(R"({"MessageList":[{"id":"1","unread":"1"}],"sys_total":"14"})"));
    EXPECT_EQ(data.acsInvitation, 3);
    EXPECT_TRUE(data.radarAlarm && data.big_map_mode);
    EXPECT_EQ(data.fortressPos, (SystemCoord{4, 5}));
    EXPECT_TRUE(data.isInCriticalTerritory(1, 2));
    EXPECT_EQ(data.acsSign, 0);
    EXPECT_EQ(data.crewFactory.at(3).crew_id, 9);

    // Leaves out nearly everything. Of the two members it does send, neither is taken:
    // `bigMapMode` needs a real `true`, so 1 reads as false, and the 7 does not replace the
    // `fb_reg_status` of 1.
    refresh(buildInfo(R"("bigMapMode":1,"fb_reg_status":7)"));
    EXPECT_EQ(data.acsInvitation, 0);
    EXPECT_EQ(data.rate_bonus, 10);
    EXPECT_FALSE(data.radarAlarm || data.big_map_mode);
    EXPECT_EQ(data.fortressPos, (SystemCoord{50, 50}));
    // The default here is 1, not 0; the 0 expected earlier came from the explicit `"acs":0`.
    EXPECT_EQ(data.acsSign, 1);
    EXPECT_TRUE(data.crewFactory.empty());

    // From here on come the values without a default: an answer that is silent about them must
    // leave them as they were.
    EXPECT_EQ(data.reg_status, 1);
    EXPECT_EQ(data.fb_reg_status, 1);
    EXPECT_EQ(data.shield_left_time, 60);
    EXPECT_EQ(data.alignAllianceRequest, 2);
    EXPECT_EQ(data.abandonPlanetCostDM, 200);
    EXPECT_EQ(data.sys_mail_total, 14);
    EXPECT_THAT(data.messages, ElementsAre(Field(&MailRecord::unread, true)));
}

TEST_F(PlanetAnswers, ReadShipsResearchAndFlightsOnlyWhereThereIsAYardOrALab) {
    // A row of the ship queue is positional: index 1 is the count (10), 2 the time per unit (30),
    // 3 the ship (202) and 4 the time left (250). The ship's own record takes its count and time
    // left from that row.
    const std::string units =
        R"(,"shipInfo":)" + ok(R"({"BuildList":{"Queue":[[0,"10",30,"202",250]]},"FleetList":{"202":{
            "available":"5000000000","costRessources":{"902":12.5},"costItem":[{"id":5},{"id":"6","need":1}]}}})") +
        R"(,"researchInfo":)" + ok(R"({"Queue":[{"element":"113","level":2,"resttime":"40"}],
                                       "ResearchList":{"113":{"level":"1"}}})") +
        R"(,"fleetInfo":{"FlyingFleetList":[{"id":"8","startGalaxy":1,"startSystem":"20","startPlanet":7,
                                             "backtime":99.9,"FleetList":{"204":"3"}}]})";
    refresh(withYardAndLab + units);
    const UnitRecord ship = data.fleets.at(0);
    // Above the range of 32 bits, so the count needs a wider type all the way from the parser.
    EXPECT_EQ(ship.available, 5'000'000'000);
    // Unlike building costs, ship costs keep their fraction.
    EXPECT_EQ(ship.cost, (ResourceCost{0, 12.5, 0}));
    // Of the two items offered, the one with a `need` is picked, not the first.
    EXPECT_EQ(ship.costItem->id, 6);
    EXPECT_EQ(ship.build_num, 10);
    EXPECT_EQ(ship.left_time, 250);
    EXPECT_EQ(data.fleetsBuildQueue.at(0).unit_time, 30);
    EXPECT_EQ(data.researches.at(0).left_time, 40);
    EXPECT_EQ(data.routes.at(0).start_pos, "1:20:7");
    // Cut, not rounded: 99.9 becomes 99.
    EXPECT_EQ(data.routes.at(0).backtime, 99);
    EXPECT_EQ(data.routes.at(0).fleetList, (UnitCounts{{204, 3}}));

    // An empty list in place of the queue object clears the queue, and the ship's time left must
    // go back to 0 instead of keeping the old 250.
    refresh(withYardAndLab + R"(,"shipInfo":)" + ok(R"({"BuildList":[],"FleetList":{"202":[]}})"));
    EXPECT_TRUE(data.fleetsBuildQueue.empty());
    EXPECT_EQ(data.fleets.at(0).left_time, 0);

    // With no buildings there is no 21, so the ships go although the answer carries them. The
    // research and the flight are still there.
    refresh(buildInfo(R"("BuildInfoList":[])") + units);
    EXPECT_TRUE(data.fleets.empty());
    EXPECT_EQ(data.researches.size(), 1u);
    EXPECT_EQ(data.routes.size(), 1u);
}

TEST_F(PlanetAnswers, OfferAWayOutOfARefusedOrder) {
    // Records which item picker was asked for; an empty value means that none was opened.
    struct : IUsingItemView {
        std::optional<UsingItemContext> opened;
        void show(UsingItemContext context, std::optional<Id>) override { opened = context; }
    } picker;
    game.screens.usingItemView.attach(picker);
    // Loads two buildings, so that a refused block with an empty building list can be shown not to
    // overwrite them.
    refresh(withYardAndLab);

    // `error` is pasted in raw after `"err_code":`, which lets the first row add members such as
    // `require_dm`. With that price, code 7 becomes an instant purchase for 250; without it, the
    // server's own text is shown. Code 79 has a text of its own in `buildInfo` only, and rows
    // without an `offer` expect no picker.
    const struct {
        std::string block, error, text;
        NoticeStyle style;
        std::optional<UsingItemContext> offer;
    } cases[] = {
        {"buildInfo", R"("7","require_dm":250,"id":"1")", fillIn(game.lang.sentence_buy_res_or_instant, 250),
         NoticeStyle::STYLE_INSTANT, UsingItemContext::ADD_RES},
        {"researchInfo", "7", "No.", NoticeStyle::STYLE_YESNO, UsingItemContext::ADD_RES},
        {"buildInfo", "62", "No.", NoticeStyle::STYLE_YESNO, UsingItemContext::OFFICER_COMMANDER},
        {"shipInfo", "63", "No.", NoticeStyle::STYLE_YESNO, UsingItemContext::SHIP_PLANNER},
        {"shipInfo", "79", "No.", NoticeStyle::STYLE_YES},
        {"buildInfo", "79", game.lang.sentence_alliance_exist, NoticeStyle::STYLE_YES},
        {"taskInfo", "79", "No.", NoticeStyle::STYLE_YES},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.block + " " + expected.error);
        // The rows share one model, so the picker, the notices and the news are cleared first;
        // otherwise a result of the previous row could satisfy the checks.
        picker.opened.reset();
        notices.shown.clear();
        data.current_news_info = {};
        refresh('"' + expected.block +
                R"(":{"status":"error","err_msg":"No.","result":{"BuildInfoList":[]},)" + R"("err_code":)" +
                expected.error + R"(},"newsInfo":)" + ok(R"({"id":1})"));

        ASSERT_EQ(notices.shown.size(), 1u);
        EXPECT_EQ(notices.lastText(), expected.text);
        EXPECT_EQ(notices.shown[0].style, expected.style);
        // The picker opens on confirmation, not with the notice. A notice may come without a
        // callback, and then there is nothing to confirm.
        if (notices.shown[0].callback)
            notices.confirm();
        EXPECT_EQ(picker.opened, expected.offer);
        EXPECT_EQ(data.buildings.size(), 2u);
        EXPECT_TRUE(data.current_news_info.unread) << "later blocks are still read";
    }
}

TEST_F(PlanetAnswers, PassAQuotedPriceOn) {
    // A `dm_msg` status is a price quote, neither success nor refusal. Its `dm` object maps keys
    // to prices, and `instant_kind` tells which block asked: 31 for research, 21 for ships.
    refresh(withYardAndLab + R"(,"researchInfo":{"status":"dm_msg","dm":{"0":"120","15":10}})");
    EXPECT_EQ(data.instant_kind, 31);
    EXPECT_EQ(std::get<SpeedUpPriceTable>(notices.shown.at(0).content),
              (SpeedUpPriceTable{{0, 120}, {15, 10}}));

    // A list of prices is read with its indices as keys, so `[7]` becomes {0, 7}. Notices pile up,
    // which puts this one at index 1.
    refresh(R"("shipInfo":{"status":"dm_msg","dm":[7]})");
    EXPECT_EQ(data.instant_kind, 21);
    EXPECT_EQ(std::get<SpeedUpPriceTable>(notices.shown.at(1).content), (SpeedUpPriceTable{{0, 7}}));
}

TEST_F(PlanetAnswers, ReadTasksEventsAndReferenceData) {
    refresh(
        R"("taskInfo":{"status":"ok","result":{"id":"3","todos":{"1011":{"status":"255"}},"rewards":{"921":"5"}},
                           "daily_tasks":{"2001":{"finished":0,"todo":{"2001":"10"},"2001":"4","rewards":[]}}},
               "newsInfo":{"status":"ok"},
               "eventInfo":{"result":[{"id":"../x","end_time":3000},{"id":"7","end_time":"2000"},{"end_time":"-5"}]},
               "descInfo":{"result":[{"id":"202","RapidFire":{"to":{"210":9}},"FleetInfo":{"base_speed2":"1,000"}}]},
               "planetsInfo":{"result":{"8":{"field_max":"200"},"addon":"5"}})");

    EXPECT_EQ(data.current_task_info->todos.at(1011).status, TaskTodo::done);
    EXPECT_EQ(data.current_task_info->rewards, (UnitCounts{{921, 5}}));
    EXPECT_EQ(data.daily_task_info.at(2001).todo, 10);
    EXPECT_EQ(data.daily_task_info.at(2001).progress, 4);
    // A news block without a result means that there is nothing unread.
    EXPECT_FALSE(data.current_news_info.unread);
    // Events are sorted by end time. The negative one counts as 0, so its time left is 0 - `now`,
    // and it comes first. The id "../x" is not a number and is left empty, but its event stays and
    // comes last.
    EXPECT_THAT(data.gameEvents, ElementsAre(Field(&GameEvent::left_time, -now), Field(&GameEvent::id, 7),
                                             Field(&GameEvent::id, std::nullopt)));
    EXPECT_EQ(game.units.SHIPINFOS.at(202).RapidFire.to.at(0).count, "9");
    EXPECT_EQ(game.units.SHIPINFOS.at(202).FleetInfo.speed[1], "1,000");
    EXPECT_EQ(game.units.PLANET_DATA.slots.at(8).field_max, 200);
    EXPECT_EQ(game.units.PLANET_DATA.addon, 5);
}

TEST_F(PlanetAnswers, MakeUpNoTaskOrEventOutOfAnEmptyOrMisshapenBlock) {
    // A task is put in place first, so that the empty block has something to clear.
    data.current_task_info = {.id = 3};
    // The event block is a single object instead of a list; its members must not be taken for
    // events.
    refresh(R"("taskInfo":)" + ok("[]") + R"(,"eventInfo":)" + ok(R"({"id":7,"title":"Raid"})"));
    EXPECT_FALSE(data.current_task_info);
    EXPECT_TRUE(data.gameEvents.empty());
}

TEST_F(PlanetAnswers, KeepTheEventsShownWhenTheirBlockIsRefused) {
    refresh(R"("eventInfo":)" + ok(R"([{"id":7,"end_time":2000}])"));
    // A refusal is reported but leaves the list alone, whereas the answer after it has no event
    // block at all and empties the list.
    refresh(R"("eventInfo":{"status":"error","err_msg":"Later."})");
    EXPECT_EQ(notices.lastText(), "Later.");
    EXPECT_THAT(data.gameEvents, ElementsAre(Field(&GameEvent::id, 7)));
    refresh(R"("newsInfo":{})");
    EXPECT_TRUE(data.gameEvents.empty()) << "an absent block empties the list";
}

TEST_F(PlanetAnswers, TellTheBaseScreenWhyItIsRedrawn) {
    struct Base : IMainView {
        const User* user = nullptr;
        // The flag is copied at the moment of each `show`, since the next order changes it: 1
        // after entering a planet, 0 after confirming a task.
        std::vector<int> switching;
        void show() override { switching.push_back(user->enterPlanetFlag); }
    } base;
    base.user = &user;
    game.screens.mainView.attach(base);

    const std::string planet = ok(R"({"itemInfo":{"holdItem":[]}})");
    exchange([&] { user.enterPlanet(2); }, planet);
    exchange([&] { user.taskConfirm(3); }, planet);
    EXPECT_THAT(base.switching, ElementsAre(1, 0));
    EXPECT_EQ(user.lastAction, 1);
    // No answer is supplied here, so `lastAction` has to change with the call itself.
    user.taskConfirm(2001);
    EXPECT_EQ(user.lastAction, 0);
}

TEST_F(PlanetAnswers, KeepIdsThatOutgrowAnInt) {
    // Cut to 32 bits this would become 705032705, so a single narrow variable on the way from the
    // answer to a record shows up.
    constexpr Id big = 5'000'000'001;
    refresh(R"("buildInfo":{"result":{"PlanetInfo":{"id":"5000000001"},"BuildInfoList":{"21":{"level":1}},
            "Planets":[{"id":5000000001}]}},
        "fleetInfo":{"FlyingFleetList":[{"id":"5000000001","acsID":5000000001}]},
        "mailInfo":{"result":{"MessageList":[{"id":"5000000001","sender":"5000000001"}]}},
        "newsInfo":{"result":{"id":5000000001}},"repairInfo":[{"id":5000000001}],
        "bookmarkInfo":{"bookmarks":{"5000000001":[1,2]}},
        "allianceInfo":{"result":{"code":"ally_shows",
            "info":{"ally_info":{"id":5000000001},"Memberlist":[{"id":"5000000001"}]}}})");

    const std::vector<Id> ids{data.current_planet_id,        data.routes.at(0).id,
                              *data.routes.at(0).acsID,      data.messages.at(0).id,
                              *data.messages.at(0).sender,   data.current_news_info.id,
                              data.repairQueue.at(0).id,     data.bookmarkInfo.at(0).id,
                              data.alliance_info.value().id, data.alliance_members.at(0).id};
    EXPECT_THAT(ids, testing::Each(big));
    EXPECT_TRUE(data.isMyPlanet(big));

    exchange([&] { user.callFleetBack(data.routes[0].id); }, ok("[]"));
    // The closing `&` makes sure that the number ends there and has not gained digits or a
    // fraction.
    EXPECT_THAT(requests.back().body, testing::HasSubstr("fleetID=5000000001&"));
}

TEST_F(PlanetAnswers, MoveAndAbandonPlanets) {
    struct : IGalaxyView {
        int opened = 0;
        void showSpace() override { ++opened; }
    } map;
    game.screens.galaxyView.attach(map);
    // Planet 5 has 7 as its moon, so moving 5 must carry 7 along to system 3.
    data.my_planets = {{.id = 5, .moon = 7}, {.id = 7, .planet_type = 3}, {.id = 12}};

    exchange(
        [&] {
            user.movePlanet(5, {2, 3, 4});
        },
        ok(R"({"planet_id":"5","galaxy":"2","system":3,"planet":4})"));
    EXPECT_EQ(data.findOwnPlanet(7)->system, 3);
    EXPECT_EQ(data.planetInfo.planet, 4);
    EXPECT_EQ(map.opened, 1);

    // Planet 99 is not in the list, yet the dark matter in its answer is taken. The next answer
    // names none, and the 30 stays.
    exchange([&] { user.abandonPlanet(99); }, ok(R"({"planet_id":99,"darkmatter":"30"})"));
    exchange([&] { user.abandonPlanet(12); }, ok(R"({"planet_id":"12"})"));
    EXPECT_FALSE(data.isMyPlanet(12));
    EXPECT_EQ(data.planetInfo.darkmatter, 30);
    // Three orders were answered, but there are only two toasts: the two abandoned planets yield
    // one between them.
    EXPECT_THAT(tools.toasts, ElementsAre(game.lang.sentence_move_planet_succeed,
                                          game.lang.sentence_abandon_planet_succeed));
    EXPECT_EQ(countRequests("page=buildings"), 3);
}

TEST_F(PlanetAnswers, FinishOnlyARepairThatWasRunning) {
    // Stands in for the open repair screen with row 6 selected. It counts as repairing only once
    // `repairStarted` has been called.
    struct : IRepairShipView {
        bool repairing = false;
        std::vector<std::optional<Seconds>> updates;
        std::optional<Id> optID() const override { return 6; }
        bool isOptRowRepairing() const override { return repairing; }
        void repairStarted(Seconds) override { repairing = true; }
        void updateRow(std::optional<Seconds> end) override { updates.push_back(end); }
    } dock;
    game.screens.repairShipView.attach(dock);

    // The order is refused, so `repairStarted` is not called, and the empty repair list that
    // follows must not be taken for a finished repair.
    exchange([&] { user.repairShip(6); }, R"({"status":"error"})");
    refresh(R"("repairInfo":[])");
    EXPECT_TRUE(dock.updates.empty());

    // The start goes through `repairStarted`, so 2000 is not among the updates. The list then
    // moves the end to 1500, and once row 6 is gone from it, an empty end marks the repair as
    // finished.
    exchange([&] { user.repairShip(6); }, ok(R"({"id":6,"end_ts":2000})"));
    refresh(R"("repairInfo":[{"id":"6","end_ts":"1500"}])");
    refresh(R"("repairInfo":[])");
    EXPECT_THAT(dock.updates, ElementsAre(1500, std::nullopt));
}

} // namespace
} // namespace vantrel
