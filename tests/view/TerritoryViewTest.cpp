#include <limits>
#include <map>

#include <gmock/gmock.h>

#include "model/data/Lang.h"
#include "model/data/LangController.h"
#include "model/data/UnitID.h"
#include "model/screens/IFleetView.h"
#include "model/screens/IVisionPath.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "support/MapSteps.h"
#include "support/TestGame.h"
#include "util/LangType.h"
#include "view/base/hud/OperationBar.h"
#include "view/kit/Kit.h"
#include "view/starmap/MiniMap.h"
#include "view/starmap/VisionPath.h"
#include "view/territory/Territory.h"
#include "view/territory/TerritoryRules.h"
#include "view/territory/TerritoryView.h"

namespace vantrel {
namespace {

using enum TouchPhase;

constexpr Seconds now = 100'000;
constexpr Id ownAlliance = 7;

/// One territory of an answer: its place, its holder and how the holder stands to the player.
struct Held {
    SystemCoord at;
    Id owner = 0;
    int relation = 0;
    std::string extra;
};

std::string territoriesAnswer(const std::vector<Held>& held) {
    std::string records;
    for (const Held& one : held)
        records += (records.empty() ? "" : ",") + std::string(R"({"galaxy":)") +
                   std::to_string(one.at.galaxy) + R"(,"system":)" + std::to_string(one.at.system) +
                   R"(,"owner_ally_id":)" + std::to_string(one.owner) + R"(,"owner_ally_name":"A)" +
                   std::to_string(one.owner) + R"(","owner_relation":)" + std::to_string(one.relation) +
                   one.extra + "}";
    return R"({"status":"ok","result":{"alliance_id":)" + std::to_string(ownAlliance) +
           R"(,"territories":[)" + records + "]}}";
}

/// A player on the territory map of a universe of 12 galaxies by 400 systems, whose server gives the
/// territories that the test lays out, one answer after another.
struct TerritoryViewTest : testing::Test, TestGame {
    TerritoryViewTest() {
        platform.clock.freeze(now);
        platform.http.setResponder([this](const HttpRequest& request) {
            requests.push_back(request);
            if (request.url.find("mode=8") != std::string::npos)
                spinnerAtRequest.push_back(spinnerShows());
            if (request.url.find("mode=8") != std::string::npos && !queued.empty()) {
                std::string body = queued.front();
                if (queued.size() > 1)
                    queued.erase(queued.begin());
                return HttpResponse{.status = 200, .body = body};
            }
            return HttpResponse{.status = 200};
        });
        game.screens.territoryView.attach(map);
        game.screens.operationBar.attach(bar);
        game.screens.miniMap.attach(mini);
        PlanetInfo& planet = game.playerData.planetInfo;
        planet.galaxy_max = 12;
        planet.system_max = 400;
        planet.galaxy = 6;
        planet.system = 200;
    }

    void open() {
        map.show();
        platform.settle();
        // The cells fade in, and take touches once they show.
        platform.advance(600);
    }
    void touch(TouchPhase phase, Point point) {
        platform.stage.touch(phase, 1, point);
        platform.step();
    }
    void tapCell(SystemCoord at) {
        const Point point = map.territoriesLayer().localToContent(territory::placeOf(at));
        touch(began, point);
        touch(ended, point);
        platform.settle();
    }
    Territory& cell(SystemCoord at) {
        Territory* found = map.findTargetTerritory(at.galaxy, at.system);
        EXPECT_TRUE(found) << at.galaxy << ":" << at.system;
        return *found;
    }
    int territoryRequests() const { return countRequests("mode=8"); }
    bool spinnerShows() {
        return std::ranges::any_of(platform.stage.look().images, [](const SeenObject& image) {
            return image.content == "res/ui/cursor2.png";
        });
    }
    bool seesText(std::string_view text) {
        return std::ranges::any_of(platform.stage.look().texts,
                                   [&](const SeenObject& seen) { return seen.content == text; });
    }
    /// A cell under the finger hands the drag over once the finger has left it.
    void drag(Point from, Point to) {
        touch(began, from);
        for (int step = 1; step <= 10; ++step)
            touch(moved, from + (to - from) * (step / 10.0));
        touch(ended, to);
        platform.settle();
    }
    std::string lastTerritoryRequest() const {
        for (auto request = requests.rbegin(); request != requests.rend(); ++request)
            if (request->url.find("mode=8") != std::string::npos)
                return request->body;
        return {};
    }

