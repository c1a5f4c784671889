/*
 * Runs answers about the galaxy, the star and territory maps, bookmarks and the fortress through
 * the request methods and checks what the maps and the player data receive. Many answers count
 * just for the screen that is showing, so the tests set the scene or attach a view first and then
 * send the request. Numbers, flags and lists come in several JSON forms, and the expected values
 * show how each one is read. Two further tests hand a callback to the request and check when it is
 * called and with what.
 */
#include "model/answers/AnswerTest.h"
#include "model/screens/IFortressView.h"
#include "model/screens/IGalaxyView.h"
#include "model/screens/IOperationBar.h"
#include "model/screens/IStarView.h"
#include "model/screens/ITerritoryView.h"

namespace vantrel {
namespace {

// The bar tells the game which scene is showing, the planet scene unless a test changes it. The
// territory map is attached in every test, so a call to it can be noticed even where none is
// expected.
struct MapAnswers : AnswerTest {
    struct : IOperationBar {
        SceneName shown = SceneName::PLANET_SCENE;
        SceneName scene() const override { return shown; }
    } bar;
    struct : ITerritoryView {
        AllianceTerritoryCount counts;
        std::vector<TerritoryInfo> tiles;
        std::vector<SystemCoord> redrawn;
        void refreshTerritory(int galaxy, int system) override { redrawn.push_back({galaxy, system}); }
        void loadAllianceTerritory(const AllianceTerritoryCount& given) override {
            counts = given;
            counted = true;
        }
        // Tells a call with an empty table from no call at all, which the table alone could not
        // show.
        bool counted = false;
        void fillTerritories(const std::vector<TerritoryInfo>& given) override { tiles = given; }
    } territories;

    MapAnswers() {
        game.screens.operationBar.attach(bar);
        game.screens.territoryView.attach(territories);
    }
};

TEST_F(MapAnswers, TheGalaxyPageIsTakenOnlyForTheSystemShown) {
    struct : IGalaxyView {
        int draws = 0;
        // The map shows system 1:6 throughout, and answers are measured against that.
        std::optional<SystemCoord> currentSystem() const override { return SystemCoord{1, 6}; }
        void show() override { ++draws; }
    } map;
    game.screens.galaxyView.attach(map);
    const auto answerWith = [&](const std::string& result) {
        exchange([&] { user.getGalaxy(); }, ok(result));
    };

    // The coordinates arrive as text and must still match 1:6. Entry 254 goes to the pirates and
    // not to the planets, which leaves two planets. On planet 3, has_moon "12" reads as true,
    // in_ally "0" as false and battle_flag "-1" as the number -1.
    answerWith(R"({"galaxy":"1","system":"6","planets":{"254":{"npc_level":"3"},"4":{"id":"80"},
        "3":{"class":["noob"],"derbis":{"metal":"5"},"has_moon":"12","in_ally":"0","battle_flag":"-1"}}})");
    // This answer is for 1:5 and is ignored as a whole: the map is not drawn again and the two
    // planets stay.
    answerWith(R"({"galaxy":1,"system":5,"planets":[]})");
    EXPECT_EQ(map.draws, 1);
    ASSERT_EQ(data.planets.size(), 2u);
    const GalaxyPlanet& planet = *data.getPlanetInfo(3);
    EXPECT_TRUE(planet.isNoob && planet.has_moon);
    EXPECT_EQ(planet.derbis->metal, 5);
    EXPECT_EQ(planet.in_ally, false);
    EXPECT_EQ(planet.battle_flag, -1);
    EXPECT_FALSE(data.getPlanetInfoById(80)->derbis);
    EXPECT_EQ(data.getNPCInfo(GalaxyNpc::pirates)->npc_level, 3);

    // Without coordinates the answer still empties the planets and the pirates, but it does not
    // draw the map.
    answerWith(R"({"planets":[]})");
    EXPECT_TRUE(data.planets.empty() && data.npcs.empty());
    EXPECT_EQ(map.draws, 1);
}

/// The planet detail holds the rank's place with a turning cursor till it hears, so it must hear also
/// when no rank comes: neither from an answer that is not one, nor from a network that gives up.
TEST_F(MapAnswers, APlanetsRankIsHeardOnceWhetherOrNotItArrives) {
    std::vector<std::optional<std::string>> heard;
    const auto ask = [&] {
        user.getPlanetRank(4, 200, 2, [&](const std::optional<std::string>& rank) { heard.push_back(rank); });
    };
    exchange(ask, ok(R"({"player_rank":9})"));
    exchange(ask, "<html>");
    neverAnswered(ask);
    // Three requests give exactly three calls. The number 9 arrives as text, and both kinds of
    // failure arrive as no value.
    EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{"9", std::nullopt, std::nullopt}));
}

