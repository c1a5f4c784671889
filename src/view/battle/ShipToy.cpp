/*
 * Gives each kind of unit on a side one figure on the battlefield. A toy is created at a resting
 * place, gets its numbers for a round from updateInfo, and builds its group in enterScene; shots,
 * hits, bars and death then work on that group. The scene reads and writes the public round data,
 * while the toy itself marks who has fired and been hit. Timers and animations belong to toy
 * groups, so they end when the toy is destroyed.
 */
#include "view/battle/ShipToy.h"

#include "model/Game.h"
#include "model/data/UnitID.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/DevUtil.h"
#include "view/kit/DisplayUtil.h"
#include "view/kit/Styles.h"

namespace vantrel {
namespace {

struct ToyInfo {
    int unitId;
    int frame;
    Point place;
};

// Places are for the attacker, and the constructor mirrors them for the defender. The death star
// and the guardian share {190, 240}; makeRoomFor parts them when both fight on one side.
constexpr ToyInfo ToysInfo[] = {
    {UnitID::BATTLESHIP, 1, {80, 90}},      {UnitID::BOMBER, 2, {190, 110}},
    {UnitID::COLONY_SHIP, 3, {80, 190}},    {UnitID::CRUISER, 4, {80, 150}},
    {UnitID::DEATH_STAR, 5, {190, 240}},    {UnitID::DESTROYER, 6, {190, 390}},
    {UnitID::DREADNOUGHT, 7, {100, 290}},   {UnitID::GUARDIAN, 8, {190, 240}},
    {UnitID::HEAVY_FIGHTER, 9, {130, 330}}, {UnitID::LARGE_CARGO, 10, {40, 380}},
    {UnitID::LIGHT_FIGHTER, 11, {90, 360}}, {UnitID::RECYCLER_SHIP, 14, {80, 230}},
    {UnitID::SMALL_CARGO, 15, {70, 410}},   {UnitID::SPY_PROBE, 16, {180, 150}},
};

constexpr Point stepAside{45, 66};
constexpr Size defenceSize{30, 30};
constexpr double defenceBarScale = 0.8;

constexpr double entryDistance = 1000;
constexpr double wakeLength = 260;
constexpr int longestSwingPause = 500;

/// A toy of this size shows its effects unscaled.
constexpr Size effectFit{180, 80};
constexpr int effectFrames = 20;
constexpr Millis effectTime = 1000;
// In widths of the toy: one 100 wide sets off a blast of 320.
constexpr double blastWidths = 3.2;
constexpr double wreckList = 16;
constexpr double wreckAlpha = 0.45;
constexpr Millis wreckTime = 1000;
constexpr Millis wreckFadingTime = 1000;

constexpr TextStyle lossText = type::bold(16, {255, 96, 80});
constexpr double lossWidth = 70;
/// Defences stand close together.
constexpr double defenceLossWidth = 31;
// Makes the backing 9 wider and 1 lower than the number, so a number of 30 by 18 gets one of 39 by
// 17.
constexpr Size lossPadding{9, -1};
constexpr double lossRise = 15;
constexpr Millis lossRisingTime = 500;
constexpr Millis lossFadingTime = 1500;

// The range test counts every id between its two ends as a defence, so a new id there would take a
// slot too.
bool takesDefenceSlot(int unitId) {
    return unitId == UnitID::SOLAR_SATELLITE ||
           (unitId >= UnitID::ROCKET_LAUNCHER && unitId <= UnitID::LARGE_SHIELD);
}

} // namespace

// Defences are tested first and take a slot from the field, while ships look up a fixed place. An
// id that is in neither group is logged and gives null, which callers must check.
std::unique_ptr<ShipToy> ShipToy::create(int unitId, BattleSide side, Battlefield& field) {
    if (takesDefenceSlot(unitId))
        return std::make_unique<ShipToy>(unitId, side, field, std::nullopt, field.takeDefenceSlot());
    for (const ToyInfo& info : ToysInfo)
        if (info.unitId == unitId)
            return std::make_unique<ShipToy>(unitId, side, field, info.frame, info.place);
    field.game.devUtil.LOG("didn't find a ship id");
    return nullptr;
}

// The place depends on facing(), which reads the side, so side must stay declared before place in
// the class. With the centre at x = 400, a place of 80 stays 80 for an attacker and becomes 720
// for a defender.
ShipToy::ShipToy(int unitId, BattleSide side, Battlefield& field, std::optional<int> frame, Point place)
    : ID(unitId),
      side(side),
      field(field),
      frame(frame),
      place(contentCentre.x + (place.x - contentCentre.x) * facing(), place.y) {}

// Steps 45 towards the enemy and 66 down: an attacker at {190, 240} moves to {235, 306}. It must
// run before enterScene, which reads the place.
void ShipToy::makeRoomFor(const ShipToy& other) {
    if (place == other.place)
        place = place + Point{stepAside.x * facing(), stepAside.y};
}

// Starts a round afresh, except that willDie, once set, stays set for the rest of the replay. A
// target weight of 0 becomes 1, so beside a kind of weight 50 it draws about one shot in 51.
void ShipToy::updateInfo(const ShipRoundEntry& entry) {
    clearRoundData();
    attackProbability = entry.attackProbability;
    // A kind that lost nothing is still shot at now and then, and shows its shield.
    beAttackProbability = entry.beAttackProbability == 0 ? 1 : entry.beAttackProbability;
    roundEndHealthPercent = entry.roundEndHealthPercent;
    roundLostUnitNumber = entry.roundLostUnitNumber;
    willDie = willDie || entry.willDie;
}

// Starts 1000 behind the resting place and slides in. Only the picture and the hit effects are
// mirrored, not the whole group, since that would also flip the bar and the loss number. Defences
// neither trail a wake nor sway.
void ShipToy::enterScene() {
    layer.remove();
    layer = field.layer.addGroup({place.x - entryDistance * facing(), place.y});
    if (frame)
        shipImg = layer.addSprite(field.ship_profiles, {}, *frame);
    else
        shipImg = layer.addImage(field.game.playerData.getShipImgSrc(ID), {}, defenceSize);
    shipImg.setScale(facing(), 1);
    gotHitLayer = layer.addGroup();
    gotHitLayer.setScale(facing(), 1);
    healthBar = ShipHealthBar(layer, frame ? 1 : defenceBarScale);

    layer.animate({.time = enterSceneTime, .easing = Easing::outExpo, .x = place.x});
    if (frame) {
        addWake();
        layer.after(enterSceneTime, [this] { swing(true); });
    }
}

// Anchored by its right end to the toy's middle, the wake stretches out behind, and the scale
// turns it round for a defender. It fades over 1350 ms, so it lingers 450 ms after the toy has
// arrived.
void ShipToy::addWake() const {
    const Image wake =
        layer.addImage("res/ui/warscene_wake.png", {}, Size{wakeLength, shipImg.height()}, anchor::right);
    wake.setScale(facing(), 1);
    wake.toBack();
    DisplayUtil::fadeAway(wake, enterSceneTime * 3 / 2, Easing::inQuad);
}

// Moves between the resting height and 3 above it, calling itself again after each move. The
// random pause keeps the toys from swaying in step.
void ShipToy::swing(bool needUpPos) {
    const auto turnBack = [this, needUpPos] {
        layer.after(field.game.platform.random.between(1, longestSwingPause),
                    [this, needUpPos] { swing(!needUpPos); });
    };
    layer.animate({.time = swingPeriodTime,
                   .easing = Easing::inOutSine,
                   .y = place.y - (needUpPos ? swingYRange : 0),
                   .onComplete = turnBack});
}

// Both flags are set at once, not on impact, so the scene counts the shot as soon as it leaves.
void ShipToy::fire(ShipToy& target) {
    attackOnce = true;
    target.beAttackedOnce = true;
    if (field.tossCoin())
        return field.fireLaser(place, target.place, ID == UnitID::DEATH_STAR);
    field.fireMissile(place, target.place);
    // The delay runs on the target's group, so it lapses if the target is destroyed before the
    // missile lands.
    target.layer.after(Battlefield::missileFlyTime, [&target] { target.gotHit(); });
}

// The shield is stretched to the toy, while the explosion takes the height's scale both ways to
// keep its shape. A toy of 90 by 60 gives 0.5 by 0.75 for the shield and 0.75 by 0.75 for the
// explosion.
void ShipToy::gotHit() {
    const double across = shipImg.width() / effectFit.width, down = shipImg.height() / effectFit.height;
    if (roundLostUnitNumber == 0)
        playEffect(shieldAnimation, field.ship_shield, across, down);
    else
        playEffect(explodeAnimation, field.ship_explode, down, down);
}

void ShipToy::die() {
    // A replay can be skipped before this toy has flown in; it then has nothing to blow up.
    if (!layer)
        return;
    playEffect(dieExplodeAnimation, field.ship_die_explode, shipImg.width() / effectFit.width,
               shipImg.height() / effectFit.height);
    // The scene calls this again at later round ends, because willDie stays set. The flag keeps
    // the blast and the listing to the first call.
    if (!dead) {
        field.blast(place, shipImg.width() * blastWidths);
        // What the smoke gives back is a wreck, dim and listing.
        shipImg.animate({.time = wreckTime, .rotation = wreckList * facing(), .alpha = wreckAlpha});
    }
    dead = true;
    // Waits until the wreck has finished listing, then fades out the whole group, bar included.
    layer.animate({.time = wreckFadingTime, .delay = wreckTime, .alpha = 0});
}

// Removes the previous run of the same effect first, so that quick hits restart it instead of
// piling up.
void ShipToy::playEffect(Sprite& effect, const Battlefield::Sheet& sheet, double xScale,
                         double yScale) const {
    effect.remove();
    effect = gotHitLayer.addSprite(sheet, {});
    effect.setScale(xScale, yScale);
    // Each toy shows its effects at its own size, and the end of a battle shows them all at once.
    SpriteSequence once = SpriteSequence::run(1, effectFrames, effectTime, 1);
    once.keepFrames = false;
    effect.play(std::move(once));
}

void ShipToy::updateShipHealthBar(bool withoutLossText) const {
    healthBar.setHealth(roundEndHealthPercent);
    if (!withoutLossText)
        showLostUnitNumber();
}

void ShipToy::showLostUnitNumber() const {
    if (roundLostUnitNumber <= 0)
        return;
    // Red alone would be lost in the fire behind it.
    const Group tag = layer.addGroup();
    // The number comes first because its measured size decides that of the backing, which is then
    // sent behind it.
    const Text number = DisplayUtil::addFittedText(tag, "-" + std::to_string(roundLostUnitNumber), {},
                                                   lossText, frame ? lossWidth : defenceLossWidth);
    const Size backing{number.width() + lossPadding.width, number.height() + lossPadding.height};
    tag.addImage("res/ui/warscene_loss_bg.png", {}, backing).toBack();
    tag.animate({.time = lossRisingTime, .easing = Easing::outQuad, .y = -lossRise});
    DisplayUtil::fadeAway(tag, lossFadingTime, Easing::inQuad, lossRisingTime);
}

} // namespace vantrel