    std::vector<std::string> queued{territoriesAnswer({})};
    /// For each territory request, whether the waiting cursor showed as it went out.
    std::vector<bool> spinnerAtRequest;
    Kit kit{game};
    OperationBar bar{kit};
    MiniMap mini{kit};
    TerritoryView map{kit};
};

TEST(TerritoryLattice, WindowsCentreOnTheNearestCellAndSpanElevenRowsOfFifteen) {
    // A point halfway between two candidates goes to the one tried first.
    EXPECT_EQ(territory::nearest({60, 102}), (SystemCoord{1, 1}));
    EXPECT_EQ(territory::nearest({20, 34}), (SystemCoord{0, 0}));
    EXPECT_EQ(territory::nearest(territory::placeOf({5, 7})), (SystemCoord{5, 7}));

    const auto window = territory::windowAround({10, 10});
    ASSERT_EQ(window.size(), 165u);
    EXPECT_EQ(window.front(), (SystemCoord{-3, 5}));
    EXPECT_EQ(window[14], (SystemCoord{25, 5})) << "odd rows reach one step further right";
    EXPECT_EQ(window[15], (SystemCoord{-4, 6}));
    EXPECT_EQ(window[29], (SystemCoord{24, 6}));
    EXPECT_TRUE(std::ranges::all_of(window, [](SystemCoord c) { return (c.galaxy + c.system) % 2 == 0; }));

    const auto rect = territory::requestAround({3, 398}, 12, 400);
    EXPECT_EQ((std::array{rect.galaxyLeft, rect.galaxyRight, rect.systemLeft, rect.systemRight}),
              (std::array{1, 12, 393, 400}));

    // Far out, the centre is still a cell, whose window and neighbours lie far out too.
    constexpr int farthest = std::numeric_limits<int>::max();
    for (const SystemCoord far : {SystemCoord{farthest, farthest}, SystemCoord{-farthest, -farthest}}) {
        const SystemCoord centre = territory::nearest(territory::placeOf(far));
        for (const SystemCoord c : territory::windowAround(centre))
            EXPECT_FALSE((Universe{12, 400}.holds(c))) << c.galaxy << ":" << c.system;
        for (const SystemCoord c : territory::neighbours(centre))
            EXPECT_FALSE((Universe{12, 400}.holds(c))) << c.galaxy << ":" << c.system;
    }
}

TEST_F(TerritoryViewTest, AJumpBeyondTheUniverseLeavesTheMapWhereItIs) {
    constexpr int farthest = std::numeric_limits<int>::max();
    open();
    const auto centre = map.centre();
    for (const SystemCoord place :
         {SystemCoord{farthest, farthest}, SystemCoord{-farthest, 4}, SystemCoord{13, 5}}) {
        map.jumpToCoords(place.galaxy, place.system, 0);
        platform.settle();
        EXPECT_EQ(map.centre(), centre) << place.galaxy << ":" << place.system;
    }
    EXPECT_EQ(territoryRequests(), 1);
    EXPECT_FALSE(map.pendingDetail());
}

