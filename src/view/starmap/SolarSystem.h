#pragma once

#include <map>
#include <memory>
#include <optional>

#include "model/screens/IStarView.h"
#include "model/state/StarMapRecords.h"
#include "view/kit/Kit.h"

namespace vantrel {

class StarCells;
class SolarSystemItem;

/// One solar system of the star map: its background and its objects (planet slots, pirate bases,
/// the mine, the outpost or the fortress's arena) as map items. It is created empty and invisible at
/// its lattice point and filled once, by the systems answer.
///
/// The star map creates, places and removes cells; everything inside a cell is the cell's own.
class SolarSystem {
public:
    /// The cell of that system, at its lattice point in the map's system layer. Made by
    /// `StarCells::make`.
    SolarSystem(StarCells& cells, SystemCoord at);
    SolarSystem(const SolarSystem&) = delete;
    /// Removes the cell's layer.
    ~SolarSystem();

    /// The cell's lattice point in the system layer.
    Point position() const;
    /// Its galaxy and system.
    int mapCoordsX() const;
    int mapCoordsY() const;

    /// Draws the system from a record of the systems answer, once. Behind a barrier only the asteroid
    /// field shows, and the cell stays unfilled, so that a later answer is taken again.
    void fillDataToSolarSystemItem(const SolarSystemRecord& record);
    bool solarSystemItemFilled() const;

    /// Removes the cell's layer, and with it all its items.
    void removeSelf();

    /// The outpost of an ordinary or nebula system; null in the fortress system and behind a barrier.
    SolarSystemItem* outpost() const;
    /// Every item of the cell, from the bottom one to the top one.
    std::vector<SolarSystemItem*> items() const;

    /// Where a position of any system lies in the system layer, by that system's own layout (the
    /// fortress system has one of its own). Route lines and fleet paths use it too.
    static Point coordsToPos(int galaxy, int system, int position, double xGap, double yGap,
                             std::optional<SystemCoord> fortress = {});
    /// The same as an offset from the system's centre.
    static Point slotOffset(int galaxy, int system, int position, bool isFortressSystem = false);
    /// Which of the four layouts of ordinary systems a system uses, from 1.
    static int layoutOf(int galaxy, int system);
    /// As `slotOffset`, in a system of that layout that is not the fortress's.
    static Point slotOffsetIn(int layout, int position);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

/// The drawn cells of the star map, by system, and what every cell and item shares: the map, the one
/// item detail that may be open and the bookmark editor. The star map owns one for as long as it
/// exists and makes and removes its cells through it.
class StarCells {
public:
    StarCells(Kit& kit, IStarView& starView);
    StarCells(const StarCells&) = delete;
    ~StarCells();

    /// Makes the empty cell of that system, above those made before it.
    SolarSystem& make(SystemCoord at);
    /// Removes the cell of that system; whether there was one.
    bool remove(SystemCoord at);
    void clear() { cells.clear(); }
    const std::map<SystemCoord, std::unique_ptr<SolarSystem>>& drawn() const { return cells; }
    /// The drawn cell of that system, if any.
    SolarSystem* find(int galaxy, int system) const;

    /// Closes the open item detail, if any.
    void removeItemDetail();

    /// When that system's outpost is on the map: draws the system again from fresh data, refreshes
    /// the vision, and opens the outpost's detail once the answer has filled it.
    void refreshOutpost(int galaxy, int system);
    /// Whether the bookmark editor is open; the vision paths are not redrawn meanwhile.
    bool isEditingBookmark() const;

    Kit& kit;
    IStarView& starView;

    /// What the cells' own files share; defined in CellState.h.
    struct Shared;
    Shared& common() const { return *shared; }

private:
    std::unique_ptr<Shared> shared;
    std::map<SystemCoord, std::unique_ptr<SolarSystem>> cells;
};

} // namespace vantrel
