/*
 * Runs the base screen: show() sets it up once and refreshes it on later calls, updateTimeLabel
 * moves a building's count-down, and enterBuilding leads from a tapped target to its screen. How
 * much show() redraws depends on mapLayer, which is empty until the first call, and on
 * user.enterPlanetFlag.
 */
#include "view/base/MainView.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/IAllianceView.h"
#include "model/screens/IBuildingView.h"
#include "model/screens/IOperationView.h"
#include "model/screens/IProductionView.h"
#include "model/screens/IStartView.h"
#include "model/screens/ITaskView.h"
#include "model/services/Music.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"

namespace vantrel {

MainView::MainView(Kit& kit)
    : Screen(kit),
      map(systemInfo.actualArea(),
          [this](bool tap) {
              // The exchange empties targetBuilding even when the touch was no tap; otherwise a
              // drag begun on a building could open it at a later tap on bare ground.
              if (const auto target = std::exchange(targetBuilding, {}); target && tap)
                  enterBuilding(*target);
          }),
      animations(game.platform) {}

void MainView::show() {
    Screens& screens = game.screens;
    const bool firstShow = !mapLayer;
    if (firstShow) {
        playerData.startMainTimer();
        screens.startView->destroy();
        mapLayer = map.generateLayer(parent);
        screens.operationView->init();
        screens.operationView->show();
        // An earlier block of the same answer may have opened a notice, which must stay in reach.
        kit.noticeView.toFront();
    }
    if (user.enterPlanetFlag == 1)
        map.setDefaultScale();
    map.drawMap(isOnMoon());
    // On another planet the map makes room for the tutorial's arrow again.
    if (firstShow || user.enterPlanetFlag == 1) {
        // With no old place to compare, showBuildings takes any arrow it draws as new and reveals
        // it.
        arrowPlace.reset();
        showBuildings();
    } else {
        refreshBuildings();
    }
    screens.operationView->drawOfficerBar();
    screens.operationView->drawTitleIcon();

    const auto& task = playerData.current_task_info;
    if ((firstShow || user.lastAction == 1) && task && task->next_id != TaskInfo::tutorialOver) {
        screens.taskView->show(1);
        // Cleared so that the next refresh does not open the task again.
        user.lastAction = 0;
    }
}

void MainView::updateTimeLabel(Seconds left, int buildingId) {
    const auto found = buildingStuffTable.find(buildingId);
    if (found == buildingStuffTable.end())
        return;
    const BuildingStuff& stuff = found->second;
    stuff.fitTo(stringUtil.formatTime(left));
    const auto total = static_cast<double>(stuff.total_time);
    // With 30 left of 120 the bar stands at 0.75; a total of 0 gives a full bar instead of a
    // division by zero.
    stuff.progressView.setProgress(total > 0 ? 1 - static_cast<double>(left) / total : 1);
}

bool MainView::isOnMoon() const {
    return playerData.planetInfo.planet_type == UnitID::MOON_TYPE;
}

void MainView::enterBuilding(const BuildingTarget& target) {
    const auto& [id, slot, picture] = target;
    game.music.playSound(SoundName::clickSound);
    if (id == 0)
        return game.screens.productionView->show(0, slot);
    if (id == UnitID::ALLIANCE_BASE)
        return game.screens.allianceView->show();

    // The panel is told its building first, since both ways of opening it below rely on that.
    game.screens.buildingView->setBuilding(lang.unit(id).name, id, slot, picture);
    // The depot's panel lists the invitations, so their answer opens it.
    if (id == UnitID::ALLIANCE_DEPOT)
        user.getAcsInvitations();
    else
        game.screens.buildingView->show();
}

} // namespace vantrel
