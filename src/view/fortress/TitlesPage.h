#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/state/StarMapRecords.h"
#include "view/kit/Kit.h"

namespace vantrel {

/// The page of titles that the holder of the galaxy fortress gives away: who holds each, and for the
/// holder's leader a button on each free one, which opens a dialog to choose a member (or, for the
/// higher titles, any player found by name). The page closes itself when the period on it ends, and
/// asks for the next one.
class TitlesPage {
public:
    explicit TitlesPage(Kit& kit);

    void show(const Group& parent, const FortressManageInfo& info);
    bool isShowing() const { return bool(layer); }
    void refreshSearchList(const std::vector<FoundPlayer>& players);
    /// Fills in the row of the title just given, once the server has agreed.
    void showTitleAssigned();
    void close();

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

    /// The status line: whether the war runs, and the time left, at whose end the page asks again.
    void drawHead(const FortressManageInfo& info);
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

    Kit& kit;
    Game& game;
    const Lang& lang;
    PlayerData& playerData;
    User& user;

    Group layer;
    Rect body;
    TimerHandle closeTimer;
    std::vector<Holder> assignedPlayers;
    std::vector<std::optional<FreeRow>> freeRows;
    std::optional<PendingTitle> pending;
    Group assignLayer;
    TextField searchField;
    ScrollView searchList;
    std::optional<FortressTitle> assigning;
};

} // namespace vantrel
