#pragma once

#include "platform/Scene.h"
#include "view/battle/BattleDataParser.h"

namespace vantrel {

class Kit;
struct WarSceneData;

struct ResultActions {
    Action playAgain;
    Action ok;
};

/// Fades in the panel that ends a replay: the winner, each side's losses, and either the loot and
/// debris or the items dropped.
Group addResultPanel(Kit& kit, const Group& scene, const WarSceneData& data, const BySide<ShipLosses>& losses,
                     ResultActions actions);
/// Readies the panel's largest picture while the scene lives, so that the busy moment it fades in
/// over does not wait for it.
void readyResultPanel(const Group& scene);

} // namespace vantrel
