#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "model/screens/IWarScene.h"
#include "model/screens/WarSceneData.h"
#include "view/battle/ShipToy.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// Replays a battle: both fleets fly in, trade shots round by round, and a panel tells the result.
/// Who fires at whom is drawn by chance, weighted by firepower and by armour lost; everything that
/// the player can read comes from the server's snapshots.
class WarScene final : public Screen, public IWarScene {
public:
    static constexpr int everyShipEnterSceneMaxInterval = 100;
    static constexpr Millis defenderEntryDelay = 500;
    static constexpr Millis startFireDelay = 4000;
    /// The last of these steps starts the check that every toy had its turn.
    static constexpr int everyRoundHitTimes = 10;
    static constexpr int attackMaxInterval = 150;
    static constexpr Millis roundInterval = 1000;

    explicit WarScene(Kit& kit);

    /// Without a parent it opens in the previous one.
    void start(const Group& parent, const WarSceneData& data) override;
    bool isShowing() const override { return layer.exists(); }
    void destroy() override;
    void reset() override;

    void playAgain();
    void fastForward();
    /// Halts the replay. What is in flight still lands.
    void suspend() { timers.remove(); }

private:
    void clearField();
    void drawHeader();
    void showRoundNumber(int round);
    void updateTotalHealthBar();
    void showBattleResult();

    bool preparData(int round, bool keepToys);
    ShipToy* addToy(BattleSide side, int unitId);
    ShipToy* findToy(BattleSide side, int unitId) const;
    void allShipsEnterScene();

    void fireAtWill();
    void shotStep(int step);
    void checkEveryToyAttackStatus();
    /// False when the toy needs no shot, or has nobody to exchange one with.
    bool serve(ShipToy& toy);
    ShipToy* findOneAttackStarter(BattleSide side) const { return pick(side, &ShipToy::attackProbability); }
    ShipToy* findOneAttackTarget(BattleSide side) const { return pick(side, &ShipToy::beAttackProbability); }
    ShipToy* pick(BattleSide side, int ShipToy::*weight) const;
    Millis randomPause(int longest) const;
    void oneRoundEnd();

    WarSceneData warSceneData;
    BattleDataParser parser;
    int roundNumber = 1;

    Group parentLayer;
    Group layer;
    /// An empty group that owns every delayed step. The replay is halted once it is gone.
    Group timers;
    TotalHealthBar totalHealthBar;
    Text roundNumberText;
    Button fastForwardBtn;
    Group resultLayer;

    std::optional<Battlefield> field;
    BySide<std::vector<std::unique_ptr<ShipToy>>> toys;
};

} // namespace vantrel
