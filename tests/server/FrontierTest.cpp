#include <algorithm>

#include <gtest/gtest.h>

#include "server/Client.h"

namespace vantrel::server {
namespace {

using Answer = Client::Answer;

/// A leader of the alliance on the star map, whose home is 4:196:3.
struct ServerFrontier : testing::Test, Client {
    ServerFrontier() : Client(Scenario::frontier) {}

    Answer systems(int galaxy, int system) {
        return page("galaxy&mode=2&galaxy=" + std::to_string(galaxy) + "&system=" + std::to_string(system));
    }
    /// One system of the window around it.
    Answer system(int galaxy, int system) {
        for (const Answer& record : systems(galaxy, system)["result"]) {
            if (record["galaxy"] == galaxy && record["system"] == system)
                return record;
        }
        return nullptr;
    }
};

TEST_F(ServerFrontier, ThePlanetRefreshChoosesTheStarMapAndDescribesItsWorld) {
    const Answer building = block("buildInfo");
    EXPECT_EQ(building["bigMapMode"], true);
    EXPECT_EQ(building["arenaPos"], (Answer{{"galaxy", 6}, {"system", 200}}));
    EXPECT_EQ(building["arenaRange"], 4);
    EXPECT_NE(std::ranges::find(building["pass"], Answer{2, 196}), building["pass"].end());
    const Answer planet = building["PlanetInfo"];
    EXPECT_EQ(planet["galaxy_max"], 12);
    EXPECT_EQ(planet["system_max"], 400);
    EXPECT_EQ(planet["planet_max"], 5);
    EXPECT_EQ(planet["system_level"], 3);

    const Answer slots = page("buildings")["result"]["planetsInfo"]["result"];
    EXPECT_EQ(slots.size(), 5u + 2);
    EXPECT_LT(slots["5"]["temp_max"], slots["1"]["temp_max"]);

    Client veteran(Scenario::veteran);
    const Answer classic = veteran.block("buildInfo");
    EXPECT_EQ(classic["bigMapMode"], false);
    EXPECT_FALSE(classic.contains("arenaPos"));
    EXPECT_EQ(veteran.page("galaxy&mode=2&galaxy=1&system=1")["status"], "error");
}

TEST_F(ServerFrontier, TheSystemsRequestAnswersTheWindowAroundItsCentre) {
    const Answer answer = systems(4, 196);
    std::vector<std::pair<int, int>> cells;
    for (const Answer& record : answer["result"])
        cells.emplace_back(record["galaxy"], record["system"]);
    const std::vector<std::pair<int, int>> window = {{4, 196}, {5, 197}, {3, 195}, {5, 195}, {3, 197},
                                                     {2, 196}, {6, 196}, {4, 198}, {4, 194}};
    EXPECT_EQ(cells, window);
    EXPECT_EQ(answer["pirate"]["level"], 3);

    // At the corner of the universe only four systems exist.
    EXPECT_EQ(systems(1, 1)["result"].size(), 4u);
    EXPECT_EQ(systems(2, 3)["status"], "error");
}

} // namespace
} // namespace vantrel::server
