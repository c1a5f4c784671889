/*
 * Follows one battle replay from the mail to its result, then plays it again and skips to the end.
 * Both ways must end on the same texts, and the base's music must be silent during the replay and
 * back after it.
 */
#include <algorithm>

#include "journeys/Journey.h"
#include "model/screens/IWarScene.h"

namespace vantrel {
namespace {

TEST(Battle, APlayerWatchesItToTheResultPlaysItAgainAndSkips) {
    Journey player("veteran");
    const auto music = [&] { return player.platform().audio.loopOn(1); };
    const std::string baseMusic = music();
    ASSERT_NE(baseMusic, "");
    player.pressImage(ui::mailButton);
    player.openMail(0);
    player.pressImage("res/ui/battle_replay.png");
    EXPECT_TRUE(player.shows("1/7"));
    EXPECT_EQ(music(), "");

    // Looks every half second for at most 20 seconds, since the loss is only awaited here and no
    // exact moment is assumed.
    for (int step = 0; step < 40 && !player.sees("-136"); ++step)
        player.wait(500);
    EXPECT_TRUE(player.shows("-136")) << "the light fighters lost in the first round";

    player.wait(60'000);
    EXPECT_TRUE(player.shows("WINNER : VEGA1001"));
    EXPECT_TRUE(player.shows("7/7"));
    EXPECT_TRUE(player.shows("346 X "));
    EXPECT_TRUE(player.shows("369 K")) << "the report's loot";
    EXPECT_FALSE(player.seesImage("res/ui/warscene_skip.png"));
    // Keeps the texts from the round counter onwards, leaving out those drawn before it. Without
    // "7/7" the list is empty.
    const auto result = [&] {
        const std::vector<std::string> texts = player.texts();
        return std::vector(std::ranges::find(texts, "7/7"), texts.end());
    };
    const std::vector<std::string> watched = result();

    player.pressImage("res/ui/warscene_playagain.png");
    EXPECT_TRUE(player.shows("1/7"));
    EXPECT_EQ(music(), "");
    player.wait(4000);
    player.pressImage("res/ui/warscene_skip.png");
    player.wait(3000);
    EXPECT_EQ(result(), watched);

    player.pressImage("res/ui/warscene_ok.png");
    EXPECT_FALSE(player.game().screens.warScene->isShowing());
    EXPECT_TRUE(player.seesImage("res/ui/battle_replay.png"));
    EXPECT_EQ(music(), baseMusic);
}

} // namespace
} // namespace vantrel
