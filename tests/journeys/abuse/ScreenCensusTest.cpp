#include <algorithm>
#include <sstream>

#include "journeys/Tour.h"
#include "journeys/abuse/ScreenCensus.h"

namespace vantrel {
namespace {

/// The long runs report what they reached from the screens' own word; a screen that stopped saying it
/// is open would show up there as never reached. So each leg of the tour, counted at its sights, must
/// have the census find the screens it opens.
struct Walk {
    const char* leg;
    std::vector<std::string_view> places;
};

const Walk walks[] = {
    {"vision", {"star map", "side panels of flights", "a fleet in sight, its detail"}},
    {"territories", {"territory map"}},
    {"sandbox", {"star map", "sandbox replay"}},
    {"flagships", {"flagships"}},
    {"crews", {"crews"}},
    {"fortress", {"star map", "fortress war and titles"}},
    {"allianceResearch", {"alliance", "alliance research"}},
    {"allianceDepot", {"alliance depot"}},
    {"rankings", {"rankings"}},
    {"records", {"tournament records"}},
};

TEST(ScreenCensus, FindsEachScreenThatTheTourOpens) {
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.leg);
        const auto& legs = TourLeg::all();
        const auto leg = std::ranges::find_if(
            legs, [&](const TourLeg& each) { return each.name == std::string_view(walk.leg); });
        ASSERT_NE(leg, legs.end());

        ScreenCensus census;
        Tour tour({.scenario = leg->scenario}, "");
        tour.onSight = [&] { census.count(tour.game()); };
        leg->walk(tour);
        census.endGame();

        std::ostringstream table;
        census.print(table, walk.leg);
        for (const std::string_view place : walk.places)
            EXPECT_GT(census.gamesAt(place), 0) << place << " was not found open\n" << table.str();
        // Nor is a screen counted that the leg does not open.
        EXPECT_EQ(census.gamesAt("rankings"), std::ranges::count(walk.places, "rankings")) << table.str();
    }
}

} // namespace
} // namespace vantrel
