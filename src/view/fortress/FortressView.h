#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/screens/IFortressView.h"
#include "model/state/StarMapRecords.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The galaxy fortress's two pages: the war for it, which asks the server again every three seconds
/// and closes when the war ends, and the holder's page of titles, on which its leader gives the free
/// ones away. The server opens both. Every timer either page starts lives on that page's layer, so a
/// page that closes, by its button or at logout, leaves nothing running.
class FortressView final : public Screen, public IFortressView {
public:
    explicit FortressView(Kit& kit) : Screen(kit) {}

    void showBattle(const FortressWarInfo& info) override;
    void refresh(const FortressWarInfo& info) override;
    bool isShowing() const override { return bool(layer); }
    void closeButtonCallback() override;
    bool isManageShowing() const { return bool(manageLayer); }
    void showManage(const FortressManageInfo& info) override;
    void refreshSearchList(const std::vector<FoundPlayer>& players) override;
    void showTitleAssigned() override;
    void reset() override;

    /// The refresh chain's pending step; false while no chain runs.
    bool isRefreshing() const { return refreshTimer.isRunning(); }

private:
    /// A free title's row, which an assignment fills in.
    struct FreeRow {
        Text text;
        Button button;
        /// Where the holder's name goes, and its width.
        Point holderAt;
        double holderWidth = 0;
    };
    /// The assignment under way: the row it concerns, and whom the player chose.
    struct PendingTitle {
        std::size_t row = 0;
        std::string playerName;
        std::string titleName;
    };
    struct Holder {
        std::string playerName;
        std::string titleName;
    };

    // The war.
    void showUnchangeablePart();
    void showChangeablePart(const FortressWarInfo& info);
    void showLeftPart(const FortressWarInfo& info);
    void showRightPart(const FortressWarInfo& info);
    void showShips(const UnitCounts& ships);
    void showForces();
    void startAutoRefresh();
    void stopAutoRefresh();
    void endOfWar();

    // The titles.
    void closeManage();
    /// The status line: whether the war runs, and the time left, at whose end the page asks again.
    void drawManageHead(const FortressManageInfo& info);
    void drawTitleList(const std::vector<FortressTitle>& titles);
    void drawTitleRow(const FortressTitle& title, std::size_t rowIndex, const ScrollView& list);
    void openAssignDialog(std::size_t rowIndex, const FortressTitle& title);
    void drawMembersList(const FortressTitle& title, Rect area);
    void drawSearch(Rect area);
    /// A member or a found player, whom a tap chooses for the title unless they hold one.
    void drawPlayerRow(const Group& row, double width, const FortressTitle& title, Id uid,
                       const std::string& name);
    void searchButtonCallback();
    void choosePlayer(const FortressTitle& title, Id uid, const std::string& name);
    /// The player's name, behind the title they hold here if they hold one.
    std::string holderText(const std::string& name) const;
    bool holdsTitle(const std::string& name) const;
    void closeAssignDialog();

    Group layer;
    Rect body;
    std::optional<FortressWarInfo> fortressData;
    Group leftPartLayer;
    Group rightPartLayer;
    ScrollView allyArmyListview;
    Group shipsLayer;
    TimerHandle refreshTimer;
    TimerHandle closeFortressViewTimer;

    Group manageLayer;
    Rect manageBody;
    TimerHandle closeFortressManageTimer;
    std::vector<Holder> assignedPlayers;
    std::vector<std::optional<FreeRow>> titlesScrollViewObjs;
    std::optional<PendingTitle> afterTitleRefreshObj;
    Group fortressAssignLayer;
    TextField searchPlayerNameInput;
    ScrollView searchList;
    std::optional<FortressTitle> assigning;
};

} // namespace vantrel
