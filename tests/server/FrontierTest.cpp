/*
 * Drives a game server through the same page queries its star-map client sends, and checks the
 * JSON that comes back for one prepared world. A fixture wraps the queries; the tests then read
 * the map, send fleets, move time forward with wait and read again, because an answer is a
 * snapshot that does not follow the world. Timestamps in answers are compared with the fixture's
 * now, so the order of waits and requests inside a test matters. Several tests restart the server
 * and log in again midway, to prove that a change was stored and not just held in memory.
 */
#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "server/Client.h"

namespace vantrel::server {
namespace {

using Answer = Client::Answer;

// The two numbers serve in both directions: they are sent as the target type of a fleet and come
// back as outpost_type in the records of the map.
constexpr int outpostType = 4;
constexpr int fortType = 5;

/// A leader of the alliance on the star map, whose home is 56:196:3.
struct ServerFrontier : testing::Test, Client {
    // The frontier scenario fixes the cells, names, ids and timings the tests expect. Tests that
    // need a world without the star map build a second client with the veteran scenario beside
    // this one.
    ServerFrontier() : Client(Scenario::frontier) {}

    // Returns the whole answer, not just its result, since the pirate block stands beside the
    // result and some tests read it from there.
    Answer systems(int galaxy, int system) {
        return page("galaxy&mode=2&galaxy=" + std::to_string(galaxy) + "&system=" + std::to_string(system));
    }
    /// One system, from the window around it.
    Answer system(int galaxy, int system) {
        // The server answers with the centre and its neighbours together, so the wanted record has
        // to be picked out by its own coordinates.
        const Answer window = systems(galaxy, system);
        for (const Answer& record : window["result"]) {
            if (record["galaxy"] == galaxy && record["system"] == system)
                return record;
        }
        // A cell that is not in the window becomes JSON null. Callers get it as a value of their
        // own, so a lookup by key on it gives null again and the expectation fails with a readable
        // message.
        return nullptr;
    }
    // The fortress sits in its system's planets under the key 300, outside the ordinary positions
    // 1 to 5. Each call sends a new request, so the result shows the state at that moment.
    Answer fortress() { return system(58, 200)["planets"]["300"]; }
    /// Who holds the fortress's cell, as the territory map is told.
    Answer fortressCellHolder() {
        // Equal left and right bounds make a window of one cell, so the first territory is the
        // fortress's or there is none.
        const Answer cells =
            page("galaxy&mode=8&galaxyLeft=58&galaxyRight=58&systemLeft=200&systemRight=200")["result"];
        // Null stands for a cell without a territory, which compares unequal to any alliance name.
        return cells["territories"].empty() ? Answer() : cells["territories"][0]["owner_ally_name"];
    }

