#pragma once

#include <map>
#include <optional>
#include <string>

#include "model/state/CommonRecords.h"
#include "view/fleet/FleetBookmarkPanel.h"
#include "view/kit/AdjustBar.h"

namespace vantrel {

struct Panel;
struct UnitEntry;

struct ShipPageOptions {
    /// The button that leads on.
    std::string actionLabel;
    Action onAction;
    Action onBack;
    /// Absent for a mission that any number of ships may fly.
    std::optional<std::int64_t> MaxFleetSize;
    int moveCost = 1;
};

/// The wizard's first page: a cell for each type of ship, in which the player chooses how many fly.
class ShipPage {
public:
    ShipPage(Kit& kit, AdjustBar& adjustBar);

    /// Replaces the page, with every count at 0.
    void show(const Group& wizard, ShipPageOptions options);

    /// Of every type on the page, also those not chosen.
    UnitCounts counts() const;
    std::int64_t chosen(int shipId) const;
    std::int64_t troopNum() const;
    /// Absent for a type that is not on the page.
    std::optional<std::int64_t> available(int shipId) const;

    /// Does nothing for a type that is not on the page.
    void adjustFleet(std::int64_t value, int shipId);
    void resetAllShipNumber();

private:
    struct Cell {
        std::int64_t available_num = 0;
        std::int64_t select_num = 0;
        Point at;
        Image background;
        Text availableText;
        Text selectText;
    };

    void drawFleetList(Rect area);
    void drawCell(const Group& list, const UnitEntry& ship, Point at);
    void drawHints(const Group& list);
    void drawFleetSizeLine(const Panel& panel);
    void showFleetSize();
    static void showCounts(const Cell& cell);
    void onSelectShip(int shipId);

    Kit& kit;
    AdjustBar& adjustBar;
    FleetBookmarkPanel bookmarks;
    ShipPageOptions options;
    Group page;
    Point actionAt;
    Text fleetSizeText;
    std::map<int, Cell> shipInfo;
};

} // namespace vantrel
