/*
 * Works out the territory map's geometry and each cell's look and orders from the arguments and
 * shared constants alone, keeping no state. Cells in one row lie two galaxies apart, and adjacent
 * rows are shifted by one; the window, the neighbours and the edges all rest on that spacing.
 */
#include "view/territory/TerritoryRules.h"

#include <algorithm>
#include <cmath>

#include "model/state/TerritoryColors.h"

namespace vantrel::territory {

std::vector<SystemCoord> windowAround(SystemCoord centre) {
    std::vector<SystemCoord> cells;
    cells.reserve(maxRow * maxColumn);
    const int halfRows = maxRow / 2;
    for (int row = -halfRows; row <= halfRows; ++row) {
        // An odd row starts one galaxy further right: for a maxColumn of 5, even rows run from -4
        // to 4 and odd rows from -3 to 5. Comparing with 0 also works for negative rows, where the
        // remainder is -1. Nothing here is cut to the map's limits.
        const int first = row % 2 == 0 ? -(maxColumn - 1) : -(maxColumn - 2);
        for (int column = 0; column < maxColumn; ++column)
            cells.push_back({centre.galaxy + first + 2 * column, centre.system + row});
    }
    return cells;
}

// Reaching maxColumn to the right takes in the last cell of the window's odd rows. Unlike the
// window, the rectangle is cut to 1..maxX and 1..maxY.
RequestRect requestAround(SystemCoord cell, int maxX, int maxY) {
    return {std::max(1, cell.galaxy - maxColumn), std::min(maxX, cell.galaxy + maxColumn),
            std::max(1, cell.system - maxRow / 2), std::min(maxY, cell.system + maxRow / 2)};
}

bool isLongMove(std::optional<SystemCoord> previous, const RequestRect& rect) {
    if (!previous)
        return true;
    // Near a border the cut rectangle's middle is not the cell it was asked for: galaxies 1 to 6
    // give 3.5. Dividing by 2.0 keeps that half.
    const double middleX = (rect.galaxyLeft + rect.galaxyRight) / 2.0;
    const double middleY = (rect.systemLeft + rect.systemRight) / 2.0;
    return std::abs(previous->galaxy - middleX) > maxColumn * 2.0 / 3 ||
           std::abs(previous->system - middleY) > maxRow * 2.0 / 3;
}

Edges edgesOf(int maxX, int maxY, Size screen, double leftOffset, bool tablet) {
    const double across = std::floor(screen.width / xGap), down = std::floor(screen.height / yGap);
    return {xGap / 4 + leftOffset, -(maxX - 2 * across + 1) * xGap / 2, 0,
            -(maxY - 2 * down) * yGap / 2 - (tablet ? yGap / 2 : 0)};
}

// The order decides the result when the map is smaller than the screen and the edges cross: x then
// ends at the right edge and y at the top one.
Point clamp(Point offset, const Edges& edges) {
    offset.x = std::min(offset.x, edges.left);
    offset.x = std::max(offset.x, edges.right);
    offset.y = std::max(offset.y, edges.bottom);
    offset.y = std::min(offset.y, edges.top);
    return offset;
}

// Places beyond the map's border are included, so a caller may get coordinates that have no cell.
std::vector<SystemCoord> neighbours(SystemCoord c) {
    return {{c.galaxy + 2, c.system},     {c.galaxy - 2, c.system},     {c.galaxy + 1, c.system + 1},
            {c.galaxy - 1, c.system + 1}, {c.galaxy + 1, c.system - 1}, {c.galaxy - 1, c.system - 1}};
}

namespace {

// The limits must fall from high to low and are exclusive: with 9, 6 and 3, a value of 9 gives
// step 3 and 10 gives step 4.
std::string byRamp(int value, int high, int middle, int low) {
    const int step = value > high ? 4 : value > middle ? 3 : value > low ? 2 : 1;
    return "res/ui/activity_" + std::to_string(step) + "_hex.png";
}

} // namespace

std::string backgroundOf(std::string_view schema, const TerritoryInfo& record,
                         const TerritoryColors& colors) {
    const bool owned = record.owner_ally_id != 0;
    if (schema == "diplomacy") {
        switch (record.owner_relation) {
        case OwnerRelation::none: return owned ? "res/ui/purple_hex.png" : std::string(neutralHex);
        case OwnerRelation::own: return "res/ui/green_hex.png";
        case OwnerRelation::allied: return "res/ui/blue_hex.png";
        case OwnerRelation::enemy: return "res/ui/red_hex.png";
        default: return std::string(neutralHex);
        }
    }
    if (schema == "alliance")
        return owned ? colors.getTerritoryColor(record.owner_ally_id) : std::string(neutralHex);
    // The territory answer gives no activity; a cell without one counts as quiet.
    if (schema == "activity")
        return byRamp(record.activity.value_or(0), 9, 6, 3);
    if (schema == "level")
        return byRamp(record.level, 5, 3, 1);
    // A schema name that matches none of the above leaves the cell neutral.
    return std::string(neutralHex);
}

// Own and allied cells keep green and blue lines under every schema; others follow their
// background, so "res/ui/red_hex.png" becomes "res/ui/line_red_hex.png".
std::string lineOf(const TerritoryInfo& record, std::string_view hexBgSrc) {
    std::string source(hexBgSrc);
    if (record.owner_relation == OwnerRelation::own)
        source = "res/ui/green_hex.png";
    else if (record.owner_relation == OwnerRelation::allied)
        source = "res/ui/blue_hex.png";
    const auto slash = source.rfind('/');
    return source.insert(slash == std::string::npos ? 0 : slash + 1, "line_");
}

std::vector<Command> ordersOf(CellKind kind, const TerritoryInfo& record, bool leader) {
    if (kind == CellKind::fortress)
        return {Command::tips};
    return outpostOrders(record, leader, kind == CellKind::nebula, ContestOrders::asUncontested);
}

} // namespace vantrel::territory
