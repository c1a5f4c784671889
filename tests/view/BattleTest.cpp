/*
 * Checks a battle from the server's answer to the picture on the stage. The first tests give
 * BattleDataParser built rounds and read its figures per round and for the whole battle. The later
 * ones run the scene, its header or its toys on a test platform, move the clock by hand, and look
 * at the texts, images and sounds that result. Time passes only through advance(), so each check
 * has to come after enough of it.
 */
#include <gmock/gmock.h>

#include "model/data/LangController.h"
#include "support/BattleRounds.h"
#include "support/TestPlatform.h"
#include "util/DevUtil.h"
#include "util/LangType.h"
#include "view/battle/WarScene.h"

namespace vantrel {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pair;
using enum BattleSide;

struct BattleDataParserTest : testing::Test {
    DevUtil devUtil{false};
    BattleDataParser parser{devUtil};
};

/// Each side loses one unit a round.
std::vector<BattleSnapshot> attrition(int snapshots) {
    std::vector<BattleSnapshot> all;
    // Count, firepower and armor all equal the units left, so five snapshots run from 20 down to
    // 16, which is 80 % health. Up to 20 snapshots leave at least one unit.
    for (int left = 20; left > 20 - snapshots; --left)
        all.push_back({{{204, left, left, left}}, {{401, left, left, left}}});
    return all;
}

TEST_F(BattleDataParserTest, WeighsShotsAndMeasuresLosses) {
    // Three snapshots make two rounds, since a round is the step from one snapshot to the next.
    // That is why round 3 has no ships to prepare.
    parser.loadData(battleRounds({
        {{{204, 10, 200, 400}, {205, 2, 100, 90}, {207, 1, 0, 50}}, {{202, 5, 0, 70}, {210, 1, 0, 0}}},
        {{{204, 6, 120, 240}, {207, 1, 0, 50}}, {{202, 5, 0, 70}, {210, 1, 0, 0}}},
        {{{204, 3, 60, 100}}, {{210, 1, 0, 0}}},
    }));
    const auto outcome = [&](int round, BattleSide side, int id) {
        const ShipRoundEntry e = parser.preparOneRoundShipsInfo(round).value()[side].at(id);
        return std::tuple(e.attackProbability, e.beAttackProbability, e.roundEndHealthPercent,
                          e.roundLostUnitNumber, e.willDie);
    };
    // Shares are rounded up. Its firepower is 200 of 300, so 67; its armor loss is 160 of the
    // side's 250, so 64. Health is 240 of 400, so 60.
    EXPECT_EQ(outcome(1, ATTACK_SIDE, 204), std::tuple(67, 64, 60, 4, false));
    EXPECT_EQ(outcome(1, ATTACK_SIDE, 205), std::tuple(34, 36, 0, 2, true));
    EXPECT_EQ(outcome(1, ATTACK_SIDE, 207), std::tuple(0, 0, 100, 0, false));
    // The side loses no armor in this round, and its kinds get a share of 1 instead of 0.
    EXPECT_EQ(outcome(1, DEFEND_SIDE, 202), std::tuple(0, 1, 100, 0, false));
    EXPECT_EQ(outcome(1, DEFEND_SIDE, 210), std::tuple(0, 1, 0, 0, true));
    // Health is measured against the armor at the start of the battle: 100 of 400 gives 25, not
    // 100 of 240.
    EXPECT_EQ(outcome(2, ATTACK_SIDE, 204), std::tuple(100, 74, 25, 3, false));
    EXPECT_FALSE(parser.preparOneRoundShipsInfo(3));

    EXPECT_EQ(parser.getRoundTotalArmor(2, ATTACK_SIDE), 290);
    EXPECT_EQ(parser.getRoundTotalFirepower(1, ATTACK_SIDE), 300);
    EXPECT_TRUE(parser.isSurvivalInTheEnd(DEFEND_SIDE, 210));
    EXPECT_FALSE(parser.isSurvivalInTheEnd(DEFEND_SIDE, 202));
    // Kinds without losses are left out, here 210.
    EXPECT_THAT(parser.getBothSideShipTotalLost().defender, ElementsAre(Pair(202, 5)));
}

TEST_F(BattleDataParserTest, LossesReachToTheLastSnapshotWhateverTheRoundCount) {
    const struct {
        int snapshots;
        Json round_num;
        int counted;
    } cases[] = {{4, {}, 4}, {8, {}, 8}, {9, {}, 1}, {5, 3, 3}, {12, "12", 12}, {3, -5, 1}};
    for (const auto& [snapshots, round_num, counted] : cases) {
        ASSERT_TRUE(parser.loadData(battleRounds(attrition(snapshots), round_num)));
        EXPECT_EQ(parser.actualBattleRoundNum, counted);
        EXPECT_FALSE(parser.preparOneRoundShipsInfo(counted));
        // Losses run from the first snapshot to the last: nine snapshots lose eight units although
        // one round is counted.
        EXPECT_THAT(parser.getBothSideShipTotalLost().attacker, ElementsAre(Pair(204, snapshots - 1)));
    }
}

TEST_F(BattleDataParserTest, AFailedLoadForgetsThePreviousBattle) {
    // Neither answer holds a report. The good load before each leaves figures that would show if
    // they survived.
    for (const Json& answer : {Json(), Json::object().set("result", 1)}) {
        parser.loadData(battleRounds(attrition(4)));
        EXPECT_FALSE(parser.loadData(answer));
        EXPECT_EQ(parser.actualBattleRoundNum, 1);
        EXPECT_THAT(parser.getBothSideShipTotalLost().attacker, IsEmpty());
    }
}

struct WarSceneTest : testing::Test, TestPlatform {
    // A fixed seed makes the random choices the same in each run.
    WarSceneTest() { platform.random.seed(1); }

