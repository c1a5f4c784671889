#include "view/battle/SandBoxView.h"

#include "model/screens/IWarScene.h"
#include "model/screens/WarSceneData.h"
#include "model/state/Reports.h"

namespace vantrel {

void SandBoxView::showWarScene(const Json& answer) {
    destroy();
    layer = kit.layer(parent);

    // Nothing is looted and no debris is left: their lines show the resources without amounts.
    const Json& info = answer["info"];
    const WarSceneData data{.attackerName = info["attackerName"].textOr(),
                            .defenderName = info["defenderName"].textOr(),
                            .battlePoints = 0,
                            .attackerID = info["attackerID"].integer().value_or(0),
                            .result = info["battle_result"].textOr(),
                            .rounds = answer,
                            .items = picturedItems(info["items"])};
    game.screens.warScene->start(layer, data);
}

} // namespace vantrel