TEST_F(TerritoryViewTest, OpensOnThePlanetAsksOnceAndAShortDragAsksNothing) {
    open();
    EXPECT_EQ(bar.scene(), SceneName::TERRITORY_SCENE);
    EXPECT_FALSE(platform.stage.isMultiTouch());
    EXPECT_EQ(territoryRequests(), 1);
    // The universe is narrower than the window, so only galaxies 1 to 12 have cells.
    for (const auto& [at, drawn] : map.drawnCells())
        EXPECT_TRUE(at.galaxy >= 1 && at.galaxy <= 12) << at.galaxy;
    EXPECT_THAT(lastTerritoryRequest(), testing::HasSubstr("galaxyLeft=1&galaxyRight=12"));

    const Point from{300, 300};
    touch(began, from);
    touch(moved, from + Point{5, 5});
    touch(moved, from + Point{10, 10});
    touch(ended, from + Point{10, 10});
    platform.settle();
    EXPECT_EQ(territoryRequests(), 1) << "the same centre makes no cell";

    map.close();
    EXPECT_TRUE(platform.stage.isMultiTouch());
}

TEST_F(TerritoryViewTest, OnlyTheFirstOpeningAndALongMoveShowTheWaitingCursor) {
    // Galaxy 6 lies far from the middle of the universe, but a short drag there is still short.
    game.playerData.planetInfo.galaxy_max = 60;
    open();
    drag({300, 300}, {100, 300});
    const int afterShort = map.centre()->galaxy;
    ASSERT_GT(afterShort, 6);
    // Well over ten galaxies to the right: the old centre is far from the rectangle now asked for.
    drag({780, 300}, {20, 300});
    ASSERT_GT(map.centre()->galaxy, afterShort + 10);
    EXPECT_EQ(spinnerAtRequest, (std::vector{true, false, true}));
    EXPECT_FALSE(spinnerShows()) << "the answer takes the cursor away";
}

TEST_F(TerritoryViewTest, ATapOnAFilledCellOpensItsDetailAndASecondTapClosesIt) {
    queued = {territoriesAnswer({{{6, 200}, 30, 3, R"(,"outpost_type":4,"level":2)"}})};
    open();
    tapCell({8, 200});
    EXPECT_FALSE(map.detail().isOpen()) << "an empty cell does nothing";
    tapCell({6, 200});
    EXPECT_TRUE(map.detail().isOpen());
    EXPECT_EQ(map.detail().lastTimeSelectTerritory(), (SystemCoord{6, 200}));
    tapCell({6, 200});
    EXPECT_FALSE(map.detail().isOpen());
}

TEST_F(TerritoryViewTest, ARefreshOpensItsCellWithItsAnswerOrNotAtAll) {
    const std::string held = territoriesAnswer({{{6, 200}, 30, 3}});
    queued = {held};
    open();
    map.refreshTerritory(6, 200);
    platform.settle();
    EXPECT_TRUE(map.detail().isOpen());
    EXPECT_FALSE(map.pendingDetail());

    // An answer without the cell, or a refusal, ends the wait: the cell's data coming later, when
    // the player is elsewhere on the map, opens nothing.
    for (const std::string& answer : {territoriesAnswer({}), std::string(R"({"status":"error"})")}) {
        queued = {answer, held};
        map.refreshTerritory(6, 200);
        platform.settle();
        EXPECT_FALSE(map.detail().isOpen()) << answer;
        EXPECT_FALSE(map.pendingDetail()) << answer;

        map.drawWindow({}, {{6, 200}});
        platform.settle();
        EXPECT_TRUE(cell({6, 200}).isFilledData());
        EXPECT_FALSE(map.detail().isOpen()) << answer;
    }
}

TEST_F(TerritoryViewTest, AWaitedDetailOpensInPlaceOfTheOneThePlayerOpenedMeanwhile) {
    queued = {territoriesAnswer({{{8, 200}, 30, 3}})};
    open();
    // The answer that fills the waited cell comes after the player has opened another, which does
    // not forget it.
    map.expect(PendingDetail{6, 200, 4});
    tapCell({8, 200});
    ASSERT_TRUE(map.detail().isOpen());
    TerritoryInfo waited;
    waited.galaxy = 6;
    waited.system = 200;
    waited.owner_ally_id = 30;
    waited.owner_relation = OwnerRelation::enemy;
    map.fillTerritories({waited});
    EXPECT_TRUE(map.detail().isOpen());
    EXPECT_EQ(map.detail().lastTimeSelectTerritory(), (SystemCoord{6, 200}));
    EXPECT_FALSE(map.pendingDetail());
}

