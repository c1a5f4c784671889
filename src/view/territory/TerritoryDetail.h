#pragma once

#include <optional>

#include "model/state/CommonRecords.h"
#include "platform/Scene.h"

namespace vantrel {

class Territory;
class TerritoryView;

/// The one open detail of a territory: a focus frame on its cell, the facts beside it, the missions
/// it allows and, when fleets in sight stay there, the list of them. A tap on any cell while it is
/// open only closes it.
class TerritoryDetail {
public:
    explicit TerritoryDetail(TerritoryView& map) : map(map) {}

    /// Opens the cell's detail, or closes the open one.
    void toggle(Territory& cell);
    /// Opens the cell's detail in place of any open one.
    void open(Territory& cell);
    void remove();
    bool isOpen() const { return itemOpsMenuLayer.exists(); }
    /// The cell whose detail is open.
    const std::optional<SystemCoord>& lastTimeSelectTerritory() const { return selected; }
    void forgetSelection() { selected.reset(); }
    void editBookMark(SystemCoord cell);

private:
    // From the cell's centre: the top of the facts and of the orders, and the middle of the orders.
    static constexpr double infoTop = -51, menuX = 120;

    void drawInfo(Territory& cell);
    void drawTroops(Territory& cell);
    void keepOnScreen(Territory& cell);
    // TerritoryMissions.cpp: the orders that the cell allows, and the sheets of tips.
    void drawMenu(Territory& cell);
    void showTips(bool fortress);

    TerritoryView& map;
    std::optional<SystemCoord> selected;
    Group itemOpsMenuLayer;
    Group focusLayer;
    Group outpostTroopsLayer;
    Group info;
    Group menu;
    std::optional<Group> lastEmitter;
    double menuBottom = 0;
    /// Where the list of fleets in sight ends, in content points.
    double troopsRight = 0;
};

} // namespace vantrel
