#include "journeys/abuse/Monkey.h"
#include "journeys/abuse/ScreenCensus.h"
#include "util/LangType.h"

namespace vantrel {
namespace {

/// Random play soon spends all there is and logs out for good, so each game is short.
constexpr int actionsPerGame = 500;

/// VANTREL_ACTIONS lengthens the run, and VANTREL_SEED starts it elsewhere.
class RandomPlay : public testing::TestWithParam<int> {};
constexpr DeviceShape shapes[] = {DeviceShape::phone, DeviceShape::longPhone, DeviceShape::tablet};
constexpr const char* shapeNames[] = {"phone", "long phone", "tablet"};

/// Half the games are played on the frontier, where the big maps, the fortress and a whole alliance
/// are; the rest as a newcomer or a veteran of the base and the galaxy.
const char* scenarioFor(int seed) {
    switch (seed % 4) {
    case 0: return "newcomer";
    case 1: return "veteran";
    default: return "frontier";
    }
}

TEST_P(RandomPlay, NeverCrashesHangsOrLeavesTheCursorUp) {
    const int firstSeed = numberFromEnvironment("VANTREL_SEED", 1);
    const int games = numberFromEnvironment("VANTREL_ACTIONS", 2 * actionsPerGame) / actionsPerGame;
    ScreenCensus census;
    for (int seed = firstSeed; seed < firstSeed + games; ++seed) {
        std::cerr << "VANTREL_SEED=" << seed << std::endl;
        const std::string language(LangType::all[seed % std::size(LangType::all)]);
        Journey player({.scenario = scenarioFor(seed),
                        .device = Device::profile(shapes[GetParam()], OperatingSystem::android, language)});
        Monkey monkey(player, 3 * seed + GetParam());
        player.platform().http.setFilter(
            [&monkey](const HttpRequest&, HttpResponse& answer) { monkey.disturb(answer); });
        for (int action = 0; action < actionsPerGame; ++action) {
            monkey.act();
            ASSERT_FALSE(monkey.isCursorStuck()) << "seed " << seed << ", action " << action;
            census.count(player.game());
        }
        census.endGame();
    }
    census.print(std::cerr, std::string("Random play on the ") + shapeNames[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(OnEachDevice, RandomPlay, testing::Range<int>(0, std::size(shapes)));

} // namespace
} // namespace vantrel