TEST_F(TerritoryViewTest, AJumpDropsTheFleetPathsAndOpensItsCellOnceItsDataArrives) {
    struct : IVisionPath {
        void removeSelf() override { ++removed; }
        int removed = 0;
    } paths;
    game.screens.visionPath.attach(paths);
    open();
    // A position within the system names the cell, whose one detail opens.
    queued = {territoriesAnswer({{{4, 100}, 30, 3}})};
    map.jumpToCoords(4, 100, 3);
    platform.settle();
    EXPECT_EQ(paths.removed, 1);
    EXPECT_EQ(map.centre(), (SystemCoord{4, 100}));
    EXPECT_TRUE(map.detail().isOpen());
    EXPECT_EQ(map.detail().lastTimeSelectTerritory(), (SystemCoord{4, 100}));
}

TEST_F(TerritoryViewTest, ARefreshAcrossTheWindowAsksAroundItsCentre) {
    game.playerData.planetInfo.galaxy_max = 60;
    game.playerData.planetInfo.galaxy = 30;
    open();
    const SystemCoord middle = *map.centre();
    ASSERT_EQ(middle.galaxy, 30);
    // The last cell listed lies at the right; a cell made at the far left is outside its rectangle.
    map.drawWindow({}, {{middle.galaxy - 14, middle.system}, {middle.galaxy + 14, middle.system}});
    platform.settle();
    EXPECT_THAT(lastTerritoryRequest(), testing::HasSubstr("galaxyLeft=15&galaxyRight=45"));
    // Cells that its rectangle covers: it asks around the last of them.
    map.drawWindow({}, {{middle.galaxy + 1, middle.system + 1}, {middle.galaxy + 4, middle.system}});
    platform.settle();
    EXPECT_THAT(lastTerritoryRequest(), testing::HasSubstr("galaxyLeft=19&galaxyRight=49"));
}

TEST_F(TerritoryViewTest, AColourWonLaterGoesOnlyToCellsTheAllianceStillHolds) {
    game.accountCache.setTerritorySchema("alliance");
    // Alliance 20 holds two cells and is sixth; five alliances of three cells take the colours.
    std::vector<Held> first{{{6, 200}, 20, 3}, {{2, 200}, 20, 3}};
    for (const SystemCoord around : territory::neighbours({6, 200}))
        first.push_back({around, 11 + static_cast<Id>(first.size() % 5), 3});
    for (Id other = 11; other <= 15; ++other)
        for (int i = 0; i < 3; ++i)
            first.push_back({{int(other) - 10 + 2 * i % 2, 210 + i * 2 + int(other) % 2}, other, 3});
    queued = {territoriesAnswer(first)};
    open();
    ASSERT_EQ(cell({6, 200}).hexBgSrc(), TerritoryColors::otherAllianceBg);
    ASSERT_EQ(cell({2, 200}).hexBgSrc(), TerritoryColors::otherAllianceBg);

    // The cell at 2:200 goes to alliance 30, and the five leave the answer: 20 and 30 win colours.
    queued = {territoriesAnswer({{{6, 200}, 20, 3}, {{2, 200}, 30, 3}})};
    map.drawWindow({}, {{2, 200}});
    platform.settle();
    const std::string colourOf20 = map.colorSlots().getTerritoryColor(20);
    ASSERT_NE(colourOf20, TerritoryColors::otherAllianceBg);
    EXPECT_EQ(cell({6, 200}).info().hexBgSrc, colourOf20);
    EXPECT_EQ(cell({2, 200}).info().hexBgSrc, map.colorSlots().getTerritoryColor(30));
}

