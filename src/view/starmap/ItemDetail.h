#pragma once

#include <string>
#include <string_view>

#include "view/kit/Button.h"
#include "view/kit/Missions.h"
#include "view/starmap/SolarSystemItem.h"

namespace vantrel {

class Kit;
class StarCells;

/// Opens the one detail panel of the star map beside an item, closing the one before. Nothing opens
/// for an item without data, for a mine or pirate base that is not there, or for one that has left
/// the map.
void openItemDetail(StarCells& cells, SolarSystemItem& item, const ItemTarget& target,
                    std::optional<Point> touch);

/// The frame of the panel that every kind of item fills: an info card of rows on the left, with a
/// title, the coordinates and mail and bookmark buttons, and a column of buttons on the right. The
/// panel keeps its size on screen whatever the map's scale, so its units are points.
class ItemDetail {
public:
    ItemDetail(StarCells& cells, SolarSystemItem& item, ItemTarget target);

    Kit& kit;
    StarCells& cells;
    SolarSystemItem& item;
    /// What the buttons act on; they keep a copy.
    const ItemTarget target;

    /// The title line, which is also the name that the bookmark editor starts from.
    void setTitle(const std::string& title, const std::string& storedName);
    /// Writes to that player.
    void addMailButton(const std::string& toName, Id toId);
    /// Beside an alliance's name in a row: the way to apply to it, where the place's `holder` allows.
    void addJoinControl(const Text& value, const std::string& allianceName, Id allianceId, Id holder,
                        bool takesApplications);

    /// A row of label and value. A missing value leaves the right side empty.
    Text addRow(const std::string& label, const std::string& value = {}, Color valueColor = COLOR_WHITE);
    /// A row of one text in the label column.
    Text addNote(const std::string& text, Color color = COLOR_LIGHT_CYAN);
    /// The time left, counting down, in the label column.
    void addCountDown(Seconds left);
    /// Leaves a row empty.
    void skipRow() { ++rows; }
    const Group& card() const { return card_; }

    /// The next button of the column: attack-like ones are red.
    Button addButton(const std::string& label, std::string_view icon, Action action, bool red = false);
    /// Places the panel, draws the column's background behind its buttons unless told not to, and
    /// moves it onto the screen when it opened at a touch.
    void finish(std::optional<Point> touch, bool columnBackground = true);

private:
    /// Beside the item where the card and the column fit within `screen`, from where the touch opened
    /// the panel.
    void fitAtTouch(const Rect& screen, double half, double gap, double columnWidth, double columnHeight);

    Group panel;
    Group card_;
    Group column;
    int rows = 0;
    int buttons = 0;
    bool hasMail = false;
};

/// Where a mission to the item goes.
inline MissionPlace placeOf(const ItemTarget& target) {
    return {target.galaxy, target.system, target.position};
}

// Each kind of item fills the frame its own way.
void fillPlanetDetail(ItemDetail& detail, const SystemPlanetRecord& planet);
void fillFortressDetail(ItemDetail& detail, const ArenaRecord& arena);
void fillOutpostDetail(ItemDetail& detail, const SolarSystemRecord& system);
void fillMineDetail(ItemDetail& detail, const MineInfo& mine);
void fillPirateDetail(ItemDetail& detail, const SystemNpcRecord& pirate);

} // namespace vantrel
