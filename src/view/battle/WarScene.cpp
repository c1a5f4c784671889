/*
 * Runs a replay as a chain of delayed steps. start builds the scene and the toys of round 1; the
 * fleets fly in, nine steps of random shots follow, then a check serves each living toy that still
 * lacks its shot or hit. oneRoundEnd shows the losses and loads the next round, and when there is
 * none, fastForward settles the final state and opens the result. The delays between steps hang on
 * the timers group, so removing it stops the chain. The toys refer to the field and must go before
 * it.
 */
#include "view/battle/WarScene.h"

#include <algorithm>

#include "model/services/Music.h"
#include "platform/Platform.h"
#include "util/DevUtil.h"
#include "util/SystemInfo.h"
#include "view/battle/ResultPanel.h"
#include "view/kit/GlowText.h"

namespace vantrel {
namespace {

using enum BattleSide;

// Measured from the screen's top edge.
constexpr BySide<Point> namePlaces{{240, 10}, {560, 10}};
constexpr Point counterPlace{400, 81};
// And from its bottom edge.
constexpr Point skipPlace{400, -28};

constexpr BySide<TextStyle> nameText{type::medium(15, COLOR_LIGHT_CYAN), type::medium(15, {255, 208, 199})};
constexpr double nameWidth = 240;
constexpr TextStyle counterText = type::medium(17, COLOR_LIGHT_CYAN);
constexpr double counterWidth = 58;
constexpr ButtonStyle skipButton{"res/ui/warscene_skip.png", {90, 40}};

} // namespace

WarScene::WarScene(Kit& kit) : Screen(kit), parser(game.devUtil), totalHealthBar(systemInfo, game.devUtil) {}

// In playAgain both arguments are this object's own members, so neither may be cleared before it
// is copied here.
void WarScene::start(const Group& parent, const WarSceneData& data) {
    if (parent)
        parentLayer = parent;
    if (!parentLayer)
        return;
    clearField();
    layer = kit.layer(parentLayer);
    timers = layer.addGroup();
    roundNumber = 1;
    warSceneData = data;
    parser.loadData(warSceneData.rounds);

    // Enlarged evenly until it covers the screen, so that the planet stays round.
    const Rect screen = systemInfo.actualArea();
    // The larger ratio wins: with 1.2 across and 1.0 down, both sides grow by 1.2 and the picture
    // overlaps the screen's height.
    const double zoom = std::max(screen.width / contentSize.width, screen.height / contentSize.height);
    layer.addImage("res/ui/warscene_bg.png", contentCentre,
                   Size{contentSize.width * zoom, contentSize.height * zoom});
    // Has to exist before preparData, which hands it to each new toy.
    field.emplace(game, layer);
    readyResultPanel(layer);
    drawHeader();
    fastForwardBtn =
        kit.button(layer, skipButton, skipPlace + Point{0, screen.bottom()}, [this] { fastForward(); });
    game.music.stopBgMusic();

    // Without data for the first round there are no toys to move, and the replay goes straight to
    // its result.
    if (preparData(1, false))
        allShipsEnterScene();
    else
        fastForward();
}

void WarScene::destroy() {
    clearField();
    game.music.playBgMusic();
}

void WarScene::reset() {
    destroy();
    warSceneData = {};
}

// Uses destroy and not reset, since reset would empty the battle data that start is about to read.
void WarScene::playAgain() {
    destroy();
    start(parentLayer, warSceneData);
}

// The order matters. Removing the layer first ends the callbacks that refer to toys and field; the
// toys go next, because each holds a reference to the field.
void WarScene::clearField() {
    layer.remove();
    toys = {};
    field.reset();
}

void WarScene::drawHeader() {
    totalHealthBar.show(layer);
    const Point top{0, systemInfo.offsetY};
    const BySide<std::string_view> names{warSceneData.attackerName, warSceneData.defenderName};
    for (const BattleSide side : bothSides)
        GlowText(layer, names[side], top + namePlaces[side], nameText[side], nameWidth);
    roundNumberText = layer.addText("", top + counterPlace, counterText);
}

void WarScene::showRoundNumber(int round) {
    DisplayUtil::setFittedText(roundNumberText,
                               std::to_string(round) + "/" + std::to_string(parser.actualBattleRoundNum),
                               counterText, counterWidth);
}

// Measures both totals against round 1, so the bars start full: an armour of 300 left from 1200
// shows as 25 percent.
void WarScene::updateTotalHealthBar() {
    for (const BattleSide side : bothSides)
        totalHealthBar.setHealth(
            side, TotalHealthBar::ARMOR,
            percentOf(parser.getRoundTotalArmor(roundNumber, side), parser.getRoundTotalArmor(1, side)));
    for (const BattleSide side : bothSides)
        totalHealthBar.setHealth(side, TotalHealthBar::FIREPOWER,
                                 percentOf(parser.getRoundTotalFirepower(roundNumber, side),
                                           parser.getRoundTotalFirepower(1, side)));
}

// Returns false when the parser has nothing for this round. With keepToys the existing toys are
// updated, and a unit without a toy is skipped; otherwise a toy is made for each unit.
bool WarScene::preparData(int round, bool keepToys) {
    const auto ships = parser.preparOneRoundShipsInfo(round);
    if (!ships)
        return false;
    for (const BattleSide side : bothSides)
        for (const auto& [unitId, entry] : (*ships)[side])
            if (ShipToy* toy = keepToys ? findToy(side, unitId) : addToy(side, unitId))
                toy->updateInfo(entry);
    return true;
}

ShipToy* WarScene::addToy(BattleSide side, int unitId) {
    std::unique_ptr<ShipToy> toy = ShipToy::create(unitId, side, *field);
    if (!toy)
        return nullptr;
    for (const auto& other : toys[side])
        toy->makeRoomFor(*other);
    // The returned pointer stays valid while the list grows, since the vector moves only the
    // owning pointers. Dead toys stay in the list too, so references held by timers hold until
    // clearField.
    return toys[side].emplace_back(std::move(toy)).get();
}

ShipToy* WarScene::findToy(BattleSide side, int unitId) const {
    for (const auto& toy : toys[side])
        if (toy->ID == unitId)
            return toy.get();
    return nullptr;
}

// Only the attacker's first toy enters at once, as each pause is at least 1 ms. A defender's tenth
// toy sets off by 500 + 9 * 100 = 1400 ms and is in place by 2300, well before firing starts at
// 4000.
void WarScene::allShipsEnterScene() {
    game.music.playSound(SoundName::enterSceneSound);
    for (const BattleSide side : bothSides) {
        Millis delay = side == ATTACK_SIDE ? 0 : defenderEntryDelay;
        for (const auto& toy : toys[side]) {
            if (delay == 0)
                toy->enterScene();
            else
                timers.after(delay, [&toy = *toy] { toy.enterScene(); });
            delay += randomPause(everyShipEnterSceneMaxInterval);
        }
    }
    showRoundNumber(1);
    timers.after(startFireDelay, [this] { fireAtWill(); });
}

void WarScene::fireAtWill() {
    showRoundNumber(roundNumber);
    shotStep(1);
}

// Steps 1 to 9 may each fire a shot, and step 10 hands over to the check. A step still counts when
// one side has nobody to shoot or be shot at, so the chain cannot stall.
void WarScene::shotStep(int step) {
    if (step == everyRoundHitTimes)
        return checkEveryToyAttackStatus();
    const BattleSide side = field->tossCoin() ? ATTACK_SIDE : DEFEND_SIDE;
    ShipToy* shooter = findOneAttackStarter(side);
    ShipToy* target = findOneAttackTarget(opponentOf(side));
    if (shooter && target)
        shooter->fire(*target);
    timers.after(randomPause(attackMaxInterval), [this, step] { shotStep(step + 1); });
}

// Serves one toy, pauses and scans again from the start, so the shots come one by one. It comes to
// an end because each shot sets the flag that called for it, and the flags are cleared only at the
// round's end.
void WarScene::checkEveryToyAttackStatus() {
    for (const BattleSide side : bothSides)
        for (const auto& toy : toys[side])
            if (serve(*toy)) {
                timers.after(randomPause(attackMaxInterval), [this] { checkEveryToyAttackStatus(); });
                return;
            }
    game.devUtil.LOG("checkEveryToyAttackStatus all clear");
    oneRoundEnd();
}

bool WarScene::serve(ShipToy& toy) {
    if (toy.dead)
        return false;
    // Without a target the toy is not given up: it may still need to be hit, which the next test
    // looks at.
    if (!toy.attackOnce && toy.attackProbability != 0)
        if (ShipToy* target = findOneAttackTarget(opponentOf(toy.side))) {
            toy.fire(*target);
            return true;
        }
    if (!toy.beAttackedOnce && toy.beAttackProbability != 0)
        if (ShipToy* shooter = findOneAttackStarter(opponentOf(toy.side))) {
            shooter->fire(toy);
            return true;
        }
    return false;
}

// Null when no living toy has a positive weight. With weights 1, 3 and 4, the second replaces the
// first with a chance of 3/4 and the third replaces either with 4/8, which leaves shares of 1/8,
// 3/8 and 4/8.
ShipToy* WarScene::pick(BattleSide side, int ShipToy::*weight) const {
    // Each toy replaces the pick so far with the chance of its share in the weights so far.
    ShipToy* picked = nullptr;
    double weights = 0;
    for (const auto& toy : toys[side]) {
        const int own = *toy.*weight;
        if (toy->dead || own <= 0)
            continue;
        weights += own;
        if (game.platform.random.fraction() < own / weights)
            picked = toy.get();
    }
    return picked;
}

Millis WarScene::randomPause(int longest) const {
    return game.platform.random.between(1, longest);
}

// The bars and loss numbers use the data of the round just fought. Only then does the round number
// move on, so the total bars already show what the next round starts with.
void WarScene::oneRoundEnd() {
    for (const BattleSide side : bothSides)
        for (const auto& toy : toys[side]) {
            toy->clearRoundData();
            toy->updateShipHealthBar();
            if (toy->willDie)
                toy->die();
        }
    ++roundNumber;
    updateTotalHealthBar();
    timers.after(roundInterval, [this] { preparData(roundNumber, true) ? fireAtWill() : fastForward(); });
}

// Ends both a skipped replay and one played to its end. Of 6 rounds it loads the data of round 5,
// and showBattleResult then shows 6/6.
void WarScene::fastForward() {
    preparData(parser.actualBattleRoundNum - 1, true);
    // Stops the pending steps, so that no further shot or round starts beneath the result.
    suspend();
    for (const BattleSide side : bothSides)
        for (const auto& toy : toys[side]) {
            // Survivors just get their final bar. The others drop to 0 and die now, unless they
            // died in an earlier round; no loss numbers are shown.
            if (parser.isSurvivalInTheEnd(side, toy->ID)) {
                toy->updateShipHealthBar(true);
            } else if (!toy->dead) {
                toy->roundEndHealthPercent = 0;
                toy->updateShipHealthBar(true);
                toy->die();
            }
        }
    showBattleResult();
}

void WarScene::showBattleResult() {
    roundNumber = parser.actualBattleRoundNum;
    showRoundNumber(roundNumber);
    updateTotalHealthBar();
    fastForwardBtn.destroy();
    if (!layer)
        return;
    resultLayer.remove();
    // The panel lies in the scene's layer, so both of its actions take it away along with the
    // battle.
    resultLayer = addResultPanel(kit, layer, warSceneData, parser.getBothSideShipTotalLost(),
                                 {.playAgain = [this] { playAgain(); }, .ok = [this] { destroy(); }});
}

} // namespace vantrel
