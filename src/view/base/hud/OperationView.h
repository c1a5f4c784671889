#pragma once

#include "model/screens/IOperationView.h"
#include "view/base/hud/FootBar.h"
#include "view/base/hud/GameEventDialog.h"
#include "view/base/hud/PlanetInfoDialog.h"
#include "view/base/hud/PlanetOverview.h"
#include "view/base/hud/SideColumn.h"
#include "view/base/hud/TipColumn.h"
#include "view/base/hud/TitleBars.h"
#include "view/base/hud/TutorialArrows.h"
#include "view/kit/Screen.h"

namespace vantrel {

class OperationBar;

/// The heads-up display over the base, from which every other screen is entered. It is built once a login
/// and then refreshed in place every second. Its four edges and its dialogs are classes of their own; this
/// one gives them their life cycle and decides what each tap leads to.
class OperationView final : public Screen, public IOperationView {
public:
    OperationView(Kit& kit, OperationBar& operationBar);

    void init() override { init_flag = true; }
    void show() override;
    void destroy();
    void reset() override { destroy(); }

    void drawOfficerBar() override { titleBars.drawOfficerBar(); }
    void drawTitleIcon() override { titleBars.drawTitleIcon(); }
    void refreshPlanetName() override;
    void refreshPlanetInfoView() override { planetInfo.refresh(); }
    void showPlanetOverview() override { overview.show(parent); }
    bool isNeedToShowPlanetOverview() const override { return overview.isShowing(); }
    void showPlanetInfo() { planetInfo.show(parent); }

    void clickSideButton(SideButton kind);
    void clickFootBar(FootIndex index);
    void clickOfficerBar();
    void showTitleInfo(int titleId);

private:
    void build();
    void showNews();

    OperationBar& operationBar;
    bool init_flag = false;
    Group background;
    Timer lastOneMsgTimer;

    TitleBars titleBars;
    TipColumn tipColumn;
    SideColumn sideColumn;
    FootBar footBar;
    TutorialArrows arrows;

    PlanetOverview overview;
    PlanetInfoDialog planetInfo;
    GameEventDialog gameEvents;
    /// The news, or the request for a rating.
    Group newsLayer;
};

} // namespace vantrel