TEST_F(TerritoryViewTest, ColoursCountedBeforeTheMapOpensDoNotCarryOver) {
    game.accountCache.setTerritorySchema("alliance");
    // Counts from before the opening put alliance 99 first and 30 second; the territories hold only
    // 30, which so takes the first colour, not the second.
    map.loadAllianceTerritory({{99, {.id = 99, .num = 9}}, {30, {.id = 30, .num = 5}}});
    queued = {territoriesAnswer({{{6, 200}, 30, 3}})};
    open();
    EXPECT_EQ(cell({6, 200}).info().hexBgSrc, TerritoryColors::territoryBg[0]);
}

TEST_F(TerritoryViewTest, BorderLinesTakeTheHoldersColourWhateverTheSchemaDraws) {
    game.accountCache.setTerritorySchema("level");
    queued = {territoriesAnswer({{{6, 200}, 30, 3, R"(,"level":6)"}, {{2, 200}, ownAlliance, 1}})};
    open();
    ASSERT_EQ(cell({6, 200}).hexBgSrc(), "res/ui/activity_4_hex.png");
    std::map<std::string, int> lines;
    for (const SeenObject& image : platform.stage.look().images)
        if (image.content.find("/line_") != std::string::npos)
            ++lines[image.content];
    // Each lone cell is ringed by six sides: the enemy's in its alliance's colour, the own in green.
    const std::string colourOf30 = map.colorSlots().getTerritoryColor(30);
    ASSERT_EQ(colourOf30.rfind("res/ui/", 0), 0u);
    EXPECT_EQ(lines, (std::map<std::string, int>{{"res/ui/line_" + colourOf30.substr(7), 6},
                                                 {"res/ui/line_green_hex.png", 6}}));
}

TEST_F(TerritoryViewTest, APlayerWithoutAllianceMayApplyToAHolderFromItsCellAndItsNebula) {
    game.playerData.criticalTerritory = {{8, 200}};
    queued = {territoriesAnswer({{{6, 200}, 30, 3}, {{8, 200}, 30, 3}, {{4, 200}, 1, 3}})};
    open();
    struct Case {
        SystemCoord at;
        bool offered;
    };
    for (const Case c : {Case{{6, 200}, true}, Case{{8, 200}, true}, Case{{4, 200}, false}}) {
        tapCell(c.at);
        ASSERT_TRUE(map.detail().isOpen()) << c.at.galaxy;
        const auto images = platform.stage.look().images;
        const bool offered = std::ranges::any_of(images, [](const SeenObject& image) {
            return image.content == "res/ui/starview_join_alliance1_y.png";
        });
        EXPECT_EQ(offered, c.offered) << c.at.galaxy << ":" << c.at.system;
        tapCell(c.at);
    }
}

TEST_F(TerritoryViewTest, AMissionFromACellWantsAShipyardAndThenOpensTheWizardOnIt) {
    struct : IFleetView {
        std::optional<MissionTarget> target;
        int shown = 0;
        void setMissionInfo(const MissionTarget& given) override { target = given; }
        void show(FleetMode) override { ++shown; }
    } wizard;
    game.screens.fleetView.attach(wizard);
    game.playerData.criticalTerritory = {{8, 200}};
    queued = {territoriesAnswer(
        {{{6, 200}, 30, 3, R"(,"outpost_type":4)"}, {{8, 200}, 30, 3, R"(,"outpost_type":5)"}})};
    open();
    const auto order = [&](SystemCoord at, const std::string& label) {
        tapCell(at);
        for (const SeenObject& text : platform.stage.look().texts)
            if (text.content == label) {
                touch(began, text.bounds.centre());
                touch(ended, text.bounds.centre());
                return;
            }
        FAIL() << "no order " << label;
    };

    order({6, 200}, game.lang.word_occupy);
    EXPECT_TRUE(seesText(game.lang.sentence_build_shipyard_first));
    EXPECT_EQ(wizard.shown, 0);

    kit.noticeView.close();
    map.removeItemDetail();
    game.playerData.buildings = {{.type_id = UnitID::SHIPYARD, .level = 1}};
    order({6, 200}, game.lang.word_occupy);
    EXPECT_EQ(wizard.shown, 1);
    ASSERT_TRUE(wizard.target);
    EXPECT_EQ(wizard.target->mission, UnitID::mission::ATTACK);
    EXPECT_EQ((SystemCoord{wizard.target->galaxy, wizard.target->system}), (SystemCoord{6, 200}));
    EXPECT_EQ(wizard.target->type, 4);

    // An exploration, like every mission from a cell, names the cell's own type.
    map.removeItemDetail();
    order({8, 200}, game.lang.word_explore);
    ASSERT_EQ(wizard.shown, 2);
    EXPECT_EQ(wizard.target->mission, UnitID::mission::EXPLORE);
    EXPECT_EQ(wizard.target->planet, UnitID::EXPLORE_PLANET_ID);
    EXPECT_EQ(wizard.target->type, 5);
}

