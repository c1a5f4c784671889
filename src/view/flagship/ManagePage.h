#pragma once

#include <map>

#include "model/state/ItemRecords.h"
#include "view/flagship/CrewPlacement.h"
#include "view/kit/Kit.h"

namespace vantrel {

/// One assembled flagship over the cards: its crew slots (slot 1 is the captain's), the recruited crews
/// that are still free, the fleet-size bonus and the ship bonuses that they add up to, the flagship's
/// skills and blueprints, its upgrade, and the save that sends the placement to the server.
///
/// The page is built anew from the game state at every answer that concerns flagships, which drops
/// whatever was not saved.
class ManagePage {
public:
    /// Draws the page in `screen`. `leave` runs once the player has chosen to go back.
    ManagePage(Kit& kit, const Group& screen, const FlagshipRecord& ship, Action leave);
    ManagePage(const ManagePage&) = delete;
    ~ManagePage();

private:
    void drawSlots();
    void drawCrewIcon(int slot, const CrewPlacement::Slot& crew);
    void drawTexts(const Group& screen);
    void drawUpgrade();
    void drawWaitingList();
    void drawFreeCrewList();
    void drawFreeCrew(const Group& row, const ScrollView& list, int index);
    void showTutorialArrow(Point at);

    void slotCallBack(int slot);
    void lockSlotCallBack();
    void freeIconCallback(std::size_t index);
    void focusOn(int slot);
    void showFleetSize();
    void showCrewBonuses();
    void save();
    /// Seats the placed crews on this ship in the game state, and gives its planet their fleet size.
    void markPlacement();
    void back();

    Kit& kit;
    Game& game;
    const Lang& lang;
    PlayerData& playerData;
    FlagshipRecord ship;
    Action leave;
    CrewPlacement placement;
    /// Counted into the fleet size only when the blueprint record is there.
    std::int64_t ownFleetSize = 0;

    Group shipDetailLayer;
    Group slotGroup;
    Group waitingListGroup;
    TableView freeCrewListView;
    std::map<int, Group> crewIcons;
    Image focusFrame;
    Text fleetsize_text;
    Text ship_pro_text;
    ScrollView bonusView;
};

} // namespace vantrel
