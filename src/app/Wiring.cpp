/*
 * Builds the whole set of screens on one shared Kit. Each screen is made through game.own, which
 * keeps it alive until the game ends, and is then attached to its slot in game.screens. The
 * constructor runs before attach does, so while a screen is being made, neither its own slot nor
 * those filled further down are attached yet. A new screen needs its include, its slot and a line
 * here.
 */
#include "app/Wiring.h"

#include "model/Game.h"
#include "view/alliance/AllianceDepotView.h"
#include "view/alliance/AllianceView.h"
#include "view/alliance/ResearchView.h"
#include "view/base/MainView.h"
#include "view/base/PlanetView.h"
#include "view/base/TaskView.h"
#include "view/base/hud/OperationBar.h"
#include "view/base/hud/OperationView.h"
#include "view/battle/SandBoxView.h"
#include "view/battle/WarScene.h"
#include "view/chat/ChatBar.h"
#include "view/chat/ChatView.h"
#include "view/economy/building/BuildingView.h"
#include "view/economy/info/InfoView.h"
#include "view/economy/luck/LuckBoxView.h"
#include "view/economy/picker/UsingItemView.h"
#include "view/economy/production/ProductionView.h"
#include "view/economy/repair/RepairShipView.h"
#include "view/economy/store/StoreView.h"
#include "view/flagship/CrewView.h"
#include "view/flagship/FlagshipView.h"
#include "view/fleet/FleetRouteView.h"
#include "view/fleet/FleetView.h"
#include "view/fortress/FortressView.h"
#include "view/galaxy/DetectRadarFleetView.h"
#include "view/galaxy/GalaxyView.h"
#include "view/kit/Kit.h"
#include "view/mail/MailView.h"
#include "view/rank/AchievementView.h"
#include "view/rank/RankView.h"
#include "view/starmap/GalaxyBookmarkView.h"
#include "view/starmap/MiniMap.h"
#include "view/starmap/NaviPath.h"
#include "view/starmap/SidePanels.h"
#include "view/starmap/StarView.h"
#include "view/starmap/VisionPath.h"
#include "view/start/SettingView.h"
#include "view/start/StartView.h"
#include "view/territory/TerritoryView.h"

namespace vantrel {

void wireScreens(Game& game) {
    // Made before the screens that take it. The game destroys the latest first, so the kit is
    // still there while their destructors run.
    Kit& kit = game.own<Kit>(game);

    // The reference that own returns stays good as more screens are added: the game's list holds
    // pointers, and its growth moves those, not the screens.
    game.screens.buildingView.attach(game.own<BuildingView>(kit));
    game.screens.productionView.attach(game.own<ProductionView>(kit));
    game.screens.infoView.attach(game.own<InfoView>(kit));
    game.screens.usingItemView.attach(game.own<UsingItemView>(kit));
    game.screens.storeView.attach(game.own<StoreView>(kit));
    game.screens.luckBoxView.attach(game.own<LuckBoxView>(kit));
    game.screens.repairShipView.attach(game.own<RepairShipView>(kit));

    game.screens.fleetView.attach(game.own<FleetView>(kit));
    game.screens.fleetRouteView.attach(game.own<FleetRouteView>(kit));
    game.screens.flagshipView.attach(game.own<FlagshipView>(kit));
    game.screens.crewView.attach(game.own<CrewView>(kit));
    game.screens.chatView.attach(game.own<ChatView>(kit));
    game.screens.chatBar.attach(game.own<ChatBar>(kit));
    game.screens.warScene.attach(game.own<WarScene>(kit));
    game.screens.sandBoxView.attach(game.own<SandBoxView>(kit));

    game.screens.startView.attach(game.own<StartView>(kit));
    game.screens.settingView.attach(game.own<SettingView>(kit));

    game.screens.galaxyView.attach(game.own<GalaxyView>(kit));
    game.screens.detectRadarFleetView.attach(game.own<DetectRadarFleetView>(kit));
    game.screens.starView.attach(game.own<StarView>(kit));
    game.screens.territoryView.attach(game.own<TerritoryView>(kit));
    game.screens.miniMap.attach(game.own<MiniMap>(kit));
    // This one is made without the kit, and the next takes the game itself; own passes on whatever
    // arguments the constructor needs.
    game.screens.naviPath.attach(game.own<NaviPath>());
    game.screens.visionPath.attach(game.own<VisionPath>(game));
    // Both must exist before either can be given the other, so they are made first, paired in both
    // directions, and only then attached.
    auto& enemies = game.own<SideEnemyVisionView>(kit);
    auto& routes = game.own<SideFleetRouteView>(kit);
    enemies.panel.setTwin(routes.panel);
    // The routes were made later and so are destroyed first; the destructor of the other view must
    // not reach for its twin.
    routes.panel.setTwin(enemies.panel);
    game.screens.sideEnemyVisionView.attach(enemies);
    game.screens.sideFleetRouteView.attach(routes);
    game.screens.galaxyBookmarkView.attach(game.own<GalaxyBookmarkView>(kit));
    game.screens.fortressView.attach(game.own<FortressView>(kit));

    game.screens.mainView.attach(game.own<MainView>(kit));
    game.screens.planetView.attach(game.own<PlanetView>(kit));
    game.screens.taskView.attach(game.own<TaskView>(kit));
    // Kept in a variable because the OperationView below takes the bar as well as the kit. In this
    // order the bar is made before that view and destroyed after it.
    OperationBar& operationBar = game.own<OperationBar>(kit);
    game.screens.operationBar.attach(operationBar);
    game.screens.operationView.attach(game.own<OperationView>(kit, operationBar));

    game.screens.mailView.attach(game.own<MailView>(kit));
    game.screens.allianceView.attach(game.own<AllianceView>(kit));
    game.screens.researchView.attach(game.own<ResearchView>(kit));
    game.screens.allianceDepotView.attach(game.own<AllianceDepotView>(kit));
    game.screens.rankView.attach(game.own<RankView>(kit));
    game.screens.achievementView.attach(game.own<AchievementView>(kit));
}

} // namespace vantrel
