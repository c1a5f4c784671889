#pragma once

#include <memory>

#include "platform/Scene.h"

namespace vantrel {

class Game;

/// What the toys of one replay share: the group they are drawn in, their sheets, and the shots that
/// pass between them.
class Battlefield {
public:
    using Sheet = std::shared_ptr<const SpriteSheet>;

    static constexpr Millis laserRemainTime = 300;
    static constexpr Millis missileFlyTime = 300;
    static constexpr Millis missileFadingTime = 300;
    static constexpr int MISSILE_SHEET_INDEX_1 = 12;
    static constexpr int MISSILE_SHEET_INDEX_2 = 13;

    Battlefield(Game& game, const Group& scene);

    /// A heavy beam is wider and lingers twice as long.
    void fireLaser(Point from, Point to, bool heavy) const;
    /// It arrives after `missileFlyTime`.
    void fireMissile(Point from, Point to) const;
    /// A ring of light that spreads behind the fleets. They are costly to draw, so only a few show at a time.
    void blast(Point at, double diameter) const;
    /// The next free place in the row of defences, on the attacker's half.
    Point takeDefenceSlot();
    bool tossCoin() const;

    Game& game;
    const Group blastLayer;
    const Group layer;
    const Sheet ship_profiles;
    const Sheet ship_explode;
    const Sheet ship_shield;
    const Sheet ship_die_explode;

private:
    int defendUnitPosIndex = 1;
};

} // namespace vantrel