    void start(Json rounds, WarSceneData data = {}) {
        // The rounds argument replaces whatever rounds the data brings.
        data.rounds = std::move(rounds);
        scene.start(kit.baseLayer, data);
    }
    std::vector<std::string> seen(std::vector<SeenObject> StageContents::*list) {
        const StageContents contents = platform.stage.look();
        std::vector<std::string> all;
        for (const SeenObject& object : contents.*list)
            all.push_back(object.content);
        return all;
    }
    std::vector<std::string> texts() { return seen(&StageContents::texts); }
    std::vector<std::string> images() { return seen(&StageContents::images); }
    /// Lets time pass until the text shows, for a minute at most.
    bool await(const std::string& text) {
        // 1200 steps of 50 ms make the minute. Small steps also catch a text that shows only for a
        // moment.
        for (int step = 0; step < 1200 && !testing::Value(texts(), Contains(text)); ++step)
            platform.advance(50);
        return testing::Value(texts(), Contains(text));
    }

    // Each of these three is built from the one before, so their order must stay.
    Game game{platform};
    Kit kit{game};
    WarScene scene{kit};
};

TEST_F(WarSceneTest, ARoundEndsAlthoughNobodyCanShootBack) {
    // The defenders have no firepower. Kind 202 falls from 10 units to 3 and from 100 armor to 30,
    // which gives "-7" and the second health bar, while the untouched attacker keeps the fifth.
    start(battleRounds({{{{207, 3, 90, 90}}, {{202, 10, 0, 100}, {999, 4, 0, 0}}},
                        {{{207, 3, 90, 90}}, {{202, 3, 0, 30}}}}));
    ASSERT_TRUE(await("-7"));
    EXPECT_THAT(images(), IsSupersetOf({"res/ui/health_bar_5.png", "res/ui/health_bar_2.png"}));
    EXPECT_THAT(texts(), Not(Contains("-0")));

    platform.advance(WarScene::roundInterval + 500);
    // Kind 999 is listed under its number. It is missing from the second snapshot, so all 4 of its
    // units count as lost.
    EXPECT_THAT(texts(), IsSupersetOf({"2/2", "DRAW", "No losses", " X 7", "999", " X 4"}));
    EXPECT_THAT(platform.missing.names(), IsEmpty());
}

TEST_F(WarSceneTest, UnarmedKindsNeverFire) {
    const std::vector<UnitsInBattle> cargo{{202, 5, 0, 50}, {210, 1, 0, 1}};
    start(battleRounds({{cargo, cargo}, {cargo, cargo}}));
    ASSERT_TRUE(await("DRAW"));
    EXPECT_THAT(platform.audio.recentEffects(), Each(Not(HasSubstr("weapon"))));
}

TEST_F(WarSceneTest, TheHeaderShadesSpentCellsFromTheOuterEnd) {
    TotalHealthBar header(game.systemInfo, game.devUtil);
    header.show(kit.baseLayer);
    // The header is drawn at 0.8 of its size and 80 from the left, so its own 48 lands at 80 + 0.8
    // * 48 = 118.4 on the stage.
    const auto expectSpan = [](const Shape& shading, double left, double right) {
        EXPECT_NEAR(shading.bounds().x, 80 + 0.8 * left, 0.01);
        EXPECT_NEAR(shading.bounds().right(), 80 + 0.8 * right, 0.01);
    };
    header.setHealth(ATTACK_SIDE, TotalHealthBar::ARMOR, 91);
    // At 91 nothing is shaded yet.
    EXPECT_FALSE(header.attackerArmorBar);
    for (const double percent : {90, 45, 105, -1})
        header.setHealth(ATTACK_SIDE, TotalHealthBar::ARMOR, percent);
    expectSpan(header.attackerArmorBar, 48, 77 + 29 * 5);
    header.setHealth(DEFEND_SIDE, TotalHealthBar::FIREPOWER, 50);
    // The defender's shading ends at the right edge, 720, whereas the attacker's starts at the
    // left one, 48.
    expectSpan(header.defenderFirepowerBar, 702 - 29 * 4, 720);
}

TEST_F(WarSceneTest, SkippingHaltsEntryAndFire) {
    start(battleRounds(attrition(5)));
    scene.fastForward();
    const auto sounds = platform.audio.recentEffects();
    platform.advance(10'000);
    EXPECT_EQ(platform.audio.recentEffects(), sounds);
    // Skipping goes straight to the last round and the totals: five snapshots, four units lost.
    EXPECT_THAT(texts(), IsSupersetOf({"5/5", "4 X "}));
    // Only the attacker had set off, and it shows its final 80 %.
    EXPECT_THAT(images(), Contains(HasSubstr("health_bar")).Times(1));
    EXPECT_THAT(images(), Contains("res/ui/health_bar_4.png"));
}

TEST_F(WarSceneTest, DroppedItemsReplaceTheLootAndStayInTheirFolder) {
    // Without rounds the counter still reads 1/1. The result "r" makes the defender the winner,
    // and only the Latin letters of the name are put in capitals. The item's path leads out of its
    // folder, so its picture must not appear.
    start({}, {.defenderName = "Дravен", .result = "r", .items = {{"../ui/radar.png", 2, "Key"}}});
    platform.advance(500);
    EXPECT_THAT(texts(), IsSupersetOf({"1/1", "WINNER : ДRAVен", "Drop Items:", "x2"}));
    EXPECT_THAT(texts(), Not(Contains("Loot:")));
    EXPECT_THAT(images(), Each(Not(HasSubstr("radar"))));
}

TEST_F(WarSceneTest, ADefendersToysAreMirroredAndHitsShowWhetherUnitsAreLost) {
    Battlefield field(game, kit.baseLayer);
    const auto gun = ShipToy::create(401, DEFEND_SIDE, field),
               laser = ShipToy::create(402, DEFEND_SIDE, field);
    const auto ship = ShipToy::create(207, DEFEND_SIDE, field);
    std::vector<Point> places;
    for (ShipToy* toy : {gun.get(), laser.get(), ship.get()})
        toy->enterScene();
    // The toys reach their places only once the entry time is over.
    platform.advance(ShipToy::enterSceneTime);
    for (const Node& toy : field.layer.children())
        places.push_back(toy.position());
    EXPECT_THAT(places, ElementsAre(Point{769, 460}, Point{734, 460}, Point{720, 90}));

    const auto volleyAt = [&](ShipToy& target) {
        for (int shot = 0; shot < 20; ++shot)
            gun->fire(target);
        // The missiles need their flight time to land, so a look before that would find no hit.
        platform.advance(Battlefield::missileFlyTime + 100);
    };
    volleyAt(*ship);
    // Twenty hits on one ship share a single shield.
    EXPECT_THAT(images(), Contains("res/ui/ship_shield.png").Times(1));
    EXPECT_THAT(images(), Not(Contains("res/ui/ship_explode.png")));
    // The same volley shows explosions once the round's figures say that a unit is lost.
    ship->updateInfo({.roundLostUnitNumber = 1});
    volleyAt(*ship);
    EXPECT_THAT(images(), Contains("res/ui/ship_explode.png"));
}

TEST_F(WarSceneTest, TheResultSpeaksEachLanguagesOwnPhrases) {
    struct Case {
        std::string_view code;
        std::vector<std::string> texts;
    };
    // The winner's name is in capitals, but the loss lines keep it as given. Word order differs
    // too: Chinese puts the name first, and French has a no-break space before the colon.
    const Case cases[] = {
        {LangType::enUS, {"WINNER : NOVA", "Nova losses", "Black Corsair losses", "Loot:", "Debris:"}},
        {LangType::ruRU,
         {"Победитель: NOVA", "Потери: Nova", "Потери: Black Corsair", "Добыча:", "Обломки:"}},
        {LangType::deDE,
         {"SIEGER: NOVA", "Verluste von Nova", "Verluste von Black Corsair", "Beute:", "Trümmer:"}},
        {LangType::frFR,
         {"VAINQUEUR\u00a0: NOVA", "Pertes de Nova", "Pertes de Black Corsair",
          "Butin\u00a0:", "Débris\u00a0:"}},
        {LangType::zhCN, {"胜者：NOVA", "Nova的损失", "Black Corsair的损失", "掠夺：", "残骸："}},
        {LangType::zhTW, {"勝者：NOVA", "Nova的損失", "Black Corsair的損失", "掠奪：", "殘骸："}},
    };
    for (const Case& c : cases) {
        game.langController.setUserLang(c.code);
        start({}, {.attackerName = "Nova", .defenderName = "Black Corsair", .result = "a"});
        platform.advance(500);
        EXPECT_THAT(texts(), IsSupersetOf(c.texts)) << c.code;
        // The one scene serves all six languages, so it is taken down before the next start.
        scene.destroy();
    }
}

} // namespace
} // namespace vantrel
