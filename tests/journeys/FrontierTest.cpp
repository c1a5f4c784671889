#include <algorithm>

#include "journeys/Journey.h"
#include "model/data/Units.h"

namespace vantrel {
namespace {

/// The leader of an alliance on the star map, as the client learns the world from the planet refresh.
TEST(Frontier, ALeaderLogsInToTheBigMapAndItsWorld) {
    Journey player("frontier");
    const PlayerData& data = player.playerData();
    EXPECT_TRUE(data.big_map_mode);
    EXPECT_TRUE(data.flagship_mode);
    EXPECT_EQ(data.alliance_iamowner, AllianceRole::owner);
    EXPECT_EQ(data.planetInfo.galaxy_max, 84);
    EXPECT_EQ(data.planetInfo.system_max, 400);
    EXPECT_EQ(data.planetInfo.planet_max, 5);
    EXPECT_EQ(data.fortressPos, (SystemCoord{58, 200}));
    EXPECT_EQ(data.arenaRange, 4);
    EXPECT_NE(std::ranges::find(data.criticalTerritory, SystemCoord{54, 196}), data.criticalTerritory.end());
    EXPECT_EQ(player.game().units.PLANET_DATA.slots.size(), 5u);
    EXPECT_EQ(data.myTerritories, (std::vector<SystemCoord>{{56, 196}}));
    EXPECT_EQ(data.bookmarkInfo.size(), 3u);
    // The player's own fleets, a raid, and others' on their way to the fortress.
    EXPECT_GT(data.visionInfo.size(), data.routes.size());
}

} // namespace
} // namespace vantrel