TEST_F(TerritoryViewTest, WhenAFleetInSightArrivesItsCellAndNeighboursAreAskedForAgain) {
    VisionPath paths{game};
    game.screens.visionPath.attach(paths);
    queued = {territoriesAnswer({{{6, 200}, 30, 3}})};
    open();
    const int asked = territoryRequests();
    game.playerData.visionInfo = {{.fleet_id = 1, .path = {{2, 200}, {6, 200}}, .directionEndTS = now}};

    // The leg has ended: the paths go, the vision is asked for again, and its answer draws them.
    paths.refresh();
    paths.showPath();
    platform.settle();
    EXPECT_EQ(territoryRequests(), asked + 1);
    EXPECT_TRUE(cell({6, 200}).isFilledData()) << "the cell made anew takes the fresh answer";
    for (const SystemCoord next : territory::neighbours({6, 200}))
        EXPECT_TRUE(map.findTargetTerritory(next.galaxy, next.system)) << next.galaxy << ":" << next.system;

    // A vision answer soon after the window was drawn draws the paths only.
    paths.refresh();
    map.setLastRequestSystemsDataTS(now);
    paths.showPath();
    platform.settle();
    EXPECT_EQ(territoryRequests(), asked + 1);
}

TEST_F(TerritoryViewTest, ABarAlreadyOverOnTheDeviceClockOnlyShows) {
    const std::string abandoned = R"(,"abandon_time_left":30,"abandon_start_ts":)" +
                                  std::to_string(now - 600) + R"(,"abandon_end_ts":)" +
                                  std::to_string(now - 5);
    const std::string contested = R"(,"occupy_start_ts":)" + std::to_string(now - 600) +
                                  R"(,"occupy_end_ts":)" + std::to_string(now - 5) +
                                  R"(,"compete_relation":1)";
    queued = {territoriesAnswer({{{6, 200}, 30, 3, abandoned}, {{8, 200}, 30, 3, contested}})};
    open();
    tapCell({8, 200});
    ASSERT_TRUE(map.detail().isOpen());
    platform.advance(3000);
    platform.settle();
    EXPECT_EQ(territoryRequests(), 1);
    EXPECT_TRUE(map.detail().isOpen());
}

TEST_F(TerritoryViewTest, TheRivalAndThePeaceAreNamedInEachLanguagesOwnWords) {
    const std::string contested = R"(,"occupy_start_ts":)" + std::to_string(now - 600) +
                                  R"(,"occupy_end_ts":)" + std::to_string(now + 600) +
                                  R"(,"compete_ally_id":9,"compete_ally_name":"Rivals","compete_relation":3)";
    queued = {
        territoriesAnswer({{{6, 200}, 30, 3, contested}, {{8, 200}, 30, 3, R"(,"peace_time_left":3600)"}})};
    struct Case {
        std::string_view code, rival, peace;
    };
    for (const Case& expected : {
             Case{LangType::enUS, "Rival Alliance", "Peace time left"},
             {LangType::ruRU, "Альянс-соперник", "Мир продлится ещё"},
             {LangType::deDE, "Rivalisierende Allianz", "Frieden endet in"},
             {LangType::frFR, "Alliance rivale", "Fin de la paix dans"},
             {LangType::zhCN, "竞争联盟", "和平剩余时间"},
             {LangType::zhTW, "競爭聯盟", "和平剩餘時間"},
         }) {
        SCOPED_TRACE(expected.code);
        game.langController.setUserLang(expected.code);
        open();
        tapCell({6, 200});
        EXPECT_TRUE(seesText(expected.rival));
        map.removeItemDetail();
        tapCell({8, 200});
        EXPECT_TRUE(seesText(expected.peace));
        map.reset();
    }
}

