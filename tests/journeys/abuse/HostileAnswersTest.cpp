#include <filesystem>

#include <gtest/gtest-spi.h>

#include "journeys/Tour.h"
#include "journeys/abuse/Monkey.h"
#include "journeys/abuse/ScreenCensus.h"
#include "journeys/abuse/Vandal.h"
#include "model/net/User.h"
#include "support/TempFolder.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

constexpr int refreshesPerSight = 4;
constexpr int actionsAfterTheWalk = 150;
constexpr std::size_t mostNodes = 100'000;

struct LeaveTheTour {};

/// Walks one leg of the tour, so that its screens are open, while from some sight on the answers are
/// vandalised; then plays on at random. Gives the number of answers vandalised. Every sight and
/// action is counted in the census.
int walkUnderFire(const TourLeg& leg, int seed, const std::string& dataFolder, std::size_t& peakNodes,
                  ScreenCensus& census) {
    // The leg loses its way and misses pictures, as it should. Only crashes and hangs count here.
    testing::TestPartResultArray excused;
    const testing::ScopedFakeTestPartResultReporter excuse(&excused);

    Random random;
    random.seed(seed);
    int calmSights = random.between(-1, 6);
    int vandalised = 0;
    DriverOptions options{.scenario = leg.scenario};
    options.config.set("VANTREL_DATA_DIR", dataFolder);
    options.prepare = [&](Platform& platform) {
        platform.http.setFilter([&](const HttpRequest&, HttpResponse& answer) {
            if (calmSights < 0 && random.between(0, 4) > 0) {
                answer.body = vandalise(answer.body, random);
                ++vandalised;
            }
        });
    };

    Tour tour(std::move(options), "");
    const auto refresh = [&] {
        if (tour.game().user.log_status == 1)
            tour.game().user.getBuildings();
        tour.wait(1000);
        peakNodes = std::max(peakNodes, tour.platform().stage.nodeCount());
    };
    tour.onSight = [&] {
        census.count(tour.game());
        if (--calmSights >= 0)
            return;
        if (random.between(0, 3) == 0)
            tour.shot("/dev/null");
        if (random.between(0, 5) == 0)
            throw LeaveTheTour();
        if (random.between(0, 2) == 0)
            for (int i = 0; i < refreshesPerSight; ++i)
                refresh();
    };
    try {
        leg.walk(tour);
    } catch (const LeaveTheTour&) {
    } catch (const std::exception&) {
        // The leg looked for something that a vandalised answer took away.
    }

    calmSights = -1;
    Monkey monkey(tour, seed);
    for (int action = 0; action < actionsAfterTheWalk; ++action) {
        action % 5 == 0 ? refresh() : monkey.act();
        census.count(tour.game());
    }
    census.endGame();
    return vandalised;
}

/// VANTREL_ANSWERS lengthens the run, and VANTREL_SEED starts it elsewhere.
class HostileAnswers : public testing::TestWithParam<int> {};
constexpr int shares = 4;

TEST_P(HostileAnswers, NeverCrashTheGameOrReachBeyondItsFolder) {
    const auto& legs = TourLeg::all();
    const int wanted = numberFromEnvironment("VANTREL_ANSWERS", 0);
    int vandalised = 0;
    ScreenCensus census;
    // The shares take turns, and together walk every leg at least once.
    const int firstSeed = numberFromEnvironment("VANTREL_SEED", 0) + GetParam();
    for (int seed = firstSeed; vandalised < wanted || seed < firstSeed + std::ssize(legs); seed += shares) {
        const TourLeg& leg = legs[seed % legs.size()];
        std::cerr << "seed " << seed << ": " << leg.name << std::endl;
        const TempFolder outside;
        const std::string data = outside.path() + "/a/b/c/data";
        std::size_t peakNodes = 0;
        vandalised += walkUnderFire(leg, seed, data, peakNodes, census);

        EXPECT_LT(peakNodes, mostNodes) << "seed " << seed;
        for (const auto& entry : fs::recursive_directory_iterator(outside.path())) {
            const std::string path = entry.path().string();
            const bool downloaded = entry.path().stem() == "escaped";
            EXPECT_TRUE(entry.is_directory() || path.starts_with(downloaded ? data + "/temporary/" : data))
                << path;
        }
    }
    std::cerr << vandalised << " answers vandalised" << std::endl;
    census.print(std::cerr, "Hostile answers, share " + std::to_string(GetParam()));
    EXPECT_GT(vandalised, 0);
}

INSTANTIATE_TEST_SUITE_P(InShares, HostileAnswers, testing::Range(0, shares));

} // namespace
} // namespace vantrel
