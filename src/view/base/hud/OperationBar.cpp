/*
 * Remembers the current scene and draws the bottom bar into the layer that belongs to it.
 * `switchScene` picks that layer, and `show` replaces the old bar. For the base the layer has to
 * be given through `setBaseLayer` beforehand, since without a parent nothing is drawn.
 */
#include "view/base/hud/OperationBar.h"

#include "model/screens/IChatBar.h"
#include "model/screens/IMailView.h"
#include "model/screens/IPlanetView.h"
#include "model/screens/IStarView.h"
#include "model/screens/ITerritoryView.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/base/hud/HudParts.h"

namespace vantrel {
namespace {

constexpr double chatOnBaseY = 375;
constexpr double rowY = 452;
constexpr double mailX = 652, planetsX = 148;
constexpr Point mailBadgeOffset{23, -11};
constexpr ButtonStyle planetsButton{"res/ui/planet_op_btn.png", {69, 44.36}};

} // namespace

void OperationBar::switchScene(SceneName scene) {
    switch (scene) {
    case SceneName::PLANET_SCENE: parent = baseLayer; break;
    case SceneName::STARVIEW_SCENE: parent = game.screens.starView->layer(); break;
    case SceneName::TERRITORY_SCENE: parent = game.screens.territoryView->layer(); break;
    // Any other scene leaves the bar, its parent and the remembered scene as they were.
    default: return;
    }
    scene_ = scene;
    show();
}

void OperationBar::show() {
    layer.remove();
    if (!parent)
        return;
    // The base has its own mail and planet buttons in the foot bar, so the chat strip goes
    // straight into the parent, higher up, and `layer` stays removed.
    if (scene_ == SceneName::PLANET_SCENE)
        return game.screens.chatBar->show(parent, chatOnBaseY - systemInfo.offsetY);

    layer = parent.addGroup();
    game.screens.chatBar->show(layer);
    showMailBtnLayer();
    showPlanetBtnLayer();
}

void OperationBar::showMailBtnLayer() const {
    const Point at{mailX, rowY - systemInfo.offsetY};
    kit.button(layer, {hud::mailPicture, hud::mailButtonSize}, at,
               [this] { game.screens.mailView->getNewMail(); });
    // Decided when the bar is drawn; the next `switchScene` decides again.
    if (playerData.isNewMailExist)
        layer.addImage(hud::alertBadgePicture, at + mailBadgeOffset, hud::badgeSize);
}

void OperationBar::showPlanetBtnLayer() const {
    kit.button(layer, planetsButton, {planetsX, rowY - systemInfo.offsetY},
               [this] { game.screens.planetView->show(); });
}

} // namespace vantrel