    /// Both steps of sending a fleet from the home planet.
    Answer send(int mission, const Coords& to, int type, const std::string& ships,
                const std::string& rest = "") {
        // For send(1, {58, 200, 0}, fortType, "ship206=20") the form ends in
        // mission=1&galaxy=58&system=200&planet=0&type=5&ship206=20. The ampersand before the
        // ships is added here, while rest has to bring its own.
        const std::string form =
            "&speed=10&staytime=1&mission=" + std::to_string(mission) +
            "&galaxy=" + std::to_string(to.galaxy) + "&system=" + std::to_string(to.system) +
            "&planet=" + std::to_string(to.position) + "&type=" + std::to_string(type) + "&" + ships + rest;
        // The first step checks the mission and hands out a token that the second step must return
        // with the same form. A refused first step has no token, so its answer is passed on and
        // the caller can read err_code from it.
        Answer preview = page("my_fleet1" + form);
        return preview["status"] == "ok"
                   ? page("fleet3" + form + "&token=" + preview["result"]["token"].get<std::string>())
                   : preview;
    }
    /// Waits until the fleet is home again.
    void sendAndWait(int mission, const Coords& to, int type, const std::string& ships) {
        // The assertion leaves this helper alone, not the test that called it, and needs a
        // function that returns void. The backtime is a duration for the whole trip, so it goes to
        // wait as it is, unlike the fields ending in _ts, from which now must be subtracted.
        const Answer sent = send(mission, to, type, ships);
        ASSERT_EQ(sent["status"], "ok") << sent;
        wait(sent["result"]["backtime"]);
    }
    // The bookmarks form an object keyed by id. Each value is an array in the order galaxy,
    // system, planet, label, name.
    Answer bookmarks() { return page("buildings")["result"]["bookmarkInfo"]["bookmarks"]; }
};

TEST_F(ServerFrontier, ThePlanetRefreshChoosesTheStarMapAndDescribesItsWorld) {
    const Answer refresh = page("buildings")["result"];
    const Answer building = refresh["buildInfo"]["result"];
    EXPECT_EQ(building["bigMapMode"], true);
    EXPECT_EQ(building["flagshipMode"], true);
    EXPECT_EQ(building["arenaPos"], (Answer{{"galaxy", 58}, {"system", 200}}));
    EXPECT_EQ(building["arenaRange"], 4);
    // The pass list holds pairs of galaxy and system, so the nebula at 54:196 is looked for as a
    // two-element array.
    EXPECT_NE(std::ranges::find(building["pass"], Answer{54, 196}), building["pass"].end());
    const Answer planet = building["PlanetInfo"];
    EXPECT_EQ(planet["galaxy_max"], 84);
    EXPECT_EQ(planet["system_max"], 400);
    EXPECT_EQ(planet["planet_max"], 5);
    EXPECT_EQ(planet["system_level"], 3);

    const Answer slots = refresh["planetsInfo"]["result"];
    // Five entries are the positions of the system, matching planet_max, and two more stand beside
    // them.
    EXPECT_EQ(slots.size(), 5u + 2);
    // Position 5 is colder than position 1, so temperature falls with the distance between the
    // two.
    EXPECT_LT(slots["5"]["temp_max"], slots["1"]["temp_max"]);
    EXPECT_EQ(refresh["allianceInfo"]["result"]["info"]["iamowner"], "1");
    // The double braces make a list holding one pair, [[56, 196]]. The JSON library builds an
    // object from such braces only when the inner pairs begin with a string, as in the arenaPos
    // check above.
    EXPECT_EQ(refresh["territoryInfo"]["mine"], (Answer{{56, 196}}));
    EXPECT_FALSE(refresh["territoryInfo"]["allies"].empty());
    EXPECT_EQ(refresh["bookmarkInfo"]["max_num"], 20);
    EXPECT_FALSE(refresh["visionInfo"]["general"].empty());

    // The other scenario runs as a world of its own and must keep the classic map: the switch is
    // off, the frontier blocks are absent and the frontier requests are refused.
    Client veteran(Scenario::veteran);
    const Answer classic = veteran.page("buildings")["result"];
    EXPECT_EQ(classic["buildInfo"]["result"]["bigMapMode"], false);
    EXPECT_FALSE(classic["buildInfo"]["result"].contains("arenaPos"));
    EXPECT_FALSE(classic.contains("bookmarkInfo"));
    for (const char* query : {"galaxy&mode=2&galaxy=1&system=1", "galaxy&mode=6", "bookmark&cmd=0&id=1"})
        EXPECT_EQ(veteran.page(query)["status"], "error") << query;
}

// Cells exist where galaxy plus system is even, so the nearest neighbours of a cell are its four
// diagonals, followed by the four cells two steps away along one axis.
TEST_F(ServerFrontier, TheSystemsRequestAnswersTheWindowAroundItsCentre) {
    const Answer answer = systems(56, 196);
    // A vector keeps the order of the answer, so the comparison also fixes the sequence: centre
    // first, then the diagonals, then the cells two steps away.
    std::vector<std::pair<int, int>> cells;
    for (const Answer& record : answer["result"])
        cells.emplace_back(record["galaxy"], record["system"]);
    const std::vector<std::pair<int, int>> window = {{56, 196}, {57, 197}, {55, 195}, {57, 195}, {55, 197},
                                                     {54, 196}, {58, 196}, {56, 198}, {56, 194}};
    EXPECT_EQ(cells, window);
    EXPECT_EQ(answer["pirate"]["level"], 3);
    EXPECT_EQ(answer["pirate"]["dropItemlist"][0]["img"], "speedup_small.png");

    // The map centres its window up to one past the last galaxy or system: the answer holds the systems
    // of the window that exist, none for a window off the lattice or the map.
    const struct {
        // Around 1:1 the cells 1:1, 2:2, 3:1 and 1:3 exist, which gives 4. Around 85:197 the
        // centre is off the map but 84:198, 84:196 and 83:197 remain, which gives 3. The sum of
        // 2:3 is odd, so that window is off the lattice and holds nothing.
        int galaxy, system;
        std::size_t cells;
    } edges[] = {{1, 1, 4},
                 {0, 0, 1},
                 {85, 197, 3},
                 {5, 401, 3},
                 {85, 401, 1},
                 {2, 3, 0},
                 {87, 197, 0},
                 {2147483647, 2147483647, 0},
                 {-2147483647 - 1, 196, 0}};
    // The last two rows sit at the ends of the int range, where adding or subtracting a step for a
    // neighbour would overflow. They must still give an ordinary ok answer with an empty list.
    for (const auto& [galaxy, system, count] : edges) {
        const Answer answer = systems(galaxy, system);
        ASSERT_EQ(answer["status"], "ok") << galaxy << ":" << system << " " << answer;
        EXPECT_EQ(answer["result"].size(), count) << galaxy << ":" << system;
        for (const Answer& record : answer["result"]) {
            EXPECT_TRUE(record["galaxy"] >= 1 && record["galaxy"] <= 84 && record["system"] >= 1 &&
                        record["system"] <= 400)
                << record;
        }
    }
}

TEST_F(ServerFrontier, TheTerritoriesOfAWindowShowEveryKindOfHolderAndPlace) {
    const auto window = [this](int left, int right, int top, int bottom) {
        return page("galaxy&mode=8&galaxyLeft=" + std::to_string(left) +
                    "&galaxyRight=" + std::to_string(right) + "&systemLeft=" + std::to_string(top) +
                    "&systemRight=" + std::to_string(bottom));
    };
    // The right bound of 90 lies past the last galaxy, 84, so this window also shows that the
    // answer is cut to the map and not refused.
    const Answer answer = window(30, 90, 191, 201);
    ASSERT_EQ(answer["status"], "ok") << answer;
    std::set<int> holders, relations;
    std::map<std::pair<int, int>, Answer> cells;
    for (const Answer& record : answer["result"]["territories"]) {
        const int galaxy = record["galaxy"], system = record["system"];
        EXPECT_EQ((galaxy + system) % 2, 0);
        EXPECT_TRUE(galaxy >= 30 && galaxy <= 84 && system >= 191 && system <= 201)
            << galaxy << ":" << system;
        // An alliance id of 0 means that nobody holds the cell, so it does not count as a holder.
        if (record["owner_ally_id"] != 0)
            holders.insert(record["owner_ally_id"].get<int>());
        relations.insert(record["owner_relation"].get<int>());
        cells[{galaxy, system}] = record;
    }
    EXPECT_GE(holders.size(), 6u);
    // In these records 1 is the player's own alliance, 2 a peace partner, 3 an enemy and 0 a
    // neutral holder or none. One window has to contain them all.
    EXPECT_EQ(relations, (std::set<int>{0, 1, 2, 3}));
    EXPECT_NE(answer["result"]["alliance_id"], 0);
    // Looking up an absent cell inserts a null record into the map. The contains check for 54:196
    // below therefore depends on at never having been called for that cell before it.
    const auto at = [&](int galaxy, int system) { return cells[std::pair(galaxy, system)]; };
    EXPECT_EQ(at(58, 200)["outpost_type"], fortType);
    EXPECT_TRUE(at(57, 197).contains("occupy_start_ts"));
    EXPECT_TRUE(at(57, 197).contains("compete_ally_id"));
    EXPECT_GT(at(55, 195)["abandon_time_left"], 0);
    EXPECT_EQ(at(56, 196)["res_type"], 901);
    EXPECT_TRUE(cells.contains(std::pair(54, 196))) << "the nebula";

    EXPECT_EQ(window(1, 84, 1, 300)["status"], "error") << "no window is that large";
    // A left bound greater than the right one is an error, whereas a well-ordered window that lies
    // outside the map is answered with an empty list.
    EXPECT_EQ(window(9, 3, 1, 5)["status"], "error");
    // A window beyond the edge holds no cells of the edge.
    for (const auto& [left, right, top, bottom] :
         {std::array{85, 120, 191, 201}, {1, 84, 401, 420}, {2147483647, 2147483647, -2147483647 - 1, 0}}) {
        // The last window runs from the smallest int to 0, which is more rows than an int can
        // count. It must be answered as empty, not refused as too large, so its raw height cannot
        // decide the matter.
        const Answer beyond = window(left, right, top, bottom);
        ASSERT_EQ(beyond["status"], "ok") << beyond;
        EXPECT_TRUE(beyond["result"]["territories"].empty()) << left << " " << top;
    }
}

TEST_F(ServerFrontier, TheSystemsAroundHomeHoldOneOfEachKind) {
    const std::string me = guest["user"];
    struct Case {
        int galaxy, system;
        // A JSON pointer into the system's record. A number in it is a key where the record has an
        // object, as in /planets/3, and an index where it has an array.
        const char* field;
        Answer value;
    };
    const Case cases[] = {
        // The home system: the player's own outpost and planet, an ally, an enemy with debris, a beginner.
        {56, 196, "/owner", me},
        {56, 196, "/owner_relation", 1},
        {56, 196, "/outpost_type", outpostType},
        {56, 196, "/planets/3/user_name", me},
        {56, 196, "/planets/3/has_moon", 1},
        {56, 196, "/planets/1/in_ally", true},
        {56, 196, "/planets/4/ally_relation", 1},
        {56, 196, "/planets/4/in_ally", false},
        {56, 196, "/planets/4/has_derbis", 1},
        {56, 196, "/planets/2/class/0", "noob"},
        {56, 196, "/npcs/6/level", 1},
        {56, 196, "/npcs/8/level", 5},
        {56, 196, "/mines/9/res_type", 901},
        // An outpost that the enemy is taking from the alliance, a second own planet, a peace partner.
        {57, 197, "/owner_relation", 1},
        {57, 197, "/compete_relation", 3},
        {57, 197, "/planets/1/name", "Forge"},
        {57, 197, "/planets/2/ally_relation", 2},
        {57, 197, "/planets/5/has_moon", 1},
        {57, 197, "/mines/9/res_type", 902},
        // One that its holder gives up, one at peace, an enemy fort.
        {55, 195, "/owner_ally_name", "Free Traders"},
        {55, 195, "/owner_relation", 0},
        {55, 195, "/mines/9/res_type", 903},
        {57, 195, "/owner_relation", 2},
        {57, 195, "/mines/9/res_type", 921},
        {55, 197, "/outpost_type", fortType},
        {55, 197, "/owner_relation", 3},
        {55, 197, "/npc_num", 6},
        // A nebula, a barrier, a free outpost, an enemy's.
        {54, 196, "/level", 4},
        {58, 196, "/barrier", true},
        {56, 198, "/owner_ally_id", 0},
        {56, 194, "/owner_relation", 3},
    };
    // A failing row does not stop the loop, so one run reports all the fields that differ, each
    // with its place and actual value.
    for (const Case& check : cases) {
        const Answer record = system(check.galaxy, check.system);
        const Answer::json_pointer field(check.field);
        // The contains check has to come first: the record is const, so reading a missing field
        // through it cannot create a null and is not allowed.
        EXPECT_TRUE(record.contains(field) && record[field] == check.value)
            << check.galaxy << ":" << check.system << check.field << " is " << record.value(field, Answer());
    }

    const Answer home = system(56, 196);
    EXPECT_FALSE(home["planets"].contains("5")) << "a free position has no record";
    EXPECT_EQ(home["planets"]["3"]["id"], block("buildInfo")["PlanetInfo"]["id"]);
    // Two ways of telling time appear here: abandon_end_ts is a moment and is compared with now,
    // while peace_time_left is a remaining duration and is compared with 0.
    EXPECT_GT(system(55, 195)["abandon_end_ts"].get<Time>(), now);
    EXPECT_GT(system(57, 195)["peace_time_left"].get<Time>(), 0);
    EXPECT_GT(system(55, 197)["hp"].get<double>(), 0);
    EXPECT_FALSE(system(54, 196).contains("planets")) << "a nebula holds only its outpost";
    // The three fields are galaxy, system and barrier: the first two let the record be found, and
    // the table above reads the third.
    EXPECT_EQ(system(58, 196).size(), 3u) << "nothing is known behind a barrier";
}

// State 1 is war and 0 is peace, and end_ts is the end of whichever is running. Waiting for end_ts
// therefore steps to the next state, and the test walks from war to peace to war.
TEST_F(ServerFrontier, TheFortressWagesWarThenMakesPeaceUnderItsWinner) {
    Answer arena = fortress();
    EXPECT_EQ(arena["state"], 1);
    EXPECT_EQ(arena["conqueror"], "Crimson Tide");
    EXPECT_EQ(fortressCellHolder(), "Crimson Tide");
    EXPECT_EQ(arena["detail"]["titles"].size(), 9u);
    EXPECT_EQ(arena["detail"]["titles"][0]["user_name"], "Draven");
    EXPECT_FALSE(arena["detail"]["emperors"].empty());
    const Answer war = page("galaxy&mode=4&galaxy=58&system=200")["result"];
    EXPECT_EQ(war["state"], 1);
    EXPECT_EQ(war["war_detail"]["war_alliances"].size(), 2u);
    // The switches are the numbers 0 and 1, as the client reads them.
    for (const Answer& side : war["war_detail"]["war_alliances"]) {
        // A JSON true does not equal the number 1, so comparing with ints also fails if the server
        // sends booleans. The side's state is 1 for the holder of the fortress and 0 for the
        // alliance that attacks it.
        const bool own = side["name"] == "Starwardens";
        EXPECT_EQ(side["is_my_alliance"], own ? 1 : 0) << side["name"];
        EXPECT_EQ(side["state"], own ? 0 : 1) << side["name"];
    }
    EXPECT_EQ(page("galaxy&mode=5&galaxy=58&system=200")["status"], "error") << "the enemy holds its titles";

    wait(arena["end_ts"].get<Time>() - now);
    // The fortress has to be fetched again after the wait: the old record still shows the war, and
    // its end_ts has passed.
    arena = fortress();
    EXPECT_EQ(arena["state"], 0);
    EXPECT_EQ(arena["conqueror"], "Starwardens");
    EXPECT_EQ(fortressCellHolder(), "Starwardens");
    EXPECT_EQ(arena["detail"]["titles"][0]["user_name"], guest["user"]);
    // Comparing the whole object proves that war_detail is gone in peace, leaving the state and
    // its end.
    EXPECT_EQ(page("galaxy&mode=4&galaxy=58&system=200")["result"],
              (Answer{{"state", 0}, {"end_ts", arena["end_ts"]}}));
    const Answer titles = page("galaxy&mode=5&galaxy=58&system=200")["result"];
    EXPECT_EQ(titles["titles"], arena["detail"]["titles"]);
    // The title also shows on the holder's home planet, where its id is a string and not a number.
    EXPECT_EQ(system(56, 196)["planets"]["3"]["title_info"]["title_id"], "101");

    wait(arena["end_ts"].get<Time>() - now);
    EXPECT_EQ(fortress()["state"], 1);
    // The winner enters the next war as the holder, so a new war does not by itself change the
    // conqueror.
    EXPECT_EQ(fortress()["conqueror"], "Starwardens");
}

TEST_F(ServerFrontier, TheLeaderGivesFreeTitlesUntilTheFortressIsWonAgain) {
    const auto grant = [&](int uid, int tid) {
        return page("alliance&mode=admin&edit=title&uid=" + std::to_string(uid) +
                    "&tid=" + std::to_string(tid));
    };
    // Tells two cases apart: an empty name is a title that nobody holds, and "none" means that the
    // fortress lists no title with that id.
    const auto holderOf = [&](int tid) {
        const Answer arena = fortress();
        for (const Answer& title : arena["detail"]["titles"])
            if (title["id"] == tid)
                return title["user_name"].get<std::string>();
        return std::string("none");
    };
    // The same grant succeeds further down, so the refusal here comes from the war and not from
    // the player or the title.
    EXPECT_EQ(grant(107, 108)["status"], "error") << "the enemy holds the fortress in the first war";
    wait(fortress()["end_ts"].get<Time>() - now);

    struct Case {
        int uid, tid;
        const char* why;
    };
    // These come before the successful grants, while player 107 has no title and title 108 is
    // free. The later successes with 107 and 108, and with 110 and 203, show that neither the
    // players nor the titles are refused in themselves.
    for (const Case& c :
         {Case{107, 103, "the title is taken"}, Case{110, 108, "not a member, for a member's title"},
          Case{106, 108, "already holds a title"}, Case{999, 203, "nobody"}, Case{107, 55, "no such title"}})
        EXPECT_EQ(grant(c.uid, c.tid)["status"], "error") << c.why;
    EXPECT_EQ(grant(107, 108)["status"], "ok");
    EXPECT_EQ(grant(110, 203)["status"], "ok") << "any player, for a title above 200";
    EXPECT_EQ(holderOf(108), "Xinghe");
    EXPECT_EQ(holderOf(203), "Aurelius");
    // A title has to outlive the process, so it is read again from a server that has started anew.
    restart();
    logInAgain();
    EXPECT_EQ(holderOf(203), "Aurelius");

    // The holding lasts through the next war, which the same alliance holds the fortress in.
    wait(fortress()["end_ts"].get<Time>() - now);
    // The first wait of the test ended the first war and the one just above ended the peace, so
    // the second war is now running.
    EXPECT_EQ(holderOf(108), "Xinghe");
    // The second war is lost, and the winner's titles are its own.
    wait(fortress()["end_ts"].get<Time>() - now);
    // The empty name, not "none", shows that the title is still listed under the new conqueror but
    // has lost its holder.
    EXPECT_EQ(holderOf(108), "");
}

TEST_F(ServerFrontier, ThePlayerSearchAnswersWithTheBareListOfMatchingNames) {
    // The text matches regardless of case and need not be the whole name: AUREL finds Aurelius.
    const Answer found = page("search&type=playername&searchtext=AUREL");
    // The list is the whole answer, without the status and result that wrap other pages, so the
    // client would fail on a wrapped one.
    EXPECT_EQ(found, (Answer::array({{{"username", "Aurelius"}, {"userid", 110}}})));
    EXPECT_GE(page("search&type=playername&searchtext=")[0]["username"], guest["user"]);
    // No match is an empty list and not an error.
    EXPECT_EQ(page("search&type=playername&searchtext=nobodyhere"), Answer::array());
}

TEST_F(ServerFrontier, OtherFleetsArriveAtTheFortressAndNewOnesSetOut) {
    // This local name hides the fixture's own fleets(), which lists the player's fleets. Here it
    // means the fleets under way to the fortress, whoever sent them.
    const auto fleets = [&] { return page("galaxy&mode=6")["result"]; };
    const Answer first = fleets();
    ASSERT_FALSE(first.empty());
    for (const Answer& fleet : first) {
        EXPECT_GT(fleet["arrive_ts"].get<Time>(), now);
        // Arrival minus flight time is the departure, which must not lie in the future: a fleet
        // that has yet to set out is not listed.
        EXPECT_LE(fleet["arrive_ts"].get<Time>() - fleet["flight_time"].get<Time>(), now);
        EXPECT_EQ(fleet["is_my_fleet"], false);
    }
    wait(first[0]["arrive_ts"].get<Time>() - now);
    const Answer later = fleets();
    EXPECT_EQ(std::ranges::find(later, first[0]), later.end()) << "the first has arrived";
    wait(5 * minute);
    // The last entry is compared by id, so a fleet that merely stayed at the end of the list would
    // fail here.
    EXPECT_NE(fleets().back()["fleet_id"], later.back()["fleet_id"]) << "others have set out";

    const Answer mine = send(1, {58, 200, 0}, fortType, "ship206=20")["result"];
    const Answer listed = fleets();
    // The projection makes the search compare fleet_id with the id that sending returned, so the
    // player's fleet is found wherever it stands in the list.
    const auto own =
        std::ranges::find(listed, mine["id"], [](const Answer& fleet) { return fleet["fleet_id"]; });
    ASSERT_NE(own, listed.end());
    EXPECT_EQ((*own)["is_my_fleet"], true);
}

TEST_F(ServerFrontier, TheContestedAndTheAbandoningOutpostChangeWithinMinutes) {
    Answer contested = system(57, 197);
    EXPECT_EQ(contested["compete_relation"], 3);
    // The end of the occupation is read from the record, so the wait stops just when the outpost
    // changes hands.
    wait(contested["occupy_end_ts"].get<Time>() - now);
    contested = system(57, 197);
    EXPECT_FALSE(contested.contains("occupy_start_ts"));
    EXPECT_EQ(contested["owner_relation"], 3) << "the enemy has taken it";
    // The first occupation ends 3 minutes into the world, so this is minute 5, with the next
    // occupation running in the opposite direction.
    wait(2 * minute);
    contested = system(57, 197);
    EXPECT_EQ(contested["compete_relation"], 1) << "the alliance strikes back";
    EXPECT_GT(contested["occupy_end_ts"].get<Time>(), now);

    Answer abandoning = system(55, 195);
    wait(abandoning["abandon_end_ts"].get<Time>() - now);
    abandoning = system(55, 195);
    EXPECT_EQ(abandoning["owner_ally_id"], 0);
    // The remaining time stays in the record as 0, while the timestamp of the end disappears. The
    // client can thus test for the field to see whether a countdown runs.
    EXPECT_EQ(abandoning["abandon_time_left"], 0);
    EXPECT_FALSE(abandoning.contains("abandon_end_ts"));
}

TEST_F(ServerFrontier, AnAbandonedOutpostIsFreeAndCanBeOccupiedAgain) {
    // 56:194 belongs to an enemy, and giving up a territory is allowed only to the alliance that
    // holds it.
    EXPECT_EQ(page("abandonSystem&galaxy=56&system=194")["err_msg"],
              "Your alliance does not hold this territory.");
    const Answer abandoned = page("abandonSystem&galaxy=56&system=196");
    ASSERT_EQ(abandoned["status"], "ok") << abandoned;
    EXPECT_EQ(abandoned["result"], (Answer{{"galaxy", 56}, {"system", 196}}));
    Answer home = system(56, 196);
    EXPECT_EQ(home["abandon_time_left"], 3 * minute);
    EXPECT_EQ(home["abandon_start_ts"], now);
    // A countdown that is already running cannot be started again, so its end cannot be pushed
    // back.
    EXPECT_EQ(page("abandonSystem&galaxy=56&system=196")["status"], "error");

    // The restart falls inside the 3 minutes, so the end of the countdown must come from the
    // stored state.
    restart();
    logInAgain();
    wait(3 * minute);
    home = system(56, 196);
    EXPECT_EQ(home["owner_ally_id"], 0);
    EXPECT_EQ(home["owner_relation"], 0);
    EXPECT_EQ(page("abandonSystem&galaxy=56&system=196")["status"], "error");

    // The helper returns when the fleet is home, so the battle is over by then. The occupation it
    // began is still running, as the next checks show.
    sendAndWait(1, {56, 196, 0}, outpostType, "ship206=150&ship207=60");
    home = system(56, 196);
    EXPECT_EQ(home["compete_relation"], 1);
    // During the occupation of a free outpost the id stays 0 although the name already shows the
    // occupier, so code that asks who holds a cell has to go by the id.
    EXPECT_EQ(home["owner_ally_id"], 0);
    EXPECT_EQ(home["owner_ally_name"], "Starwardens") << "the occupier, as nobody holds it";
    wait(home["occupy_end_ts"].get<Time>() - now);
    home = system(56, 196);
    EXPECT_EQ(home["owner_relation"], 1);
    EXPECT_EQ(home["owner"], guest["user"]);
}

TEST_F(ServerFrontier, BookmarksAreKeptUsedAndDeletedAcrossARestart) {
    Answer kept = bookmarks();
    ASSERT_EQ(kept.size(), 3u);
    // Ids are given by the server, so the test finds the bookmark by its label, the fourth
    // element, and remembers the key for the attempt to delete it.
    std::string fixedId;
    for (const auto& [key, bookmark] : kept.items()) {
        if (bookmark[3] == 0) {
            EXPECT_EQ(bookmark, (Answer{58, 200, 0, 0, "Galaxy Fortress"}));
            fixedId = key;
        }
    }

    // The plus sign in the query is decoded as a space, which is why the stored name is looked for
    // as "Rally point".
    const Answer added = page("bookmark&cmd=1&name=Rally+point&galaxy=57&system=197&planet=9&type=2");
    ASSERT_EQ(added["status"], "ok") << added;
    EXPECT_EQ(added["result"]["max_num"], 20);
    kept = added["result"]["bookmarks"];
    std::string id;
    for (const auto& [key, bookmark] : kept.items()) {
        if (bookmark[4] == "Rally point") {
            EXPECT_EQ(bookmark, (Answer{57, 197, 9, 2, "Rally point"}));
            id = key;
        }
    }
    ASSERT_FALSE(id.empty());

    restart();
    logInAgain();
    // The comparison covers the keys too, so ids must survive the restart. The deletions below
    // rely on that, since they use ids read before it.
    EXPECT_EQ(bookmarks(), kept);
    EXPECT_EQ(page("bookmark&cmd=0&id=" + fixedId)["status"], "error") << "a bookmark of label 0 stays";
    const Answer deleted = page("bookmark&cmd=0&id=" + id);
    ASSERT_EQ(deleted["status"], "ok");
    EXPECT_FALSE(deleted["result"]["bookmarks"].contains(id));
    EXPECT_EQ(page("bookmark&cmd=0&id=" + id)["status"], "error");

    // Each row breaks one rule: a name of nothing but a space, a cell with an odd sum, a planet
    // number too high, a label too high, a zero byte in the name, a character that reverses the
    // text direction, and an unknown command.
    for (const char* refused : {"cmd=1&name=+&galaxy=57&system=197&planet=0&type=1",
                                "cmd=1&name=x&galaxy=57&system=198&planet=0&type=1",
                                "cmd=1&name=x&galaxy=57&system=197&planet=11&type=1",
                                "cmd=1&name=x&galaxy=57&system=197&planet=0&type=4",
                                "cmd=1&name=x%00&galaxy=57&system=197&planet=0&type=1",
                                "cmd=1&name=%E2%80%AEx&galaxy=57&system=197&planet=0&type=1", "cmd=2"})
        EXPECT_EQ(page(std::string("bookmark&") + refused)["status"], "error") << refused;
    // Three bookmarks are left after the deletion, so 17 more fill the 20 places and the next is
    // refused. If one of the refused requests above had been stored, this loop would reach the
    // limit early. Equal names and places are allowed.
    for (int n = 3; n < 20; ++n)
        ASSERT_EQ(page("bookmark&cmd=1&name=b&galaxy=1&system=1&planet=0&type=1")["status"], "ok");
    EXPECT_EQ(page("bookmark&cmd=1&name=b&galaxy=1&system=1&planet=0&type=1")["status"], "error");
}

TEST_F(ServerFrontier, APlayerSettledBeforeTheFrontierGrewWestMovesWithIt) {
    const Answer before = page("buildings")["result"];
    // Without a fleet in flight, the later comparison of the fleet lists would hold for two empty
    // lists and prove nothing.
    ASSERT_FALSE(before["fleetInfo"]["FlyingFleetList"].empty());
    // The file as the narrower frontier wrote it, home at 4:196.
    server.reset();
    // The file is edited while no server runs, so the server started afterwards is the one that
    // reads the changed state.
    const std::string path = folder.path() + "/state.json";
    Answer state = Answer::parse(std::ifstream(path));
    // Takes 52 off the galaxy, turning home at 56 into 4 and the fortress at 58 into 6. Galaxy 299
    // lies outside the map and is the crossing pirate's address, so it did not move with the
    // frontier.
    const auto moveBack = [](Answer& at) {
        if (at["galaxy"] != 299)
            at["galaxy"] = at["galaxy"].get<int>() - 52;
    };
    // Planets, fleet targets and bookmarks all carry coordinates, so all three have to be moved.
    // One left out would make the file a mixture of old and new places.
    for (auto& [realm, stored] : state.items()) {
        for (Answer& player : stored["players"]) {
            for (Answer& planet : player["planets"])
                moveBack(planet["at"]);
            for (Answer& fleet : player["fleets"])
                moveBack(fleet["target"]);
            for (Answer& bookmark : player["bookmarks"])
                moveBack(bookmark["at"]);
        }
    }
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the restart reads it.
    std::ofstream(path) << state.dump();

    // The first start moves the player east, and the second proves that the move is done once: if
    // it were repeated, home would go from 56 to 108.
    for (int start = 0; start < 2; ++start) {
        restart();
        logInAgain();
        const Answer after = page("buildings")["result"];
        EXPECT_EQ(after["territoryInfo"]["mine"], (Answer{{56, 196}})) << "start " << start;
        EXPECT_EQ(after["bookmarkInfo"], before["bookmarkInfo"]);
        EXPECT_EQ(after["fleetInfo"]["FlyingFleetList"], before["fleetInfo"]["FlyingFleetList"]);
    }
}

TEST_F(ServerFrontier, MissionsFromTheMapReachOutpostsTheFortressAndPirates) {
    struct Case {
        int mission;
        Coords to;
        int type;
        const char* ships;
        int refusal; ///< 0 for none.
    };
    // Neighbouring rows often differ in one value, so that the refusal can be put down to it.
    // Attacking 56:198 with planet 0 is accepted as an outpost, but gives 204 with type 1 or with
    // planet 3. Outposts have no position, so their planet is 0.
    const Case cases[] = {
        {1, {56, 198, 0}, outpostType, "ship206=10", 0},    // occupy a free outpost
        {1, {55, 197, 0}, fortType, "ship206=10", 0},       // attack an enemy fort
        {1, {58, 200, 0}, fortType, "ship206=10", 0},       // attack the fortress at war
        {1, {56, 196, 7}, 1, "ship206=10", 0},              // a pirate base
        {1, {299, 299, 8}, 1, "ship206=10&targlv=3", 0},    // the crossing pirate
        {1, {299, 299, 8}, 1, "ship206=10&targlv=4", 201},  // one that has moved on
        {1, {56, 196, 0}, outpostType, "ship206=10", 213},  // the alliance's own outpost
        {1, {57, 195, 0}, outpostType, "ship206=10", 213},  // a peace partner's
        {1, {56, 198, 0}, 1, "ship206=10", 204},            // an outpost is no planet
        {1, {56, 198, 3}, outpostType, "ship206=10", 204},  // nor is a planet an outpost
        {6, {56, 196, 0}, outpostType, "ship210=1", 0},     // spy on the own outpost
        {5, {56, 196, 0}, outpostType, "ship206=10", 0},    // deploy to it
        {5, {56, 194, 0}, outpostType, "ship206=10", 218},  // but not to an enemy's
        {18, {56, 198, 0}, outpostType, "ship203=1", 0},    // a fort on a free outpost
        {18, {56, 194, 0}, outpostType, "ship203=1", 204},  // but not on an enemy's
        {15, {54, 196, 10}, outpostType, "ship202=1", 0},   // explore a nebula
        {15, {56, 196, 10}, outpostType, "ship202=1", 204}, // where there is none
        {7, {56, 196, 5}, 1, "ship208=1", 0},               // colonise a free position
    };
    for (const Case& mission : cases) {
        const Answer sent = send(mission.mission, mission.to, mission.type, mission.ships);
        const std::string what = std::to_string(mission.mission) + " to " + mission.to.text();
        if (mission.refusal == 0) {
            // Stops at the first mission that should have been accepted, because without a result
            // there is no fleet id to call back.
            ASSERT_EQ(sent["status"], "ok") << what << " " << sent;
            // Called back at once, it is home a second later.
            page("fleet&action=sendfleetback&fleetID=" + sent["result"]["id"].dump());
            wait(1);
        } else {
            // Refusals are told apart by code, so a mission refused for the wrong reason fails
            // too.
            EXPECT_EQ(sent["err_code"], mission.refusal) << what << " " << sent;
        }
    }
}

TEST_F(ServerFrontier, MissionsToOutpostsActWhenTheyArrive) {
    const Answer sent = send(18, {56, 198, 0}, outpostType, "ship203=1");
    const Answer course = sent["result"];
    EXPECT_EQ(course["path"], (Answer{{56, 196}, {56, 198}}));
    EXPECT_EQ(course["start_ts"], now);
    // The reachtime is a duration and arrive_ts the moment it leads to, and the two must agree
    // with the start at now.
    EXPECT_EQ(course["arrive_ts"], now + course["reachtime"].get<Time>());
    EXPECT_EQ(course["fleet_mess"], 0);
    // Waits for the whole trip, while the attack below waits just until the arrival: a mission
    // takes effect when the fleet reaches its target, not when it returns.
    wait(course["backtime"]);
    Answer built = system(56, 198);
    EXPECT_EQ(built["outpost_type"], fortType);
    EXPECT_EQ(built["owner_relation"], 1);

    const Answer beaten = send(1, {56, 194, 0}, outpostType, "ship206=150&ship207=60");
    wait(beaten["result"]["reachtime"]);
    EXPECT_EQ(system(56, 194)["compete_relation"], 1);
    EXPECT_EQ(system(56, 194)["owner_relation"], 3) << "the enemy holds it until the occupation ends";

    // The rank is asked for by a planet's place, and position 5 is free, so the same request for
    // it has no player to answer for.
    const Answer rank = page("galaxy&mode=3&galaxy=56&system=196&planet=3")["result"];
    EXPECT_GT(rank["player_rank"].get<int>(), 0);
    EXPECT_EQ(page("galaxy&mode=3&galaxy=56&system=196&planet=5")["status"], "error");
    // Asking for a level makes that the pirate's level, and the next window shows the pirate with
    // it. Level 11 is refused, while the test of the crossing pirate uses level 10.
    EXPECT_EQ(page("galaxy&mode=9&level=7")["pirate"]["level"], 7);
    EXPECT_EQ(systems(56, 196)["pirate"]["danger"], 1);
    EXPECT_EQ(page("galaxy&mode=9&level=11")["status"], "error");
}

TEST_F(ServerFrontier, TheCrossingPirateIsFoughtAtOnceAndTheRoundsComeBack) {
    const auto fight = [this](const std::string& rest) {
        return page("sandbox&cmd=battle&mission=1&galaxy=299&system=299&planet=8&type=1&flagship=0&" + rest);
    };
    // The counts are taken before the battle, because the checks below subtract the losses from
    // them and expect no additional fleet.
    const int cruisers = units(206);
    const int routes = static_cast<int>(fleets().size());
    const Answer won = fight("targlv=3&ship206=" + std::to_string(cruisers));
    ASSERT_EQ(won["status"], "ok") << won;
    const Answer info = won["info"];
    EXPECT_EQ(info["battle_result"], "a");
    EXPECT_EQ(info["attackerName"], "Nova1001");
    EXPECT_EQ(info["defenderName"], "Black Corsair");
    ASSERT_EQ(info["items"].size(), 1u);
    EXPECT_EQ(info["items"][0]["num"], 3);
    EXPECT_EQ(won["result"]["Raport"]["items"], info["items"]);
    const Answer rounds = won["result"]["Raport"]["rounds"];
    ASSERT_GE(rounds.size(), 2u);
    EXPECT_EQ(rounds[0]["attacker"][0]["ships"]["206"][0], cruisers);
    // The defender has no ships left in the last round, which agrees with the attacker's victory,
    // "a".
    EXPECT_TRUE(rounds.back()["defender"][0]["ships"].empty());
    EXPECT_EQ(won["result"]["Info"][0], info["attackerID"]);
    // The losses list ships by type, and a type without losses may be missing, so 0 stands in for
    // it.
    EXPECT_EQ(units(206), cruisers - won["lost"].value("206", 0)) << won["lost"];
    EXPECT_EQ(fleets().size(), routes) << "nothing flies";

    struct Case {
        const char* form;
        int code;
        const char* message;
    };
    // The order matters: the first row has to follow the won battle without a wait. The 2 minutes
    // after each row then let the regrouping pass, so that the later rows reach their own
    // refusals.
    const Case refusals[] = {
        {"targlv=3&ship206=10", 221, "regrouping"}, // straight after a fight
        {"targlv=4&ship206=10", 201, "no longer"},  // not the pirate that was shown
        {"targlv=3", 208, "those ships"},
        {"targlv=3&ship206=100000", 208, "those ships"},
        {"targlv=3&ship202=120&ship203=64&ship204=850&ship205=320&ship206=51&ship207=96", 1,
         "shipyard allows"},
        {"targlv=3&ship206=10&flagship=999", 200, ""},
    };
    for (const Case& refusal : refusals) {
        const Answer refused = fight(refusal.form);
        EXPECT_EQ(refused["err_code"], refusal.code) << refusal.form << " " << refused;
        // An empty message is found in any text, so the last row checks its code alone. Its form
        // holds flagship twice, first 0 and then 999, and the expected 200 depends on the later
        // value being read.
        EXPECT_NE(refused.value("err_msg", "").find(refusal.message), std::string::npos) << refused;
        wait(2 * 60);
    }
    // The pirate base at 56:196:7 accepts a fleet but not a battle on the spot, which is reserved
    // for the crossing pirate.
    EXPECT_EQ(page("sandbox&cmd=battle&mission=1&galaxy=56&system=196&planet=7&type=1&targlv=3&ship206=1")
                  ["err_code"],
              204);

    // The level has to be set first, since a battle is refused when targlv is not the level of the
    // pirate shown.
    page("galaxy&mode=9&level=10");
    const Answer lost = fight("targlv=10&ship204=1");
    ASSERT_EQ(lost["status"], "ok") << lost;
    EXPECT_EQ(lost["info"]["battle_result"], "r") << lost;
    // The single ship sent is the whole loss, and a defeat, "r", brings no items.
    EXPECT_EQ(lost["lost"], (Answer{{"204", 1}}));
    EXPECT_TRUE(lost["info"]["items"].empty());

    Client veteran(Scenario::veteran);
    EXPECT_EQ(veteran.page("sandbox&cmd=battle&mission=1&galaxy=299&system=299&planet=8&type=1&targlv=1&"
                           "ship206=1")["status"],
              "error");
}

/// The client leaves out a sighting whose leg does not contain the present.
bool inItsLeg(const Answer& entry, Time now) {
    // The return is taken to last as long as the way out, so its start follows from the other
    // three times. With start 100, arrival 160 and back 400, the return begins at 340 and the stay
    // lasts from 160 to 340.
    const Time start = entry["start_ts"], arrival = entry["arrive_ts"], back = entry["back_ts"];
    const Time returnStart = back - (arrival - start);
    // 0 is the way out, 1 the return and 2 the stay at the target. Both ends of a leg are
    // included, so at the moment of arrival either 0 or 2 is accepted.
    switch (entry["fleet_mess"].get<int>()) {
    case 0: return start <= now && now <= arrival;
    case 1: return returnStart <= now && now <= back;
    case 2: return arrival <= now && now <= returnStart;
    default: return false;
    }
}

TEST_F(ServerFrontier, TheVisionShowsEveryFleetInTheLegItIsIn) {
    send(1, {58, 200, 0}, fortType, "ship206=20");
    // The steps add up, so the samples are taken at 0, 3 and 7 minutes. The second falls on the
    // moment when legs end and new ones begin, where a stale leg would show.
    for (const Time step : {Time{0}, 3 * minute, 4 * minute}) {
        wait(step);
        const Answer vision = page("buildings&module=4096")["result"]["visionInfo"];
        int own = 0, dangerous = 0, staying = 0, longCourses = 0;
        std::set<int> relations;
        // An hour ahead is a start for the minimum that lies well beyond the 5 minutes allowed
        // below, so the check fails if no sighting lowers it.
        Time firstLegEnd = now + hour;
        for (const auto& [key, entry] : vision["general"].items()) {
            EXPECT_TRUE(inItsLeg(entry, now)) << entry;
            EXPECT_GE(entry["path"].size(), 2u);
            own += entry["player"] == guest["user"] ? 1 : 0;
            dangerous += entry["dangerous"] == true ? 1 : 0;
            staying += entry["fleet_mess"] == 2 ? 1 : 0;
            longCourses += entry["path"].size() > 2 ? 1 : 0;
            relations.insert(entry["owner_relation"].get<int>());
            const Time flight = entry["arrive_ts"].get<Time>() - entry["start_ts"].get<Time>();
            const int leg = entry["fleet_mess"];
            // The current leg ends at the arrival on the way out, at back_ts on the return, and at
            // back_ts less the flight time during a stay.
            firstLegEnd = std::min(firstLegEnd, leg == 0   ? entry["arrive_ts"].get<Time>()
                                                : leg == 1 ? entry["back_ts"].get<Time>()
                                                           : entry["back_ts"].get<Time>() - flight);
        }
        // The player's own fleets must all be sighted and none of them twice, so the two counts
        // are equal.
        EXPECT_EQ(own, std::ssize(fleets())) << "at " << step;
        EXPECT_EQ(vision["general"].size(), vision["detail"].size());
        EXPECT_GE(longCourses, 3) << "at " << step;
        EXPECT_LE(firstLegEnd - now, 5 * minute) << "a leg ends within minutes, at " << step;
        // These counts describe the world as it begins. Later the fleets have changed their legs,
        // so the numbers are checked in the first sample alone.
        if (step == 0) {
            EXPECT_EQ(dangerous, 3) << "the raid on the home planet and two patrols";
            EXPECT_GE(staying, 4)
                << "the alliance deploy, the enemy at the contested outpost, and two patrols";
            EXPECT_EQ(relations, (std::set<int>{0, 1, 2, 3}));
        }
    }
}

TEST_F(ServerFrontier, TheWorldsFleetsFlyLegsOfMinutesThatEndTogetherOnItsBeat) {
    // The first occupation of the contested outpost ends 3 minutes into the world, and one every 5 minutes
    // after: every other player's fleet ends its legs then, so that the maps are redrawn seldom.
    const Time worldStart = now, firstBeat = worldStart + 3 * minute, beat = 5 * minute;
    std::set<Time> ends;
    // 40 samples 47 seconds apart cover a little over 31 minutes. Since 47 does not divide the
    // 5-minute beat, the samples fall at different points within it.
    for (int sample = 0; sample < 40; ++sample) {
        const Answer vision = page("buildings&module=4096")["result"]["visionInfo"];
        for (const auto& [key, entry] : vision["general"].items()) {
            // The player's fleets leave when the test or the player sends them, so their legs are
            // not bound to the beat.
            if (entry["player"] == guest["user"])
                continue;
            const Time start = entry["start_ts"], arrival = entry["arrive_ts"], back = entry["back_ts"];
            const Time returnStart = back - (arrival - start);
            const int leg = entry["fleet_mess"];
            const Time legStart = leg == 0 ? start : leg == 1 ? returnStart : arrival;
            const Time legEnd = leg == 0 ? arrival : leg == 1 ? back : returnStart;
            EXPECT_GE(legEnd - legStart, 3 * minute) << entry;
            // Legs may end at minutes 3, 8, 13 and so on. An end at minute 13 is 10 minutes after
            // the first beat and leaves no remainder.
            EXPECT_EQ((legEnd - firstBeat) % beat, 0) << entry;
            // Many sightings share an end, and the set keeps each moment once, so its size is the
            // number of beats seen.
            ends.insert(legEnd);
        }
        wait(47);
    }
    // The last sample is taken after 39 waits, at about 30.5 minutes. The ends at 3, 8, 13, 18,
    // 23, 28 and 33 minutes have been seen by then, the last of them still ahead, which makes 7.
    EXPECT_GE(ends.size(), 7u) << "the beats of half an hour and more";
}

TEST_F(ServerFrontier, TheRouteListAnswersWithTheFleetsAndShips) {
    const Answer routes = page("buildings&module=12");
    ASSERT_EQ(routes["status"], "ok");
    // No time passes between the partial and the full request, so the blocks they share have to be
    // equal to the second.
    const Answer refresh = page("buildings")["result"];
    EXPECT_EQ(routes["result"]["fleetInfo"], refresh["fleetInfo"]);
    EXPECT_EQ(routes["result"]["shipInfo"], refresh["shipInfo"]);

    Client veteran(Scenario::veteran);
    EXPECT_EQ(veteran.page("buildings&module=12")["result"]["fleetInfo"]["FlyingFleetList"].size(), 3u);
    // The vision block exists without the star map too, unlike the bookmarks, which the classic
    // refresh leaves out.
    EXPECT_TRUE(veteran.page("buildings&module=4096")["result"]["visionInfo"].contains("general"));
}

} // namespace
} // namespace vantrel::server
