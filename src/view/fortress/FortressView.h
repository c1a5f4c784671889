#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/screens/IFortressView.h"
#include "model/state/StarMapRecords.h"
#include "view/fortress/TitlesPage.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The galaxy fortress's two pages: the war for it, which asks the server again every three seconds
/// and closes when the war ends, and the holder's page of titles, a part of its own. The server opens
/// both. Every timer either page starts lives on that page's layer, so a page that closes, by its
/// button or at logout, leaves nothing running.
class FortressView final : public Screen, public IFortressView {
public:
    explicit FortressView(Kit& kit) : Screen(kit), titles(kit) {}

    void showBattle(const FortressWarInfo& info) override;
    void refresh(const FortressWarInfo& info) override;
    bool isShowing() const override { return bool(layer); }
    void closeButtonCallback() override;
    bool isManageShowing() const { return titles.isShowing(); }
    void showManage(const FortressManageInfo& info) override { titles.show(parent, info); }
    void refreshSearchList(const std::vector<FoundPlayer>& players) override {
        titles.refreshSearchList(players);
    }
    void showTitleAssigned() override { titles.showTitleAssigned(); }
    void reset() override;

    /// The refresh chain's pending step; false while no chain runs.
    bool isRefreshing() const { return refreshTimer.isRunning(); }

private:
    void showUnchangeablePart();
    void showChangeablePart(const FortressWarInfo& info);
    void showLeftPart(const FortressWarInfo& info);
    void showRightPart(const FortressWarInfo& info);
    void showShips(const UnitCounts& ships);
    void showForces();
    void startAutoRefresh();
    void stopAutoRefresh();
    void endOfWar();

    Group layer;
    Rect body;
    std::optional<FortressWarInfo> fortressData;
    Group leftPartLayer;
    Group rightPartLayer;
    ScrollView allyArmyListview;
    Group shipsLayer;
    TimerHandle refreshTimer;
    TimerHandle closeFortressViewTimer;

    TitlesPage titles;
};

} // namespace vantrel
