/*
 * Builds and fills the cells of the star map and works out where a slot lies on it.
 * StarCells::make constructs a cell at its lattice point: the constructor opens a layer, puts a
 * background on it and chooses the items from the player data alone. fillDataToSolarSystemItem
 * later brings the record, picks the background from it and passes each item its share; until then
 * the tick that turns the pictures does nothing. The static offset functions read the same layout
 * tables but need no cell, so a line can be aimed at a system that is not drawn.
 */
#include "view/starmap/SolarSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/ITerritoryView.h"
#include "model/state/Lattice.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/StringUtil.h"
#include "view/starmap/CellState.h"
#include "view/starmap/SolarSystemItem.h"

namespace vantrel {
namespace {

using Layout = std::array<Point, 9>;

/// Where slots 1 to 9 lie from the centre of an ordinary system, in the four layouts that systems
/// are dealt by their coordinates.
constexpr std::array<Layout, 4> planetCoordsSet{{
    {{{252, -30},
      {142, 93},
      {-105, -72},
      {-24, -243},
      {-209, 136},
      {-315, 1},
      {-244, -197},
      {196, -238},
      {233, 203}}},
    {{{0, 95},
      {-201, -135},
      {-5, 238},
      {114, -121},
      {232, 84},
      {255, -174},
      {-314, 0},
      {221, 221},
      {-209, 136}}},
    {{{72, 145},
      {148, -84},
      {-149, -78},
      {54, -233},
      {-199, 136},
      {-314, 1},
      {-169, -259},
      {200, -238},
      {228, 203}}},
    {{{48, 154},
      {144, -90},
      {-142, 87},
      {-24, -238},
      {250, 28},
      {-314, 1},
      {232, -200},
      {-244, -192},
      {228, 203}}},
}};
/// The fortress system's own, though only its centre holds anything.
constexpr Layout fortressCoordsSet{{{181, -126},
                                    {113, 106},
                                    {-135, -72},
                                    {-24, -213},
                                    {-209, 136},
                                    {-294, 1},
                                    {-244, -157},
                                    {203, 203},
                                    {156, -238}}};

// Positions count from 1 while the layout tables count from 0, so each lookup subtracts one.
// Position 0 is the centre and has no table entry.
constexpr int outpostPos = 0, minePos = 9, firstPiratePos = 6, lastPiratePos = 8;
constexpr int lastPlanetPos = 5, highestPos = 10;
// Indexed by position - 1, and the pirate widths by position - 6. These are plain arrays without a
// bounds check, so they must grow together with lastPlanetPos and lastPiratePos.
constexpr double planetWidths[] = {50, 40, 53, 50, 50};
constexpr double pirateWidths[] = {50, 41, 50};
constexpr double mineWidth = 50, outpostSide = 97, arenaWidth = 130;

constexpr Size backgroundSize{720, 600}, asteroidSize{560, 560}, overlaySize{640, 640};
constexpr Millis fadeInTime = 300, overlayTurnTime = 600'000;
/// The pictures turn so slowly that they are turned in steps, and the screen is drawn again once a
/// step, not at every frame. Each picture takes as many ticks to a step as keep its rim within about a
/// point of a smooth turn (SolarSystemItem::turn). The nebula's haze is large and costly to turn, and
/// soft enough to take a step of four ticks.
constexpr Millis turnStep = 250;
constexpr int overlaySteps = 4;

// Degrees to turn in one step, for a picture that takes turnTime for a full circle and moves once
// in the given number of ticks. The overlay: 360 * 250 * 4 / 600000 = 0.6 degrees, once a second.
constexpr double stepOf(Millis turnTime, int steps = 1) {
    return 360.0 * turnStep * steps / static_cast<double>(turnTime);
}

namespace bg {
constexpr std::string_view gray = "res/ui/starview_system_gray.png";
constexpr std::string_view neutral = "res/ui/starview_system.png";
constexpr std::string_view own = "res/ui/starview_system_green.png";
constexpr std::string_view enemy = "res/ui/starview_system_red.png";
constexpr std::string_view critical = "res/ui/critical_system_bg.png";
constexpr std::string_view criticalOverlay = "res/ui/critical_system_bg_1.png";
constexpr std::string_view asteroids = "res/ui/astroid.png";
} // namespace bg

// An unowned system is gray whatever its relation says, so the owner id is tested first. Gray is
// also the answer for a relation not listed here.
std::string_view backgroundOf(const SolarSystemRecord& record) {
    if (record.owner_ally_id == 0)
        return bg::gray;
    switch (record.owner_relation) {
    case OwnerRelation::none:
    case OwnerRelation::allied: return bg::neutral;
    case OwnerRelation::own: return bg::own;
    case OwnerRelation::enemy: return bg::enemy;
    default: return bg::gray;
    }
}

// Gives a copy of the slot's entry, or nothing when the record has none for it. A missing slot is
// normal and means that the item is drawn empty.
template <class Map>
auto entryFor(const Map& map, int slot) -> std::optional<typename Map::mapped_type> {
    const auto found = map.find(slot);
    if (found == map.end())
        return std::nullopt;
    return found->second;
}

} // namespace

// The constructor fills this by named fields, so it has to stay an aggregate, and cells, galaxy
// and system must keep their relative order. It lives on the heap, which keeps its address fixed
// for the turn callback.
struct SolarSystem::Parts {
    StarCells& cells;
    Group layer;
    Image systemImg;
    Image overlay;
    int galaxy = 0;
    int system = 0;
    bool filled = false;
    int steps = 0;
    std::vector<std::unique_ptr<SolarSystemItem>> planets, mines, pirates;
    std::unique_ptr<SolarSystemItem> fortress, outpost;