TEST_F(TerritoryViewTest, ADetailWithItsGuardsKeepsBelowTheTopBarAndMovesOnlyWhenItMust) {
    // Two rows above the middle, one cell stands at the screen's top, and a drag moves it; the others
    // stand in the middle and one row below it.
    constexpr SystemCoord high{5, 197}, middleCell{6, 200}, low{5, 201};
    const std::string guarded = R"(,"npc_num":3,"level":2)";
    queued = {
        territoriesAnswer({{high, 30, 3, guarded}, {middleCell, 30, 3, guarded}, {low, 30, 3, guarded}})};
    open();
    const auto boundsOf = [this](std::string_view picture) {
        for (const SeenObject& image : platform.stage.look().images)
            if (image.content == picture)
                return image.bounds;
        ADD_FAILURE() << picture;
        return Rect{};
    };
    const double barFoot = boundsOf("res/ui/territory_top_panel_bg.png").bottom();
    enum class Place { belowCell, clearOfBar, besideCell, aboveFoot };
    struct Case {
        SystemCoord at;
        double height;
        Place place;
    };
    // With the facts just over the screen's top, so that the usual move to below the cell clears
    // the bar; lower, where they clear the screen's top but the guards not the bar; so high that the
    // usual move leaves the guards under the bar; in the middle, where the whole detail fits; and
    // low, where its foot would go under the chat strip.
    for (const Case c : {Case{high, 36, Place::belowCell}, Case{high, 86, Place::clearOfBar},
                         Case{high, 4, Place::clearOfBar}, Case{middleCell, 240, Place::besideCell},
                         Case{low, 308, Place::aboveFoot}}) {
        const Point middle{400, 240};
        if (const double by = c.height - cell(c.at).layer().localToContent({}).y; std::abs(by) > 1)
            drag(middle, middle + Point{0, by});
        platform.advance(600);
        const double centre = cell(c.at).layer().localToContent({}).y;
        ASSERT_NEAR(centre, c.height, 15) << "a drag starts once the finger has moved a little";
        // What a tap does; the highest cell's middle lies under the bar.
        map.toggleDetail(cell(c.at));
        platform.settle();
        ASSERT_TRUE(map.detail().isOpen()) << centre;
        const double guards = boundsOf("res/ui/space_item_info_npc_refresh_bg.png").y;
        const double facts = boundsOf("res/ui/space_item_info_bg.png").y;
        EXPECT_GE(guards, barFoot - 0.5) << "cell at " << centre;
        EXPECT_GT(facts, guards) << "the guards stand above the facts";
        switch (c.place) {
        case Place::belowCell: EXPECT_NEAR(facts, centre + 51, 1) << "cell at " << centre; break;
        case Place::clearOfBar: EXPECT_NEAR(guards, barFoot, 1) << "cell at " << centre; break;
        case Place::besideCell: EXPECT_NEAR(facts, centre - 51, 1) << "cell at " << centre; break;
        case Place::aboveFoot: EXPECT_NEAR(facts + 200, centre + 90, 1) << "cell at " << centre; break;
        }
        map.removeItemDetail();
    }
}

