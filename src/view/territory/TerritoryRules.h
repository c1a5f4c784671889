#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/state/CommonRecords.h"
#include "model/state/Lattice.h"
#include "model/state/StarMapRecords.h"
#include "platform/Geometry.h"
#include "view/kit/BigMapOrders.h"

namespace vantrel {

class TerritoryColors;

/// Where the territory map's cells lie and which of them a window shows. The cell of galaxy g and
/// system s sits at (40·g, 68·s) of the map layer, wherever g and s are both odd or both even.
namespace territory {

inline constexpr double xGap = 80;
inline constexpr double yGap = 136;
inline constexpr int maxRow = 11;
inline constexpr int maxColumn = 15;

inline constexpr Lattice lattice{.xGap = xGap, .yGap = yGap};

inline Point placeOf(SystemCoord cell) {
    return lattice.placeOf(cell);
}
/// The cell nearest to a point of the map layer; it may lie outside the universe.
inline SystemCoord nearest(Point at) {
    return lattice.nearest(at);
}
/// The 165 cells of the window around a centre, row by row from the lowest system, and within a row
/// from the lowest galaxy. Some may lie outside the universe.
std::vector<SystemCoord> windowAround(SystemCoord centre);

/// The galaxies and systems that one territory request asks for around a cell, within the universe.
struct RequestRect {
    int galaxyLeft, galaxyRight, systemLeft, systemRight;
    bool contains(SystemCoord cell) const {
        return cell.galaxy >= galaxyLeft && cell.galaxy <= galaxyRight && cell.system >= systemLeft &&
               cell.system <= systemRight;
    }
};
RequestRect requestAround(SystemCoord cell, int maxX, int maxY);
/// A request made with no centre yet, or whose rectangle lies far from the centre the window had
/// before (a long drag, a minimap move), shows the waiting cursor.
bool isLongMove(std::optional<SystemCoord> previous, const RequestRect& rect);

/// The limits of the map layer's offset.
struct Edges {
    double left, right, top, bottom;
};
Edges edgesOf(int maxX, int maxY, Size screen, double leftOffset, bool tablet);
/// Applies the limits in the order left, right, bottom, top, so that on a map smaller than the
/// screen the right and the top win.
Point clamp(Point offset, const Edges& edges);

/// The neighbours of a cell, in the order in which a refresh lists them.
std::vector<SystemCoord> neighbours(SystemCoord cell);

// Pictures by record.
inline constexpr std::string_view neutralHex = "res/ui/gray_hex.png";
/// The background that a cell's record wears under a colour schema.
std::string backgroundOf(std::string_view schema, const TerritoryInfo& record, const TerritoryColors& colors);
/// The border line's picture for a cell whose holder's colour is `hexBgSrc`, whatever the schema draws
/// under it.
std::string lineOf(const TerritoryInfo& record, std::string_view hexBgSrc);

/// What a cell's detail offers, top to bottom: an outpost's orders as this map meets a contest. The
/// fortress cell offers only its tips: its war and its titles are the star map's, which the switch
/// opens centred on the selected cell.
enum class CellKind { fortress, nebula, other };
std::vector<Command> ordersOf(CellKind kind, const TerritoryInfo& record, bool leader);

} // namespace territory
} // namespace vantrel