    PlayerData& playerData() const { return cells.kit.game.playerData; }
    bool isArenaSystem() const { return playerData().fortressPos == SystemCoord{galaxy, system}; }
    bool isNebula() const { return playerData().isInCriticalTerritory(galaxy, system); }

    std::unique_ptr<SolarSystemItem> item(ItemType type, int pos, Point at, double width,
                                          std::optional<double> height = {}) {
        return std::make_unique<SolarSystemItem>(cells, layer,
                                                 ItemOptions{.type = type,
                                                             .systemItemPos = pos,
                                                             .mapCoordsX = galaxy,
                                                             .mapCoordsY = system,
                                                             .at = at,
                                                             .width = width,
                                                             .height = height});
    }

    void showUnchangeablePart() {
        // The fortress's place is known from the player data, so its background can be right from
        // the start. Other systems begin gray, as their owner comes only with the record.
        systemImg = layer.addImage(isArenaSystem() ? bg::critical : bg::gray, {}, backgroundSize);
        layer.setAlpha(0);
    }

    void showChangeablePart() {
        // The fortress test comes first and returns: a fortress system that also lies in critical
        // territory gets the arena and no outpost.
        if (isArenaSystem()) {
            fortress = item(ItemType::ARENA_TYPE, outpostPos, {}, arenaWidth);
            return;
        }
        if (isNebula()) {
            // A nebula's outpost stands at the centre like an ordinary one, but carries its own
            // position number instead of 0.
            outpost = item(ItemType::OUTPOST_TYPE, UnitID::EXPLORE_PLANET_ID, {}, outpostSide, outpostSide);
            return;
        }
        // layoutOf counts from 1, hence the subtraction.
        const Layout& layout = planetCoordsSet.at(static_cast<std::size_t>(layoutOf(galaxy, system) - 1));
        for (int pos = 1; pos <= lastPlanetPos; ++pos)
            planets.push_back(item(ItemType::PLANET_TYPE, pos, layout.at(pos - 1), planetWidths[pos - 1]));
        mines.push_back(item(ItemType::MINE_TYPE, minePos, layout.at(minePos - 1), mineWidth));
        for (int pos = firstPiratePos; pos <= lastPiratePos; ++pos)
            pirates.push_back(
                item(ItemType::PIRATE_TYPE, pos, layout.at(pos - 1), pirateWidths[pos - firstPiratePos]));
        outpost = item(ItemType::OUTPOST_TYPE, outpostPos, {}, outpostSide, outpostSide);
    }

    void setBackground(std::string_view picture, Size size) {
        systemImg.remove();
        systemImg = layer.addImage(picture, {}, size);
        // The items are already on the layer, so a picture added now would cover them unless it is
        // sent to the back.
        systemImg.toBack();
    }

    void addNebulaOverlay() {
        overlay = layer.addImage(bg::criticalOverlay, {}, overlaySize);
        overlay.toBack();
    }

    void turn() {
        if (!filled)
            return;
        // One counter serves all items of the cell, so each can decide by it on which ticks to
        // move.
        ++steps;
        for (SolarSystemItem* each : all())
            each->turn(steps, stepOf(SolarSystemItem::turnTime));
        // The overlay moves on steps 4, 8, 12 and so on. The remainder keeps the angle below 360:
        // 359.4 + 0.6 comes back to about 0.
        if (steps % overlaySteps == 0)
            overlay.setRotation(std::fmod(overlay.rotation() + stepOf(overlayTurnTime, overlaySteps), 360));
    }