TEST_F(MapAnswers, SolarSystemsAreTakenOnlyOnTheStarMap) {
    struct : IStarView {
        std::vector<SolarSystemRecord> cells;
        void fillSolarSystems(const std::vector<SolarSystemRecord>& given) override { cells = given; }
    } stars;
    game.screens.starView.attach(stars);
    const std::string answer = R"({"status":"ok","pirate":{"level":"4"},"result":{
        "a":{"owner_ally_id":"7","owner_ally_name":"Seven","mines":{"6":{"res_type":"921"}},"planets":{
            "2":{"title_info":{"title_id":"101","title_name":"Emperor"}},"300":{"state":"1","detail":{"titles":[]}},
            "1":{"in_ally":true},"3":{"in_ally":"0"},"4":{"in_ally":false},"5":{"in_ally":0}}},
        "b":{"owner_ally_id":7,"planets":[],"npc_fleet":{"204":3}},"c":{"owner_ally_id":"0"}}})";
    // The planet scene is showing, so nothing of this answer is taken, not even the pirate level,
    // which stands outside the result.
    exchange([&] { user.getSolarSystems(); }, answer);
    EXPECT_TRUE(stars.cells.empty());
    EXPECT_EQ(data.pirate.level, 0);

    bar.shown = SceneName::STARVIEW_SCENE;
    exchange([&] { user.getSolarSystems(); }, answer);
    ASSERT_EQ(stars.cells.size(), 3u);
    const auto& planets = stars.cells[0].planets;
    // Six entries were sent and five remain: entry 300 is no planet but becomes the arena of its
    // system.
    EXPECT_EQ(planets.size(), 5u);
    EXPECT_EQ(planets.at(2).title_info->title_id, 101);
    // Only true, false and the text "0" say whether the owner is a member.
    EXPECT_EQ(planets.at(1).in_ally, true);
    EXPECT_EQ(planets.at(3).in_ally, false);
    EXPECT_EQ(planets.at(4).in_ally, false);
    EXPECT_EQ(planets.at(5).in_ally, std::nullopt);
    EXPECT_EQ(stars.cells[0].mines.at(6).res_type, 921);
    // The arena's title list is empty yet counts as present, while the emperors were not sent and
    // do not.
    EXPECT_TRUE(stars.cells[0].arena.value().titles && !stars.cells[0].arena->emperors);
    EXPECT_EQ(stars.cells[1].npc_fleet["204"].toInt(), 3);
    EXPECT_EQ(stars.cells[1].owner_ally_name, "") << "a holder that the server leaves unnamed is not N/A";
    EXPECT_EQ(data.pirate.level, 4);
    // The territory map chooses its colours from its own answers: the systems' holders count for none.
    EXPECT_FALSE(territories.counted);
}

TEST_F(MapAnswers, TerritoriesAreRelatedToThePlayersAlliance) {
    bar.shown = SceneName::TERRITORY_SCENE;
    // Switches off the warfare mark alone; the resource mark keeps its default, which is on.
    game.accountCache.setTerritoryMark({.warfare = false});
    exchange([&] { user.getTerritories(1, 2, 1, 2); }, ok(R"({"alliance_id":"4","territories":[
        {"owner_ally_id":4,"compete_ally_id":"9","res_type":"902"},{"owner_ally_id":"9"},{"owner_ally_id":0},
        {"owner_ally_id":12,"owner_relation":2}]})"));

    // Only the server knows an ally; every alliance but the player's own counts for the colours.
    const auto held = [](int relation) { return Field(&TerritoryInfo::owner_relation, relation); };
    // The player's alliance is 4, so a system held by 4 gets relation 1. Holder 9 is another
    // alliance and gets 3, holder 0 is nobody and gets 0, and holder 12 keeps the 2 that the
    // server sent.
    ASSERT_THAT(territories.tiles, ElementsAre(held(1), held(3), held(0), held(2)));
    EXPECT_EQ(territories.tiles[0].compete_relation, 3);
    EXPECT_EQ(territories.tiles[0].resID, 902);
    EXPECT_EQ(territories.tiles[2].owner_ally_name, "N/A");
    EXPECT_EQ(territories.tiles[2].ally, "N/A");
    EXPECT_FALSE(territories.tiles[1].ally);
    // Of the holders 4, 9, 0 and 12 the table has 9 and 12: the player's own alliance and the
    // empty holder are left out.
    EXPECT_THAT(territories.counts, ElementsAre(testing::Key(9), testing::Key(12)));
    EXPECT_TRUE(data.territoryShowResourceIcon && !data.territoryShowWarfare);
}

