#include "journeys/abuse/Monkey.h"
#include "util/LangType.h"

namespace vantrel {
namespace {

/// Random play soon spends all there is and logs out for good, so each game is short.
constexpr int actionsPerGame = 500;

/// VANTREL_ACTIONS lengthens the run, and VANTREL_SEED starts it elsewhere.
class RandomPlay : public testing::TestWithParam<DeviceShape> {};

TEST_P(RandomPlay, NeverCrashesHangsOrLeavesTheCursorUp) {
    const int firstSeed = numberFromEnvironment("VANTREL_SEED", 1);
    const int games = numberFromEnvironment("VANTREL_ACTIONS", 2 * actionsPerGame) / actionsPerGame;
    for (int seed = firstSeed; seed < firstSeed + games; ++seed) {
        std::cerr << "VANTREL_SEED=" << seed << std::endl;
        const std::string language(LangType::all[seed % std::size(LangType::all)]);
        Journey player({.scenario = seed % 4 == 0 ? "newcomer" : "veteran",
                        .device = Device::profile(GetParam(), OperatingSystem::android, language)});
        Monkey monkey(player, 3 * seed + static_cast<int>(GetParam()));
        player.platform().http.setFilter(
            [&monkey](const HttpRequest&, HttpResponse& answer) { monkey.disturb(answer); });
        for (int action = 0; action < actionsPerGame; ++action) {
            monkey.act();
            ASSERT_FALSE(monkey.isCursorStuck()) << "seed " << seed << ", action " << action;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OnEachDevice, RandomPlay,
                         testing::Values(DeviceShape::phone, DeviceShape::longPhone, DeviceShape::tablet),
                         [](const auto& info) { return std::to_string(info.index); });

} // namespace
} // namespace vantrel
