#pragma once

#include <memory>

#include "model/screens/IStarView.h"
#include "model/state/StarMapRecords.h"
#include "view/kit/Kit.h"

namespace vantrel {

class StarCells;

/// One solar system of the star map: its background and its objects (planet slots, pirate bases,
/// the mine, the outpost or the fortress's arena) as map items. It is created empty and invisible at
/// its lattice point and filled once, by the systems answer.
///
/// The star map creates, places and removes cells; everything inside a cell is the cell's own.
class SolarSystem {
public:
    /// A cell at `at` (system-layer units) in the map's system layer. Made by `StarCells::make`.
    SolarSystem(StarCells& cells, Point at);
    SolarSystem(const SolarSystem&) = delete;
    ~SolarSystem();

    /// The cell's lattice point in the system layer.
    Point position() const;
    /// Its galaxy and system.
    int mapCoordsX() const;
    int mapCoordsY() const;

    /// Draws the system from a record of the systems answer, once.
    void fillDataToSolarSystemItem(const SolarSystemRecord& record);
    bool solarSystemItemFilled() const;

    /// Removes the cell's layer, and with it all its items.
    void removeSelf();

    /// Where a position of any system lies in the system layer, by that system's own layout. Route
    /// lines and fleet paths use it too.
    static Point coordsToPos(int galaxy, int system, int position, double xGap, double yGap);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

/// What every cell and item of the star map shares: the map, the one item detail that may be open,
/// and the outpost whose detail opens once the next answer has filled its cell. The star map owns one
/// for as long as it exists and makes its cells through it.
class StarCells {
public:
    StarCells(Kit& kit, IStarView& starView);
    StarCells(const StarCells&) = delete;
    ~StarCells();

    std::unique_ptr<SolarSystem> make(Point at);
    /// Closes the open item detail, if any.
    void removeItemDetail();

    Kit& kit;
    IStarView& starView;

private:
    friend class SolarSystem;
    struct Shared;
    std::unique_ptr<Shared> shared;
};

} // namespace vantrel
