#include "journeys/abuse/Monkey.h"
#include "util/LangType.h"

namespace vantrel {
namespace {

/// Random play soon spends all there is and logs out for good, so each game is short.
constexpr int actionsPerGame = 500;

/// VANTREL_ACTIONS lengthens the run, and VANTREL_SEED starts it elsewhere.
class RandomPlay : public testing::TestWithParam<int> {};
constexpr DeviceShape shapes[] = {DeviceShape::phone, DeviceShape::longPhone, DeviceShape::tablet};

TEST_P(RandomPlay, NeverCrashesHangsOrLeavesTheCursorUp) {
    const int firstSeed = numberFromEnvironment("VANTREL_SEED", 1);
    const int games = numberFromEnvironment("VANTREL_ACTIONS", 2 * actionsPerGame) / actionsPerGame;
    for (int seed = firstSeed; seed < firstSeed + games; ++seed) {
        std::cerr << "VANTREL_SEED=" << seed << std::endl;
        const std::string language(LangType::all[seed % std::size(LangType::all)]);
        Journey player({.scenario = seed % 4 == 0 ? "newcomer" : "veteran",
                        .device = Device::profile(shapes[GetParam()], OperatingSystem::android, language)});
        Monkey monkey(player, 3 * seed + GetParam());
        player.platform().http.setFilter(
            [&monkey](const HttpRequest&, HttpResponse& answer) { monkey.disturb(answer); });
        for (int action = 0; action < actionsPerGame; ++action) {
            monkey.act();
            ASSERT_FALSE(monkey.isCursorStuck()) << "seed " << seed << ", action " << action;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OnEachDevice, RandomPlay, testing::Range<int>(0, std::size(shapes)));

} // namespace
} // namespace vantrel