TEST_F(MapAnswers, AnAbandonedSystemIsRedrawnOnTheMapThatIsShown) {
    struct : IStarView {
        std::vector<SystemCoord> redrawn;
        void refreshOutpost(int galaxy, int system) override { redrawn.push_back({galaxy, system}); }
    } stars;
    game.screens.starView.attach(stars);
    using enum SceneName;
    // Each scene gets its own system number: 1 for the planet scene, 2 for the star map, 3 for the
    // territory map. The redrawn coordinates thus show which answer reached which map, and 4:1
    // must reach neither. They come from the answer, as the request is sent with 0 and 0.
    for (int system = 1; const SceneName scene : {PLANET_SCENE, STARVIEW_SCENE, TERRITORY_SCENE}) {
        bar.shown = scene;
        exchange([&] { user.abandonSystem(0, 0); },
                 ok(R"({"galaxy":"4","system":)" + std::to_string(system++) + "}"));
    }
    EXPECT_THAT(stars.redrawn, ElementsAre(SystemCoord{4, 2}));
    EXPECT_THAT(territories.redrawn, ElementsAre(SystemCoord{4, 3}));
}

TEST_F(MapAnswers, BookmarksKeepTheServersOrder) {
    // Key 9 is sent before key 2 and must stay first, so the entries may not be sorted by id. Each
    // array is read by position: the second value is s, the third p and the fifth the name, which
    // becomes "N/A" when the array is too short.
    exchange([&] { user.newGalaxyBookmark({}); },
             ok(R"({"bookmarks":{"9":["3",7],"2":[1,2,"3",2,"Home"]}})"));
    ASSERT_THAT(data.bookmarkInfo, ElementsAre(Field(&ServerBookmark::id, 9), Field(&ServerBookmark::id, 2)));
    EXPECT_EQ(data.bookmarkInfo[0].name, "N/A");
    EXPECT_EQ(data.bookmarkInfo[0].s, 7);
    EXPECT_EQ(data.bookmarkInfo[1].p, 3);
    EXPECT_EQ(data.bookmarkInfo[1].name, "Home");
}

TEST_F(MapAnswers, BookmarksSentAsAListHaveIdsFromZero) {
    exchange([&] { user.newGalaxyBookmark({}); }, ok(R"({"bookmarks":[[3,7],[1,2]]})"));
    // A list has no keys, so the position serves as the id, starting at 0.
    EXPECT_THAT(data.bookmarkInfo, ElementsAre(Field(&ServerBookmark::id, 0), Field(&ServerBookmark::id, 1)));
}

TEST_F(MapAnswers, TheWarAlwaysListsThePlayersAllianceAndItsEndClosesTheScreen) {
    struct : IFortressView {
        std::optional<FortressWarInfo> war;
        void showBattle(const FortressWarInfo& info) override { war = info; }
        bool isShowing() const override { return war.has_value(); }
        void closeButtonCallback() override { war.reset(); }
    } fortress;
    game.screens.fortressView.attach(fortress);
    // Both settings are needed: the name is what appears in the war's list, and the flag says that
    // the player is a member.
    data.alliance_info = {.name = "Ours"};
    data.isNoAlliance = false;

    // A state of 0 opens nothing while the screen is closed. It also raises no toast, as the check
    // for a single toast further down covers this answer too.
    exchange([&] { user.getFortressData(); }, ok(R"({"state":0})"));
    EXPECT_FALSE(fortress.war);
    exchange(
        [&] { user.getFortressData(); },
        ok(R"({"state":"1","war_detail":{"war_alliances":[{"point":1},{"name":"Theirs","point":"80"}]}})"));
    // The server named just "Theirs", with "80" points, which comes first. The player's own
    // alliance is listed after it although the answer did not name it, and no third entry is left
    // over from the nameless one.
    EXPECT_THAT(fortress.war.value().war_alliances,
                ElementsAre(Field(&WarAlliance::point, 80), Field(&WarAlliance::name, "Ours")));
    exchange([&] { user.refreshFortressData(); }, ok(R"({"state":0})"));
    EXPECT_FALSE(fortress.war);
    EXPECT_THAT(tools.toasts, ElementsAre(game.lang.sentence_battle_end));
    // A refresh still on its way when the screen closed ends nothing more.
    exchange([&] { user.refreshFortressData(); }, ok(R"({"state":0})"));
    EXPECT_EQ(tools.toasts.size(), 1u);
}

