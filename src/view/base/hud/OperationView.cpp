/*
 * Assembles the display over the base and routes its taps. After `init`, the first `show` builds
 * the parts and each later one only refreshes them, until `destroy` takes everything down. The
 * parts hold a reference to this object and report taps to its click methods, which open another
 * screen, open a dialog of the display itself or send a request through `user`.
 */
#include "view/base/hud/OperationView.h"

#include "model/data/Units.h"
#include "model/net/User.h"
#include "model/screens/IAllianceView.h"
#include "model/screens/ICrewView.h"
#include "model/screens/IFlagshipView.h"
#include "model/screens/IFleetRouteView.h"
#include "model/screens/IGalaxyView.h"
#include "model/screens/IInfoView.h"
#include "model/screens/ILuckBoxView.h"
#include "model/screens/IPlanetView.h"
#include "model/screens/IRankView.h"
#include "model/screens/ISettingView.h"
#include "model/screens/IStarView.h"
#include "model/screens/IStoreView.h"
#include "model/screens/ITaskView.h"
#include "model/screens/IUsingItemView.h"
#include "model/state/PlayerData.h"
#include "view/base/hud/NewsDialogs.h"
#include "view/base/hud/OperationBar.h"
#include "view/kit/ChatPoll.h"

namespace vantrel {

// The parts receive `*this` while it is still under construction, so their constructors may store
// the reference but must not call through it.
OperationView::OperationView(Kit& kit, OperationBar& operationBar)
    : Screen(kit),
      operationBar(operationBar),
      titleBars(kit, *this),
      tipColumn(kit, *this),
      sideColumn(kit, *this),
      footBar(kit, *this),
      arrows(kit),
      overview(kit),
      planetInfo(kit),
      gameEvents(kit) {}

void OperationView::show() {
    // Refreshes that arrive before `init` or after `destroy` end here and cannot build the
    // display.
    if (!init_flag)
        return;
    if (!background)
        build();
    titleBars.refresh();
    footBar.refresh();
    tipColumn.refresh();
    sideColumn.refresh();
    // Comes last because the arrows are given the other parts and should find them up to date.
    arrows.refresh(titleBars, footBar, sideColumn);
}

void OperationView::build() {
    background = parent.addGroup();
    // A group for the controls keeps those that come later beneath the arrows and the dialogs.
    const Group controls = background.addGroup();
    titleBars.build(controls);
    tipColumn.drawTipIcons(controls);
    sideColumn.build(controls);
    footBar.build(controls);
    arrows.build(background);

    // Has to precede `switchScene`, which takes the base's layer as the parent of the chat strip.
    operationBar.setBaseLayer(controls);
    operationBar.switchScene(SceneName::PLANET_SCENE);
    lastOneMsgTimer = startChatPoll(game);
}

// The controls, the arrows and the news dialog hang on `background` and go with it. The overview,
// the planet dialog and the events are opened on `parent`, so each is closed by itself. Clearing
// `init_flag` keeps the next `show` from building it all again before `init`.
void OperationView::destroy() {
    background.remove();
    overview.close();
    planetInfo.close();
    gameEvents.close();
    lastOneMsgTimer.cancel();
    init_flag = false;
}

void OperationView::refreshPlanetName() {
    planetInfo.acceptNewName();
    titleBars.refresh();
}

void OperationView::clickSideButton(SideButton kind) {
    using enum SideButton;
    switch (kind) {
    case mission: return game.screens.taskView->show(1);
    case news: return showNews();
    case event: return gameEvents.loadRemoteGameEventPic(parent);
    case daily: return game.screens.taskView->showDailyTask();
    case luck: return game.screens.luckBoxView->show();
    case rate:
        // News and rating share `newsLayer`, so opening either removes the one before and repeated
        // taps do not pile up dialogs.
        newsLayer.remove();
        newsLayer = hud::showRate4us(kit, background);
        return;
    case shield:
    case research:
    case SideButton::build:
    // These four open no screen; they only toggle their flag in the tip column.
    case defense: return tipColumn.toggleFlag(kind);
    case fleet: return game.screens.fleetRouteView->show();
    case radar: return user.getDetectFleetList();
    }
}

void OperationView::clickFootBar(FootIndex index) {
    using enum FootIndex;
    const Screens& screens = game.screens;
    switch (index) {
    case PLANET_IDX: return screens.planetView->show();
    case GALAXY_IDX:
        return playerData.big_map_mode ? screens.starView->show() : screens.galaxyView->showSpace();
    case SHIP_IDX:
        // The same mode gives this button its label in `FootBar::addButtons`.
        return playerData.flagship_mode ? screens.flagshipView->show() : screens.fleetRouteView->show();
    case CREW_IDX: return screens.crewView->show();
    case ALLIANCE_IDX: return screens.allianceView->show();
    case STORE_IDX: return screens.storeView->getStoreItem();
    case RANK_IDX: return screens.rankView->show();
    case SETTING_IDX: return screens.settingView->show();
    }
}

void OperationView::clickOfficerBar() {
    game.screens.usingItemView->show(UsingItemContext::OFFICER_BAR);
}

void OperationView::showTitleInfo(int titleId) {
    TitleDscpPayload page{.imgSrc = TitleIcons(titleId)};
    // `activeItem` may be unset, in which case the loop runs over an empty list. Without a match
    // the page still opens, with the icon but without a name or description taken from an item.
    for (const StoreItem& item : playerData.activeItem.value_or(std::vector<StoreItem>())) {
        if (item.id == titleId) {
            page.name = item.name;
            page.dscp = item.dscp;
            break;
        }
    }
    game.screens.infoView->showTitle(page);
}

void OperationView::showNews() {
    const NewsInfo& news = playerData.current_news_info;
    newsLayer.remove();
    // The id is copied now, since `current_news_info` may hold another item by the time the player
    // confirms. The item confirmed and dismissed is thus the one that was shown.
    newsLayer = hud::showNews(kit, background, news, [this, id = news.id] {
        user.newsConfirm(id);
        sideColumn.dismissNews(id);
    });
}

} // namespace vantrel
