#pragma once

#include <memory>

#include "view/battle/BattleDataParser.h"
#include "view/battle/Battlefield.h"
#include "view/battle/HealthBars.h"

namespace vantrel {

/// Stands for all of one side's units of one kind in the replay. It flies in, sways, shoots, is hit
/// and dies when the scene tells it to. Until it has flown in it has no group, and shows nothing.
class ShipToy {
public:
    static constexpr Millis enterSceneTime = 900;
    static constexpr Millis swingPeriodTime = 1000;
    static constexpr double swingYRange = 3;

    /// Null for a unit that has no toy. The field must outlive it.
    static std::unique_ptr<ShipToy> create(int unitId, BattleSide side, Battlefield& field);

    /// `frame` is that of the profile sheet; a defence has none. `place` is on the attacker's half.
    ShipToy(int unitId, BattleSide side, Battlefield& field, std::optional<int> frame, Point place);
    ShipToy(const ShipToy&) = delete;
    /// Its group takes with it every callback that refers to the toy.
    ~ShipToy() { layer.remove(); }

    /// Moves its resting place in front of the other's if they are the same.
    void makeRoomFor(const ShipToy& other);
    void updateInfo(const ShipRoundEntry& entry);
    void enterScene();
    void fire(ShipToy& target);
    void clearRoundData() { attackOnce = beAttackedOnce = false; }
    void updateShipHealthBar(bool withoutLossText = false) const;
    void die();

    const int ID;
    const BattleSide side;
    int attackProbability = 0;
    int beAttackProbability = 0;
    double roundEndHealthPercent = 0;
    std::int64_t roundLostUnitNumber = 0;
    /// It has fired, and has been hit, in this round.
    bool attackOnce = false;
    bool beAttackedOnce = false;
    bool willDie = false;
    bool dead = false;

private:
    /// 1 for an attacker, which looks to the right, and -1 for its mirror image.
    double facing() const { return side == BattleSide::ATTACK_SIDE ? 1 : -1; }
    void addWake() const;
    void swing(bool needUpPos);
    void gotHit();
    void showLostUnitNumber() const;
    void playEffect(Sprite& effect, const Battlefield::Sheet& sheet, double xScale, double yScale) const;

    Battlefield& field;
    const std::optional<int> frame;
    Point place;

    Group layer;
    Node shipImg;
    Group gotHitLayer;
    ShipHealthBar healthBar;
    Sprite explodeAnimation;
    Sprite shieldAnimation;
    Sprite dieExplodeAnimation;
};

} // namespace vantrel