TEST_F(MapAnswers, TitlesOpenTheirPageAndASearchComesWithoutAnEnvelope) {
    struct : IFortressView {
        std::optional<FortressManageInfo> page;
        std::vector<FoundPlayer> found;
        void showManage(const FortressManageInfo& info) override { page = info; }
        void refreshSearchList(const std::vector<FoundPlayer>& players) override { found = players; }
    } fortress;
    game.screens.fortressView.attach(fortress);

    // An answer without titles opens no page. In the next one the title has an id and a name, and
    // its two other texts stay empty.
    exchange([&] { user.getFortressManageData(); }, ok(R"({"end_ts":9})"));
    EXPECT_FALSE(fortress.page);
    exchange([&] { user.getFortressManageData(); }, ok(R"({"titles":[{"id":"201","title_name":"Fool"}]})"));
    EXPECT_THAT(fortress.page.value().titles, ElementsAre(testing::FieldsAre(201, "Fool", "", "")));

    // The search answer is a bare list without a status. The error that follows must clear the
    // earlier find, and it does so without a notice.
    exchange([&] { user.searchPlayerNameInAlliance("A"); }, R"([{"username":"Ann","userid":"8"}])");
    EXPECT_THAT(fortress.found, ElementsAre(testing::FieldsAre("Ann", 8)));
    exchange([&] { user.searchPlayerNameInAlliance("A"); }, R"({"status":"error","result":[]})");
    EXPECT_TRUE(fortress.found.empty() && notices.shown.empty());
}

TEST_F(MapAnswers, FleetsToTheFortressAndTournamentTargetsComeWithoutNotices) {
    // An empty optional means that the callback has not been called, which a plain list could not
    // tell from a call with no routes.
    std::optional<std::vector<FortressInboundRoute>> routes;
    const auto askRoutes = [&] {
        user.getFortressInboundRoutes([&](std::vector<FortressInboundRoute> given) { routes = given; });
    };
    exchange(askRoutes, R"({"status":"error","err_msg":"Busy"})");
    exchange(askRoutes, "not JSON");
    EXPECT_FALSE(routes);
    // An ok status without a result does call back, with an empty list, unlike the error and the
    // unreadable text before it.
    exchange(askRoutes, R"({"status":"ok"})");
    EXPECT_THAT(routes.value(), testing::IsEmpty());
    // Only a fleet that is said not to be the player's gets a line.
    exchange(askRoutes, ok(R"([{"fleet_id":"7","start_galaxy":"3","arrive_ts":1200,"is_my_fleet":false,
                                "is_alliance_fleet":1},
                               {"fleet_id":8,"is_my_fleet":0}, {"fleet_id":9}, {"fleet_id":10,"is_my_fleet":true}])"));
    // False and 0 both say that the fleet is not the player's. Fleet 9 does not say, and counts as
    // the player's own, just like fleet 10.
    EXPECT_THAT(*routes, ElementsAre(testing::AllOf(Field(&FortressInboundRoute::fleet_id, 7),
                                                    Field(&FortressInboundRoute::start_galaxy, 3),
                                                    Field(&FortressInboundRoute::arrive_ts, 1200),
                                                    Field(&FortressInboundRoute::is_my_fleet, false),
                                                    Field(&FortressInboundRoute::is_alliance_fleet, true)),
                                     Field(&FortressInboundRoute::is_my_fleet, false),
                                     Field(&FortressInboundRoute::is_my_fleet, true),
                                     Field(&FortressInboundRoute::is_my_fleet, true)));

    std::optional<std::vector<TournamentTarget>> targets;
    const auto askTargets = [&] {
        user.getTournamentTargets([&](std::vector<TournamentTarget> given) { targets = given; });
    };
    // An empty body does not call back. An error status does, with an empty list, which differs
    // from the routes above, where an error stays silent.
    exchange(askTargets, "");
    EXPECT_FALSE(targets);
    exchange(askTargets, R"({"status":"error"})");
    EXPECT_THAT(targets.value(), testing::IsEmpty());
    exchange(askTargets, ok(R"([{"galaxy":4,"system":"9","group":1}])"));
    // The third value was not sent and reads as 0; the system "9" is read as a number.
    EXPECT_THAT(*targets, ElementsAre(testing::FieldsAre(4, 9, 0, 1)));
    // Each of the three calls sent one request with this query, so neither the empty body nor the
    // error was followed by another attempt.
    EXPECT_EQ(countRequests("mode=7&galaxy=50&system=100"), 3);
    EXPECT_TRUE(notices.shown.empty());
}

} // namespace
} // namespace vantrel
