#pragma once

#include "model/screens/ScreenSlot.h"

namespace vantrel {

// Declaring the interfaces is enough here, because a slot holds just a `shared_ptr` and a raw
// pointer, and neither needs the complete type as a member.
class IAchievementView;
class IAllianceDepotView;
class IAllianceView;
class IAutoFitKeyboard;
class IAutoHideInputArea;
class IBuildingView;
class IChatBar;
class IChatView;
class ICountDownText;
class ICrewView;
class IDetectRadarFleetView;
class IFlagshipView;
class IFleetRouteView;
class IFleetView;
class IFortressView;
class IGalaxyBookmarkView;
class IGalaxyView;
class IHintView;
class IInfoView;
class ILuckBoxView;
class IMailView;
class IMainView;
class IMiniMap;
class INaviPath;
class INoticeView;
class INumberPad;
class IOperationBar;
class IOperationView;
class IPlanetView;
class IProductionView;
class IRankView;
class IRepairShipView;
class IResearchView;
class ISandBoxView;
class ISettingView;
class ISideEnemyVisionView;
class ISideFleetRouteView;
class IStarView;
class IStartView;
class IStoreView;
class ITaskView;
class ITerritoryView;
class IToolsView;
class IUsingItemView;
class IVisionPath;
class IWarScene;

/// Every screen that is reached from outside its own folder. Whoever calls one includes its interface.
struct Screens {
    // Not defined inline, since each slot's constructor calls `make_shared` on its interface and
    // so needs the complete type.
    Screens();

    // The kit.
    ScreenSlot<INoticeView> noticeView;
    ScreenSlot<IToolsView> toolsView;
    ScreenSlot<IAutoFitKeyboard> autoFitKeyboard;
    ScreenSlot<IAutoHideInputArea> autoHideInputArea;
    ScreenSlot<INumberPad> numberPad;
    ScreenSlot<ICountDownText> countDownText;
    ScreenSlot<IHintView> hintView;

    // Before the login, and the settings.
    ScreenSlot<IStartView> startView;
    ScreenSlot<ISettingView> settingView;

    // The base.
    ScreenSlot<IMainView> mainView;
    ScreenSlot<IOperationView> operationView;
    ScreenSlot<IOperationBar> operationBar;
    ScreenSlot<IPlanetView> planetView;
    ScreenSlot<ITaskView> taskView;

    // Economy and items.
    ScreenSlot<IBuildingView> buildingView;
    ScreenSlot<IProductionView> productionView;
    ScreenSlot<IInfoView> infoView;
    // Until attached, `optID()` is empty and `isOptRowRepairing()` is false, so a caller sees no
    // row under repair.
    ScreenSlot<IRepairShipView> repairShipView;
    ScreenSlot<IStoreView> storeView;
    ScreenSlot<IUsingItemView> usingItemView;
    ScreenSlot<ILuckBoxView> luckBoxView;

    // The maps.
    ScreenSlot<IGalaxyView> galaxyView;
    ScreenSlot<IStarView> starView;
    ScreenSlot<ISideFleetRouteView> sideFleetRouteView;
    ScreenSlot<ISideEnemyVisionView> sideEnemyVisionView;
    ScreenSlot<IDetectRadarFleetView> detectRadarFleetView;
    ScreenSlot<ITerritoryView> territoryView;
    ScreenSlot<IFortressView> fortressView;
    // Shared by both big maps.
    ScreenSlot<IMiniMap> miniMap;
    ScreenSlot<INaviPath> naviPath;
    ScreenSlot<IGalaxyBookmarkView> galaxyBookmarkView;
    // `setParent` names the map to draw on and makes the layer anew, which lets one slot serve
    // both maps.
    ScreenSlot<IVisionPath> visionPath;

    // Fleets and battles.
    ScreenSlot<IFleetView> fleetView;
    ScreenSlot<IFleetRouteView> fleetRouteView;
    ScreenSlot<ISandBoxView> sandBoxView;
    ScreenSlot<IWarScene> warScene;
    ScreenSlot<IFlagshipView> flagshipView;
    ScreenSlot<ICrewView> crewView;

    // Alliance and rankings.
    ScreenSlot<IAllianceView> allianceView;
    ScreenSlot<IAllianceDepotView> allianceDepotView;
    ScreenSlot<IResearchView> researchView;
    ScreenSlot<IRankView> rankView;
    ScreenSlot<IAchievementView> achievementView;

    // Chat and mail.
    ScreenSlot<IChatView> chatView;
    ScreenSlot<IChatBar> chatBar;
    ScreenSlot<IMailView> mailView;
};

} // namespace vantrel
