#pragma once

#include <array>
#include <vector>

#include "model/screens/IRankView.h"
#include "model/state/RankRecords.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The server's rankings of players and alliances in six categories, and the player's own place. Each
/// list is asked for when its tab first shows in a category and drawn once from that answer; a change of
/// category empties them all. Pressing a row opens its pop-up, from which the player applies to an
/// alliance, writes mail or opens a player's tournament records. In the event category a tournament
/// brings its sign-up switch, or the button to leave it.
class RankView final : public Screen, public IRankView {
public:
    static constexpr int tabCount = 3;

    explicit RankView(Kit& kit) : Screen(kit) {}

    void show() override;
    void refresh() override;
    void closeButtonCallback() override;
    void showPreTournamentStateBtn() override;
    void reloadLang() override;
    void reset() override;

    bool isShowing() const override { return layer.exists(); }
    int category() const { return lastTimeMyItemCategory; }

private:
    void showUnchangeablePart();
    void drawCategoryBtns(const Group& group, int selected);
    void colourCategories(int selected);
    void categoryTouched(int index);
    void tabCallback(int tabIndex, const Group& group);
    void drawListview(const Group& group, int tabIndex);
    void drawColumnHeads(const Group& group, int tabIndex);
    void drawPlayerRow(const Group& row, const PlayerRank& entry);
    void drawAllianceRow(const Group& row, const AllianceRank& entry);
    /// Under the lists of the event category: the event's name and, in a tournament, its buttons.
    void drawEventFoot(int category);
    void showEventName();
    void hidePreTournamentStateBtn();
    void showTournamentExitBtn();
    void hideTournamentExitBtn();
    void preTournamentStateBtnCallback();
    void exitTournamentBtnCallback();

    void openPopup(const std::string& heading, const std::vector<std::string>& lines);
    void showPlayerPopup(const PlayerRank& entry);
    void showAlliancePopup(const AllianceRank& entry);

    Group layer;
    Text titleText;
    Rect body;
    int lastTimeMyItemCategory = 1;
    int currentTabIndex = 1;
    Group currentListviewParent;
    /// Each tab's drawn list and its heads, or nothing while the tab has none.
    std::array<Group, tabCount> listviews;
    std::array<std::vector<Text>, tabCount> heads;
    TabView tabView;
    std::vector<Text> sideBtns;
    Text eventNameText;
    Button preTournamentStateBtn;
    Button exitTournamentBtn;
    Group popup;
};

} // namespace vantrel
