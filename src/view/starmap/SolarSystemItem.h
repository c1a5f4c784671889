#pragma once

#include <optional>
#include <string>
#include <variant>

#include "model/state/StarMapRecords.h"
#include "platform/Scene.h"

namespace vantrel {

class StarCells;

/// What an object of a star-map cell is.
enum class ItemType { PLANET_TYPE, MINE_TYPE, OUTPOST_TYPE, ARENA_TYPE, PIRATE_TYPE };

/// A mine as its cell hands it on: with the alliance that holds the system, and when it was seen.
struct MineInfo : SystemMineRecord {
    std::string owner_ally_name;
    Seconds dataTS = 0;
};

/// The record an item shows: none, or the one of its type. A planet slot without a record is free,
/// and shows an empty `SystemPlanetRecord`.
using ItemInfo = std::variant<std::monostate, SystemPlanetRecord, MineInfo, SystemNpcRecord, ArenaRecord,
                              SolarSystemRecord>;

struct ItemOptions {
    ItemType type = ItemType::PLANET_TYPE;
    /// Its place in the cell: 1 to 5 planets, 6 to 8 pirate bases, 9 the mine, 0 the outpost or the
    /// arena, 10 the outpost of a nebula. Missions, bookmarks and detail requests send it as the position.
    int systemItemPos = 0;
    int mapCoordsX = 0;
    int mapCoordsY = 0;
    /// In the cell's layer, system-layer units.
    Point at;
    double width = 42;
    /// The width when absent.
    std::optional<double> height;
};

/// What a detail panel and its buttons act on: a copy, so that it outlives the item, whose cell
/// may be redrawn while a notice is still open.
struct ItemTarget {
    ItemType type = ItemType::PLANET_TYPE;
    int galaxy = 0;
    int system = 0;
    int position = 0;
    ItemInfo info;
    /// The system's territory level, handed in with a planet record.
    std::optional<int> territoryLv;
    bool turning = true;
};

/// One object inside a solar-system cell: a slowly turning picture, a scanning effect until the
/// cell's data arrive, and then the marks that say whose it is and what it holds. A tap opens its
/// detail panel; a drag that leaves it moves the map.
class SolarSystemItem {
public:
    SolarSystemItem(StarCells& cells, const Group& parent, const ItemOptions& options);
    SolarSystemItem(const SolarSystemItem&) = delete;
    ~SolarSystemItem();

    /// Draws the marks of its record, and opens its detail when the map asked for it. `info` is the
    /// record of the item's own type, or none.
    void showChangeablePart(ItemInfo info, std::optional<int> systemLevel = {});
    /// Fades the scanning effect out.
    void removeLoadingEffect();
    /// Opens the detail panel beside the item; at a touch point, it is moved to fit the screen.
    void showItemDetail(std::optional<Point> touch = {});
    /// Removes the item from its cell early, as behind a barrier.
    void removeSelf();
    /// At the cell's tick number `tick`, which turns a picture by `degrees`: turns its picture on,
    /// unless it is one that stands still. A small picture takes a step every other tick, twice as
    /// long, so that every rim moves by about a point a step.
    void turn(int tick, double degrees);
    /// How long a picture takes to turn once.
    static constexpr Millis turnTime = 50'000;

    ItemType type() const { return options.type; }
    int systemItemPos() const { return options.systemItemPos; }
    int mapCoordsX() const { return options.mapCoordsX; }
    int mapCoordsY() const { return options.mapCoordsY; }
    double width() const { return options.width; }
    const Group& layer() const { return layer_; }
    /// Absent until the cell is filled.
    const std::optional<ItemInfo>& itemInfo() const { return info; }
    /// The name the bookmark editor starts from. The detail panel sets it.
    std::string name;

private:
    void showUnchangeablePart();
    void showLoadingEffect();
    bool onTouch(const TouchEvent& touch);

    void drawPlanet(const Group& marks, const SystemPlanetRecord& planet);
    void drawMine(const Group& marks, const MineInfo& mine);
    void drawPirate(const Group& marks, const SystemNpcRecord& pirate);
    void drawArena(const Group& marks, const ArenaRecord& arena);
    void drawOutpost(const Group& marks, const SolarSystemRecord& system);
    /// Occupation and abandonment bars, each only while its end lies ahead, upwards from `firstY`.
    void drawOutpostBars(const Group& marks, const SolarSystemRecord& system, double firstY);
    /// Replaces the picture by one in the marks, turning unless told otherwise.
    void replacePicture(const Group& marks, const Picture& picture, Size size, bool turns = true);

    StarCells& cells;
    ItemOptions options;
    Group layer_;
    Image planetImg;
    Group loadingLayer;
    /// The fortress's name and holder, drawn in the map's label layer.
    Group overLines;
    std::optional<ItemInfo> info;
    std::optional<int> territoryLv;
    bool turning = true;
};

} // namespace vantrel