TEST_F(TerritoryViewTest, ATouchOnTheDarkMatterAsksForTheStoreOnceAsItBegins) {
    DarkMatterTouch store;
    const StoreAsks asks = store.run(*this, [this] { open(); });
    EXPECT_EQ(asks.began, 1);
    EXPECT_EQ(asks.ended, 1);
}

TEST_F(TerritoryViewTest, BesideTheListOfFleetsInSightTheDetailKeepsOffTheContestBar) {
    const std::string contested = R"(,"occupy_start_ts":)" + std::to_string(now - 600) +
                                  R"(,"occupy_end_ts":)" + std::to_string(now + 600) +
                                  R"(,"compete_relation":3)";
    queued = {territoriesAnswer({{{5, 199}, 30, 3, contested}})};
    game.playerData.visionInfo = {{.fleet_id = 1,
                                   .player = "Draven",
                                   .fleet_mess = 2,
                                   .troops = {{204, 5}},
                                   .endCoords = SystemCoord{5, 199}}};
    open();
    tapCell({5, 199});
    ASSERT_TRUE(map.detail().isOpen());
    platform.advance(1000);
    const auto boundsOf = [this](std::string_view picture) {
        for (const SeenObject& image : platform.stage.look().images)
            if (image.content == picture)
                return image.bounds;
        ADD_FAILURE() << picture;
        return Rect{};
    };
    const Rect list = boundsOf("res/ui/outpost_troops_bg.png");
    const Rect facts = boundsOf("res/ui/space_item_info_bg_l.png");
    const Rect orders = boundsOf("res/ui/item_ops_bg.png");
    const Rect bar = boundsOf("res/ui/outpost_progress_bg_red.png");
    EXPECT_GE(facts.x, list.right() - 0.5);
    EXPECT_LT(facts.right(), bar.centre().x) << "the facts keep off the middle of the bar";
    EXPECT_GT(orders.x, bar.centre().x) << "the orders keep off the middle of the bar";
}

TEST_F(TerritoryViewTest, AnOwnFleetsSmallerDetailShowsTheAllianceAppliedToOnlyOnceItIsThePlayers) {
    PlayerData& player = game.playerData;
    player.current_user_name = "Me";
    // While an application waits, the record is the alliance applied to.
    player.alliance_info = AllianceRecord{.id = 40, .name = "Applied"};
    player.isWaitingApply = true;
    open();
    const VisionEntry own{.fleet_id = 5,
                          .player = "Me",
                          .alliance = "Applied",
                          .fleet_mission = UnitID::mission::TRANSPORT,
                          .path = {{6, 200}, {8, 200}},
                          .directionEndTS = now + 60};
    map.showVisionInfoDetail(own);
    platform.advance(500);
    EXPECT_TRUE(seesText("N/A"));
    EXPECT_FALSE(seesText("Applied"));
    // Here the detail is drawn at nine tenths of its size on the star map, still whole on the screen.
    for (const SeenObject& image : platform.stage.look().images)
        if (image.content == "res/ui/vision_info_bg_l.png") {
            EXPECT_NEAR(image.bounds.width, 270, 0.5);
            EXPECT_LE(image.bounds.right(), 800);
        }

    player.isWaitingApply = false;
    player.isNoAlliance = false;
    map.showVisionInfoDetail(own);
    platform.advance(500);
    EXPECT_TRUE(seesText("Applied"));
}

TEST_F(TerritoryViewTest, TheLogoutClosesTheMapAndForgetsWhatWasWanted) {
    queued = {territoriesAnswer({{{6, 200}, 30, 3}})};
    open();
    map.expect(PendingDetail{4, 100, 0});
    kit.closeAllScreens();
    EXPECT_FALSE(map.isShowing());
    EXPECT_TRUE(platform.stage.isMultiTouch());
    EXPECT_FALSE(map.pendingDetail());
    EXPECT_EQ(map.centre(), std::nullopt);
    EXPECT_EQ(platform.stage.nextChange(), std::nullopt) << "no timer outlives the map";
}

} // namespace
} // namespace vantrel