    // The order matches the order of creation, which is also the order of drawing. The pointers
    // are borrowed and end with the cell; the outpost's ends earlier if a barrier goes up.
    std::vector<SolarSystemItem*> all() const {
        std::vector<SolarSystemItem*> items;
        for (const auto* list : {&planets, &mines, &pirates})
            for (const auto& each : *list)
                items.push_back(each.get());
        for (const auto* single : {&outpost, &fortress})
            if (*single)
                items.push_back(single->get());
        return items;
    }

    void raiseBarrier() {
        for (const auto* list : {&planets, &mines, &pirates})
            for (const auto& each : *list)
                each->removeSelf();
        if (outpost)
            outpost->removeSelf();
        // Resetting the pointer, not just removing the drawing, makes outpost() return null, so
        // refreshOutpost leaves the system alone.
        outpost.reset();
        setBackground(bg::asteroids, asteroidSize);
    }

    void handOut(const SolarSystemRecord& record) {
        if (fortress) {
            fortress->removeLoadingEffect();
            fortress->showChangeablePart(record.arena ? ItemInfo{*record.arena} : ItemInfo{});
        }
        // Every planet is called even without an entry, so that its loading effect ends and the
        // slot shows as empty.
        for (const auto& planet : planets) {
            planet->removeLoadingEffect();
            const auto entry = entryFor(record.planets, planet->systemItemPos());
            planet->showChangeablePart(entry ? ItemInfo{*entry} : ItemInfo{}, record.level);
        }
        for (const auto& mine : mines) {
            mine->removeLoadingEffect();
            if (const auto entry = entryFor(record.mines, mine->systemItemPos())) {
                MineInfo info{*entry};
                // The mine's own entry is completed with the alliance name from the system's
                // record and the time at which the data was handed out.
                info.owner_ally_name = record.owner_ally_name;
                info.dataTS = cells.kit.game.platform.clock.now();
                mine->showChangeablePart(info);
            } else {
                mine->showChangeablePart({});
            }
        }
        for (const auto& pirate : pirates) {
            pirate->removeLoadingEffect();
            const auto entry = entryFor(record.npcs, pirate->systemItemPos());
            pirate->showChangeablePart(entry ? ItemInfo{*entry} : ItemInfo{});
        }
        if (outpost) {
            outpost->removeLoadingEffect();
            outpost->showChangeablePart(record, record.level);
        }
    }
};

SolarSystem::SolarSystem(StarCells& cells, SystemCoord at)
    : parts(std::make_unique<Parts>(Parts{.cells = cells, .galaxy = at.galaxy, .system = at.system})) {
    const IStarView& map = cells.starView;
    // The layer has to exist before the two calls below, which add their pictures and items to it.
    parts->layer = map.systemLayer().addGroup(map.latticePlace(at));
    parts->showUnchangeablePart();
    parts->showChangeablePart();
    Parts& cell = *parts;
    // The callback holds a plain reference to Parts. The destructor removes the layer first, and
    // Parts is freed only after that.
    cell.layer.everyOnBeat(turnStep, [&cell] { cell.turn(); });
}

SolarSystem::~SolarSystem() {
    removeSelf();
}

Point SolarSystem::position() const {
    return parts->layer.position();
}

int SolarSystem::mapCoordsX() const {
    return parts->galaxy;
}

int SolarSystem::mapCoordsY() const {
    return parts->system;
}

// Does not test for an earlier fill itself, so calling it once is up to the caller: each call in a
// critical system would add another overlay.
void SolarSystem::fillDataToSolarSystemItem(const SolarSystemRecord& record) {
    Parts& cell = *parts;
    if (!cell.layer)
        return;
    // The fade starts before the barrier test, so that the asteroid field appears too.
    cell.layer.animate({.time = fadeInTime, .alpha = 1});
    if (record.barrier)
        return cell.raiseBarrier();

    std::string_view background = backgroundOf(record);
    const bool critical = cell.isNebula() || cell.isArenaSystem();
    // Critical systems ignore the owner's colour. The overlay is sent to the back first and the
    // background after it, which leaves the background lowest, then the overlay, then the items.
    // The other way round the background would cover the overlay.
    if (critical) {
        background = bg::critical;
        cell.addNebulaOverlay();
    }
    if (background != bg::gray)
        cell.setBackground(background, backgroundSize);
    // Set only past the barrier test; from here on the pictures turn.
    cell.filled = true;
    cell.handOut(record);
}

bool SolarSystem::solarSystemItemFilled() const {
    return parts->filled;
}

void SolarSystem::removeSelf() {
    parts->layer.remove();
}

SolarSystemItem* SolarSystem::outpost() const {
    return parts->outpost.get();
}

std::vector<SolarSystemItem*> SolarSystem::items() const {
    return parts->all();
}

// Takes the character code of the digest's last character modulo 4, plus 1, so a system has the
// same layout every time. A last character of 7 has code 55, which gives 3 + 1 = layout 4. The
// numbers are joined without a separator: galaxy 1, system 23 and galaxy 12, system 3 both digest
// 123 and share a layout.
int SolarSystem::layoutOf(int galaxy, int system) {
    const std::string digest = StringUtil::md5(std::to_string(galaxy) + std::to_string(system));
    return digest.empty() ? 1 : static_cast<unsigned char>(digest.back()) % 4 + 1;
}

namespace {

// Positions outside 1 to 10 give the zero offset, the centre. Position 9 becomes slot 8 and reads
// index 7, the same point as position 8; position 10 reads index 8.
Point offsetIn(const Layout& layout, int position) {
    if (position <= outpostPos || position > highestPos)
        return {};
    // The mine and the nebula's outpost are drawn at slots 9 and 10, but fleets and route lines
    // have always aimed one slot lower.
    const int slot = position >= minePos ? position - 1 : position;
    return layout.at(static_cast<std::size_t>(slot - 1));
}

} // namespace

Point SolarSystem::slotOffset(int galaxy, int system, int position, bool isFortressSystem) {
    if (isFortressSystem)
        return offsetIn(fortressCoordsSet, position);
    // The layout takes a digest, which a position without a slot does not need.
    return position <= outpostPos || position > highestPos ? Point{}
                                                           : slotOffsetIn(layoutOf(galaxy, system), position);
}

// The layout must be 1 to 4; any other number makes at() throw.
Point SolarSystem::slotOffsetIn(int layout, int position) {
    return offsetIn(planetCoordsSet.at(static_cast<std::size_t>(layout - 1)), position);
}

Point SolarSystem::coordsToPos(int galaxy, int system, int position, double xGap, double yGap,
                               std::optional<SystemCoord> fortress) {
    // An empty optional never equals a system, so without a fortress every system uses an ordinary
    // layout.
    const bool isFortress = fortress == SystemCoord{galaxy, system};
    return Lattice{xGap, yGap}.placeOf({galaxy, system}) + slotOffset(galaxy, system, position, isFortress);
}

StarCells::StarCells(Kit& kit, IStarView& starView)
    : kit(kit), starView(starView), shared(std::make_unique<Shared>()) {}

// Defined here because Shared is incomplete in the header. The cells are declared after shared and
// so are destroyed before it.
StarCells::~StarCells() = default;

SolarSystem& StarCells::make(SystemCoord at) {
    std::unique_ptr<SolarSystem>& cell = cells[at];
    // If the system already has a cell, the new one is built completely before the assignment
    // destroys the old one and its layer. Pointers from find to the old cell end here.
    cell = std::make_unique<SolarSystem>(*this, at);
    return *cell;
}

bool StarCells::remove(SystemCoord at) {
    return cells.erase(at) > 0;
}

SolarSystem* StarCells::find(int galaxy, int system) const {
    const auto found = cells.find({galaxy, system});
    return found == cells.end() ? nullptr : found->second.get();
}

void StarCells::removeItemDetail() {
    Shared& open = *shared;
    kit.game.screens.territoryView->expect({});
    open.outpostTroopsLayer.remove();
    open.itemOpsMenuLayer.remove();
    open.focusCorner.remove();
}

void StarCells::refreshOutpost(int galaxy, int system) {
    const SolarSystem* cell = find(galaxy, system);
    if (!cell || !cell->outpost())
        return;
    // The awaited detail is registered before the redraw is asked for. The position is read from
    // the cell now, and the cell is not touched afterwards, since a redraw may replace it.
    starView.expect(PendingDetail{galaxy, system, cell->outpost()->systemItemPos()},
                    DetailWait::untilAnswered);
    starView.redrawSystems({SystemCoord{galaxy, system}});
    kit.game.user.getVisionInfo();
}

bool StarCells::isEditingBookmark() const {
    return shared->editBookmarkLayer.exists();
}

} // namespace vantrel
