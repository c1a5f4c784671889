/*
 * Draws the shots and blasts of a replay and hands out the places for defences. Each effect is
 * built from pictures and lines in one of two layers, set moving and passed to `fadeAway`, and the
 * caller gets no handle to it. The firing calls also play their sound. The only state of its own
 * that changes is the counter of defence slots.
 */
#include "view/battle/Battlefield.h"

#include <cmath>
#include <numbers>

#include "model/Game.h"
#include "model/services/Music.h"
#include "platform/Platform.h"
#include "util/SystemInfo.h"
#include "view/kit/DisplayUtil.h"
#include "view/kit/SpriteSheets.h"

namespace vantrel {
namespace {

using DisplayUtil::fadeAway;

/// The slots count from 1.
constexpr Point defendUnitPos(int slot) {
    // The places are 35 apart: slot 1 is at x 31, slot 3 at x 101.
    return {31 + 35.0 * (slot - 1), 460};
}

constexpr double laserWidth = 3;
constexpr double heavyLaserWidth = 5;
constexpr Color laserCore{255, 250, 225};
constexpr double laserCoreShare = 0.4;
/// The haze around a beam, from the outside in: its width in beam widths, and its opacity.
constexpr std::pair<double, std::uint8_t> laserHaze[] = {{3.6, 28}, {2.1, 60}};
// A light beam of width 3 gets a flare of 48, a heavy one of 5 a flare of 80.
constexpr double flareSidePerWidth = 16;

constexpr Size missileTrailSize{130, 14};
constexpr Point missileNozzle{-8, 0};
constexpr double launchFlareSide = 40;

constexpr int mostBlasts = 3;
constexpr Millis blastTime = 700;
constexpr double blastStartScale = 0.3;

Image addFlare(const Group& parent, Point at, double side) {
    return parent.addImage("res/ui/warscene_flare.png", at, Size{side, side});
}

} // namespace

// The groups are made in the order in which the header declares the members. `blastLayer` has to
// stay declared before `layer`, or the rings would cover the fleets.
Battlefield::Battlefield(Game& game, const Group& scene)
    : game(game),
      blastLayer(scene.addGroup()),
      layer(scene.addGroup()),
      ship_profiles(loadSpriteSheet(game.platform, "res/ui/ship_profiles")),
      ship_explode(loadSpriteSheet(game.platform, "res/ui/ship_explode")),
      ship_shield(loadSpriteSheet(game.platform, "res/ui/ship_shield")),
      ship_die_explode(loadSpriteSheet(game.platform, "res/ui/ship_die_explode")) {
    // Every ship that is lost at the end blows up at once, as the result fades in.
    layer.keepReady(ship_die_explode->picture);
}

void Battlefield::fireLaser(Point from, Point to, bool heavy) const {
    Random& random = game.platform.random;
    // Full red with varying green and little blue, so the beams run from red through orange to
    // yellow.
    const Color color{255, static_cast<std::uint8_t>(random.between(0, 255)),
                      static_cast<std::uint8_t>(random.between(0, 100))};
    const double width = heavy ? heavyLaserWidth : laserWidth;

    const Group beam = layer.addGroup();
    // From the widest and faintest inwards, each on top of the last: a light beam has widths of
    // 10.8, 6.3, 3 and 1.2.
    for (const auto& [widths, opacity] : laserHaze)
        beam.addLine({from, to}, color.withAlpha(opacity), width * widths);
    beam.addLine({from, to}, color, width);
    beam.addLine({from, to}, laserCore, width * laserCoreShare);
    addFlare(beam, from, width * flareSidePerWidth);
    fadeAway(beam, heavy ? 2 * laserRemainTime : laserRemainTime, Easing::inQuad);
    game.music.playSound(SoundName::laserWeaponSound);
}

void Battlefield::fireMissile(Point from, Point to) const {
    const Point way = to - from;
    const Group missile = layer.addGroup(from);
    // One that flies to the left is mirrored, not turned over, so that its lit side stays on top.
    const double facing = way.x < 0 ? -1 : 1;
    missile.setScale(facing, 1);
    // With `facing` multiplied in, x is never negative and the angle stays within 90 degrees
    // either way. A way of (-10, 10) gives -45 degrees, which the mirroring turns towards the
    // lower left.
    missile.setRotation(std::atan2(way.y * facing, way.x * facing) * 180 / std::numbers::pi);

    const Image trail =
        missile.addImage("res/ui/warscene_missile_trail.png", missileNozzle, missileTrailSize, anchor::right);
    // Unseen at launch, and at full strength after a third of the flight, 100 ms.
    trail.setAlpha(0);
    trail.animate({.time = missileFlyTime / 3, .easing = Easing::inQuad, .alpha = 1});
    missile.addSprite(ship_profiles, {}, tossCoin() ? MISSILE_SHEET_INDEX_1 : MISSILE_SHEET_INDEX_2);
    missile.animate({.time = missileFlyTime, .x = to.x, .y = to.y});
    fadeAway(missile, missileFadingTime, Easing::outExpo, missileFlyTime);

    // Added to the layer and not to the missile, so that it stays at the place of launch.
    fadeAway(addFlare(layer, from, launchFlareSide), missileFlyTime, Easing::outQuad);
    game.music.playSound(SoundName::missileWeaponSound);
}

void Battlefield::blast(Point at, double diameter) const {
    // Counts the rings still in the layer, which must therefore hold nothing else. One too many is
    // dropped, not put off.
    if (blastLayer.childCount() >= mostBlasts)
        return;
    const Image ring = blastLayer.addImage("res/ui/warscene_blast.png", at, Size{diameter, diameter});
    ring.setScale(blastStartScale);
    ring.animate({.time = blastTime, .easing = Easing::outQuad, .xScale = 1, .yScale = 1});
    fadeAway(ring, blastTime, Easing::inQuad);
}

Point Battlefield::takeDefenceSlot() {
    // The counter rises with each call and is never set back, so the row starts again only with a
    // new `Battlefield`.
    return defendUnitPos(defendUnitPosIndex++) - Point{0, game.systemInfo.offsetY};
}

bool Battlefield::tossCoin() const {
    return game.platform.random.between(0, 1) == 0;
}

} // namespace vantrel
